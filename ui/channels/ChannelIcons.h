// The channel icon table: the picture and kind word of a channel by its
// rhythm mode and program, shared by the windows that show channels.  The
// pictures are drawn here (a tile with the instrument family's short name)
// rather than shipped as bitmaps.
#pragma once

#include <QPixmap>
#include <QString>

// "GM000#Melody: ", "DRUM#Drums: ", "BLAD#Error: ": bitmap name, "#", kind word and ": ".
QString ChannelIconText(int rhythmMode, int program);
// The tile of a bitmap name of that table.
QPixmap ChannelIcon(const QString& bitmapName, int size = 32);
// The hint of a channel: kind word, ": " and "msb-lsb-program+1".
QString ChannelIconHint(int rhythmMode, int msb, int lsb, int program);
