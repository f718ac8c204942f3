/*
 * Maps a channel's rhythm mode and program to a bitmap name and a kind word, and paints that name
 * as a coloured tile at run time. ChannelIconText picks the name through FamilyOf, and
 * ChannelIconHint reuses the text after its '#'. ChannelIcon turns a name back into a colour and,
 * through LabelOf, into a short label.
 */
#include "ChannelIcons.h"

#include <QPainter>

namespace {
struct Family {
  int first;  // first program of the bitmap's run
  const char* bitmap;
  const char* label;
};
// Programs 0-127 by runs; a program takes the last run starting at or below it,
// except for the few programs listed apart in `kApart`.
const Family kRuns[] = {
    {0, "GM000", "Pno"},    {4, "GM004", "E.P"},    {6, "GM006", "Hpsi"},  {7, "GM004", "E.P"},
    {8, "GM008", "Mllt"},   {16, "GM016", "Org"},   {19, "GM019", "C.Org"}, {20, "GM016", "Org"},
    {21, "GM021", "Acc"},   {22, "GM022", "Harm"},  {23, "GM023", "Band"}, {24, "GM024", "Gtr"},
    {26, "GM026", "E.Gt"},  {29, "GM029", "Dist"},  {32, "GM032", "A.Bs"}, {33, "GM033", "Bass"},
    {40, "GM040", "Str"},   {45, "GM045", "Pizz"},  {46, "GM046", "Harp"}, {47, "GM047", "Timp"},
    {48, "GM048", "Ens"},   {52, "GM052", "Choir"}, {55, "GM055", "Hit"},  {56, "GM056", "Brs"},
    {61, "GM061", "Brs+"},  {64, "GM064", "Sax"},   {68, "GM068", "Reed"}, {72, "GM072", "Pipe"},
    {75, "GM075", "Pan"},   {76, "GM072", "Pipe"},  {79, "GM079", "Oca"},  {80, "GM080", "Lead"},
    {88, "GM088", "Pad"},   {96, "GM096", "FX"},    {104, "GM104", "Eth"}, {105, "GM105", "Bnjo"},
    {106, "GM104", "Eth"},  {109, "GM109", "Bagp"}, {110, "GM110", "Fidl"}, {111, "GM104", "Eth"},
    {112, "GM112", "Perc"}, {120, "GM120", "SFX"},
};

// Scans every run and keeps the last one whose first is at or below program, which relies on kRuns
// ascending by first. Program 7 lands on {7, GM004} and so shares the picture of program 4. A
// negative program keeps kRuns[0].
const Family& FamilyOf(int program) {
  const Family* found = &kRuns[0];
  for (const Family& f : kRuns)
    if (f.first <= program) found = &f;
  return *found;
}

// Returns the label of the first run with that bitmap; runs that repeat a bitmap carry the same
// label, so the first match is enough. A name not in the table gives "?".
const char* LabelOf(const QString& bitmap) {
  if (bitmap == QLatin1String("DRUM")) return "Drum";
  for (const Family& f : kRuns)
    if (bitmap == QLatin1String(f.bitmap)) return f.label;
  return "?";
}
}  // namespace

QString ChannelIconText(int rhythmMode, int program) {
  if (rhythmMode != 0) return QStringLiteral("DRUM#Drums: ");
  if (program < 0 || program >= 128) return QStringLiteral("BLAD#Error: ");
  return QString::fromLatin1(FamilyOf(program).bitmap) + QStringLiteral("#Melody: ");
}

// Keeps the part after the first '#'. For example, rhythm mode 0, msb 0, lsb 3 and program 40 give
// "Melody: 0-3-41".
QString ChannelIconHint(int rhythmMode, int msb, int lsb, int program) {
  return ChannelIconText(rhythmMode, program).section('#', 1) +
         QString::asprintf("%d-%d-%d", msb, lsb, program + 1);
}

QPixmap ChannelIcon(const QString& bitmapName, int size) {
  QPixmap pix(size, size);
  // Each family its own hue, drums and errors their own colours.
  QColor fill;
  // The hue spreads the number after the first two characters over the colour circle. GM040 gives
  // 40*360/128 = 112 in integer division, plus 200 is 312. A tail that is no number reads as 0,
  // giving hue 200.
  if (bitmapName == QLatin1String("DRUM")) fill = QColor(0xB0, 0x50, 0x30);
  else if (bitmapName == QLatin1String("BLAD")) fill = QColor(0x90, 0x00, 0x00);
  else fill = QColor::fromHsv((bitmapName.mid(2).toInt() * 360 / 128 + 200) % 360, 110, 170);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(fill);
  p.setPen(fill.darker(150));
  // The half-pixel inset keeps the one-pixel outline on pixel centres inside the tile. The corner
  // radius is a sixth of the size.
  p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(std::max(7, size / 4));
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter,
             bitmapName == QLatin1String("BLAD") ? QStringLiteral("!") : QString::fromLatin1(LabelOf(bitmapName)));
  return pix;
}
