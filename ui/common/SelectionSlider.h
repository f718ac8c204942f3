// A track bar that marks a range of its values beside the groove, as a
// track bar's selection marks show a channel's present range.
#pragma once

#include <QSlider>

class TSelectionSlider : public QSlider {
  Q_OBJECT
 public:
  TSelectionSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
  // lo > hi clears the marks.
  void SetSelection(int lo, int hi);
  int SelStart() const { return selLo_; }
  int SelEnd() const { return selHi_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int selLo_ = 1, selHi_ = 0;
};
