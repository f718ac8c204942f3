/*
 * Loads and saves TSettings under its stored key names through QSettings, reading each value only
 * when present and usable so defaults survive. Validation switches follow the kSwitches table, and
 * the controller flags travel as one byte array. Per-song playback choices live under a hashed
 * key, the Lyrabox store receives the executable path, and locale names map to language bases.
 */
#include "Settings.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>

namespace {
// The value must be present and convert to an integer; a stored "abc" leaves v as it was.
void ReadInt(QSettings& s, const char* name, int& v) {
  const QVariant x = s.value(QLatin1String(name));
  bool ok = false;
  const int n = x.toInt(&ok);
  if (x.isValid() && ok) v = n;
}
void ReadBool(QSettings& s, const char* name, bool& v) {
  const QVariant x = s.value(QLatin1String(name));
  if (x.isValid()) v = x.toBool();
}
void ReadString(QSettings& s, const char* name, QString& v) {
  const QVariant x = s.value(QLatin1String(name));
  if (x.isValid()) v = x.toString();
}
// Only the low 24 bits are kept, so a stored -1 becomes 0xFFFFFF. A missing value passes the
// current colour through, masked the same way.
void ReadColour(QSettings& s, const char* name, uint32_t& v) {
  int n = static_cast<int>(v);
  ReadInt(s, name, n);
  v = static_cast<uint32_t>(n) & 0xFFFFFF;
}
}  // namespace

void TSettings::Load(QSettings& s) {
  ReadInt(s, "Top", Top);
  ReadInt(s, "Left", Left);
  // Tested before Width is read, so BoundsStored tells whether the width came from the store or is
  // still the default 832.
  BoundsStored = s.contains("Width");
  ReadInt(s, "Width", Width);
  ReadInt(s, "Height", Height);
  int state = static_cast<int>(StartState);
  ReadInt(s, "Stan", state);
  // Any stored state other than 1 or 2, such as 7 or a negative number, falls back to Normal.
  StartState = (state == 1 || state == 2) ? static_cast<WindowState>(state) : WindowState::Normal;
  ReadColour(s, "KolorTla", BackgroundColour);
  ReadColour(s, "KolorCzcionki", FontColour);
  ReadString(s, "InstrumentDef", InstrumentDef);
  for (const auto& sw : TValidationOptions::kSwitches) ReadBool(s, sw.name, Validation.*sw.field);
  const QVariant cc = s.value(QStringLiteral("bCC"));
  // A table of another length is not ours; keep the default one.
  if (cc.isValid() && cc.toByteArray().size() == static_cast<int>(Validation.bCC.size())) {
    const QByteArray bytes = cc.toByteArray();
    // Each stored byte becomes one flag, non-zero meaning set.
    for (size_t k = 0; k < Validation.bCC.size(); ++k) Validation.bCC[k] = bytes[static_cast<int>(k)] != 0;
  }
  ReadInt(s, "SkokWstecz", JumpBackBars);
  ReadString(s, "midiNameOut", midiNameOut);
  ReadString(s, "midiNameIn", midiNameIn);
  ReadString(s, "SoundFont", SoundFont);
  ReadBool(s, "bCichaPauza", MutePause);
  ReadInt(s, "JezykID", LanguageId);
  ReadInt(s, "EventList", EventList);
  ReadInt(s, "oSRV", oSRV);
}

void TSettings::Save(QSettings& s) const {
  if (StartState != WindowState::Maximized) {
    s.setValue("Top", Top);
    s.setValue("Left", Left);
    s.setValue("Width", Width);
    s.setValue("Height", Height);
  }
  s.setValue("Stan", static_cast<int>(StartState));
  s.setValue("KolorTla", static_cast<int>(BackgroundColour));
  s.setValue("KolorCzcionki", static_cast<int>(FontColour));
  s.setValue("InstrumentDef", InstrumentDef);
  for (const auto& sw : TValidationOptions::kSwitches) s.setValue(sw.name, Validation.*sw.field);
  QByteArray cc(static_cast<int>(Validation.bCC.size()), 0);
  for (size_t k = 0; k < Validation.bCC.size(); ++k) cc[static_cast<int>(k)] = Validation.bCC[k] ? 1 : 0;
  s.setValue("bCC", cc);
  s.setValue("SkokWstecz", JumpBackBars);
  s.setValue("midiNameOut", midiNameOut);
  s.setValue("midiNameIn", midiNameIn);
  s.setValue("SoundFont", SoundFont);
  s.setValue("bCichaPauza", MutePause);
  s.setValue("JezykID", LanguageId);
  s.setValue("EventList", EventList);
  s.setValue("oSRV", oSRV);
  s.sync();
}

void TSettings::LoadDefault(TSettings& settings) {
  QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  settings.Load(s);
}

void TSettings::SaveDefault(const TSettings& settings) {
  QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  settings.Save(s);
}

namespace {
// A key for a path that QSettings keeps as one name on every platform.
QString SongPlaybackKey(const QString& songPath) {
  // Every path becomes "SongPlayback/" plus 40 hex digits of its SHA-1, a name holding no slashes
  // or other characters of the path.
  return QStringLiteral("SongPlayback/") +
         QString::fromLatin1(QCryptographicHash::hash(songPath.toUtf8(), QCryptographicHash::Sha1).toHex());
}
}  // namespace

TSettings::TSongPlayback TSettings::LoadSongPlayback(const QString& songPath) {
  TSongPlayback p;
  // An empty path yields the defaults (key 0, tempo 100, melody 2) and opens no store.
  if (songPath.isEmpty()) return p;
  QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  // The stored value has the form "key,tempo,melody", for example "-2,90,1".
  const QStringList v = s.value(SongPlaybackKey(songPath)).toString().split(QLatin1Char(','));
  if (v.size() != 3) return p;
  bool ok[3] = {};
  const int key = v[0].toInt(&ok[0]), tempo = v[1].toInt(&ok[1]), melody = v[2].toInt(&ok[2]);
  // If any part fails to parse or leaves its range (key -12..12, tempo 50..150, melody 0..3), all
  // three are discarded. So "3,200,1" gives the defaults.
  if (!ok[0] || !ok[1] || !ok[2] || key < -12 || key > 12 || tempo < 50 || tempo > 150 || melody < 0 || melody > 3)
    return p;
  return {key, tempo, melody};
}

void TSettings::SaveSongPlayback(const QString& songPath, const TSongPlayback& p) {
  if (songPath.isEmpty()) return;
  QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  // The default choice is kept as no entry at all, so a song played unchanged leaves nothing in
  // the store.
  if (p.Key == 0 && p.TempoPercent == 100 && p.Melody == 2)
    s.remove(SongPlaybackKey(songPath));
  else
    s.setValue(SongPlaybackKey(songPath), QStringLiteral("%1,%2,%3").arg(p.Key).arg(p.TempoPercent).arg(p.Melody));
}

void TSettings::TellLyrabox(const QString& executablePath) {
  QSettings lyrabox(QStringLiteral("Brannik"), QStringLiteral("Lyrabox"));
  // Only an existing store counts: QSettings would otherwise create it.
  if (!QFileInfo::exists(lyrabox.fileName())) return;
  lyrabox.setValue(QStringLiteral("Solfex"), executablePath);
  lyrabox.sync();
}

int TSettings::LanguageFromLocaleName(const QString& name) {
  // Only the language of the locale counts, so "de_AT" and "de_DE" both give 4000; an unparsable
  // name falls to the default 2000.
  switch (QLocale(name).language()) {
    case QLocale::German: return 4000;
    case QLocale::Dutch: return 5000;
    case QLocale::Polish: return 1000;
    default: return 2000;
  }
}

int TSettings::LanguageFromSystem() { return LanguageFromLocaleName(QLocale::system().name()); }
