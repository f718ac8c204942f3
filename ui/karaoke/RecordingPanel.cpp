/*
 * Times lyric syllables by taps during playback, with a second tab for quickly inserting text
 * between a "From" and a "To" mark. The player's notifications in OnPlayerNote drive the state: a
 * start or jump (code 31) resets the start clock, start tick and all takes, enables the take
 * button and listens for MIDI keys; beat ends (code 29) log speed changes; a stop (code 20) ends
 * listening. Each take is a clock time in ms, pressed on the button or arriving from a MIDI key.
 * TakenTicks turns takes into ticks from the start clock, start speed and logged speed changes.
 * The ticks then either place the memo's syllables at the end of the text or, during a re-tap,
 * retime the existing syllables from the selected one on.
 */
#include "RecordingPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "karaoke/KaraokeCheck.h"
#include "karaoke/TimedLyrics.h"
#include "timing/BarBeatText.h"
#include "KaraokePage.h"
#include "MainWindowLink.h"
#include "MessageIds.h"
#include "PlayerStrip.h"

TRecordingPanel::TRecordingPanel(TKaraokePage& page, QWidget* parent) : QWidget(parent), page_(page) {
  // SP_CustomBase serves as the "no icon" default, so a button made without an icon argument shows
  // its text only.
  auto tool = [this](QWidget* parent, const char* name, QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    if (icon != QStyle::SP_CustomBase) b->setIcon(style()->standardIcon(icon));
    return b;
  };
  auto* rec = new QVBoxLayout(this);
  rec->setContentsMargins(0, 0, 0, 0);
  auto* tabs = new QHBoxLayout;
  rec->addLayout(tabs);
  RecTabBtn = tool(this, "RecTabBtn");
  QuiTabBtn = tool(this, "QuiTabBtn");
  // Checkable, auto-exclusive buttons in one parent act as a pair of tabs: checking one unchecks
  // the other, so the single toggled handler below covers both.
  for (QToolButton* b : {RecTabBtn, QuiTabBtn}) {
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tabs->addWidget(b);
  }
  RecTabBtn->setChecked(true);
  RecTabGrp = new QGroupBox(this);
  RecTabGrp->setObjectName("RecTabGrp");
  QuiTabGrp = new QGroupBox(this);
  QuiTabGrp->setObjectName("QuiTabGrp");
  rec->addWidget(RecTabGrp);
  rec->addWidget(QuiTabGrp);
  rec->addStretch();
  // Hidden to match RecTabBtn being checked at start.
  QuiTabGrp->hide();
  connect(RecTabBtn, &QToolButton::toggled, this, [this](bool on) {
    RecTabGrp->setVisible(on);
    QuiTabGrp->setVisible(!on);
  });
  auto* recLayout = new QVBoxLayout(RecTabGrp);
  RealTimeRecBtn = tool(RecTabGrp, "RealTimeRecBtn", QStyle::SP_DialogApplyButton);
  RealTimeRecBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  RealTimeRecBtn->setMinimumWidth(110);
  // The enabled state of this button is the gate for recording: TakeAt drops every take while it
  // is disabled, and only a play start (code 31) enables it.
  RealTimeRecBtn->setEnabled(false);
  recLayout->addWidget(RealTimeRecBtn);
  auto* tapRow = new QHBoxLayout;
  TapKeyLbl = new QLabel(RecTabGrp);
  TapKeyLbl->setObjectName("TapKeyLbl");
  TapKeyCmb = new QComboBox(RecTabGrp);
  TapKeyCmb->setObjectName("TapKeyCmb");
  static const char* const kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  // Item 0 means any key, and item n + 1 is MIDI key n, which is why ListenForTaps subtracts 1;
  // key 60 gives "C4 [60]" at index 61 (60 % 12 = 0 is C, 60 / 12 - 1 = 4).
  TapKeyCmb->addItem(QString());
  for (int key = 0; key < 128; ++key)
    TapKeyCmb->addItem(QStringLiteral("%1%2 [%3]").arg(QLatin1String(kNames[key % 12])).arg(key / 12 - 1).arg(key));
  tapRow->addWidget(TapKeyLbl);
  tapRow->addWidget(TapKeyCmb, 1);
  recLayout->addLayout(tapRow);
  // The tapping speed: the player's tempo scale from the next start on.
  auto* speedRow = new QHBoxLayout;
  TapSpeedLbl = new QLabel(RecTabGrp);
  TapSpeedLbl->setObjectName("TapSpeedLbl");
  TapSpeedCmb = new QComboBox(RecTabGrp);
  TapSpeedCmb->setObjectName("TapSpeedCmb");
  // The item data is the scale 1.0, 0.75 or 0.5; OnPlayerNote reads it back from the player as
  // playScale_ when the next play starts.
  for (int percent : {100, 75, 50}) TapSpeedCmb->addItem(QStringLiteral("%1 %").arg(percent), percent / 100.0);
  connect(TapSpeedCmb, &QComboBox::currentIndexChanged, this,
          [this] { page_.Window().Session.Player().SetTempoScale(TapScale()); });
  speedRow->addWidget(TapSpeedLbl);
  speedRow->addWidget(TapSpeedCmb, 1);
  recLayout->addLayout(speedRow);
  // Re-tap from the selected syllable after a pre-roll.
  auto* retapRow = new QHBoxLayout;
  RetapBtn = tool(RecTabGrp, "RetapBtn", QStyle::SP_MediaSeekBackward);
  RetapBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  PreRollLbl = new QLabel(RecTabGrp);
  PreRollLbl->setObjectName("PreRollLbl");
  PreRollEdit = new QDoubleSpinBox(RecTabGrp);
  PreRollEdit->setObjectName("PreRollEdit");
  PreRollEdit->setRange(0, 30);
  PreRollEdit->setSingleStep(0.5);
  PreRollEdit->setDecimals(1);
  PreRollEdit->setValue(2);
  retapRow->addWidget(RetapBtn);
  retapRow->addWidget(PreRollLbl);
  retapRow->addWidget(PreRollEdit);
  retapRow->addStretch();
  recLayout->addLayout(retapRow);
  connect(RetapBtn, &QToolButton::clicked, this, [this] { RetapFromHere(); });
  // Snap each tap to the melody's nearest onset.
  auto* snapRow = new QHBoxLayout;
  SnapChck = new QCheckBox(RecTabGrp);
  SnapChck->setObjectName("SnapChck");
  SnapTolLbl = new QLabel(RecTabGrp);
  SnapTolLbl->setObjectName("SnapTolLbl");
  SnapTolEdit = new QSpinBox(RecTabGrp);
  SnapTolEdit->setObjectName("SnapTolEdit");
  // The tolerance is handed unchanged to SnapToMelody.
  SnapTolEdit->setRange(5, 1000);
  SnapTolEdit->setSingleStep(10);
  SnapTolEdit->setValue(120);
  snapRow->addWidget(SnapChck);
  snapRow->addWidget(SnapTolLbl);
  snapRow->addWidget(SnapTolEdit);
  snapRow->addStretch();
  recLayout->addLayout(snapRow);
  // One take per press: the time of pressing is what counts.
  connect(RealTimeRecBtn, &QToolButton::pressed, this, [this] { Take(); });
  auto* quiLayout = new QVBoxLayout(QuiTabGrp);
  OdBtn = tool(QuiTabGrp, "OdBtn");
  DoBtn = tool(QuiTabGrp, "DoBtn");
  UsunChck = new QCheckBox(QuiTabGrp);
  UsunChck->setObjectName("UsunChck");
  SylabyChck = new QCheckBox(QuiTabGrp);
  SylabyChck->setObjectName("SylabyChck");
  SylabyChck->setChecked(true);
  for (QWidget* wdg : std::initializer_list<QWidget*>{OdBtn, DoBtn, UsunChck, SylabyChck}) quiLayout->addWidget(wdg);
  // From and To alternate: OdClick shows DoBtn in its place and DoClick swaps them back.
  DoBtn->hide();
  // Both are usable only while a play runs; OnPlayerNote enables and disables them.
  OdBtn->setEnabled(false);
  DoBtn->setEnabled(false);
  connect(OdBtn, &QToolButton::clicked, this, [this] { OdClick(); });
  connect(DoBtn, &QToolButton::clicked, this, [this] { DoClick(); });

}

// Item 0 of TapKeyCmb is renamed here, so this must run after the constructor has added it.
void TRecordingPanel::SetCaptions() {
  const TMainWindowLink& w = page_.Window();
  RecTabBtn->setText(w.Msg(636));
  QuiTabBtn->setText(w.Msg(631));
  RealTimeRecBtn->setText(w.Msg(599));
  OdBtn->setText(w.Msg(632));
  DoBtn->setText(w.Msg(633));
  UsunChck->setText(w.Msg(637));
  SylabyChck->setText(w.Msg(638));
  TapKeyLbl->setText(w.Msg(1411));
  TapKeyCmb->setItemText(0, w.Msg(1412));
  TapSpeedLbl->setText(w.Msg(1440));
  TapSpeedCmb->setToolTip(w.Msg(1446));
  RetapBtn->setText(w.Msg(1441));
  RetapBtn->setToolTip(w.Msg(1445));
  PreRollLbl->setText(w.Msg(1442));
  SnapChck->setText(w.Msg(1443));
  SnapChck->setToolTip(w.Msg(1447));
  SnapTolLbl->setText(w.Msg(1444));
}

double TRecordingPanel::TapScale() const {
  const double v = TapSpeedCmb->currentData().toDouble();
  // A missing or non-positive value (an empty QVariant converts to 0.0) falls back to normal
  // speed.
  return v > 0 ? v : 1.0;
}

// Detaches the receiver, so the input keeps no callback that captures this panel.
TRecordingPanel::~TRecordingPanel() { ListenForTaps(false); }

void TRecordingPanel::ListenForTaps(bool on) {
  // The old receiver is always cleared first, so a repeated call replaces the listener instead of
  // adding one, and the wanted key is read again from the combo.
  if (tapInput_) tapInput_->SetReceiver({});
  tapInput_ = nullptr;
  // Input is optional; without it, or when it yields null, no keys are heard.
  MidiIn* in = on && Input ? Input() : nullptr;
  if (!in) return;
  tapInput_ = in;
  const int wanted = TapKeyCmb->currentIndex() - 1;  // -1: any key
  // Arrives on the input's thread; the take is written on the page's, at the
  // time the key arrived.
  in->SetReceiver([this, wanted](const std::vector<uint8_t>& bytes, double ms) {
    // Only note-ons with nonzero velocity on any channel count, since a note-on with velocity 0 is
    // a note-off by MIDI convention.
    if (bytes.size() < 3 || (bytes[0] & 0xF0) != 0x90 || bytes[2] == 0) return;
    if (wanted >= 0 && bytes[1] != wanted) return;
    // The key's own time ms is kept, not the time at which the queued call runs.
    QMetaObject::invokeMethod(this, [this, ms] { TakeAt(ms); }, Qt::QueuedConnection);
  });
}

void TRecordingPanel::SongOpened() {
  takes_.clear();
  cursors_.clear();
  cursor_ = 0;
  retap_ = {};
}

void TRecordingPanel::SongChanged() { RealTimeRecBtn->setEnabled(false); }

void TRecordingPanel::OdClick() {
  const QString at = page_.PlayerBarBeat();
  page_.OdTaktMsk->setText(at);
  const int bar = static_cast<int>(ParseBarBeatText(at.toStdString()).Bar);
  // The next play starts two bars before the From mark, but never before bar 1: bar 10 gives 8,
  // bar 2 gives 1.
  if (page_.Window().PlayerStrip) page_.Window().PlayerStrip->OdTaktEdit->setText(QString::number(std::max(1, bar - 2)));
  OdBtn->hide();
  DoBtn->show();
}

void TRecordingPanel::DoClick() {
  DoBtn->hide();
  OdBtn->show();
  page_.DoTaktMsk->setText(page_.PlayerBarBeat());
  page_.Window().StopAndWait();
  // Answering No leaves both marks set and inserts nothing.
  if (page_.Window().Box(page_.Window().Msg(msg::InsertTextQuestion), page_.Window().Msg(msg::Confirm), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return;
  if (SylabyChck->isChecked()) page_.DivideClick();
  const bool cleared = UsunChck->isChecked();
  if (cleared) {
    const int64_t from = page_.FromTick(), to = page_.ToTick();
    // One snapshot before the range is cleared: Undo brings back the old words.
    page_.Change([from, to](TSongEngine& s) {
      s.SaveUndo();
      // Meta type 5 is the lyric event of Standard MIDI Files; the change reports success only
      // when something was deleted.
      return s.DeleteMetaRange(from, to, 5) > 0;
    });
  }
  page_.InsertText(!cleared);
}

void TRecordingPanel::SpeedRequested(double speed) {
  // The player takes Fast and normal times the tapping speed of this play.
  requestedSpeed_ = speed * playScale_;
  // A take goes on after Fast is released, converted at the speeds it was sung at.
  RealTimeRecBtn->setEnabled(recording_ && speed == 1);
}

// True when a take would be accepted and the recording tab is the one shown.
bool TRecordingPanel::SpaceTakes() const { return RealTimeRecBtn->isEnabled() && RecTabGrp->isVisible(); }

void TRecordingPanel::Take() { TakeAt(page_.Clock()); }

bool TRecordingPanel::CanTakeBack() const { return RealTimeRecBtn->isEnabled() && !takes_.empty(); }

void TRecordingPanel::TakeBack() {
  if (!CanTakeBack()) return;
  takes_.pop_back();
  if (retap_.Active || cursors_.empty()) return;
  cursor_ = cursors_.back();
  cursors_.pop_back();
  QTextCursor c = page_.InsertMemo->textCursor();
  // Clamped because the memo may have been shortened since the cursor was saved.
  c.setPosition(std::min(cursor_, static_cast<int>(page_.InsertMemo->toPlainText().size())));
  page_.InsertMemo->setTextCursor(c);
}

std::vector<int64_t> TRecordingPanel::TakenTicks(int64_t startTick, bool sixteenths) {
  TSongEngine& song = page_.Window().SongEngine;
  const bool snap = SnapChck->isChecked();
  // Takes are first brought back to normal-speed time, using the start speed and the logged
  // changes, then counted in ticks from startTick. The sixteenth adjustment is skipped when
  // snapping.
  std::vector<int64_t> ticks = lyrics::TakesToTicksFrom(
      song, lyrics::TakesAtNormalSpeed(takes_, startClock_, startSpeed_, speedChanges_), startClock_, startTick,
      sixteenths && !snap);
  if (snap)
    timedlyrics::SnapToMelody(song, ticks, karaoke::CheckKaraoke(song).MelodyChannel, SnapTolEdit->value());
  return ticks;
}

void TRecordingPanel::RetapFromHere() {
  TSongEngine& song = page_.Window().SongEngine;
  const std::vector<lyrics::TLyricLine>& lines = page_.LyricLines;
  if (!song.IsValid || lines.empty()) return;
  // Clamped because CurrentLyric may be -1 or past the last line.
  const int selected = std::clamp(page_.CurrentLyric, 0, static_cast<int>(lines.size()) - 1);
  const timedlyrics::TTempoMap tempo(song);
  // Example: a syllable at 5000 ms with a 2 s pre-roll starts the play at 3000 ms; a start before
  // the song's beginning is clamped to 0 ms.
  const double ms = tempo.TickToMs(lines[static_cast<size_t>(selected)].Tick) - PreRollEdit->value() * 1000.0;
  const int64_t start = tempo.MsToTick(std::max(0.0, ms));
  page_.Window().StopAndWait();
  takes_.clear();
  retap_.Active = true;
  retap_.First = static_cast<size_t>(selected);
  // One take is expected for each syllable from the selected one to the end.
  retap_.Count = lines.size() - static_cast<size_t>(selected);
  // Consumed by code 31, which starts the ticks from here instead of from a bar-beat.
  retap_.PendingStart = start;
  page_.Window().Session.Player().PlayFromTick(start);
}

void TRecordingPanel::FinishRetap() {
  const size_t first = retap_.First;
  // Uses startTick_ and not the bar start, because a re-tap starts inside a beat.
  const std::vector<int64_t> ticks = takes_.empty() ? std::vector<int64_t>{} : TakenTicks(startTick_, false);
  // Reset before the song changes; a stop leaves fewer ticks than syllables, and only that many
  // syllables are retimed.
  retap_ = {};
  takes_.clear();
  RealTimeRecBtn->setEnabled(false);
  if (!ticks.empty())
    page_.Change([&](TSongEngine& s) { return timedlyrics::RetimeSyllables(s, first, ticks) > 0; });
}

void TRecordingPanel::TakeAt(double clockMs) {
  if (!RealTimeRecBtn->isEnabled()) return;
  takes_.push_back(clockMs);
  if (retap_.Active) {
    // Each take gives the next syllable its time; the last one ends the take.
    if (takes_.size() >= retap_.Count) FinishRetap();
    return;
  }
  // Saved so that TakeBack can return the cursor to where it was before this take.
  cursors_.push_back(cursor_);
  const QString text = page_.InsertMemo->toPlainText();
  int pos = cursor_;
  while (pos < text.size() && text[pos] != '\n' && text[pos] != ' ' && text[pos] != '-') ++pos;
  cursor_ = std::min<int>(static_cast<int>(text.size()), pos + 1);
  QTextCursor c = page_.InsertMemo->textCursor();
  c.setPosition(cursor_);
  page_.InsertMemo->setTextCursor(c);
  if (cursor_ < text.size()) return;

  // Disabled until the next play start, so further taps are ignored.
  RealTimeRecBtn->setEnabled(false);
  std::vector<std::string> lines;
  // If MemoLines fails, nothing is inserted but the takes are still discarded.
  const bool ok = page_.MemoLines(lines, page_.Window().SongEngine.TextEncoding);
  const auto syllables = ok ? lyrics::CutSyllables(lines) : std::vector<std::string>{};
  if (!syllables.empty()) {
    // From the start of the bar the play started in, a sixteenth down unless snapped.
    const auto ticks = TakenTicks(page_.Window().SongEngine.BarBeatToTick(startBar_, 1), true);
    page_.Change([&](TSongEngine& s) { return lyrics::InsertSyllablesAt(s, syllables, ticks) > 0; });
  }
  takes_.clear();
  cursors_.clear();
  cursor_ = 0;
}

void TRecordingPanel::OnPlayerNote(int code, int param) {
  switch (code) {
    case 10:  // play started at normal speed times the tapping speed
      playScale_ = page_.Window().Session.Player().TempoScale();
      requestedSpeed_ = activeSpeed_ = playScale_;
      TapSpeedCmb->setEnabled(false);
      RetapBtn->setEnabled(false);
      page_.WstawTxtBtn->setEnabled(false);
      OdBtn->setEnabled(true);
      DoBtn->setEnabled(true);
      break;
    case 29:  // a beat ended: a requested speed takes effect here
      if (requestedSpeed_ != activeSpeed_) {
        activeSpeed_ = requestedSpeed_;
        // Each change that takes effect is logged with its clock time, for TakesAtNormalSpeed.
        speedChanges_.push_back({page_.Clock(), activeSpeed_});
      }
      break;
    case 31:  // play started or jumped: bar << 16 | beat
      startClock_ = page_.Clock();
      // param packs the bar in its high 16 bits and the beat in its low 16: bar 12, beat 3 arrives
      // as 0xC0003.
      startBar_ = std::max(1, param >> 16);
      // A re-tap starts inside a beat, at the tick it asked for.
      startTick_ = retap_.PendingStart >= 0
                       ? retap_.PendingStart
                       : page_.Window().SongEngine.BarBeatToTick(startBar_, std::max(1, param & 0xFFFF));
      // The re-tap start is used once; a later jump starts again from its bar-beat.
      retap_.PendingStart = -1;
      // The player plays at normal speed (times the tapping speed) from a start or jump.
      activeSpeed_ = playScale_;
      startSpeed_ = activeSpeed_;
      speedChanges_.clear();
      // Takes of an earlier start no longer match the new clock.
      takes_.clear();
      cursors_.clear();
      cursor_ = 0;
      recording_ = true;
      // Takes are refused if Fast was already requested when the play started.
      RealTimeRecBtn->setEnabled(requestedSpeed_ == playScale_);
      ListenForTaps(true);
      OdBtn->setEnabled(true);
      DoBtn->setEnabled(true);
      page_.WstawTxtBtn->setEnabled(false);
      break;
    case 20:  // stopped, paused or resumed
      // param 2 keeps From and To usable; any other value ends the take, and only param 0 also
      // restores the controls that are locked during a play.
      if (param == 2) {
        OdBtn->setEnabled(true);
        DoBtn->setEnabled(true);
        break;
      }
      // Stopped during a re-tap: the syllables tapped so far get their times
      // (a stop before the re-tap's own start belongs to the play before it).
      if (param == 0 && retap_.Active && retap_.PendingStart < 0) FinishRetap();
      // Paused or stopped: the quick insert starts over from "From bar".
      recording_ = false;
      ListenForTaps(false);
      RealTimeRecBtn->setEnabled(false);
      OdBtn->setEnabled(false);
      DoBtn->setEnabled(false);
      DoBtn->hide();
      OdBtn->show();
      if (param == 0) {
        page_.WstawTxtBtn->setEnabled(true);
        TapSpeedCmb->setEnabled(true);
        RetapBtn->setEnabled(true);
        // The player starts the next play at normal speed.
        requestedSpeed_ = activeSpeed_ = playScale_ = page_.Window().Session.Player().TempoScale();
      }
      break;
    default: break;
  }
}
