// The multi-editor's editing: the range commands with their parameter
// dialogs, the mouse edits and drags on the roll, the lane rescaling and the
// channel's rhythm mode.  Every change goes through the session with an undo
// snapshot, mouse edits included, so that Undo never skips one; the window
// then re-reads the song on the session's notification like every window.
#include <QApplication>
#include <QSettings>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <climits>

#include "timing/BarBeatText.h"
#include "VoiceSelectDlg.h"
#include "RangeDataDlg.h"
#include "MessageIds.h"
#include "ValuePromptDlg.h"
#include "MultiEditDlg.h"
#include "KeyboardInputPanel.h"
#include "gs/Names.h"
#include "NotePictures.h"
#include "range/NoteOffFinder.h"

using namespace pianoroll;

namespace {
// Hit tolerances of the bands, in pixels before the mouse.
constexpr int kNoteTolerance = 8, kMarkerTolerance = 52, kLaneTolerance = 18;
// The lane's value at a pixel row.
int LaneValueAt(int y) { return 880 - 2 * y; }
}  // namespace

// Creates the range-parameter dialog and wires the edit buttons, the value sliders and the roll's
// mouse callbacks to this window's commands; the range dialog reaches the controller-details
// dialog through this window's factory, so it gets null while none is set.
void TMultiEditDlg::BuildEditing() {
  RangeDataDlg = new TRangeDataDlg(env_, this);
  RangeDataDlg->ControllerDetailsDlg = [this] { return ControllerDetailsDlg ? ControllerDetailsDlg() : nullptr; };
  for (QToolButton* b : {KopiujBtn, UsunBtn, TranspBtn, GaTimeBtn, QuanBtn, KopZakBtn, WytZakBtn}) b->setEnabled(true);
  for (QPushButton* b : {VelBtn, VoiceBtn, DrumBtn}) b->setEnabled(true);
  connect(KopiujBtn, &QToolButton::clicked, this, [this] { CopyCommand(); });
  connect(UsunBtn, &QToolButton::clicked, this, [this] { DeleteCommand(); });
  connect(TranspBtn, &QToolButton::clicked, this, [this] { TransposeCommand(); });
  connect(GaTimeBtn, &QToolButton::clicked, this, [this] { GateTimeCommand(); });
  connect(QuanBtn, &QToolButton::clicked, this, [this] { QuantizeCommand(); });
  connect(KopZakBtn, &QToolButton::clicked, this, [this] { CopyRangeCommand(); });
  connect(WytZakBtn, &QToolButton::clicked, this, [this] { CutRangeCommand(); });
  // Drops every earlier connection from the undo button's click to this window before adding the
  // one below, so a click runs UndoCommand only once.
  disconnect(CofnijBtn, &QToolButton::clicked, this, nullptr);
  connect(CofnijBtn, &QToolButton::clicked, this, [this] { UndoCommand(); });
  connect(VelBtn, &QPushButton::clicked, this, [this] { VelocityEditor(); });
  connect(VoiceBtn, &QPushButton::clicked, this, [this] { SetChannelMode(true); });
  connect(DrumBtn, &QPushButton::clicked, this, [this] { SetChannelMode(false); });
  connect(WykonajBtn, &QPushButton::clicked, this, [this] { RescaleLane(); });
  connect(MinBar, &QSlider::valueChanged, this, [this] { SliderMoved(true); });
  connect(MaxBar, &QSlider::valueChanged, this, [this] { SliderMoved(false); });
  // Stores the link distance as hi minus lo: the sliders hold minus the values, so values 20 and
  // 100 sit at -20 and -100, and -20 - (-100) gives 80.
  connect(PowiazChck, &QCheckBox::toggled, this, [this] { link_ = MinBar->value() - MaxBar->value(); });
  // The roll reports raw mouse events; each callback turns the event's position into a whole point
  // and passes on only the button state its handler reads.
  Ekran->Pressed = [this](QMouseEvent* e) { RollPressed(e->position().toPoint(), e->button(), e->modifiers()); };
  Ekran->Moved = [this](QMouseEvent* e) { RollMoved(e->position().toPoint(), e->buttons()); };
  Ekran->Released = [this](QMouseEvent* e) { RollReleased(e->position().toPoint()); };
  Ekran->DoubleClicked = [this](QMouseEvent* e) { RollDoubleClicked(e->position().toPoint(), e->button(), e->modifiers()); };
  Ekran->Overlay = [this](QPainter& p) { DrawDrag(p); };
}

// ---- shared steps --------------------------------------------------------------------

bool TMultiEditDlg::Change(const std::function<bool(TSongEngine&)>& edit, int name) {
  // Every window edit is one structural change with an undo snapshot that stops playback first;
  // `name` is turned into the message text shown in Edit > Undo.
  const bool changed = env_.Session->ChangeStructure(edit, EditUndo::Snapshot, WhilePlaying::Stop,
                                                     env_.Text(name).toStdString());
  // The undo button follows the song's history after each change, including a change the edit
  // declined.
  CofnijBtn->setEnabled(env_.Session->Song().CanUndo());
  return changed;
}

// An editor dialog changes the song itself and takes no snapshot: the song
// as it was before the dialog becomes the snapshot once the dialog changed it.
bool TMultiEditDlg::DialogEdit(const std::function<bool(int)>& editor, int index, int name) {
  // Without an editor the call is a no-op that reports no change.
  if (!editor) return false;
  const TSongEngine& song = env_.Session->Song();
  // The division, text reading and event list are captured before the dialog opens, since the
  // dialog writes to the song directly.
  TFlash before{song.Division, song.TextReading(), song.SongEvents, true};
  const TNamedChanges named(*env_.Session, env_.Text(msg::StepEditOf).replace(QStringLiteral("%s"), env_.Text(name)).toStdString());
  // A cancelled dialog records nothing, so no empty step enters the history.
  if (!editor(index)) return false;
  // The lambda moves `before` out, so this second change may run only once per dialog.
  env_.Session->ChangeStructure([&before](TSongEngine& s) {
    s.Flash = std::move(before);
    return false;  // the song itself is as the dialog left it
  });
  CofnijBtn->setEnabled(env_.Session->Song().CanUndo());
  return true;
}

void TMultiEditDlg::StopForMouse() {
  // Play from then goes on where the user stopped.
  if (!Player->Playing()) return;
  // The current bar is asked for while the player still runs; only then does it stop and wait.
  Player->AskCurrentBar();
  env_.StopAndWait();
}

// With no message box set, every confirmation answers No, so the commands that ask do nothing.
bool TMultiEditDlg::Confirm(const QString& text) {
  if (!MessageBox) return false;
  return MessageBox(text, env_.Text(msg::Confirm), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int64_t TMultiEditDlg::FromTick() const {
  // Bar and beat below 1 are raised to 1, so a field reading bar 0 or beat 0 maps to the first
  // beat of bar 1 rather than to a negative tick.
  const TBarBeatText bb = ParseBarBeatText(OdTaktMsk->text().toStdString());
  return env_.Session->Song().BarBeatToTick(std::max<int64_t>(1, bb.Bar), std::max<int64_t>(1, bb.Beat));
}

int64_t TMultiEditDlg::ToTick() const {
  // Same conversion as FromTick, for the range's end field.
  const TBarBeatText bb = ParseBarBeatText(DoTaktMsk->text().toStdString());
  return env_.Session->Song().BarBeatToTick(std::max<int64_t>(1, bb.Bar), std::max<int64_t>(1, bb.Beat));
}

// ---- range commands ---------------------------------------------------------------------

int TMultiEditDlg::AskRangeData(int mode) {
  // On an invalid song this returns Rejected without opening the dialog, and every caller then
  // returns.
  if (!env_.Session->Song().IsValid) return QDialog::Rejected;
  // Playback stops before the modal dialog, so the song cannot move under the chosen range.
  env_.StopAndWait();
  RangeDataDlg->Mode = mode;
  RangeDataDlg->CallerChannel = state_.Channel;
  return RangeDataDlg->exec();
}

void TMultiEditDlg::CopyCommand() {
  // The copy's target defaults to this window's channel and to the bar where the range ends.
  RangeDataDlg->CelChanCmb->setCurrentIndex(state_.Channel);
  RangeDataDlg->CelTaktMsk->setText(DoTaktMsk->text());
  if (AskRangeData(TRangeDataDlg::kCopy) != QDialog::Accepted) return;
  const TRangeDataDlg& d = *RangeDataDlg;
  TControllerFilter filter;
  filter.Kinds = d.KindBits;
  filter.Controllers = d.ControllerMask;
  // Only the text is parsed here; its tick is worked out inside the edit, against the song the
  // edit changes.
  const TBarBeatText target = ParseBarBeatText(d.CelTaktMsk->text().toStdString());
  const int64_t from = FromTick(), to = ToTick();
  const int hi = d.HiNoteTrk->value(), lo = d.LoNoteTrk->value(), channel = state_.Channel;
  // An empty channel selection (-1) becomes channel 0.
  const int targetChannel = std::max(0, d.CelChanCmb->currentIndex());
  Change([=](TSongEngine& s) {
    const int64_t at = s.BarBeatToTick(std::max<int64_t>(1, target.Bar), std::max<int64_t>(1, target.Beat));
    s.CopyEvents(from, to, hi, lo, filter, targetChannel, channel, at);
    // Note counts of all channels over the full key range are recomputed after the copy.
    s.CountNotes(-1, 0, 127);
    return true;
  }, msg::RollCopy);
}

void TMultiEditDlg::DeleteCommand() {
  if (AskRangeData(TRangeDataDlg::kDelete) != QDialog::Accepted) return;
  const TRangeDataDlg& d = *RangeDataDlg;
  TControllerFilter filter;
  filter.Kinds = d.KindBits;
  filter.Controllers = d.ControllerMask;
  const int64_t from = FromTick(), to = ToTick();
  const int hi = d.HiNoteTrk->value(), lo = d.LoNoteTrk->value();
  // The channel flags are copied into the lambda, so the edit does not read the dialog while it
  // runs.
  const std::array<bool, 16> channels = d.ChannelFlags;
  Change([=](TSongEngine& s) {
    // Deletion runs once for each ticked channel, with the same range, key window and controller
    // filter for each.
    for (int c = 0; c < 16; ++c)
      if (channels[static_cast<size_t>(c)]) s.DeleteEvents(from, to, hi, lo, filter, c);
    s.CountNotes(-1, 0, 127);
    return true;
  }, msg::RollDelete);
}

void TMultiEditDlg::TransposeCommand() {
  if (AskRangeData(TRangeDataDlg::kTranspose) != QDialog::Accepted) return;
  const TRangeDataDlg& d = *RangeDataDlg;
  const int64_t from = FromTick(), to = ToTick();
  // Transposition takes the same key window and the semitone count from the dialog, applied on
  // each ticked channel.
  const int hi = d.HiNoteTrk->value(), lo = d.LoNoteTrk->value(), semitones = d.TransUpDn->value();
  const std::array<bool, 16> channels = d.ChannelFlags;
  Change([=](TSongEngine& s) {
    for (int c = 0; c < 16; ++c)
      if (channels[static_cast<size_t>(c)]) s.TransposeRange(from, to, hi, lo, semitones, c);
    return true;
  }, msg::RollTranspose);
}

void TMultiEditDlg::GateTimeCommand() {
  if (AskRangeData(TRangeDataDlg::kGateTime) != QDialog::Accepted) return;
  const TRangeDataDlg& d = *RangeDataDlg;
  const int64_t from = FromTick(), to = ToTick(), maxGate = d.MaxGate, minGate = d.ShortTrk->value();
  const int hi = d.HiNoteTrk->value(), lo = d.LoNoteTrk->value(), channel = state_.Channel;
  const bool legato = d.LegatoChck->isChecked(), absolute = d.AbsChck->isChecked();
  const int64_t value = d.GateValue;
  // Legato ignores the absolute flag and the gate value and passes its own fixed arguments;
  // otherwise the gate time is set, absolute or relative, from the dialog's value.
  Change([=](TSongEngine& s) {
    if (legato) s.MakeLegato(from, to, maxGate, minGate, hi, lo, false, TRangeDataDlg::kNoMaxGate, channel);
    else s.SetGateTime(from, to, maxGate, minGate, hi, lo, absolute, value, channel);
    return true;
  }, msg::RollGateTime);
}

void TMultiEditDlg::QuantizeCommand() {
  if (AskRangeData(TRangeDataDlg::kQuantize) != QDialog::Accepted) return;
  const TRangeDataDlg& d = *RangeDataDlg;
  const int64_t from = FromTick(), to = ToTick(), grid = d.GridTicks;
  const int hi = d.HiNoteTrk->value(), lo = d.LoNoteTrk->value(), channel = state_.Channel;
  // The tolerance and the window selector from the dialog go to the quantizer with the grid in
  // ticks, on this window's channel only.
  const int tolerance = d.Tolerance, selector = d.QuanWindowTrk->value();
  Change([=](TSongEngine& s) {
    s.QuantizeNotes(from, to, hi, lo, tolerance, selector, grid, channel);
    return true;
  }, msg::QuantizeCaption);
}

void TMultiEditDlg::CopyRangeCommand() {
  // The prompt is made on demand by the main window; with none, or an invalid song, the command
  // does nothing.
  TValuePromptDlg* prompt = ValuePromptDlg ? ValuePromptDlg() : nullptr;
  if (!prompt || !env_.Session->Song().IsValid) return;
  env_.StopAndWait();
  // The prompt opens in mode 1, prefilled with the range's end bar as the paste target.
  prompt->Mode = 1;
  prompt->CelTaktMsk->setText(DoTaktMsk->text());
  if (prompt->exec() != QDialog::Accepted) return;
  const QString target = prompt->CelTaktMsk->text();
  QString question = env_.Text(msg::PasteRangeQuestion);
  // Each "%s" of the question is filled in order: start field, end field, then target.
  for (const QString& s : {OdTaktMsk->text(), DoTaktMsk->text(), target}) question.replace(question.indexOf("%s"), 2, s);
  if (!Confirm(question)) return;
  const TBarBeatText bb = ParseBarBeatText(target.toStdString());
  const int64_t from = FromTick(), to = ToTick();
  Change([=](TSongEngine& s) {
    // The change counts only when PasteBars reports that it pasted.
    return s.PasteBars(from, to, s.BarBeatToTick(std::max<int64_t>(1, bb.Bar), std::max<int64_t>(1, bb.Beat)));
  }, msg::RollCopyRange);
  // After a whole-bar paste the window redoes what every showing does, since bars and markers may
  // have moved.
  Prepare();
}

void TMultiEditDlg::CutRangeCommand() {
  // Cutting bars asks only a Yes/No question, with the start and end fields filled into it.
  if (!env_.Session->Song().IsValid) return;
  QString question = env_.Text(msg::CutRangeQuestion);
  for (const QString& s : {OdTaktMsk->text(), DoTaktMsk->text()}) question.replace(question.indexOf("%s"), 2, s);
  if (!Confirm(question)) return;
  const int64_t from = FromTick(), to = ToTick();
  Change([=](TSongEngine& s) { return s.CutBars(from, to); }, msg::RollCutRange);
  Prepare();
}

// The window's own undo button: stops playback, undoes through the session, then prepares the
// window again.
void TMultiEditDlg::UndoCommand() {
  if (!env_.Session->Song().CanUndo()) return;
  env_.StopAndWait();
  env_.Session->Undo();
  Prepare();
}

void TMultiEditDlg::HistoryUndo() {
  // Menu undo and redo step the song's history without stopping the player or preparing the window
  // again; only the undo button's state is refreshed here.
  env_.Session->UndoStep();
  CofnijBtn->setEnabled(env_.Session->Song().CanUndo());
}

void TMultiEditDlg::HistoryRedo() {
  env_.Session->RedoStep();
  CofnijBtn->setEnabled(env_.Session->Song().CanUndo());
}

void TMultiEditDlg::SelectAll() {
  // Sets the fields to bar 2 beat 1 through bar 999 beat 1, then refreshes the range display.
  OdTaktMsk->setText(QStringLiteral("002-01"));
  DoTaktMsk->setText(QStringLiteral("999-01"));
  UpdateRangeChord();
}

void TMultiEditDlg::VelocityEditor() {
  const TSongEngine& song = env_.Session->Song();
  if (!EditVelocities || !song.IsValid) return;
  // The voice sounding at the middle of the view, found as in the voice row:
  // the channel's last program change up to it, with the bank that program
  // change plays (the last bank selects of the channel before it).
  const int64_t middle = state_.TickAt(Ekran->width() / 2);
  // Program 0 stands when the channel has no program change up to the middle; msb and lsb use -1
  // as not found yet.
  int program = 0, msb = -1, lsb = -1, programAt = -1;
  for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
    // Events are walked in order with their absolute ticks, so the walk stops at the first one
    // past the middle.
    if (tick > middle) break;
    if (!cell::IsChannel(e) || cell::Channel(e) != state_.Channel) continue;
    if (cell::Is(e, cell::Kind::Program)) {
      program = cell::Value(e);
      programAt = static_cast<int>(i);
    }
  }
  // Walks back from just before the program change until both bank selects are found; with no
  // program change (programAt -1) the loop does not run.
  for (int i = programAt - 1; i >= 0 && (msb < 0 || lsb < 0); --i) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    if (!cell::Is(e, cell::Kind::Controller) || cell::Channel(e) != state_.Channel) continue;
    // Cell 3 holds the controller's value; only the nearest bank select of each number is taken.
    if (cell::Key(e) == 0 && msb < 0) msb = e[3];
    if (cell::Key(e) == 32 && lsb < 0) lsb = e[3];
  }
  // A bank select that was not found counts as bank 0.
  msb = std::max(msb, 0);
  lsb = std::max(lsb, 0);
  // A paused playback is resumed-from-pause through its own button before the editor opens.
  if (Player->Shown(Player->PauseOfBtn)) Player->PauseOfBtn->click();
  // The rhythm flag is read from DrumBtn's visibility, the same test VoiceRowPressed uses.
  EditVelocities(state_.Channel, program, msb, lsb, DrumBtn->isVisibleTo(this));
  // The velocity editor may have changed the song, so the undo button and the roll are refreshed.
  CofnijBtn->setEnabled(song.CanUndo());
  Ekran->update();
}

// ---- the lane's value sliders -------------------------------------------------------------

void TMultiEditDlg::SliderMoved(bool minimum) {
  // setValue below emits valueChanged again; this flag makes those nested calls return at once.
  if (settingLane_) return;
  settingLane_ = true;
  // Positions are minus the values.
  int lo = -MinBar->value(), hi = -MaxBar->value();
  if (PowiazChck->isChecked()) {
    // A negative link distance counts as 0.
    const int distance = std::max(0, link_);
    if (minimum) {
      // Moving the minimum pulls the maximum with it and clamps at the top: with distance 20 and
      // the minimum at 115, lo becomes 107 and hi 127.
      if (lo + distance > 127) lo = 127 - distance;
      hi = lo + distance;
    } else {
      // Moving the maximum clamps at the bottom: with distance 20 and the maximum at 10, hi
      // becomes 20 and lo 0.
      if (hi - distance < 0) hi = distance;
      lo = hi - distance;
    }
  } else if (lo > hi) {
    if (minimum) hi = lo;
    else lo = hi;
  }
  MinBar->setValue(-lo);
  MaxBar->setValue(-hi);
  MinLbl->setText(QString::number(lo));
  MaxLbl->setText(QString::number(hi));
  settingLane_ = false;
  // Any slider move enables the rescale button.
  WykonajBtn->setEnabled(true);
}

void TMultiEditDlg::RescaleLane() {
  // Pitch bend has no rescale, and laneLow_ below 0 means the lane has no values to rescale.
  if (state_.PitchBendLane() || laneLow_ < 0) return;
  const int channel = state_.Channel, controller = state_.LaneController;
  const int a = -MinBar->value(), b = -MaxBar->value();
  env_.StopAndWait();
  // The change counts only when RescaleController reports more than zero events changed.
  Change([=](TSongEngine& s) { return s.RescaleController(channel, controller, a, b) > 0; }, msg::StepRescale);
}

// ---- channel mode ---------------------------------------------------------------------------

void TMultiEditDlg::SetChannelMode(bool rhythm) {
  // Playback stops as for a mouse edit, so Play from resumes where it was; the edit itself is on
  // the session's side.
  if (!env_.Session->Song().IsValid) return;
  StopForMouse();
  const int channel = state_.Channel;
  Change([=](TSongEngine& s) { return s.SetChannelRhythm(channel, rhythm); }, msg::StepChannelMode);
}

// ---- the mouse on the roll ------------------------------------------------------------------

int TMultiEditDlg::HitEvent(int64_t tick, int64_t tolerance,
                            const std::function<bool(const TEventTab&)>& wanted) const {
  const TEventList& events = env_.Session->Song().SongEvents;
  // If the position index no longer matches the events, no hit is reported rather than a wrong
  // index.
  if (!index_.Fits(events)) return -1;
  // Searches from tolerance ticks before the click, never below tick 0.
  const TSongPositionIndex::TPos at = index_.FirstAtOrAfter(events, std::max<int64_t>(0, tick - tolerance));
  int found = -1;
  int64_t t = at.Tick;
  for (size_t i = at.Index; i < events.size(); ++i) {
    // Cell 0 is the delta time; the running tick starts from the index's tick of the first event.
    if (i != at.Index) t += events[i][0];
    if (t > tick) break;
    // The last match at or before the click wins: with tick 1000 and tolerance 80, notes at 950
    // and 990 give the one at 990.
    if (wanted(events[i])) found = static_cast<int>(i);
  }
  return found;
}

void TMultiEditDlg::ShowNote(int index) {
  const TSongEngine& song = env_.Session->Song();
  const TEventList& events = song.SongEvents;
  const TEventTab& on = events[static_cast<size_t>(index)];
  const int key = cell::Key(on);
  // Shows the key's name with its number in brackets, and the note-on's value as velocity.
  PitchLbl->setText(QStringLiteral("%1 [%2]").arg(QString::fromLatin1(NoteName(key))).arg(key));
  VelocLbl->setText(QString::number(cell::Value(on)));
  const int off = NoteOffAfter(events, index);
  // A note-on with no matching note-off shows "-" and no picture.
  if (off < 0) {
    GateTimeLbl->setText(QStringLiteral("-"));
    NutaImg->clear();
    return;
  }
  int64_t gate = 0;
  // Gate time is the sum of the deltas after the note-on up to its note-off: deltas 120 and 360
  // give 480.
  for (int i = index + 1; i <= off; ++i) gate += events[static_cast<size_t>(i)][0];
  GateTimeLbl->setText(QString::number(gate));
  // The gate is capped at INT_MAX before it picks the note picture for the song's division.
  NutaImg->setPixmap(NotePicture(NotePictureName(static_cast<int>(std::min<int64_t>(gate, INT_MAX)), song.Division), 40));
}

void TMultiEditDlg::RollPressed(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  if (!env_.Session->Song().IsValid) return;
  // Playback stops before any mouse edit, and the index is rebuilt so that hits use the current
  // events.
  StopForMouse();
  RebuildIndex();
  // A press starts with nothing picked up; the band handlers below may set a drag.
  dragNote_ = dragController_ = -1;
  scrolling_ = false;
  const int64_t tick = state_.TickAt(at.x());
  pressTick_ = tick;
  lastX_ = at.x();
  dragAt_ = at;
  const bool shift = modifiers & Qt::ShiftModifier;
  const int y = at.y();
  // The pixel row picks the band: note area, marker row, controller lane, ruler, then the voice
  // row below.
  if (y <= kNoteAreaBottom) NoteAreaPressed(tick, y, button, shift);
  else if (y < kLaneTop) MarkerRowPressed(tick, button, shift);
  else if (y <= kLaneBottom) LanePressed(tick, y, button, shift);
  else if (y < kVoiceTop) RulerPressed(tick, button);
  else VoiceRowPressed(tick, button, shift);
  // With nothing picked up the left button scrolls the view.
  scrolling_ = button == Qt::LeftButton && dragNote_ < 0 && dragController_ < 0;
}

void TMultiEditDlg::RollDoubleClicked(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  // Outside the note area, or with another button, a double click acts as a plain press.
  if (button != Qt::LeftButton || at.y() > kNoteAreaBottom) {
    RollPressed(at, button, modifiers);
    return;
  }
  // In the note area it acts as a right press: it draws a note, or opens the editor of the note
  // hit.
  RollPressed(at, Qt::RightButton, modifiers);
}

void TMultiEditDlg::NoteAreaPressed(int64_t tick, int y, Qt::MouseButton button, bool shift) {
  // A negative key means the row is off the keyboard.
  const int key = KeyAtY(y, state_.VerticalOffset());
  if (key < 0) return;
  const int channel = state_.Channel;
  // Tolerance is 8 pixels in ticks: at 10 ticks per pixel a note-on up to 80 ticks before the
  // click is hit.
  const int note = HitEvent(tick, int64_t{kNoteTolerance} * state_.TicksPerPixel, [=](const TEventTab& e) {
    return cell::IsNoteOn(e) && cell::Channel(e) == channel && cell::Key(e) == key;
  });
  // Left on a note: with Shift it deletes the note and recounts notes; without Shift it selects
  // it, sounds it and picks it up for dragging.
  if (button == Qt::LeftButton && note >= 0) {
    if (shift) {
      Change([note](TSongEngine& s) {
        const bool done = s.DeleteNote(note);
        s.CountNotes(-1, 0, 127);
        return done;
      }, msg::StepDeleteNote);
      return;
    }
    Select(note);
    const TEventTab& e = env_.Session->Song().SongEvents[static_cast<size_t>(note)];
    sounding_ = key;
    soundingChannel_ = channel;
    // A note-on with the note's own velocity; it stays sounding until the release sends velocity
    // 0.
    env_.Preview({static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key), static_cast<uint8_t>(cell::Value(e))});
    dragNote_ = note;
  } else if (button == Qt::RightButton) {
    // Right on a note opens its editor; right on empty space draws a note on the grid.
    if (note >= 0) {
      Select(note);
      DialogEdit(EditNote, note, msg::Note);
      return;
    }
    const int64_t grid = state_.GridStep;
    // The drawn note becomes the selected one.
    selectedTick_ = TMidiSong::RollNoteStart(tick, grid);
    selectedKey_ = key;
    selectedChannel_ = channel;
    Change([=](TSongEngine& s) {
      const bool done = s.InsertRollNote(tick, grid, key, channel) >= 0;
      s.CountNotes(-1, 0, 127);
      return done;
    }, msg::StepInsertNote);
    // The first drawn note hides the hint and stores a flag in the application's settings.
    if (DrawHintLbl && DrawHintLbl->isVisible()) {
      DrawHintLbl->hide();
      QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).setValue("MultiEditNoteDrawn", true);
    }
  }
}

void TMultiEditDlg::MarkerRowPressed(int64_t tick, Qt::MouseButton button, bool shift) {
  // A marker is hit with a wide 52-pixel tolerance, matched on its status cell.
  const int marker = HitEvent(tick, int64_t{kMarkerTolerance} * state_.TicksPerPixel,
                              [](const TEventTab& e) { return e.size() >= 2 && e[1] == status::Marker; });
  if (marker >= 0) {
    // Shift with the left button deletes the marker; any other press on it opens the text editor.
    if (shift && button == Qt::LeftButton) Change([marker](TSongEngine& s) { return s.DeleteEvent(marker); }, msg::StepMarker);
    else DialogEdit(EditText, marker, msg::StepMarker);
    return;
  }
  // Only the right button inserts, on empty space, at the start of the beat holding the tick.
  if (button != Qt::RightButton) return;
  Change([tick](TSongEngine& s) {
    return s.InsertEventAt(s.BeatFloor(tick), true, status::Marker, {6, 'M', 'A', 'R', 'K', 'E', 'R'}) >= 0;
  }, msg::StepMarker);
}

void TMultiEditDlg::LanePressed(int64_t tick, int y, Qt::MouseButton button, bool shift) {
  const int channel = state_.Channel, controller = state_.LaneController;
  const bool bend = state_.PitchBendLane();
  // LaneValueAt gives 880 minus twice the row: row 400 gives 80.
  const int value = LaneValueAt(y);
  if (button == Qt::LeftButton) {
    const int hit = HitEvent(tick, int64_t{kLaneTolerance} * state_.TicksPerPixel, [=](const TEventTab& e) {
      if (!cell::IsChannel(e) || cell::Channel(e) != channel) return false;
      if (bend) return cell::Is(e, cell::Kind::PitchBend);
      // A controller is hit when its value lies from 6 below to 5 above the row's value: 74 to 85
      // at row 400.
      return cell::Is(e, cell::Kind::Controller) && cell::Key(e) == controller && e[3] >= value - 6 &&
             e[3] <= value + 5;
    });
    if (hit < 0) return;
    // Shift deletes the event hit; a pitch bend opens its editor; a controller is picked up for
    // dragging.
    if (shift) Change([hit](TSongEngine& s) { return s.DeleteEvent(hit); }, msg::StepController);
    else if (bend) DialogEdit(EditPitchBend, hit, msg::StepController);
    else dragController_ = hit;
  } else if (button == Qt::RightButton) {
    // The inserted controller takes the row's value clamped to 0..127: row 450 gives -20, stored
    // as 0.
    const int v = std::clamp(value, 0, 127);
    Change([=](TSongEngine& s) {
      // A pitch bend is inserted with cells 0 and 64, not with the row's value.
      if (bend) return s.InsertEventAt(tick, true, cell::StatusOf(cell::Kind::PitchBend, channel), {0, 64}) >= 0;
      return s.InsertEventAt(tick, true, cell::StatusOf(cell::Kind::Controller, channel), {controller, v}) >= 0;
    }, msg::StepController);
  }
}

void TMultiEditDlg::RulerPressed(int64_t tick, Qt::MouseButton button) {
  const TSongEngine& song = env_.Session->Song();
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  // The short click of the wave sounds "PIKUP" and "PIKDN".
  QApplication::beep();
  const QString text = QString::fromStdString(song.TickToBarBeatText(tick));
  (button == Qt::LeftButton ? OdTaktMsk : DoTaktMsk)->setText(text);
  UpdateRangeChord();
}

void TMultiEditDlg::VoiceRowPressed(int64_t tick, Qt::MouseButton button, bool shift) {
  const TSongEngine& song = env_.Session->Song();
  const int channel = state_.Channel;
  TVoiceSelectDlg* voices = VoiceSelectDlg ? VoiceSelectDlg() : nullptr;
  // The rhythm flag comes from DrumBtn's visibility, as in VelocityEditor.
  const bool drum = DrumBtn->isVisibleTo(this);
  if (button == Qt::RightButton) {
    if (!voices) return;
    voices->Channel = channel;
    voices->Drum = drum;
    voices->CaptionSuffix = env_.Text(msg::InsertSuffix);
    // Inserting starts the dialog from program 0 in bank 0/0.
    voices->Program = voices->Msb = voices->Lsb = 0;
    if (voices->exec() != QDialog::Accepted) return;
    const int program = voices->Program, msb = voices->Msb, lsb = voices->Lsb;
    Change([=](TSongEngine& s) {
      const int32_t cc = cell::StatusOf(cell::Kind::Controller, channel);
      // At one tick: MSB, LSB, then the program change.
      return s.InsertEventAt(tick, true, cc, {0, msb}) >= 0 && s.InsertEventAt(tick, true, cc, {32, lsb}) >= 0 &&
             s.InsertEventAt(tick, true, cell::StatusOf(cell::Kind::Program, channel), {program}) >= 0;
    }, msg::StepVoice);
    return;
  }
  if (button != Qt::LeftButton) return;
  // The voice at the mouse: the channel's last program change up to it, and
  // its bank selects: the control changes 0 and 32 since the program change before.
  int program = -1, msbAt = -1, lsbAt = -1;
  int msbSince = -1, lsbSince = -1;
  for (const auto& [i, t, e] : cell::WithTicks(song.SongEvents)) {
    if (t > tick) break;
    if (!cell::IsChannel(e) || cell::Channel(e) != channel) continue;
    if (cell::Is(e, cell::Kind::Controller) && (cell::Key(e) == 0 || cell::Key(e) == 32)) {
      (cell::Key(e) == 0 ? msbSince : lsbSince) = static_cast<int>(i);
    } else if (cell::Is(e, cell::Kind::Program)) {
      program = static_cast<int>(i);
      msbAt = msbSince;
      lsbAt = lsbSince;
      // The bank selects found so far belong to this program change; the search for the next one
      // starts over.
      msbSince = lsbSince = -1;
    }
  }
  // A channel with no program change up to the click gets a message instead of the dialog.
  if (program < 0) {
    if (MessageBox) MessageBox(env_.Text(msg::RightButtonForVoice), env_.Text(msg::Info), QMessageBox::Ok);
    return;
  }
  // The bank it plays: the last bank selects of the channel before it (0 without).
  int msb = -1, lsb = -1;
  // The bank it plays is searched back from the program change and may lie before earlier program
  // changes; a missing one counts as 0.
  for (int i = program - 1; i >= 0 && (msb < 0 || lsb < 0); --i) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(i)];
    if (!cell::Is(e, cell::Kind::Controller) || cell::Channel(e) != channel) continue;
    if (cell::Key(e) == 0 && msb < 0) msb = e[3];
    if (cell::Key(e) == 32 && lsb < 0) lsb = e[3];
  }
  msb = std::max(msb, 0);
  lsb = std::max(lsb, 0);
  if (shift) {
    // From the highest index down, so that no deletion moves another's index.
    std::vector<int> gone = {program};
    if (msbAt >= 0) gone.push_back(msbAt);
    if (lsbAt >= 0) gone.push_back(lsbAt);
    // Indices are sorted in descending order, so deleting one does not move those still to go.
    std::sort(gone.rbegin(), gone.rend());
    Change([gone](TSongEngine& s) {
      bool any = false;
      for (int i : gone) any = s.DeleteEvent(i) || any;
      return any;
    }, msg::StepVoice);
    return;
  }
  if (!voices) return;
  voices->Channel = channel;
  voices->Drum = drum;
  voices->CaptionSuffix = env_.Text(msg::EditSuffix);
  voices->Program = cell::Value(song.SongEvents[static_cast<size_t>(program)]);
  voices->Msb = msb;
  voices->Lsb = lsb;
  const int oldProgram = voices->Program;
  if (voices->exec() != QDialog::Accepted) return;
  const int newProgram = voices->Program, newMsb = voices->Msb, newLsb = voices->Lsb;
  // An unchanged program and bank do nothing.
  if (newProgram == oldProgram && newMsb == msb && newLsb == lsb) return;
  Change([=](TSongEngine& s) {
    const int32_t cc = cell::StatusOf(cell::Kind::Controller, channel);
    // Values in place first (they stand before the program change), then the
    // missing bank selects right before it: MSB, LSB, program change.
    if (newMsb != msb && msbAt >= 0) s.ReplaceEvent(msbAt, cc, {0, newMsb});
    if (newLsb != lsb && lsbAt >= 0) s.ReplaceEvent(lsbAt, cc, {32, newLsb});
    int at = program;
    // Each insert before the program change pushes it one place up: with the program change at 40
    // and both bank selects new, they go to 40 and 41 and the program change is replaced at 42.
    if (newMsb != msb && msbAt < 0 && s.InsertEventBefore(at, cc, {0, newMsb})) ++at;
    if (newLsb != lsb && lsbAt < 0 && s.InsertEventBefore(at, cc, {32, newLsb})) ++at;
    if (newProgram != oldProgram) s.ReplaceEvent(at, cell::StatusOf(cell::Kind::Program, channel), {newProgram});
    return true;
  }, msg::StepVoice);
}

void TMultiEditDlg::RollMoved(QPoint at, Qt::MouseButtons buttons) {
  // While dragging, a move only repaints the overlay; the song changes at release.
  if (dragNote_ >= 0 || dragController_ >= 0) {
    dragAt_ = at;
    Ekran->update();
    return;
  }
  if (!scrolling_ || !(buttons & Qt::LeftButton)) return;
  // Scrolls by the pixels moved times ticks per pixel: dragging 5 pixels left at 10 ticks per
  // pixel moves the view 50 ticks later.
  ScrollTo(state_.LeftTick + static_cast<int64_t>(lastX_ - at.x()) * state_.TicksPerPixel);
  lastX_ = at.x();
}

void TMultiEditDlg::RollReleased(QPoint at) {
  scrolling_ = false;
  // The drag is taken and cleared first, so the overlay stops drawing it whatever the edit below
  // does.
  const int note = dragNote_, controller = dragController_;
  dragNote_ = dragController_ = -1;
  dragAt_ = QPoint(-1, -1);
  // The note sounded at the press is stopped with a velocity-0 note-on.
  if (sounding_ >= 0) {
    env_.Preview({static_cast<uint8_t>(0x90 | soundingChannel_), static_cast<uint8_t>(sounding_), 0});
    sounding_ = -1;
  }
  const TSongEngine& song = env_.Session->Song();
  const int64_t distance = state_.TickAt(at.x()) - pressTick_;
  // The picked index must still exist in the song.
  if (controller >= 0 && song.ValidIndex(controller)) {
    if (verticalDrag_) {
      // A vertical drag writes the value at the release row into cell 3, only when it differs.
      const int v = std::clamp(LaneValueAt(at.y()), 0, 127);
      if (v != song.SongEvents[static_cast<size_t>(controller)][3])
        env_.Session->WriteValues({{controller, 3, v}}, EditUndo::Snapshot, env_.Text(msg::StepController).toStdString());
    } else if (distance != 0) {
      Change([=](TSongEngine& s) { return s.MoveEvent(controller, distance) >= 0; }, msg::StepController);
    }
  } else if (note >= 0 && song.ValidIndex(note)) {
    const int off = NoteOffAfter(song.SongEvents, note);
    if (verticalDrag_) {
      const int key = KeyAtY(at.y(), state_.VerticalOffset());
      // Releasing off the keyboard, below the note area, or on the note's own key changes nothing.
      if (key < 0 || at.y() > kNoteAreaBottom || key == cell::Key(song.SongEvents[static_cast<size_t>(note)])) {
        Ekran->update();
        return;
      }
      // The new key goes into cell 2 of both the note-on and, when there is one, its note-off.
      std::vector<TCellWrite> writes = {{note, 2, key}};
      if (off >= 0) writes.push_back({off, 2, key});
      // The selection goes with the note: the panel then shows its new key.
      if (selectedTick_ >= 0 && SelectedNote() == note) selectedKey_ = key;
      env_.Session->WriteValues(writes, EditUndo::Snapshot, env_.Text(msg::StepMoveNote).toStdString());
    } else {
      // A grid snaps the distance; without one (or a grid below a tick) it stays.
      const int64_t step = state_.GridStep;
      // Quantize here snaps the move distance, not a position.
      const int64_t snapped = step > 0 ? song.Quantize(distance, step) : distance;
      // No distance or no note-off: the note stays and only the roll is repainted.
      if (snapped == 0 || off < 0) {
        Ekran->update();
        return;
      }
      const bool selected = selectedTick_ >= 0 && SelectedNote() == note;
      Change([=, this](TSongEngine& s) {
        // The end moves first when the note moves later, the start first when
        // it moves earlier; the other follows by what the first really moved.
        int64_t moved = 0;
        if (snapped > 0) {
          // The second move uses the amount the first one really made, so the note keeps its
          // length.
          moved = s.MoveNoteOff(off, snapped, note);
          if (moved > 0) s.MoveEvent(note, moved);
        } else {
          moved = s.MoveNoteOn(note, snapped);
          if (moved < 0) s.MoveEvent(off, moved);
        }
        // The selection goes with the note, before the window re-reads the song.
        if (selected) selectedTick_ += moved;
        return moved != 0;
      }, msg::StepMoveNote);
    }
  }
  // Refreshes the undo button for every release path, WriteValues ones included.
  CofnijBtn->setEnabled(env_.Session->Song().CanUndo());
  Ekran->update();
}

void TMultiEditDlg::DrawDrag(QPainter& p) const {
  // The selected note: a frame round its head and its length drawn out.
  const int selected = SelectedNote();
  if (selected >= 0) {
    const TSongEngine& song = env_.Session->Song();
    // The frame is drawn only when the selected key's row is on screen.
    const int y = RowY(selectedKey_, state_.VerticalOffset());
    if (RowShown(y)) {
      const int x = state_.X(selectedTick_);
      const int off = NoteOffAfter(song.SongEvents, selected);
      int64_t end = selectedTick_;
      // The end tick adds the deltas up to the note-off; with no note-off it equals the start and
      // no length bar is drawn.
      for (int i = selected + 1; off >= 0 && i <= off; ++i) end += song.SongEvents[static_cast<size_t>(i)][0];
      const QColor mark(255, 140, 0);
      // The length bar starts 10 pixels right of the start, past the head, and is never drawn with
      // a negative width.
      if (end > selectedTick_) p.fillRect(x + 10, y + 3, std::max(0, state_.X(end) - x - 10), 4, mark);
      p.setPen(QPen(mark, 2));
      p.setBrush(Qt::NoBrush);
      // A 14-pixel square frame from 2 pixels up and left of the head.
      p.drawRect(x - 2, y - 2, 14, 14);
    }
  }
  // Step input: where the next step goes.
  if (KeyInput && KeyInput->StepMode()) {
    // A green line over the note area at the step cursor's tick.
    const int x = state_.X(KeyInput->StepCursor());
    p.setPen(QPen(QColor(0, 150, 60), 2));
    p.drawLine(x, 0, x, kNoteAreaBottom);
  }
  // An x below 0 means no drag; the rest draws only the dragged item.
  if (dragAt_.x() < 0) return;
  if (dragController_ >= 0) {
    // The controller marker is clamped to the lane so its 5-pixel bar stays inside it.
    p.fillRect(dragAt_.x(), std::clamp(dragAt_.y(), kLaneTop, kLaneBottom - 5), 20, 5, Qt::yellow);
    p.setPen(Qt::black);
    p.drawRect(dragAt_.x(), std::clamp(dragAt_.y(), kLaneTop, kLaneBottom - 5), 20, 5);
  } else if (dragNote_ >= 0) {
    const TSongEngine& song = env_.Session->Song();
    // Whole-number division snaps the mouse row to the top of a key row.
    int y = std::clamp(dragAt_.y(), 0, kLastRowY) / kRowHeight * kRowHeight;
    // A horizontal drag keeps the note's own row, so only the new time shows.
    if (!verticalDrag_ && song.ValidIndex(dragNote_))
      y = RowY(cell::Key(song.SongEvents[static_cast<size_t>(dragNote_)]), state_.VerticalOffset());
    p.drawPixmap(dragAt_.x(), y, PianoRollNoteHead());
    p.setPen(QPen(QColor(220, 40, 40), 1, Qt::DashLine));
    p.drawRect(dragAt_.x() - 1, y - 1, 11, 11);
  }
}
