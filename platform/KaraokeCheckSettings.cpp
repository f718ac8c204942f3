/*
 * Keeps the karaoke checker's thresholds in a QSettings group, driven by the kValues table: each
 * entry's name, field pointer and limits serve both loading and saving. The Stored/Store pair
 * opens the program's own settings store around these two functions.
 */
#include "KaraokeCheckSettings.h"

#include <QSettings>
#include <algorithm>

void LoadKaraokeCheckOptions(QSettings& s, karaoke::TCheckOptions& options) {
  s.beginGroup(QStringLiteral("KaraokeCheck"));
  for (const auto& v : karaoke::TCheckOptions::kValues) {
    bool ok = false;
    const int value = s.value(QString::fromLatin1(v.Name)).toInt(&ok);
    // A value that does not parse as an integer leaves the field unchanged. One out of range is
    // clamped to its limits, so 500 with limits 0..100 becomes 100.
    if (ok) options.*v.Field = std::clamp(value, v.Min, v.Max);
  }
  s.endGroup();
}

void SaveKaraokeCheckOptions(QSettings& s, const karaoke::TCheckOptions& options) {
  s.beginGroup(QStringLiteral("KaraokeCheck"));
  for (const auto& v : karaoke::TCheckOptions::kValues) s.setValue(QString::fromLatin1(v.Name), options.*v.Field);
  s.endGroup();
}

karaoke::TCheckOptions StoredKaraokeCheckOptions() {
  QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  karaoke::TCheckOptions options;
  LoadKaraokeCheckOptions(s, options);
  return options;
}

void StoreKaraokeCheckOptions(const karaoke::TCheckOptions& options) {
  QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  SaveKaraokeCheckOptions(s, options);
  s.sync();
}
