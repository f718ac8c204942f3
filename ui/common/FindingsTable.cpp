/*
 * Builds the read-only findings grid of a checker window on a QTableWidget. The constructor sets
 * whole-row single selection, no editing, a hidden row header and columns sized to their contents.
 * SetRow fills a row and creates its items the first time. ContentWidth adds up each column's
 * widest header or cell text, so the window can size itself to show every column. SelectedRow and
 * SelectRow read and set the one selected row, and SelectRow blocks the table's signals while it
 * does so.
 */
#include "FindingsTable.h"

#include <algorithm>

#include <QColor>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

TFindingsTable::TFindingsTable(const QStringList& headers, QWidget* parent)
    : QTableWidget(0, static_cast<int>(headers.size()), parent) {
  setObjectName("FindingsGrid");
  setHorizontalHeaderLabels(headers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->hide();
  // Each row is one line of the font plus 6 pixels, which is enough because word wrap is off
  // below.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setStretchLastSection(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
}

void TFindingsTable::SetRow(int row, const QStringList& cells, int severity) {
  // The colour is indexed by the severity clamped to 0..2, so an out-of-range severity takes the
  // nearest colour; for example, severity 5 is drawn as 2.
  static const QColor kColours[3] = {QColor(0xC0, 0x20, 0x20), QColor(0xB0, 0x70, 0x00), QColor(0x40, 0x60, 0x90)};
  // Cells beyond the column count are dropped. If fewer cells than columns are given, the later
  // columns keep their old text.
  for (int col = 0; col < columnCount() && col < cells.size(); ++col) {
    auto* cell = item(row, col);
    if (!cell) {
      cell = new QTableWidgetItem;
      setItem(row, col, cell);
    }
    cell->setText(cells[col]);
    cell->setToolTip(cells[col]);
    if (col == kSeverityColumn) cell->setForeground(kColours[std::clamp(severity, 0, 2)]);
  }
}

int TFindingsTable::ContentWidth() const {
  int need = verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 4;
  const QFontMetrics fm(font());
  const int margin = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
  for (int col = 0; col < columnCount(); ++col) {
    int widest = horizontalHeader()->sectionSizeHint(col);
    for (int row = 0; row < rowCount(); ++row)
      if (const QTableWidgetItem* cell = item(row, col)) widest = std::max(widest, fm.horizontalAdvance(cell->text()) + margin);
    need += widest;
  }
  return need;
}

int TFindingsTable::SelectedRow() const {
  const int row = currentRow();
  // currentRow can stay set after the selection has been cleared, so an empty selection counts as
  // no row.
  if (row < 0 || row >= rowCount() || selectedItems().isEmpty()) return -1;
  return row;
}

void TFindingsTable::SelectRow(int row) {
  // Blocking the table's own signals keeps this programmatic change from reaching the window as a
  // user selection.
  const QSignalBlocker quiet(this);
  if (row >= 0 && row < rowCount()) {
    setCurrentCell(row, 0);
  } else {
    clearSelection();
    setCurrentCell(-1, -1);
  }
}
