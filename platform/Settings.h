// The user's settings of Solfex GS, kept with QSettings("Brannik", "Solfex GS").
// Read once at start and written at exit; a missing value keeps its default.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "validation/ValidationOptions.h"

class QSettings;

struct TSettings {
  enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

  // Main window bounds (outer position, client size); written only while normal.
  int Top = 60;
  int Left = 60;
  int Width = 832;
  int Height = 594;
  bool BoundsStored = false;  // the window's bounds came from an earlier run
  WindowState StartState = WindowState::Normal;
  uint32_t BackgroundColour = 0x000000;       // event list background, 0xRRGGBB
  uint32_t FontColour = 0xC0C0C0;  // event list font (silver)
  QString InstrumentDef;              // empty: ProgramDir + "instrdef/SC-88pro.def"

  // Every switch of "Validation SMF"; the engine takes a copy before each run.
  TValidationOptions Validation;

  int JumpBackBars = 8;
  QString midiNameOut = QStringLiteral("GS");
  QString midiNameIn;  // the MIDI input port recorded from; empty: none
  QString SoundFont;  // of the built-in synth; empty: the first GS or GM soundfont installed
  bool MutePause = false;
  int LanguageId = 0;    // LanguageBase; 0 = not chosen yet (take the system language)
  int EventList = 0;  // page shown at start
  int oSRV = 0;

  // Reads every value present; others keep their current value.
  void Load(QSettings& s);
  // Writes every value. Bounds are skipped while maximized so that the last
  // normal bounds survive for the next start.
  void Save(QSettings& s) const;

  // The settings store of the program: QSettings("Brannik", "Solfex GS").
  static void LoadDefault(TSettings& settings);
  static void SaveDefault(const TSettings& settings);
  // At exit: when the "Brannik/Lyrabox" settings exist (never created here),
  // their value "Solfex" gets the executable's full path.
  static void TellLyrabox(const QString& executablePath);

  // Key (semitones), tempo (%) and guide melody level (0 off .. 3 strong)
  // the singer chose for one song file, kept by the file's path.
  struct TSongPlayback {
    int Key = 0;
    int TempoPercent = 100;
    int Melody = 2;
  };
  static TSongPlayback LoadSongPlayback(const QString& songPath);
  static void SaveSongPlayback(const QString& songPath, const TSongPlayback& playback);

  // Language base for a QLocale language (German 4000, Dutch 5000, Polish 1000, else 2000).
  static int LanguageFromSystem();
  static int LanguageFromLocaleName(const QString& name);
};
