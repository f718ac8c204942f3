#include "RecordingPanel.h"

#include <QCheckBox>
#include <QComboBox>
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

#include "timing/BarBeatText.h"
#include "KaraokePage.h"
#include "MainWindowLink.h"
#include "MessageIds.h"
#include "PlayerStrip.h"

TRecordingPanel::TRecordingPanel(TKaraokePage& page, QWidget* parent) : QWidget(parent), page_(page) {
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
  QuiTabGrp->hide();
  connect(RecTabBtn, &QToolButton::toggled, this, [this](bool on) {
    RecTabGrp->setVisible(on);
    QuiTabGrp->setVisible(!on);
  });
  auto* recLayout = new QVBoxLayout(RecTabGrp);
  RealTimeRecBtn = tool(RecTabGrp, "RealTimeRecBtn", QStyle::SP_DialogApplyButton);
  RealTimeRecBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  RealTimeRecBtn->setMinimumWidth(110);
  RealTimeRecBtn->setEnabled(false);
  recLayout->addWidget(RealTimeRecBtn);
  auto* tapRow = new QHBoxLayout;
  TapKeyLbl = new QLabel(RecTabGrp);
  TapKeyLbl->setObjectName("TapKeyLbl");
  TapKeyCmb = new QComboBox(RecTabGrp);
  TapKeyCmb->setObjectName("TapKeyCmb");
  static const char* const kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  TapKeyCmb->addItem(QString());
  for (int key = 0; key < 128; ++key)
    TapKeyCmb->addItem(QStringLiteral("%1%2 [%3]").arg(QLatin1String(kNames[key % 12])).arg(key / 12 - 1).arg(key));
  tapRow->addWidget(TapKeyLbl);
  tapRow->addWidget(TapKeyCmb, 1);
  recLayout->addLayout(tapRow);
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
  DoBtn->hide();
  OdBtn->setEnabled(false);
  DoBtn->setEnabled(false);
  connect(OdBtn, &QToolButton::clicked, this, [this] { OdClick(); });
  connect(DoBtn, &QToolButton::clicked, this, [this] { DoClick(); });

}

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
}

TRecordingPanel::~TRecordingPanel() { ListenForTaps(false); }

void TRecordingPanel::ListenForTaps(bool on) {
  if (tapInput_) tapInput_->SetReceiver({});
  tapInput_ = nullptr;
  MidiIn* in = on && Input ? Input() : nullptr;
  if (!in) return;
  tapInput_ = in;
  const int wanted = TapKeyCmb->currentIndex() - 1;  // -1: any key
  // Arrives on the input's thread; the take is written on the page's, at the
  // time the key arrived.
  in->SetReceiver([this, wanted](const std::vector<uint8_t>& bytes, double ms) {
    if (bytes.size() < 3 || (bytes[0] & 0xF0) != 0x90 || bytes[2] == 0) return;
    if (wanted >= 0 && bytes[1] != wanted) return;
    QMetaObject::invokeMethod(this, [this, ms] { TakeAt(ms); }, Qt::QueuedConnection);
  });
}

void TRecordingPanel::SongOpened() {
  takes_.clear();
  cursor_ = 0;
}

void TRecordingPanel::SongChanged() { RealTimeRecBtn->setEnabled(false); }

void TRecordingPanel::OdClick() {
  const QString at = page_.PlayerBarBeat();
  page_.OdTaktMsk->setText(at);
  const int bar = static_cast<int>(ParseBarBeatText(at.toStdString()).Bar);
  if (page_.Window().PlayerStrip) page_.Window().PlayerStrip->OdTaktEdit->setText(QString::number(std::max(1, bar - 2)));
  OdBtn->hide();
  DoBtn->show();
}

void TRecordingPanel::DoClick() {
  DoBtn->hide();
  OdBtn->show();
  page_.DoTaktMsk->setText(page_.PlayerBarBeat());
  page_.Window().StopAndWait();
  if (page_.Window().Box(page_.Window().Msg(msg::InsertTextQuestion), page_.Window().Msg(msg::Confirm), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return;
  if (SylabyChck->isChecked()) page_.DivideClick();
  const bool cleared = UsunChck->isChecked();
  if (cleared) {
    const int64_t from = page_.FromTick(), to = page_.ToTick();
    // One snapshot before the range is cleared: Undo brings back the old words.
    page_.Change([from, to](TSongEngine& s) {
      s.SaveUndo();
      return s.DeleteMetaRange(from, to, 5) > 0;
    });
  }
  page_.InsertText(!cleared);
}

void TRecordingPanel::SpeedRequested(double speed) {
  requestedSpeed_ = speed;
  // A take goes on after Fast is released, converted at the speeds it was sung at.
  RealTimeRecBtn->setEnabled(recording_ && speed == 1);
}

bool TRecordingPanel::SpaceTakes() const { return RealTimeRecBtn->isEnabled() && RecTabGrp->isVisible(); }

void TRecordingPanel::Take() { TakeAt(page_.Clock()); }

void TRecordingPanel::TakeAt(double clockMs) {
  if (!RealTimeRecBtn->isEnabled()) return;
  takes_.push_back(clockMs);
  const QString text = page_.InsertMemo->toPlainText();
  int pos = cursor_;
  while (pos < text.size() && text[pos] != '\n' && text[pos] != ' ' && text[pos] != '-') ++pos;
  cursor_ = std::min<int>(static_cast<int>(text.size()), pos + 1);
  QTextCursor c = page_.InsertMemo->textCursor();
  c.setPosition(cursor_);
  page_.InsertMemo->setTextCursor(c);
  if (cursor_ < text.size()) return;

  RealTimeRecBtn->setEnabled(false);
  std::vector<std::string> lines;
  const bool ok = page_.MemoLines(lines, page_.Window().SongEngine.TextEncoding);
  const auto syllables = ok ? lyrics::CutSyllables(lines) : std::vector<std::string>{};
  if (!syllables.empty()) {
    const auto ticks = lyrics::TakesToTicks(
        page_.Window().SongEngine, lyrics::TakesAtNormalSpeed(takes_, startClock_, startSpeed_, speedChanges_), startClock_,
        startBar_);
    page_.Change([&](TSongEngine& s) { return lyrics::InsertSyllablesAt(s, syllables, ticks) > 0; });
  }
  takes_.clear();
  cursor_ = 0;
}

void TRecordingPanel::OnPlayerNote(int code, int param) {
  switch (code) {
    case 10:  // play started, always at normal speed
      requestedSpeed_ = activeSpeed_ = 1;
      page_.WstawTxtBtn->setEnabled(false);
      OdBtn->setEnabled(true);
      DoBtn->setEnabled(true);
      break;
    case 29:  // a beat ended: a requested speed takes effect here
      if (requestedSpeed_ != activeSpeed_) {
        activeSpeed_ = requestedSpeed_;
        speedChanges_.push_back({page_.Clock(), activeSpeed_});
      }
      break;
    case 31:  // play started or jumped: bar << 16 | beat
      startClock_ = page_.Clock();
      startBar_ = std::max(1, param >> 16);
      startSpeed_ = activeSpeed_;
      speedChanges_.clear();
      // Takes of an earlier start no longer match the new clock.
      takes_.clear();
      cursor_ = 0;
      recording_ = true;
      RealTimeRecBtn->setEnabled(requestedSpeed_ == 1);
      ListenForTaps(true);
      OdBtn->setEnabled(true);
      DoBtn->setEnabled(true);
      page_.WstawTxtBtn->setEnabled(false);
      break;
    case 20:  // stopped, paused or resumed
      if (param == 2) {
        OdBtn->setEnabled(true);
        DoBtn->setEnabled(true);
        break;
      }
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
        // The player starts the next play at normal speed.
        requestedSpeed_ = activeSpeed_ = 1;
      }
      break;
    default: break;
  }
}
