/*
 * Maps a note length in ticks to one of six picture names, and draws the named picture into a
 * white pixmap. NotePictureName compares the length with 1.2 times each power-of-two fraction of
 * the division, shortest first. NotePicture takes such a name and paints a tilted oval head, a
 * stem and zero to three flags.
 */
#include "NotePictures.h"

#include <QPainter>
#include <QPainterPath>

QString NotePictureName(int ticks, int division) {
  // The shifts drop remainders. With division 480 the limits are 72, 144, 288, 576 and 1152 ticks,
  // so a 300-tick length passes 288 and gets CWIARTK.
  const double q = division, q2 = division >> 1, q4 = division >> 2, q8 = division >> 3;
  const double t = ticks;
  if (t <= 1.2 * q8) return QStringLiteral("TRZYDWA");
  if (t <= 1.2 * q4) return QStringLiteral("SZESNAS");
  if (t <= 1.2 * q2) return QStringLiteral("OOSEMKA");
  if (t <= 1.2 * q) return QStringLiteral("CWIARTK");
  if (t <= 1.2 * 2 * q) return QStringLiteral("POLNUTA");
  return QStringLiteral("CALANUT");
}

QPixmap NotePicture(const QString& name, int height) {
  const int w = height * 3 / 4;
  QPixmap pm(w, height);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen pen(Qt::black, height / 28.0 + 1);
  p.setPen(pen);
  // A name outside the six gets a filled head and a stem with no flags.
  const bool hollow = name == "CALANUT" || name == "POLNUTA";
  const bool stem = name != "CALANUT";
  const int flags = name == "OOSEMKA" ? 1 : name == "SZESNAS" ? 2 : name == "TRZYDWA" ? 3 : 0;
  // A tilted oval head near the bottom, the stem rising from its right side.
  const double hw = height * 0.30, hh = height * 0.20;
  const QPointF head(w * 0.38, height * 0.80);
  p.save();
  p.translate(head);
  p.rotate(-20);
  p.setBrush(hollow ? Qt::white : Qt::black);
  p.drawEllipse(QPointF(0, 0), hw / 2, hh / 2);
  p.restore();
  if (stem) {
    const double x = head.x() + hw / 2 - 1, top = height * 0.10;
    p.drawLine(QPointF(x, head.y() - 2), QPointF(x, top));
    for (int f = 0; f < flags; ++f) {
      const double y = top + f * height * 0.13;
      QPainterPath flag(QPointF(x, y));
      flag.cubicTo(QPointF(x + w * 0.10, y + height * 0.12), QPointF(x + w * 0.42, y + height * 0.14),
                   QPointF(x + w * 0.30, y + height * 0.32));
      p.setBrush(Qt::NoBrush);
      p.drawPath(flag);
    }
  }
  p.end();
  return pm;
}
