// What the windows outside ui/main/ see of the main window: the song session,
// the settings, texts and message boxes, the player's hooks and the windows
// it opens.  The main window is one; a window that takes this instead of the
// main window's header depends on nothing else of it.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

#include "DialogConventions.h"
#include "Settings.h"
#include "SongSession.h"

class QAction;
class QObject;

class TMainWindowLink {
 public:
  virtual ~TMainWindowLink() = default;

  // Every change of the song goes through the session; read the song here.
  TSongSession Session;
  TSongEngine& SongEngine = Session.Song();
  TSettings Settings;
  int LanguageBase = 2000;

  // Message n of the user interface in the current language.
  virtual QString Msg(int n) const = 0;
  // Message boxes go through here so that tests can answer them.
  virtual QMessageBox::StandardButton Box(const QString& text, const QString& caption,
                                          QMessageBox::StandardButtons buttons = QMessageBox::Ok) = 0;
  // What a dialog needs: the session, texts, preview output and the player.
  virtual TDlgEnv DialogEnv() = 0;
  // The window itself (tool bars, shortcuts, parent of dialogs).
  virtual QMainWindow& Window() = 0;
  // The settings menu's item of the instrument and playback setup.
  virtual QAction* PlaybackSetupItem() const = 0;
  // Playback > Play / pause (Space) and Stop (Shift+Space), for the windows
  // that take the keys too (the singer's view).
  virtual void PlayPause() {}
  virtual void StopPlaying() {}
  // Runs `run` in `receiver`'s thread after every change of the song, while
  // `receiver` lives.
  virtual void OnSongChanged(QObject* receiver, std::function<void()> run) = 0;

  // --- hooks filled by the player and later windows ----------------------------
  std::function<bool()> IsPlaying = [this] { return Session.Player().IsPlaying(); };
  std::function<void()> StopAndWait = [this] { Session.Player().StopAndWait(); };
  // Sends bytes on the open MIDI output (audition); empty: no output yet.
  std::function<void(const std::vector<uint8_t>&)> SendMidi;
  // Opens the editor of an event of the song.
  std::function<void(int eventIndex)> EditEvent;
  // Called whenever the window becomes active (the player reopens its output).
  std::function<void()> OnActivated;
  // The player's buttons and bar field, while they exist (PlayerStrip.cpp).
  class TPlayerStrip* PlayerStrip = nullptr;
  // The karaoke page of the window.
  class TKaraokePage* KaraokePage = nullptr;
};
