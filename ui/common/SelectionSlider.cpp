/*
 * Draws a marked range of values on top of a normal slider. SetSelection stores the two ends and
 * repaints. paintEvent draws the style's own slider first, then a highlight-coloured line with a
 * short tick at each end beside the groove, at the pixels the handle's centre would have at those
 * values.
 */
#include "SelectionSlider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

TSelectionSlider::TSelectionSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

void TSelectionSlider::SetSelection(int lo, int hi) {
  selLo_ = lo;
  selHi_ = hi;
  update();
}

void TSelectionSlider::paintEvent(QPaintEvent* event) {
  QSlider::paintEvent(event);
  // The initial 1 and 0, or any lo above hi, mean no marks, so only the plain slider is drawn.
  if (selLo_ > selHi_) return;
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
  const bool horizontal = orientation() == Qt::Horizontal;
  // The handle's centre travels over the groove less one handle length.
  const int span = horizontal ? groove.width() - handle.width() : groove.height() - handle.height();
  // Shifting by half a handle puts a mark under the handle's centre rather than its leading edge.
  const int origin = horizontal ? groove.left() + handle.width() / 2 : groove.top() + handle.height() / 2;
  auto at = [&](int v) {
    return origin + QStyle::sliderPositionFromValue(minimum(), maximum(), v, span, opt.upsideDown);
  };
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::Highlight), 3));
  const int a = at(selLo_), b = at(selHi_);
  if (horizontal) {
    // The line sits 3 px below the groove, or 2 px above the bottom edge when the widget is too
    // short for that.
    const int y = groove.bottom() + 3 < height() ? groove.bottom() + 3 : height() - 2;
    p.drawLine(a, y, b, y);
    p.drawLine(a, y - 3, a, y + 1);
    p.drawLine(b, y - 3, b, y + 1);
  } else {
    const int x = groove.left() - 3 >= 1 ? groove.left() - 3 : 1;
    p.drawLine(x, a, x, b);
    p.drawLine(x - 1, a, x + 3, a);
    p.drawLine(x - 1, b, x + 3, b);
  }
}
