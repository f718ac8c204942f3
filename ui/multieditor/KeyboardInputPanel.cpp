/*
 * Lets notes be played into the song from a MIDI input, either as a live take or by step input.
 * For a take, ToggleRecording stops the player, optionally clicks one bar of count-in from a
 * timer, and BeginTake then plays from the start bar while the recorder takes the input;
 * OnPlayerNote ends the take when the player stops and clicks the metronome on each beat. In step
 * mode, notes arriving on the input's thread are queued to StepKey, which writes each chord at a
 * cursor and advances the cursor by the step length once every key is released; StepBack removes
 * the last step. Recording and step mode exclude each other, and each optional callback (Input,
 * Channel, StartBar, Change and others) is tested before it is called.
 */
#include "KeyboardInputPanel.h"

#include <QKeySequence>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "EventCells.h"

namespace {
// Message numbers handed to Text() for captions, the take's name and the warning.
constexpr int kRecord = 1402, kCountIn = 1403, kMetronome = 1404, kMerge = 1405, kQuantize = 1406, kThru = 1407,
              kStepInput = 1408, kTakeName = 1409, kNoInput = 1410;
// Step lengths: the note value's denominator.
constexpr int kStepValues[] = {1, 2, 4, 8, 16, 32};
// Index 2 of kStepValues is 4: a quarter note.
constexpr int kQuarterItem = 2;
// Metronome on the drum channel: high and low wood block.
constexpr uint8_t kDrumNote = 0x99, kDownbeatKey = 76, kBeatKey = 77;
}  // namespace

TKeyboardInputPanel::TKeyboardInputPanel(TSongSession& session, std::function<QString(int)> msg, QWidget* parent)
    : QWidget(parent), session_(session), msg_(std::move(msg)), recorder_(session) {
  // Two short rows keep the window within its minimum width.
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  rows->addLayout(row);
  RecordBtn = new QToolButton(this);
  RecordBtn->setObjectName("RecordBtn");
  RecordBtn->setCheckable(true);
  RecordBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QPixmap dot(12, 12);
  dot.fill(Qt::transparent);
  {
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(210, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 10, 10);
  }
  RecordBtn->setIcon(QIcon(dot));
  // While a take runs the button says so plainly.
  RecordBtn->setStyleSheet(QStringLiteral("QToolButton:checked { background: #f2b8b8; border: 1px solid #c03030; }"));
  row->addWidget(RecordBtn);
  auto check = [this, &row](const char* name) {
    auto* c = new QCheckBox(this);
    c->setObjectName(name);
    row->addWidget(c);
    return c;
  };
  CountInChck = check("CountInChck");
  MetronomeChck = check("MetronomeChck");
  MergeChck = check("MergeChck");
  row->addStretch();
  row = new QHBoxLayout;
  row->setSpacing(4);
  rows->addLayout(row);
  QuantizeChck = check("QuantizeChck");
  ThruChck = check("ThruChck");
  ThruChck->setChecked(true);
  StepBtn = new QToolButton(this);
  StepBtn->setObjectName("StepBtn");
  StepBtn->setCheckable(true);
  row->addWidget(StepBtn);
  StepLenCmb = new QComboBox(this);
  StepLenCmb->setObjectName("StepLenCmb");
  for (int v : kStepValues) StepLenCmb->addItem(QStringLiteral("1/%1").arg(v));
  StepLenCmb->setCurrentIndex(kQuarterItem);
  row->addWidget(StepLenCmb);
  row->addStretch();

  countInTimer_ = new QTimer(this);
  countInTimer_->setTimerType(Qt::PreciseTimer);
  // With counting_ starting at the numerator, e.g. 4: a downbeat click is sounded at the start,
  // then clicks at 3, 2 and 1, and the take begins on the tick that reaches 0.
  connect(countInTimer_, &QTimer::timeout, this, [this] {
    if (--counting_ > 0) {
      Click(false);
      return;
    }
    countInTimer_->stop();
    BeginTake();
  });
  // The button's state follows the take: a click asks for a change.
  connect(RecordBtn, &QToolButton::clicked, this, [this] { ToggleRecording(); });
  connect(StepBtn, &QToolButton::clicked, this, [this](bool on) { SetStepMode(on); });
  SetCaptions();
}

// The input's receiver is detached first, so no queued step call can reach a panel that is being
// destroyed.
TKeyboardInputPanel::~TKeyboardInputPanel() {
  ListenForSteps(false);
  recorder_.Cancel();
}

void TKeyboardInputPanel::hideEvent(QHideEvent* e) {
  // The window closes: a running take is written, step input ends.
  if (Recording()) ToggleRecording();
  SetStepMode(false);
  QWidget::hideEvent(e);
}

void TKeyboardInputPanel::SetCaptions() {
  RecordBtn->setText(Text(kRecord));
  RecordBtn->setToolTip(Text(kRecord) + QStringLiteral(" (") +
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R).toString(QKeySequence::NativeText) + QLatin1Char(')'));
  CountInChck->setText(Text(kCountIn));
  MetronomeChck->setText(Text(kMetronome));
  MergeChck->setText(Text(kMerge));
  QuantizeChck->setText(Text(kQuantize));
  ThruChck->setText(Text(kThru));
  StepBtn->setText(Text(kStepInput));
}

// ---- recording -------------------------------------------------------------------------

void TKeyboardInputPanel::ToggleRecording() {
  // A click during the count-in cancels it, and no take starts.
  if (counting_ > 0) {
    countInTimer_->stop();
    counting_ = 0;
    RecordBtn->setChecked(false);
    return;
  }
  if (recording_) {
    EndTake();
    return;
  }
  // Clicking a checkable button toggles it, so the button is unchecked here and checked again only
  // once the take is really starting.
  RecordBtn->setChecked(false);
  MidiIn* in = Input ? Input() : nullptr;
  if (!in) {
    if (Warn) Warn(kNoInput);
    return;
  }
  SetStepMode(false);
  TPlayer& player = session_.Player();
  player.StopAndWait();
  RecordBtn->setChecked(true);
  if (!CountInChck->isChecked()) {
    BeginTake();
    return;
  }
  // One bar of clicks at the start bar's meter and tempo, then the take.
  const TSeekResult at = TPlayer::Seek(session_.Song(), StartBar ? StartBar() : 1);
  // Worked example: a StartTempo of 500000 with a denominator exponent of 2 gives 500 ms per beat;
  // an exponent of 3 (eighths) gives 250 ms.
  const double beatMs = at.StartTempo * std::ldexp(1.0, 2 - at.StartDenominator) / 1000.0;
  counting_ = std::max(1, at.StartNumerator);
  Click(true);
  countInTimer_->start(std::max(1, static_cast<int>(std::lround(beatMs))));
}

void TKeyboardInputPanel::BeginTake() {
  MidiIn* in = Input ? Input() : nullptr;
  if (!in) {
    RecordBtn->setChecked(false);
    return;
  }
  TPlayer& player = session_.Player();
  TTakeOptions options;
  options.Channel = Channel ? Channel() : 0;
  options.Merge = MergeChck->isChecked();
  // Parsed as (Quantize && GridStep) ? GridStep() : 0, so the grid is 0 when quantizing is off or
  // there is no GridStep.
  options.Grid = QuantizeChck->isChecked() && GridStep ? GridStep() : 0;
  player.Play(StartBar ? StartBar() : 1);
  // Replacing: what the channel had is not heard under the new take.
  if (!options.Merge) player.Command(PlayerCmd::Mute, options.Channel);
  recorder_.Start(*in, options, ThruChck->isChecked() ? player.Output() : nullptr);
  recording_ = true;
  RecordBtn->setChecked(true);
}

void TKeyboardInputPanel::EndTake() {
  // recording_ is cleared first, so the Stopped notice caused by StopAndWait returns at once in
  // OnPlayerNote instead of ending the take a second time.
  recording_ = false;
  RecordBtn->setChecked(false);
  recorder_.Stop(Text(kTakeName).toStdString());
  session_.Player().StopAndWait();
  if (Repaint) Repaint();
}

void TKeyboardInputPanel::OnPlayerNote(int code, int param) {
  if (!recording_) return;
  switch (static_cast<PlayerNote>(code)) {
    case PlayerNote::State:
      if (param == playstate::Stopped) EndTake();
      break;
    case PlayerNote::StartBarBeat:
      // The beat is held in the low 16 bits of param; a 0 there counts as beat 1.
      beat_ = std::max(1, param & 0xFFFF);
      if (MetronomeChck->isChecked()) Click(beat_ == 1);
      break;
    case PlayerNote::BeatNumerator:
      beatsPerBar_ = std::max(1, param);
      // The beat advances and wraps at the bar: with 4 beats per bar, beat 4 becomes 1, which
      // clicks as a downbeat.
      beat_ = beat_ % beatsPerBar_ + 1;
      if (MetronomeChck->isChecked()) Click(beat_ == 1);
      break;
    default: break;
  }
}

void TKeyboardInputPanel::Click(bool downbeat) {
  MidiOut* out = session_.Player().Output();
  if (!out) return;
  const uint8_t key = downbeat ? kDownbeatKey : kBeatKey;
  // The note-off (velocity 0) follows the note-on at once, leaving a short click.
  out->Short(kDrumNote, key, downbeat ? 120 : 90);
  out->Short(kDrumNote, key, 0);
}

// ---- step input ----------------------------------------------------------------------------

int64_t TKeyboardInputPanel::StepLength() const {
  // The length is division × 4 / denominator: with 480 ticks per quarter, 1/8 gives 240 and 1/32
  // gives 60. A song without a division uses 480.
  const int item = std::clamp(StepLenCmb->currentIndex(), 0, static_cast<int>(std::size(kStepValues)) - 1);
  const int64_t division = session_.Song().Division > 0 ? session_.Song().Division : 480;
  return std::max<int64_t>(1, division * 4 / kStepValues[item]);
}

void TKeyboardInputPanel::SetStepMode(bool on) {
  // Step mode is refused while a take records; when the state is already the wanted one, only the
  // button is resynced.
  if (on && Recording()) on = false;
  if (on == stepMode_) {
    StepBtn->setChecked(on);
    return;
  }
  stepMode_ = on;
  ListenForSteps(on);
  StepBtn->setChecked(stepMode_);
  if (stepMode_) {
    // Entering step mode starts a new series at StepStart's tick, or at 0, with no steps, held
    // keys or open chord.
    stepCursor_ = StepStart ? StepStart() : 0;
    steps_.clear();
    held_.clear();
    chordOpen_ = false;
  }
  if (Repaint) Repaint();
}

void TKeyboardInputPanel::ListenForSteps(bool on) {
  // Any earlier receiver is detached first. If no input is found, stepMode_ is reset, so
  // SetStepMode leaves the button unchecked.
  if (stepInput_) stepInput_->SetReceiver({});
  stepInput_ = nullptr;
  if (!on) return;
  MidiIn* in = Input ? Input() : nullptr;
  if (!in) {
    stepMode_ = false;
    if (Warn) Warn(kNoInput);
    return;
  }
  stepInput_ = in;
  MidiOut* thru = ThruChck->isChecked() ? session_.Player().Output() : nullptr;
  const int channel = Channel ? Channel() : 0;
  // Arrives on the input's thread: the song is written on the window's.
  in->SetReceiver([this, thru, channel](const std::vector<uint8_t>& bytes, double) {
    // Only note-on and note-off messages of three bytes or more count; a note-on with velocity 0
    // passes on as a release.
    const cell::Kind kind = bytes.empty() ? cell::Kind::None : cell::KindOf(static_cast<int32_t>(bytes[0]));
    if (bytes.size() < 3 || (kind != cell::Kind::NoteOn && kind != cell::Kind::NoteOff)) return;
    const int key = bytes[1] & 0x7F;
    const int velocity = kind == cell::Kind::NoteOff ? 0 : bytes[2] & 0x7F;
    // The thru echo is sent on the panel's channel, not on the channel of the incoming message.
    if (thru) thru->Short(static_cast<uint8_t>(cell::NoteStatus(channel)), static_cast<uint8_t>(key),
                          static_cast<uint8_t>(velocity));
    QMetaObject::invokeMethod(this, [this, key, velocity] { StepKey(key, velocity); }, Qt::QueuedConnection);
  });
}

void TKeyboardInputPanel::StepKey(int key, int velocity) {
  if (!stepMode_ || key < 0 || key > 127) return;
  // The chord closes only when its last held key is released, and the cursor then moves past it by
  // that step's length.
  if (velocity <= 0) {
    held_.erase(key);
    if (held_.empty() && chordOpen_) {
      chordOpen_ = false;
      stepCursor_ += steps_.back().Length;
      if (Repaint) Repaint();
    }
    return;
  }
  // A key already held is ignored; the first new key after a closed chord opens a step at the
  // cursor.
  if (held_.count(key)) return;
  if (!chordOpen_) {
    steps_.push_back({stepCursor_, StepLength(), {}});
    chordOpen_ = true;
  }
  held_.insert(key);
  Step& step = steps_.back();
  const int channel = Channel ? Channel() : 0;
  // Each key becomes its own change: a note-on at the step's tick and a note-off one step length
  // later. The key is remembered for StepBack only if both were inserted.
  const bool written = Change && Change(
                                     [&](TSongEngine& s) {
                                       const int32_t st = cell::NoteStatus(channel);
                                       if (s.InsertEventAt(step.Tick, true, st, {key, std::min(velocity, 127)}) < 0)
                                         return false;
                                       return s.InsertEventAt(step.Tick + step.Length, false, st, {key, 0}) >= 0;
                                     },
                                     kStepInput);
  if (written) step.Keys.push_back(key);
}

void TKeyboardInputPanel::StepBack() {
  // Only a closed step can be taken back. The cursor returns to its tick even when none of its
  // notes is found.
  if (!stepMode_ || chordOpen_ || steps_.empty()) return;
  const Step step = steps_.back();
  steps_.pop_back();
  const int channel = Channel ? Channel() : 0;
  if (!step.Keys.empty() && Change) {
    Change(
        [&](TSongEngine& s) {
          // The step's notes: the last note-on of each key at the step's tick.
          std::vector<int> found;
          for (int key : step.Keys) {
            int index = -1;
            for (const auto& [i, tick, e] : cell::WithTicks(s.SongEvents)) {
              // Events are walked in order and the walk stops past the step's tick; the last
              // matching note-on wins.
              if (tick > step.Tick) break;
              if (tick == step.Tick && cell::IsNoteOn(e) && cell::Channel(e) == channel && cell::Key(e) == key)
                index = static_cast<int>(i);
            }
            if (index >= 0) found.push_back(index);
          }
          // Deleting from the highest index down keeps the indices still to be deleted valid.
          std::sort(found.rbegin(), found.rend());
          bool any = false;
          for (int index : found) any = s.DeleteNote(index) || any;
          return any;
        },
        kStepInput);
  }
  stepCursor_ = step.Tick;
  if (Repaint) Repaint();
}
