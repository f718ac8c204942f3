/*
 * Builds and runs the karaoke page: a lyric box and a timeline over a scrollbar of song ticks, the
 * working range fields, the range tools, the recording panel and the memo with its text tools.
 * Every song edit goes through Change, which hands a lambda to the window's session, and the page
 * then sets its undo button from the song. Refresh and SongOpened rebuild LyricLines from the song
 * and recompute the view. CurrentLyric, the highlighted syllable, follows the scroll position
 * while stopped and follows PollPlayer or OnPlayerNote while playing, so RecomputeView leaves it
 * alone during play. A 40 ms timer polls the player, an application-wide event filter sends Space
 * and Backspace to real-time recording and guards the range fields, and the Ask hooks, when set,
 * answer in place of the dialogs.
 */
#include "KaraokePage.h"
#include "TextEncodingOffer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QShortcut>
#include <QStyle>
#include <QAction>
#include <algorithm>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "timing/BarBeatText.h"
#include "karaoke/SingerPages.h"
#include "text/Cp1250.h"
#include "text/SongText.h"
#include "MainWindowLink.h"
#include "MessageIds.h"
#include "ValuePromptDlg.h"
#include "PlayerStrip.h"
#include "RecordingPanel.h"
#include "SingerView.h"
#include "sylabix.h"

namespace {
// Bar and beat numbers of a "bbb-bb" text.
void ParseBarBeat(const QString& text, int& bar, int& beat) {
  // Narrows the parsed Bar and Beat fields to int, the type the page keeps bars and beats in.
  const TBarBeatText p = ParseBarBeatText(text.toStdString());
  bar = static_cast<int>(p.Bar);
  beat = static_cast<int>(p.Beat);
}
}  // namespace

TKaraokePage::TKaraokePage(TMainWindowLink& window, QWidget* parent) : QWidget(parent), window_(window) {
  setObjectName("KaraokePage");
  // The default clock counts milliseconds of the steady clock, which never goes back; the public
  // member may be replaced.
  Clock = [] {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
  };
  // Without a player strip the default reads bar 1, beat 1, so PollPlayer then follows only the
  // playing state.
  PlayerBarBeat = [this] {
    return window_.PlayerStrip ? window_.PlayerStrip->MetronomLbl->text() : QStringLiteral("001-01");
  };
  BuildControls();
  SetCaptions();
  // Space, while this page shows, belongs to real-time recording.
  qApp->installEventFilter(this);
  // PollPlayer runs 25 times a second for the page's whole life and returns early once a stop has
  // been noticed.
  poll_ = new QTimer(this);
  poll_->setInterval(40);
  connect(poll_, &QTimer::timeout, this, [this] { PollPlayer(); });
  poll_->start();
}

void TKaraokePage::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  LyricBox = new TLyricBox(*this, this);
  root->addWidget(LyricBox, 1);
  LyricTimeline = new TLyricTimeline(*this, this);
  root->addWidget(LyricTimeline);
  SongPos = new QScrollBar(Qt::Horizontal, this);
  SongPos->setObjectName("SongPos");
  // One step of the song scrollbar is 48 ticks and a page 480; its value is the first tick the
  // timeline shows, and every change recomputes the view.
  SongPos->setSingleStep(48);
  SongPos->setPageStep(480);
  root->addWidget(SongPos);
  connect(SongPos, &QScrollBar::valueChanged, this, [this] { RecomputeView(); });

  // Makes a named tool button; SP_CustomBase stands for no icon, so buttons that pass none keep
  // only their text.
  auto tool = [this](QWidget* parent, const char* name, QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    if (icon != QStyle::SP_CustomBase) b->setIcon(style()->standardIcon(icon));
    return b;
  };

  auto* bottom = new QHBoxLayout;
  root->addLayout(bottom);

  // The chord tool's controls exist for the chord work to come; they stay
  // hidden and do nothing.
  for (const char* name : {"CChordBtn", "SChordBtn", "UChordBtn"}) tool(this, name)->hide();
  auto* chordLabel = new QLabel(this);
  chordLabel->setObjectName("AkdTulLbl");
  chordLabel->hide();

  // Tools of the working range.
  auto* left = new QVBoxLayout;
  bottom->addLayout(left);
  auto* rangeRow = new QHBoxLayout;
  left->addLayout(rangeRow);
  OdLbl = new QLabel(this);
  DoLbl = new QLabel(this);
  OdTaktMsk = new QLineEdit(QStringLiteral("002-01"), this);
  DoTaktMsk = new QLineEdit(QStringLiteral("003-01"), this);
  OdTaktMsk->setObjectName("OdTaktMsk");
  DoTaktMsk->setObjectName("DoTaktMsk");
  for (QLineEdit* e : {OdTaktMsk, DoTaktMsk}) {
    // The mask takes three digits, a dash and two digits, the "bbb-bb" form that FromTick and
    // ToTick parse; the page filters the fields' events (see eventFilter) and repaints the
    // timeline on each edit, since the timeline draws the working range.
    e->setInputMask(QStringLiteral("000-00"));
    e->setMaximumWidth(70);
    e->installEventFilter(this);
    connect(e, &QLineEdit::textChanged, this, [this] { LyricTimeline->update(); });
  }
  rangeRow->addWidget(OdLbl);
  rangeRow->addWidget(OdTaktMsk);
  rangeRow->addWidget(DoLbl);
  rangeRow->addWidget(DoTaktMsk);
  rangeRow->addStretch();

  auto* toolRow = new QHBoxLayout;
  left->addLayout(toolRow);
  TextTulLbl = new QLabel(this);
  CopyBtn = tool(this, "CopyBtn", QStyle::SP_FileDialogNewFolder);
  ShiftBtn = tool(this, "ShiftBtn", QStyle::SP_ArrowRight);
  UsunBtn = tool(this, "UsunBtn", QStyle::SP_TrashIcon);
  CofnijBtn = tool(this, "CofnijBtn", QStyle::SP_ArrowBack);
  toolRow->addWidget(TextTulLbl);
  for (QToolButton* b : {CopyBtn, ShiftBtn, UsunBtn, CofnijBtn}) toolRow->addWidget(b);
  toolRow->addStretch();
  connect(CopyBtn, &QToolButton::clicked, this, [this] { CopyClick(); });
  connect(ShiftBtn, &QToolButton::clicked, this, [this] { ShiftClick(); });
  connect(UsunBtn, &QToolButton::clicked, this, [this] { DeleteClick(); });
  connect(CofnijBtn, &QToolButton::clicked, this, [this] { UndoClick(); });

  auto* viewRow = new QHBoxLayout;
  left->addLayout(viewRow);
  ChanelCmb = new QComboBox(this);
  ChanelCmb->setObjectName("ChanelCmb");
  // Sixteen entries, index 0 for channel 1, each caption with the number padded to two digits, so
  // 1 shows as 01; ShownChannel returns the index.
  for (int c = 1; c <= 16; ++c) ChanelCmb->addItem(window_.Msg(msg::ChannelN).arg(c, 2, 10, QLatin1Char('0')));
  connect(ChanelCmb, &QComboBox::currentIndexChanged, this, [this] { RecomputeView(); });
  LupaUpBtn = tool(this, "LupaUpBtn");
  LupaDnBtn = tool(this, "LupaDnBtn");
  LupaUpBtn->setText(QStringLiteral("+"));
  LupaDnBtn->setText(QStringLiteral("-"));
  // Zoom counts ticks per pixel, so "+" lowers it to magnify and "-" raises it; SetZoom keeps it
  // within 2..16, so "+" at 2 stays at 2.
  connect(LupaUpBtn, &QToolButton::clicked, this, [this] { SetZoom(Zoom - 1, 16); });
  connect(LupaDnBtn, &QToolButton::clicked, this, [this] { SetZoom(Zoom + 1, 16); });
  viewRow->addWidget(ChanelCmb);
  viewRow->addWidget(LupaUpBtn);
  viewRow->addWidget(LupaDnBtn);
  ShiftTimingBtn = tool(this, "ShiftTimingBtn", QStyle::SP_MediaSeekForward);
  ShiftTimingBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  viewRow->addWidget(ShiftTimingBtn);
  CheckKaraokeBtn = tool(this, "CheckKaraokeBtn", QStyle::SP_DialogApplyButton);
  viewRow->addWidget(CheckKaraokeBtn);
  TestFromBtn = tool(this, "TestFromBtn", QStyle::SP_MediaPlay);
  TestFromBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  TestLeadEdit = new QDoubleSpinBox(this);
  TestLeadEdit->setObjectName("TestLeadEdit");
  TestLeadEdit->setRange(0, 60);
  TestLeadEdit->setSingleStep(0.5);
  TestLeadEdit->setDecimals(2);
  // The lead time, 0 to 60 seconds in half-second steps, starts from the stored value and is
  // stored again on every change; TestFromTick reads it.
  TestLeadEdit->setValue(TSingerView::LoadTestLead());
  connect(TestLeadEdit, &QDoubleSpinBox::valueChanged, this, [](double v) { TSingerView::SaveTestLead(v); });
  TestFromKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
  // Wherever the focus is in the window while the page shows (the page's
  // lists, its timeline, the page's tab after the checker closed): a hidden
  // page takes no keys.
  TestFromKey->setContext(Qt::WindowShortcut);
  viewRow->addWidget(TestFromBtn);
  viewRow->addWidget(TestLeadEdit);
  viewRow->addStretch();
  left->addStretch();

  // Recording panels.
  Recording = new TRecordingPanel(*this, this);
  bottom->addWidget(Recording);

  // The memo and its text tools.
  InsertGrp = new QGroupBox(this);
  InsertGrp->setObjectName("InsertGrp");
  bottom->addWidget(InsertGrp, 1);
  auto* ins = new QHBoxLayout(InsertGrp);
  InsertMemo = new QPlainTextEdit(InsertGrp);
  InsertMemo->setObjectName("InsertMemo");
  QPalette pal = InsertMemo->palette();
  pal.setColor(QPalette::Base, QColor(0xD3, 0xD3, 0xD3));
  pal.setColor(QPalette::Text, Qt::black);
  InsertMemo->setPalette(pal);
  QFont mf = InsertMemo->font();
  mf.setPixelSize(16);
  InsertMemo->setFont(mf);
  InsertMemo->setMinimumHeight(110);
  ins->addWidget(InsertMemo, 1);
  auto* side = new QVBoxLayout;
  ins->addLayout(side);
  OpenBtn = tool(InsertGrp, "OpenBtn", QStyle::SP_DialogOpenButton);
  WstawTxtBtn = tool(InsertGrp, "WstawTxtBtn", QStyle::SP_ArrowDown);
  side->addWidget(OpenBtn);
  side->addWidget(WstawTxtBtn);
  NaNutyBtn = tool(InsertGrp, "NaNutyBtn", QStyle::SP_MediaSeekForward);
  side->addWidget(NaNutyBtn);
  SylabyGrp = new QGroupBox(InsertGrp);
  SylabyGrp->setObjectName("SylabyGrp");
  auto* syl = new QVBoxLayout(SylabyGrp);
  LangCmb = new QComboBox(SylabyGrp);
  LangCmb->setObjectName("LangCmb");
  LangCmb->addItems({window_.Msg(msg::SplitPolish), window_.Msg(msg::SplitEnglish)});
  LangCmb->setCurrentIndex(window_.LanguageBase == 1000 ? 0 : 1);
  PodzielBtn = tool(SylabyGrp, "PodzielBtn");
  PodzielBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
  syl->addWidget(LangCmb);
  syl->addWidget(PodzielBtn);
  side->addWidget(SylabyGrp);
  side->addStretch();
  connect(OpenBtn, &QToolButton::clicked, this, [this] { OpenTextClick(); });
  connect(WstawTxtBtn, &QToolButton::clicked, this, [this] { InsertText(); });
  connect(NaNutyBtn, &QToolButton::clicked, this, [this] { PlaceOnNotes(); });
  connect(PodzielBtn, &QToolButton::clicked, this, [this] { DivideClick(); });
}

void TKaraokePage::SetCaptions() {
  const auto& w = window_;
  // Captions and tooltips come from the window's message table; the recording panel sets its own.
  OdLbl->setText(w.Msg(551));
  DoLbl->setText(w.Msg(552));
  TextTulLbl->setText(w.Msg(597));
  CopyBtn->setText(w.Msg(msg::Copy));
  CopyBtn->setToolTip(w.Msg(626));
  ShiftBtn->setToolTip(w.Msg(627));
  UsunBtn->setToolTip(w.Msg(639));
  CofnijBtn->setToolTip(w.Msg(556));
  Recording->SetCaptions();
  SylabyGrp->setTitle(w.Msg(634));
  PodzielBtn->setText(w.Msg(635));
  OpenBtn->setToolTip(w.Msg(623));
  WstawTxtBtn->setToolTip(w.Msg(741));
  NaNutyBtn->setToolTip(w.Msg(msg::OnNotes) + ": " + w.Msg(msg::OnNotesHint));
  TestFromBtn->setText(w.Msg(msg::TestFromHere));
  TestFromBtn->setToolTip(w.Msg(msg::TestFromHereHint));
  TestLeadEdit->setSuffix(QStringLiteral(" ") + w.Msg(msg::SecondsBefore));
  TestLeadEdit->setToolTip(w.Msg(msg::TestFromHereHint));
}

int64_t TKaraokePage::FromTick() const {
  // Both ends are parsed from their field's text on each call, so they always follow what the
  // fields hold now.
  return lyrics::RangeTextToTick(window_.SongEngine, OdTaktMsk->text().toStdString());
}
int64_t TKaraokePage::ToTick() const {
  return lyrics::RangeTextToTick(window_.SongEngine, DoTaktMsk->text().toStdString());
}
int TKaraokePage::FirstVisibleTick() const { return SongPos->value(); }

int64_t TKaraokePage::TestFromTick() const {
  const TSongEngine& song = window_.SongEngine;
  // With no valid song or no syllables the test starts at tick 0.
  if (!song.IsValid || LyricLines.empty()) return 0;
  // CurrentLyric is -1 when nothing is selected; the clamp then takes the first syllable.
  const int selected = std::clamp(CurrentLyric, 0, static_cast<int>(LyricLines.size()) - 1);
  const singer::TTempoMap tempo(song);
  // Working in milliseconds through the song's tempo map makes the lead real seconds at any tempo:
  // a syllable at 2000 ms with a 1.5 s lead starts at 500 ms, and with a 3 s lead the -1000 ms is
  // clamped to the song's start.
  const double ms = tempo.TickToMs(LyricLines[static_cast<size_t>(selected)].Tick) - TestLeadEdit->value() * 1000.0;
  return tempo.MsToTick(std::max(0.0, ms));
}
// An empty combo reports index -1, which reads as channel index 0.
int TKaraokePage::ShownChannel() const { return std::max(0, ChanelCmb->currentIndex()); }

void TKaraokePage::Refresh() {
  TSongEngine& song = window_.SongEngine;
  // LyricLines is rebuilt from the song on every refresh, so indices into it, CurrentLyric among
  // them, refer to the new list.
  LyricLines = lyrics::BuildLyricLines(song);
  // The scrollbar works in int, so a song longer than INT32_MAX ticks is cut at that value; an
  // invalid song gets a range of zero.
  SongPos->setMaximum(song.IsValid ? static_cast<int>(std::min<int64_t>(song.SongLength(), INT32_MAX)) : 0);
  // While playing, the highlight belongs to PollPlayer and only the lyric box repaints; stopped,
  // the highlight follows the scroll position again.
  if (!window_.IsPlaying()) RecomputeView();
  else LyricBox->update();
  CofnijBtn->setEnabled(song.CanUndo());
  Recording->SongChanged();
}

void TKaraokePage::SongOpened() {
  Recording->SongOpened();
  CurrentLyric = -1;
  LyricLines = lyrics::BuildLyricLines(window_.SongEngine);
  // The zoom is chosen from the new lines, so they are built before FirstZoom runs.
  Zoom = FirstZoom(window_.SongEngine, LyricLines);
  // Blocked so that resetting the scrollbar does not recompute the view by itself; the
  // RecomputeView below then runs once, even when the value was already 0 and no signal would have
  // come.
  const QSignalBlocker quiet(SongPos);
  SongPos->setValue(0);
  RecomputeView();
}

int TKaraokePage::FirstZoom(const TMidiSong& song, const std::vector<lyrics::TLyricLine>& lines) {
  // A second of music about 160 pixels wide whatever the song's division and
  // tempo: a quarter note about 80 pixels at 120 beats a minute (6 ticks a
  // pixel at 480), twice that at 60, so that the syllables' labels of a song
  // at 96 or 120 ticks a quarter or of a slow ballad can be read.  The tempo
  // is the mean over the sung part (over the whole song without lyrics).
  const int division = song.Division;
  // A division of 0 or less, or 0xFFFF, gives the default 6 ticks a pixel without reading the
  // tempo.
  if (division <= 0 || division == 0xFFFF) return 6;
  int64_t from = 0, to = song.SongLength();
  // Two or more syllables spanning some ticks bound the measured part; otherwise the whole song is
  // measured.
  if (lines.size() > 1 && lines.back().Tick > lines.front().Tick) {
    from = lines.front().Tick;
    to = lines.back().Tick;
  }
  // The start value assumes 120 beats a minute, two quarters a second, and stays when the measured
  // span has no ticks or no time.
  double ticksPerSecond = division * 2.0;
  const singer::TTempoMap tempo(song);
  const double ms = tempo.TickToMs(to) - tempo.TickToMs(from);
  if (to > from && ms > 0) ticksPerSecond = static_cast<double>(to - from) * 1000.0 / ms;
  // Worked numbers: 480 ticks a quarter at 120 beats a minute measure 960 ticks a second, and
  // 960/160 gives 6; at 60 beats a minute 480/160 gives 3; 96 ticks a quarter at 120 give 192/160,
  // rounded to 1 and raised to the floor of 2; the ceiling is 16.
  return static_cast<int>(std::clamp<double>(std::lround(ticksPerSecond / 160.0), 2, 16));
}

void TKaraokePage::RecomputeView() {
  // While stopped, the highlight is the syllable lyrics::CurrentLyricAt finds for the first
  // visible tick; while playing it is left as it is.
  if (!window_.IsPlaying()) CurrentLyric = lyrics::CurrentLyricAt(LyricLines, FirstVisibleTick());
  LyricBox->update();
  LyricTimeline->update();
}

void TKaraokePage::SetZoom(int zoom, int maxZoom) {
  // SetZoom(20, 16) gives 16 and SetZoom(1, 16) gives 2; the view is recomputed even when the
  // value did not change.
  Zoom = std::clamp(zoom, 2, maxZoom);
  RecomputeView();
}

void TKaraokePage::SelectLyric(int record) {
  // An index outside LyricLines does nothing, so -1 never selects.
  if (record < 0 || record >= static_cast<int>(LyricLines.size())) return;
  {
    // The timeline starts at the syllable; the choice is the syllable itself
    // (another one close after it would count as sung from there).
    const QSignalBlocker quiet(SongPos);
    // Ticks beyond INT32_MAX are cut to fit the int scrollbar.
    SongPos->setValue(static_cast<int>(std::min<int64_t>(LyricLines[static_cast<size_t>(record)].Tick, INT32_MAX)));
  }
  CurrentLyric = record;
  LyricBox->update();
  LyricTimeline->update();
}

void TKaraokePage::SelectAllRange() {
  // The range runs from bar 2, beat 1 to bar 999, beat 1, the largest bar the fields' three-digit
  // mask takes.
  OdTaktMsk->setText(QStringLiteral("002-01"));
  DoTaktMsk->setText(QStringLiteral("999-01"));
}

TValuePromptDlg& TKaraokePage::Prompt(int mode) {
  // The dialog is made on first use, owned by the page and reused; each call only sets its mode,
  // so its fields keep their last values unless the caller resets them, as ShiftClick does.
  if (!prompt_) {
    prompt_ = new TValuePromptDlg(window_.DialogEnv(), this);
  }
  prompt_->Mode = mode;
  return *prompt_;
}

// Every tool of the page edits the song through here, so all its edits take the session's path.
bool TKaraokePage::Change(const std::function<bool(TSongEngine&)>& edit) { return window_.Session.ChangeStructure(edit); }

// ---- range tools --------------------------------------------------------------------

void TKaraokePage::CopyClick() {
  TSongEngine& song = window_.SongEngine;
  if (!song.IsValid) return;
  const int64_t from = FromTick(), to = ToTick();
  // The range is checked before any question, so an empty range tells the user and asks nothing.
  if (lyrics::LyricsInRange(song, from, to).empty()) {
    window_.Box(window_.Msg(msg::NothingToCopy), window_.Msg(msg::Info));
    return;
  }
  // The target defaults to the range's start field; the hook, when set, answers in place of the
  // dialog.
  QString target = OdTaktMsk->text();
  bool ok;
  if (AskTargetBar) {
    ok = AskTargetBar(target);
  } else {
    TValuePromptDlg& dlg = Prompt(1);
    ok = dlg.exec() == QDialog::Accepted;
    target = dlg.CelTaktMsk->text();
  }
  if (!ok) return;
  // The message's %s is replaced by the target text, such as "005-01", and only Yes goes on.
  if (window_.Box(window_.Msg(msg::TargetBarQuestion).replace(QStringLiteral("%s"), target), window_.Msg(msg::Confirm),
                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // The copy counts as a change only when CopyLyrics returns more than zero; the undo button then
  // follows what the song can undo.
  const int64_t at = lyrics::RangeTextToTick(song, target.toStdString());
  Change([&](TSongEngine& s) { return lyrics::CopyLyrics(s, from, to, at) > 0; });
  CofnijBtn->setEnabled(song.CanUndo());
}

void TKaraokePage::ShiftClick() {
  TSongEngine& song = window_.SongEngine;
  if (!song.IsValid) return;
  const int64_t from = FromTick(), to = ToTick();
  if (lyrics::LyricsInRange(song, from, to).empty()) {
    window_.Box(window_.Msg(msg::NothingToShift), window_.Msg(msg::Info));
    return;
  }
  int ticks = 0;
  bool ok;
  if (AskShift) {
    ok = AskShift(ticks);
  } else {
    TValuePromptDlg& dlg = Prompt(2);
    // The dialog is reused, so its value is reset to zero before each shift.
    dlg.UpDn->setValue(0);
    ok = dlg.exec() == QDialog::Accepted;
    ticks = dlg.UpDn->value();
  }
  if (!ok) return;
  // A shift of zero still gets the question but ends here without touching the song; negative
  // ticks go through as they are.
  if (window_.Box(window_.Msg(msg::ShiftQuestion).replace(QStringLiteral("%d"), QString::number(ticks)), window_.Msg(msg::Confirm),
                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes || ticks == 0)
    return;
  Change([&](TSongEngine& s) { return lyrics::ShiftLyrics(s, from, to, ticks) > 0; });
  CofnijBtn->setEnabled(song.CanUndo());
}

void TKaraokePage::DeleteClick() {
  TSongEngine& song = window_.SongEngine;
  if (!song.IsValid) return;
  const int64_t from = FromTick(), to = ToTick();
  // Unlike copy and shift, deleting asks nothing and tells nothing when the range is empty; Change
  // then reports no change.
  Change([&](TSongEngine& s) { return lyrics::DeleteLyrics(s, from, to) > 0; });
  CofnijBtn->setEnabled(song.CanUndo());
}

void TKaraokePage::UndoClick() {
  // The session undoes the last change; the button is disabled once the song has nothing left to
  // undo.
  window_.Session.Undo();
  CofnijBtn->setEnabled(window_.SongEngine.CanUndo());
}

// ---- memo and text tools ----------------------------------------------------------

QString TKaraokePage::ToScreen(const std::string& songText) const {
  // The song's bytes are read in the song's own text encoding and returned as UTF-8 for Qt.
  return QString::fromStdString(SongTextToUtf8(window_.SongEngine, songText));
}

bool TKaraokePage::MemoLines(std::vector<std::string>& lines, TTextEncoding encoding) {
  lines.clear();
  // Each memo line is converted alone, and the first one that fails ends the loop.
  for (const QString& l : InsertMemo->toPlainText().split('\n')) {
    std::string cp, bad;
    if (!Utf8ToSongText(encoding, l.toStdString(), cp, &bad)) {
      // A character the song's encoding lacks: its words may go to UTF-8 first.
      if (encoding == window_.SongEngine.TextEncoding && encoding != TTextEncoding::Utf8)
        return OfferUtf8Conversion(window_, bad) && MemoLines(lines, TTextEncoding::Utf8);
      // In every other case the characters that failed are named in the message; the lines
      // gathered so far stay in the vector, but false is returned.
      window_.Box(window_.Msg(msg::UnwritableCharacter).replace(QStringLiteral("%s"), QString::fromStdString(bad)), window_.Msg(msg::Info));
      return false;
    }
    lines.push_back(std::move(cp));
  }
  // A memo's text without a final line end still has its last line; an empty memo has none.
  if (lines.size() == 1 && lines[0].empty()) lines.clear();
  return true;
}

bool TKaraokePage::InsertText(bool takeUndo) {
  TSongEngine& song = window_.SongEngine;
  std::vector<std::string> lines;
  if (!song.IsValid || !MemoLines(lines, song.TextEncoding)) return false;
  // CutSyllables turns the converted lines into syllables; no syllables means no change and no
  // message.
  const auto syllables = lyrics::CutSyllables(lines);
  if (syllables.empty()) return false;
  const int64_t from = FromTick(), to = ToTick();
  // The result starts as NothingToInsert, so if the session does not run the edit, the method
  // returns false without a message.
  auto result = lyrics::InsertResult::NothingToInsert;
  Change([&](TSongEngine& s) {
    // takeUndo is passed through, so a caller that already took the undo snapshot can skip a
    // second one.
    result = lyrics::InsertSyllables(s, syllables, from, to, takeUndo);
    return result == lyrics::InsertResult::Done;
  });
  // NoRoom and BadSyllable are told to the user; every case but Done returns false.
  switch (result) {
    case lyrics::InsertResult::NoRoom: window_.Box(window_.Msg(msg::MoreSyllablesThanSpace), window_.Msg(msg::Info)); return false;
    case lyrics::InsertResult::BadSyllable: window_.Box(window_.Msg(msg::SyllableTooLong), window_.Msg(msg::Info)); return false;
    case lyrics::InsertResult::NothingToInsert: return false;
    case lyrics::InsertResult::Done: break;
  }
  return true;
}

bool TKaraokePage::PlaceOnNotes() {
  TSongEngine& song = window_.SongEngine;
  std::vector<std::string> lines;
  if (!song.IsValid || !MemoLines(lines, song.TextEncoding)) return false;
  const auto syllables = lyrics::CutSyllables(lines);
  if (syllables.empty()) return false;
  const int64_t from = FromTick(), to = ToTick();
  const int channel = ShownChannel();
  // Lyrics already in the range: the new syllables replace them or join
  // them, as the user says; never mixed in without a word.
  bool replace = false;
  const size_t present = lyrics::LyricsInRange(song, from, to).size();
  // The question only comes when the range holds both lyrics and note onsets of the shown channel.
  if (present > 0 && !lyrics::NoteOnsets(song, channel, from, to).empty()) {
    const auto answer = window_.Box(
        window_.Msg(msg::OnNotesOverLyrics).replace(QStringLiteral("%d"), QString::number(present)),
        window_.Msg(msg::Confirm), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes replaces the present lyrics, No joins them, and Cancel or closing the box ends here with
    // no change.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No) return false;
    replace = answer == QMessageBox::Yes;
  }
  lyrics::TNotePlacement r;
  // The named-change object lives to the end of the method, around the Change call, with the
  // caption of the on-notes tool.
  const TNamedChanges named(window_.Session, window_.Msg(msg::OnNotes).toStdString());
  Change([&](TSongEngine& s) {
    r = lyrics::PlaceSyllablesOnNotes(s, syllables, channel, from, to, true, replace);
    return r.Result == lyrics::InsertResult::Done;
  });
  switch (r.Result) {
    case lyrics::InsertResult::NoRoom: window_.Box(window_.Msg(msg::NoNotesInRange), window_.Msg(msg::Info)); return false;
    case lyrics::InsertResult::BadSyllable: window_.Box(window_.Msg(msg::SyllableTooLong), window_.Msg(msg::Info)); return false;
    case lyrics::InsertResult::NothingToInsert: return false;
    case lyrics::InsertResult::Done: break;
  }
  QStringList told;
  // Leftovers on either side go into one message; the syllable it names is the one at index
  // Placed, converted for the screen and trimmed.
  if (r.SyllablesLeft > 0)
    told << window_.Msg(msg::SyllablesWithoutNote)
                .replace(QStringLiteral("%d"), QString::number(r.SyllablesLeft))
                .replace(QStringLiteral("%s"), ToScreen(syllables[static_cast<size_t>(r.Placed)]).trimmed());
  if (r.NotesLeft > 0)
    told << window_.Msg(msg::NotesWithoutSyllable).replace(QStringLiteral("%d"), QString::number(r.NotesLeft));
  if (!told.isEmpty()) window_.Box(told.join('\n'), window_.Msg(msg::Info));
  return true;
}

void TKaraokePage::DivideClick() {
  // The memo's lines in any script; words the splitter's rules cannot read stay whole.
  std::vector<std::string> lines;
  // The lines go to the splitter as UTF-8 straight from the memo, not in the song's encoding, so
  // no character is refused here.
  for (const QString& l : InsertMemo->toPlainText().split('\n')) lines.push_back(l.toStdString());
  std::vector<int> failed;
  // The first language entry picks one rule set and any other index the second; the indices of
  // lines that could not be divided come back in failed.
  const auto out = lyrics::DivideUtf8Lines(lines, LangCmb->currentIndex() == 0 ? _Alhedo235 : _Alhedo335, &failed);
  QStringList text;
  for (const std::string& l : out) text << QString::fromStdString(l);
  // The memo gets the divided lines even when some failed.
  InsertMemo->setPlainText(text.join('\n'));
  if (!failed.empty()) {
    QStringList named;
    // Each failed line is named by up to 60 characters of the new text, with "..." when it is
    // longer; an index beyond the text gives an empty name.
    for (int i : failed) named << text.value(i).left(60) + (text.value(i).size() > 60 ? "..." : "");
    window_.Box(window_.Msg(msg::LinesNotDivided).replace(QStringLiteral("%s"), named.join('\n')), window_.Msg(msg::Info));
  }
}

void TKaraokePage::OpenTextClick() {
  // A hook may supply the path; an empty path, as from a cancelled dialog, does nothing.
  const QString path = AskOpenText ? AskOpenText()
                                   : QFileDialog::getOpenFileName(this, window_.Msg(623), QString(),
                                                                  QStringLiteral("Text files (*.txt);;LRC (*.lrc)"));
  if (path.isEmpty()) return;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    window_.Box(window_.Msg(msg::CannotReadFile).replace(QStringLiteral("%s"), path), window_.Msg(msg::Info));
    return;
  }
  const QByteArray bytes = f.readAll();
  // The file's raw bytes go to the lyrics helper, which returns UTF-8 text for the memo.
  const std::string text = lyrics::TextFileToUtf8(std::string_view(bytes.constData(), bytes.size()));
  QStringList lines;
  // The hint is cleared first, so a plain text file leaves behind no times from an earlier LRC
  // file.
  InsertMemo->setToolTip(QString());
  if (path.endsWith(QStringLiteral(".lrc"), Qt::CaseInsensitive)) {
    // The lines come in without their times; the times are shown beside
    // them (the memo's hint), not applied: the song's own timing decides.
    std::vector<std::string> times;
    QStringList timed;
    const std::vector<std::string> lrc = lyrics::LrcLines(text, &times);
    for (size_t i = 0; i < lrc.size(); ++i) {
      lines << QString::fromStdString(lrc[i]);
      // times runs parallel to the lines; a line with a time shows as "[time] line" in the hint,
      // one without as the line alone.
      timed << (times[i].empty() ? QString() : "[" + QString::fromStdString(times[i]) + "] ") + lines.back();
    }
    InsertMemo->setToolTip(timed.join('\n'));
  } else {
    for (const std::string& l : lyrics::SplitLines(text)) lines << QString::fromStdString(l);
  }
  InsertMemo->setPlainText(lines.join('\n'));
}

void TKaraokePage::SaveTextClick() {
  TSongEngine& song = window_.SongEngine;
  // With no lyric text the method does nothing: no memo change and no dialog.
  const std::string text = lyrics::LyricText(song);
  if (text.empty()) return;
  QStringList lines;
  for (const std::string& l : lyrics::LyricTextLines(song)) lines << ToScreen(l);
  // The memo gets the song's lines before the path is asked, so it keeps them even when saving is
  // cancelled.
  InsertMemo->setPlainText(lines.join('\n'));
  QString path;
  if (AskSaveText) {
    path = AskSaveText();
  } else {
    const QFileInfo info(QString::fromStdString(song.FileName));
    // The dialog proposes a .txt file beside the song file, with the song's base name.
    path = QFileDialog::getSaveFileName(this, window_.Msg(624), info.path() + "/" + info.completeBaseName() + ".txt",
                                        QStringLiteral("Text files (*.txt)"));
  }
  if (path.isEmpty()) return;
  // A name typed without a suffix gets ".txt"; a name with any other suffix keeps it.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".txt");
  std::vector<std::string> utf8;
  for (const QString& l : lines) utf8.push_back(l.toStdString());
  // The lines written are the memo's screen text as UTF-8, joined into file bytes by the lyrics
  // helper.
  const std::string bytes = lyrics::LinesToFile(utf8);
  QFile f(path);
  // Any failure, whether to open, to write every byte or to flush, gives the same message naming
  // the path.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) || !f.flush()) {
    window_.Box(window_.Msg(msg::CannotWriteFile).replace(QStringLiteral("%s"), path), window_.Msg(msg::Info));
  }
}

void TKaraokePage::TextToLyricClick() {
  if (!window_.SongEngine.IsValid) return;
  // A negative count from the helper is taken as no change; zero or more counts as a change.
  Change([](TSongEngine& s) { return lyrics::TextToLyric(s) >= 0; });
}

void TKaraokePage::RemoveDiacriticsClick() {
  if (!window_.SongEngine.IsValid) return;
  Change([](TSongEngine& s) { return lyrics::RemoveDiacritics(s) >= 0; });
}

void TKaraokePage::FormatLyricClick() {
  if (!window_.SongEngine.IsValid) return;
  int mode = 0;
  bool ok;
  if (AskFormatMode) {
    ok = AskFormatMode(mode);
  } else {
    TValuePromptDlg& dlg = Prompt(3);
    ok = dlg.exec() == QDialog::Accepted;
    mode = dlg.TrybLyricCmb->currentIndex();
  }
  // Mode 0 keeps the case, 1 lowers it and 2 raises it; any other mode, or a cancel, leaves the
  // song alone.
  if (!ok || mode < 0 || mode > 2) return;
  const lyrics::LyricCase lyricCase = mode == 1   ? lyrics::LyricCase::Lower
                                      : mode == 2 ? lyrics::LyricCase::Upper
                                                  : lyrics::LyricCase::Keep;
  // Formatting always reports a change to the session, whatever FormatLyrics found.
  Change([lyricCase](TSongEngine& s) {
    lyrics::FormatLyrics(s, lyricCase);
    return true;
  });
}

// ---- quick insert and real-time recording -------------------------------------------------

void TKaraokePage::OnPlayerNote(int code, int param) {
  // Code 32 moves the highlight one syllable on and stops on the last; code 33 sets it to param
  // unchecked; every other code, including the 31 and 20 that PollPlayer sends, goes to the
  // recording panel.
  switch (code) {
    case 32:
      if (CurrentLyric + 1 < static_cast<int>(LyricLines.size())) ++CurrentLyric;
      LyricBox->update();
      break;
    case 33:
      CurrentLyric = param;
      LyricBox->update();
      break;
    default: Recording->OnPlayerNote(code, param); break;
  }
}

// Follows the player through the window's playing hook, the bar-beat label
// and the lyric count of the player strip.
void TKaraokePage::PollPlayer() {
  const bool playing = window_.IsPlaying();
  // Once a stop has been seen, later ticks return here at once; the first tick after a stop still
  // runs, to notify and record the state.
  if (!playing && !wasPlaying_) return;
  int bar = 1, beat = 1;
  ParseBarBeat(PlayerBarBeat(), bar, beat);
  // With the player strip the start, jump and stop reach the page as the
  // player's own notifications, on time; without it the poll stands in.
  const TPlayerStrip* strip = window_.PlayerStrip;
  if (!strip) {
    // A start or a jump is sent as code 31, with the bar in the high bits and the beat in the low
    // 16: bar 5, beat 3 gives 0x50003. Moving on by one bar is normal play, so from bar 4 a
    // reading of 9 or 3 counts as a jump.
    if (playing && (!wasPlaying_ || bar < lastBar_ || bar > lastBar_ + 1)) OnPlayerNote(31, (bar << 16) | beat);
    // A stop is sent as code 20 just once, since the next tick returns early.
    if (!playing) OnPlayerNote(20, 0);
  }
  wasPlaying_ = playing;
  lastBar_ = bar;
  // The highlight and scrolling follow only while playing and shown; the state above is kept even
  // for a hidden page.
  if (!playing || !isVisible()) return;
  const int64_t tick = window_.SongEngine.BarBeatToTick(bar, beat);
  // The player counts the lyrics it sends; without it, the beat tells.
  const int current = strip ? std::min(strip->Position().Lyric, static_cast<int>(LyricLines.size()) - 1)
                            : lyrics::CurrentLyricAt(LyricLines, tick);
  if (current != CurrentLyric) {
    CurrentLyric = current;
    LyricBox->update();
  }
  // Keep the played beat in view.
  const int64_t span = static_cast<int64_t>(Zoom) * LyricTimeline->width();
  // Scrolls when the beat lies left of the view or past three quarters of it: with Zoom 6 and a
  // timeline 800 pixels wide the view spans 4800 ticks and scrolls beyond the first 3600. While
  // playing, the RecomputeView this triggers leaves the highlight alone.
  if (tick < SongPos->value() || tick > SongPos->value() + span * 3 / 4) SongPos->setValue(static_cast<int>(tick));
}

void TKaraokePage::RangeFieldLeft(bool fromField) {
  int fb = 0, fk = 0, tb = 0, tk = 0;
  ParseBarBeat(OdTaktMsk->text(), fb, fk);
  ParseBarBeat(DoTaktMsk->text(), tb, tk);
  // A range whose end lies before its start is set right by copying the field just left over the
  // other: leaving the start field at 010-01 with the end at 005-03 makes the end 010-01.
  if (tb < fb || (tb == fb && tk < fk)) {
    if (fromField) DoTaktMsk->setText(OdTaktMsk->text());
    else OdTaktMsk->setText(DoTaktMsk->text());
  }
}

bool TKaraokePage::eventFilter(QObject* watched, QEvent* event) {
  // The filter sees events of the whole application, so each rule checks which object and which
  // state it is for.
  if (watched == OdTaktMsk || watched == DoTaktMsk) {
    auto* field = static_cast<QLineEdit*>(watched);
    // Leaving a range field keeps the range in order (see RangeFieldLeft), and the event is not
    // eaten.
    if (event->type() == QEvent::FocusOut) RangeFieldLeft(watched == OdTaktMsk);
    if (event->type() == QEvent::KeyPress) {
      // The fields never lose a digit: Backspace and Delete only move.
      const int key = static_cast<QKeyEvent*>(event)->key();
      // These keys are eaten by returning true, so Backspace in a range field never reaches the
      // take-back rule below.
      if (key == Qt::Key_Backspace) {
        field->cursorBackward(false);
        return true;
      }
      if (key == Qt::Key_Delete) {
        field->cursorForward(false);
        return true;
      }
    }
  }
  // The recording keys act only while this page shows and the main window is active, so other
  // windows keep their Space and Backspace.
  if (event->type() == QEvent::KeyPress && isVisible() && window_.Window().isActiveWindow()) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Only a plain first press counts: held Space repeats nothing, and Space with a modifier falls
    // through.
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && !key->isAutoRepeat() &&
        Recording->SpaceTakes()) {
      Recording->Take();
      return true;
    }
    // Backspace while recording takes back the last take.
    if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier && Recording->CanTakeBack() &&
        Recording->SpaceTakes()) {
      Recording->TakeBack();
      return true;
    }
  }
  // Everything not taken goes on to its object.
  return QWidget::eventFilter(watched, event);
}
