// The multi-editor: one channel of the song as a piano roll that follows the
// player and drives it.  The window keeps its channel, lane controller, grid,
// zoom, octave, range fields and drag mode between showings.  It holds no
// song data of its own: it paints from the song through its position index,
// rebuilt at every change of the song, and changes the song only through the
// session.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "DialogConventions.h"
#include "PianoRollView.h"
#include "timing/SongPositionIndex.h"
#include "PlayerButtons.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QToolButton;
class TPlayerStrip;
class TVoiceSelectDlg;
class TControllerDetailsDlg;
class TRangeDataDlg;
class TKeyboardInputPanel;
class TValuePromptDlg;

class TMultiEditDlg : public QDialog {
  Q_OBJECT
 public:
  TMultiEditDlg(const TDlgEnv& env, const TWindowPlayerEnv& player, QWidget* parent = nullptr);
  ~TMultiEditDlg() override;

  // The main window's flag after a song was opened or validated: the zoom
  // starts from the song's division then.  Returns the flag and clears it.
  std::function<bool()> TakeNewSongFlag;

  // A notification of the player or an answer of the main window.
  void OnPlayerNote(int code, int param);
  // After every change of the song (the session's notification).
  void SongChanged();
  // Follows the player through the main window's strip (null: none).
  void Follow(TPlayerStrip* strip);
  // Another song was opened: the view starts from its beginning.
  void StartFromSongStart();
  // The channel the window opens on when no window names one: the one
  // `selected` (-1 none), else `karaoke`, when they hold notes, else the
  // first melodic channel with notes, else the first rhythm part with notes
  // (0 in a song without any).
  static int OpeningChannel(const TSongEngine& song, int selected, int karaoke);

  // --- state ----------------------------------------------------------------------
  const TPianoRollState& View() const { return state_; }
  int Channel() const { return state_.Channel; }
  int LaneController() const { return state_.LaneController; }
  int64_t FollowTick() const { return followTick_; }
  const std::vector<int64_t>& MarkerTicks() const { return markerTicks_; }
  // Index of the channel's rhythm-part message, -1 when none.
  int RhythmPartIndex() const { return rhythmPart_; }
  bool VerticalDrag() const { return verticalDrag_; }

  // --- controls (objectName = member name) ------------------------------------------
  QToolButton *KopiujBtn = nullptr, *UsunBtn = nullptr, *TranspBtn = nullptr, *GaTimeBtn = nullptr,
              *QuanBtn = nullptr, *CofnijBtn = nullptr, *KopZakBtn = nullptr, *WytZakBtn = nullptr;
  QGroupBox* ZakresGrp = nullptr;
  QLineEdit *OdTaktMsk = nullptr, *DoTaktMsk = nullptr;
  QComboBox *ChanelCmb = nullptr, *ControlerCmb = nullptr, *MarkerCmb = nullptr, *GridCmb = nullptr;
  TPianoRollView* Ekran = nullptr;
  TKeyboardView* KlawImg = nullptr;
  QLabel *C1Lbl = nullptr, *C2Lbl = nullptr, *C3Lbl = nullptr;
  QToolButton *OctvUpBtn = nullptr, *OctvDnBtn = nullptr, *PionBtn = nullptr, *PoziomBtn = nullptr,
              *LupaDnBtn = nullptr, *LupaUpBtn = nullptr;
  QScrollBar* SongPos = nullptr;
  QGroupBox* NutaGrp = nullptr;
  QLabel *PitchLbl = nullptr, *VelocLbl = nullptr, *GateTimeLbl = nullptr, *NutaImg = nullptr;
  QCheckBox *NoteOffChck = nullptr, *AutoKeybChck = nullptr;
  QGroupBox* CCgrp = nullptr;
  QSlider *MinBar = nullptr, *MaxBar = nullptr;
  QLabel *MinLbl = nullptr, *MaxLbl = nullptr;
  QCheckBox* PowiazChck = nullptr;
  QPushButton* WykonajBtn = nullptr;
  QPushButton *VelBtn = nullptr, *VoiceBtn = nullptr, *DrumBtn = nullptr;
  QLabel *Label10 = nullptr, *NutyLbl = nullptr;
  // The hint how notes are drawn (right button or double click), until the first is drawn.
  QLabel* DrawHintLbl = nullptr;
  TPlayerButtons* Player = nullptr;  // PlayMainBtn, PlayFromBtn, TaktEdit, ...
  // Recording and step input from a MIDI keyboard (RecordBtn, StepBtn, ...);
  // its Input is given by the main window.
  TKeyboardInputPanel* KeyInput = nullptr;
  QPushButton* ZamknijBtn = nullptr;

  // --- navigation ---------------------------------------------------------------------
  void SetOctave(int octave);
  void OctaveUp() { if (state_.Octave < 0) SetOctave(state_.Octave + 1); }
  void OctaveDown() { if (state_.Octave >= -7) SetOctave(state_.Octave - 1); }
  void ZoomOut() { if (state_.TicksPerPixel < pianoroll::kMaxTicksPerPixel) SetZoom(state_.TicksPerPixel + 1); }
  void ZoomIn() { if (state_.TicksPerPixel > pianoroll::kMinTicksPerPixel) SetZoom(state_.TicksPerPixel - 1); }
  void SetZoom(int ticksPerPixel);
  // Shows the note whose head is at a point of the roll in the note group;
  // false when no note of the channel is there.
  bool ShowNoteAt(QPoint point);
  // The note shown in the note group and highlighted on the roll (its
  // note-on's index), -1 when none.
  int SelectedNote() const;

  // --- the windows it opens, made once by the main window ---------------------------
  // Editors of one event (note, pitch bend, text); true when they closed with
  // OK, having changed the song through the session.
  std::function<bool(int index)> EditNote, EditPitchBend, EditText;
  std::function<TValuePromptDlg*()> ValuePromptDlg;
  std::function<TVoiceSelectDlg*()> VoiceSelectDlg;
  std::function<TControllerDetailsDlg*()> ControllerDetailsDlg;
  // The velocity and key editor on a channel with its voice.
  std::function<void(int channel, int program, int msb, int lsb, bool drum)> EditVelocities;
  std::function<QMessageBox::StandardButton(const QString& text, const QString& caption,
                                            QMessageBox::StandardButtons buttons)>
      MessageBox;
  TRangeDataDlg* RangeDataDlg = nullptr;  // the range commands' parameters

  // --- editing ------------------------------------------------------------------------
  // The range of the two fields in ticks.
  int64_t FromTick() const;
  int64_t ToTick() const;
  void CopyCommand();
  void DeleteCommand();
  void TransposeCommand();
  void GateTimeCommand();
  void QuantizeCommand();
  void CopyRangeCommand();
  void CutRangeCommand();
  void UndoCommand();
  // Edit > Undo and Redo of the song's history, from inside the window.
  void HistoryUndo();
  void HistoryRedo();
  void SelectAll();
  void VelocityEditor();
  // Rescales the lane controller to the sliders' range (WykonajBtn).
  void RescaleLane();
  // The channel's rhythm mode (VoiceBtn: rhythm, DrumBtn: normal).
  void SetChannelMode(bool rhythm);
  // Mouse on the roll: press, move with the left button held, release.
  void RollPressed(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  // A double click with the left button in the note area draws a note as the right button does.
  void RollDoubleClicked(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void RollMoved(QPoint at, Qt::MouseButtons buttons);
  void RollReleased(QPoint at);
  // The event picked up for dragging, -1 when none.
  int DraggedNote() const { return dragNote_; }
  int DraggedController() const { return dragController_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window's own keys (Ctrl, Alt); true when the key was one.
  bool WindowKey(QKeyEvent* e);
  void Select(int noteOn);
  void RefreshSelection();
  void BuildControls();
  void SetCaptions();
  void Prepare();  // what every showing does
  void RebuildIndex();
  void RebuildMarkers();
  void ChannelChanged();
  void ControllerChanged();
  void LaneStatistics();
  void RangeLeft(QLineEdit* field);
  void UpdateRangeChord();
  void ScrollTo(int64_t tick);
  void ReadBounds();
  void KeepFormLimits();
  void WriteBounds() const;
  // Editing helpers (MultiEditEditing.cpp).
  void BuildEditing();
  void StopForMouse();
  // `name`: the message that names the change in Edit > Undo.
  bool Change(const std::function<bool(TSongEngine&)>& edit, int name);
  bool DialogEdit(const std::function<bool(int)>& editor, int index, int name);
  int HitEvent(int64_t tick, int64_t tolerance, const std::function<bool(const TEventTab&)>& wanted) const;
  void ShowNote(int index);
  void NoteAreaPressed(int64_t tick, int y, Qt::MouseButton button, bool shift);
  void MarkerRowPressed(int64_t tick, Qt::MouseButton button, bool shift);
  void LanePressed(int64_t tick, int y, Qt::MouseButton button, bool shift);
  void RulerPressed(int64_t tick, Qt::MouseButton button);
  void VoiceRowPressed(int64_t tick, Qt::MouseButton button, bool shift);
  void SliderMoved(bool minimum);
  void DrawDrag(QPainter& p) const;
  bool Confirm(const QString& text);
  int AskRangeData(int mode);

  TDlgEnv env_;
  TWindowPlayerEnv playerEnv_;
  TSongPositionIndex index_;
  TPianoRollState state_;
  std::vector<int64_t> markerTicks_;
  int rhythmPart_ = -1;
  int laneLow_ = -1, laneHigh_ = -1;
  int64_t followTick_ = 0;
  int64_t previousBeat_ = 0;
  bool verticalDrag_ = true;
  QString rangeBefore_;
  // Dragging: the picked note-on or controller, the press tick, the last x.
  int dragNote_ = -1, dragController_ = -1;
  int64_t pressTick_ = 0;
  int lastX_ = 0;
  QPoint dragAt_{-1, -1};
  bool scrolling_ = false;
  // The selected note, kept by its place (events move across changes).
  int64_t selectedTick_ = -1;
  int selectedKey_ = -1, selectedChannel_ = -1;
  int sounding_ = -1;  // key of the note sent at the press, -1 none
  int soundingChannel_ = 0;
  // The value sliders: their link distance, and whether the window sets them.
  int link_ = 0;
  bool settingLane_ = false;
  QPointer<TPlayerStrip> followed_;
};
