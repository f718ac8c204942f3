// The singer's view window: the lyrics as a karaoke player shows them, large
// on a plain background, following the player smoothly.  F11 or a double
// click toggles full screen, Esc closes; the context menu sets the lines, the
// colours and the font (kept in the settings).
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "Player.h"
#include "SingerPainter.h"

class QAction;
class QTimer;
class TMainWindowLink;

class TSingerView : public QWidget {
  Q_OBJECT
 public:
  explicit TSingerView(TMainWindowLink& window, QWidget* parent = nullptr);
  ~TSingerView() override;

  // Shows the window; while the player plays it takes up the player's place.
  void Open();
  // Shows the song at this time (the player stopped).
  void ShowAt(double songMs);
  // The song time shown now: the last position the player told, moved on by
  // the time since at the player's speed.
  double SongMs() const;
  void ToggleFullScreen();

  const TSingerSettings& Settings() const { return settings_; }
  // New settings: drawn at once and kept for the next start.
  void SetSettings(const TSingerSettings& settings);
  static TSingerSettings LoadSettings();
  static void SaveSettings(const TSingerSettings& settings);
  // Seconds before the selected syllable that "test from here" starts at.
  static double LoadTestLead();
  static void SaveTestLead(double seconds);

  // The player's notifications (the player strip's Noted signal).
  void OnPlayerNote(int code, int param);
  // The song changed: the view reads it again.
  void SongChanged();

  // The drawing of the song as it is now.
  TSingerPainter& Painter();
  // Milliseconds of a steady clock; tests set their own.
  std::function<double()> Clock;

  QAction *FullScreenMnu = nullptr, *CloseMnu = nullptr, *SungColourMnu = nullptr, *ToSingColourMnu = nullptr,
          *BackgroundMnu = nullptr, *FontMnu = nullptr;
  QAction* LinesMnu[singer::kMaxLines - singer::kMinLines + 1] = {};
  // The player's key, tempo and guide melody (shared with the player strip).
  QAction *KeyUpMnu = nullptr, *KeyDownMnu = nullptr, *TempoUpMnu = nullptr, *TempoDownMnu = nullptr;
  QAction* MelodyMnu[4] = {};
  // Pitch bars off, above the lines, below the lines.
  QAction* PitchBarsMnu[3] = {};

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void contextMenuEvent(QContextMenuEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  void BuildMenu();
  void ChangePlayback(int key, int tempo, int melody);
  void FollowPlayer();
  // The song clock stood at songMs at the clock's now.
  void Anchor(double songMs, bool running);
  void UpdateTimer();
  // Opens beside the main window the first time, then where it was last.
  void Place();
  void LeaveFullScreen();
  QRect normalGeometry_;  // the framed window's place while it shows full screen
  double TickMs(int64_t tick);

  TMainWindowLink& window_;
  TSingerSettings settings_;
  std::unique_ptr<TSingerPainter> painter_;
  bool stale_ = true;
  QTimer* frame_ = nullptr;
  TPlayPosition position_;
  double anchorMs_ = 0;     // song time at anchorClock_
  double anchorClock_ = 0;
  bool running_ = false;
  mutable double shownMs_ = 0;  // never runs back between two notifications
  std::string songFile_;  // the song last read: another one starts over
};
