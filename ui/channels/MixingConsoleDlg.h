// The mixing console: the 16 channels of the song as strips of a mixing
// desk (voice icon, a fader for one of four levels, pan, the velocity and
// key range of the notes, switches to hear, mute or solo a channel while the
// song plays) and a master over the checked strips.  It edits the starting
// set-up of every channel (channels/MixerSetup.h) and writes it on Apply;
// every fader and pan move is sent to the MIDI output at once so that the
// user hears it while the song plays.  Leaving without Apply leaves the song
// as it was.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <array>
#include <functional>

#include "DialogConventions.h"
#include "SelectionSlider.h"
#include "PlayerButtons.h"
#include "channels/MixerSetup.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class TVoiceEditDlg;
class TOctaveChangeDlg;

// A fader or pan slider whose thumb can be hidden (a channel without notes,
// a pan that the song changes later): hidden, it shows nothing and takes no clicks.
class TStripSlider : public TSelectionSlider {
  Q_OBJECT
 public:
  using TSelectionSlider::TSelectionSlider;
  bool ThumbShown() const { return thumb_; }
  void SetThumbShown(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool thumb_ = true;
};

// The master level: a vertical bar 0-127 in the colour of its value; a click
// on its upper part makes the checked channels louder, on its lower part softer.
class TMasterBar : public QWidget {
  Q_OBJECT
 public:
  explicit TMasterBar(QWidget* parent = nullptr);
  void SetLevel(int level, uint32_t colourRef);
  int Level() const { return level_; }
  uint32_t Colour() const { return colour_; }  // 0x00BBGGRR
 signals:
  void Louder();
  void Softer();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int level_ = 0;
  uint32_t colour_ = 0;
};

class TMixingConsoleDlg : public QDialog {
  Q_OBJECT
 public:
  TMixingConsoleDlg(const TDlgEnv& env, const TWindowPlayerEnv& player, TVoiceEditDlg* voiceEditor, TOctaveChangeDlg* octave,
              QWidget* parent = nullptr);
  ~TMixingConsoleDlg() override;

  // What the user asked for when the window closed: 0 nothing, 5 the
  // channels manager (F5), 7 the console again (never set here).
  int Next() const { return next_; }

  // Hooks of the main window.
  std::function<void(int channel)> OpenMultiEditor;  // -1: the channel it shows
  std::function<void()> JumpBack;
  std::function<QMessageBox::StandardButton(const QString& text, const QString& caption,
                                            QMessageBox::StandardButtons buttons)>
      MessageBox;

  // --- the model and the window state -----------------------------------------
  TMixerSetup Setup;
  int FaderMode = 0;  // 0 volume, 1 reverb, 2 chorus, 3 variation
  std::array<bool, 16> MuteMemory{};
  bool MuteMemoryArmed = false;

  // --- controls (objectName = member name; a strip's controls carry its number) -
  QToolButton *VolumeBtn = nullptr, *RevervBtn = nullptr, *ChorusBtn = nullptr, *VariationBtn = nullptr;
  QPushButton *ZastosujBtn = nullptr, *ZamknijBtn = nullptr;
  struct TStrip {
    QGroupBox* Ch = nullptr;
    QToolButton* PGBtn = nullptr;
    QLabel* MImg = nullptr;  // a program change follows the first note
    QLabel* NL = nullptr;    // note light
    QLineEdit* EV = nullptr;
    TStripSlider* Bar = nullptr;
    QCheckBox* Chck = nullptr;
    TStripSlider* PanBar = nullptr;
    QLabel *LmaxCh = nullptr, *LsrCh = nullptr, *LminCh = nullptr;
    QToolButton* OctvBtn = nullptr;
    QLabel *SmaxCh = nullptr, *SminCh = nullptr;
    QToolButton *OnI = nullptr, *OfI = nullptr, *So = nullptr;
    int Countdown = -1;
  };
  std::array<TStrip, 16> Strips;
  QGroupBox* MasterGrp = nullptr;
  QLabel *TypLbl = nullptr, *MS = nullptr;
  TMasterBar* SumaBar = nullptr;
  QToolButton *AllBtn = nullptr, *RevBtn = nullptr, *PlayAllBtn = nullptr, *PlayMultiSoloBtn = nullptr;
  TPlayerButtons* Player = nullptr;

  // --- what the controls do ------------------------------------------------------
  int exec() override;
  // Reads the song and shows it (what every showing does).
  // Reads the song's setup and shows it; `checkGroup`: the master group's boxes set anew (when the window shows).
  void ShowSetup(bool checkGroup = false);
  // Reads the song again after another window changed it; unapplied
  // settings stay.
  void ReadSongAgain();
  void Apply();
  // Asks to apply unapplied changes; false only when the question was not asked.
  void AskAndApply();
  void SetFaderMode(int mode);
  void MasterStep(bool louder);
  void UpdateMaster();
  void EditVoice(int channel);
  void ChangeOctave(int channel);
  void OnPlayerNote(int code, int param);
  // Colour (0x00BBGGRR) of the master bar for a value; `none`: no channel counts.
  static uint32_t MasterColour(int value, bool none = false);
  static QString PanHint(int position);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildStrip(int c);
  void RefreshAll(bool checkGroup = false);
  void RefreshIcons();
  void RefreshPans();
  void RefreshNoteLabels();
  void RefreshVelocities(bool checkGroup = false);
  void RefreshFaders();
  void FaderMoved(int c, int position);
  void EditTyped(int c);
  void PanMoved(int c, int position);
  void ShowSounding(int mask);
  void Send(uint8_t status, uint8_t data1, uint8_t data2) const;
  void Post(PlayerCmd code, int param) const;
  bool Playing() const;
  void Leave(int result, int next);

  TDlgEnv env_;
  TWindowPlayerEnv playerEnv_;
  QPointer<TVoiceEditDlg> voiceEditor_;
  QPointer<TOctaveChangeDlg> octave_;
  QTimer* timer_ = nullptr;
  bool faderGuard_ = true;
  bool applying_ = false;
  int liveController_ = 7;
  int next_ = 0;
  std::array<bool, 16> fromEdit_{};
  QPoint dragFrom_{-1, -1};
};
