// The findings list of a checker window (the karaoke checker, the module
// check): one row a finding, whole rows selected one at a time, never
// edited, each column as wide as its longest text in every language (a
// scroll bar takes what does not fit), each cell's text as its tool tip and
// the severity column coloured by severity.
#pragma once

#include <QStringList>
#include <QTableWidget>

class TFindingsTable : public QTableWidget {
  Q_OBJECT
 public:
  static constexpr int kSeverityColumn = 1;
  // Severity as the checkers count it: 0 error, 1 warning, 2 note.
  TFindingsTable(const QStringList& headers, QWidget* parent);
  // Fills a row (its cells made when new).
  void SetRow(int row, const QStringList& cells, int severity);
  // The width the columns need with the frame and the vertical scroll bar.
  int ContentWidth() const;
  // The row of the finding now selected, -1 when none is.
  int SelectedRow() const;
  // Selects a row (-1: none) without telling the window.
  void SelectRow(int row);
};
