// Message numbers of the karaoke checker (the window and `solfex lyrics
// --check`); the findings' own texts are 344 + their kind (MessageOf).
#pragma once

namespace msg {
constexpr int KaraokeCheck = 340;       // menu item and window caption
constexpr int SeverityError = 341;      // then warning 342, note 343
constexpr int FixOne = 356;
constexpr int FixAllOfKind = 357;
constexpr int MelodyGiven = 358;        // "%d": channel 1-16
constexpr int MelodyFound = 359;        // "%d": channel 1-16
constexpr int NoMelodyChannel = 360;
constexpr int FindingCounts = 361;      // "%d" errors, warnings, notes
constexpr int ColumnPosition = 362;     // then severity, finding, text, fix (366)
constexpr int FixMoveTo = 367;          // "%s": bar-beat
constexpr int FixRemove = 368;
constexpr int Thresholds = 369;         // group title; its fields 370-377 in TCheckOptions::kValues order
constexpr int MelodyChannelLabel = 378;
constexpr int MelodyAutomatic = 379;
constexpr int CheckKaraokeHint = 380;   // the karaoke page's button
constexpr int NothingToFix = 381;
}  // namespace msg
