// The karaoke checker's thresholds in the program's settings (group
// "KaraokeCheck"), shared by the checker window and `solfex lyrics --check`.
// A missing or unreadable value keeps its default; values are held to their
// limits.
#pragma once

#include "karaoke/KaraokeCheck.h"

class QSettings;

void LoadKaraokeCheckOptions(QSettings& s, karaoke::TCheckOptions& options);
void SaveKaraokeCheckOptions(QSettings& s, const karaoke::TCheckOptions& options);
// The same through the program's settings store.
karaoke::TCheckOptions StoredKaraokeCheckOptions();
void StoreKaraokeCheckOptions(const karaoke::TCheckOptions& options);
