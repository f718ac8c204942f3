// The six note-length pictures ("CALANUT" whole .. "TRZYDWA" 32nd), drawn here
// rather than shipped as bitmaps.
#pragma once

#include <QPixmap>
#include <QString>

// Picture for a length in ticks: the shortest note whose length times 1.2
// still reaches it.
QString NotePictureName(int ticks, int division);
QPixmap NotePicture(const QString& name, int height = 56);
