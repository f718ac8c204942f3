/*
 * Shows a channel's note velocities, either for the whole channel or key by key, and lets the user
 * rescale them with two bars and move keys with the transpose arrows. Refresh builds per-key
 * entries and a whole-channel entry from the song's key statistics. ShowCurrent and ShowRange put
 * the current entry on the widgets, and bar moves and typing write back into that entry. Apply
 * turns the pending entries of the present mode into one session command and then reads the song
 * again, as the session subscription held while the panel is shown does after other changes.
 */
#include "VelocityPanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "text/Cp1250.h"
#include "gs/InstrumentDef.h"
#include "channels/KeyStats.h"
#include "MessageIds.h"
#include "gs/Names.h"
#include "PlayerButtons.h"
#include "SelectionSlider.h"

namespace {
// Band colours of the layers, lightest (lowest layer) first.
constexpr QRgb kLayerShades[12] = {0xC0FFC0, 0xA0FFA0, 0x80FF80, 0x70FF70, 0x40FF40, 0x00FD00,
                                   0x00EF00, 0x00DF00, 0x00CF00, 0x00BF00, 0x00AF00, 0x009F00};
// Box height in pixels. A velocity v puts its layer top at row 254 - 2 * v, so 127 reaches row 0
// and 64 lands at row 126.
constexpr int kBoxHeight = 255;

// std::nearbyint follows the current rounding mode, which by default rounds to nearest with ties
// to even: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Two chain links: the bars move together.
QPixmap ChainPicture(const QColor& colour) {
  QPixmap pm(22, 14);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour, 2));
  p.drawRoundedRect(QRectF(1.5, 3.5, 11, 7), 3.5, 3.5);
  p.drawRoundedRect(QRectF(9.5, 3.5, 11, 7), 3.5, 3.5);
  return pm;
}
}  // namespace

// --- layers ------------------------------------------------------------------------

TLayerBox::TLayerBox(QWidget* parent) : QWidget(parent) {
  setObjectName("WarstwyBox");
  setFixedSize(30, kBoxHeight);
}

void TLayerBox::SetLayers(std::vector<int> tops) {
  tops_ = std::move(tops);
  update();
}

void TLayerBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Base));
  QFont small = font();
  small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
  p.setFont(small);
  int bottom = kBoxHeight - 1;
  // Bands are drawn from the bottom up, each ending one row above where the previous one began:
  // tops {40, 127} fill rows 174..254 and then rows 0..173.
  for (size_t i = 0; i < tops_.size(); ++i) {
    const int top = std::clamp(kBoxHeight - 1 - 2 * tops_[i], 0, kBoxHeight - 1);
    // More layers than shades: the darkest shade carries on.
    const QColor shade = QColor::fromRgb(kLayerShades[std::min<size_t>(i, 11)]);
    const QRect band(0, top, width(), std::max(1, bottom - top + 1));
    p.fillRect(band, shade);
    p.setPen(QColor(0x20, 0x50, 0x20));
    p.drawLine(0, top, width() - 1, top);
    // From the ninth layer on, the shades are darker, so the text is white.
    p.setPen(i >= 8 ? Qt::white : Qt::black);
    // The number is drawn only when the band is at least as tall as a line of text.
    if (band.height() >= p.fontMetrics().height())
      p.drawText(band.adjusted(0, 1, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::number(tops_[i]));
    bottom = top - 1;
  }
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// --- the panel ---------------------------------------------------------------------

TVelocityPanel::TVelocityPanel(const TDlgEnv& env, QWidget* parent) : QGroupBox(parent), env_(env) {
  setObjectName("DrumGrp");
  setTitle(env_.Text(msg::Details));
  auto* top = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  top->addLayout(body, 1);

  auto* left = new QVBoxLayout;
  MicroChck = new QCheckBox(env_.Text(msg::Enable), this);
  MicroChck->setObjectName("MicroChck");
  DrList = new QListWidget(this);
  DrList->setObjectName("DrList");
  DrList->setMinimumWidth(170);
  // The list viewport, the transpose label, the average label and the chain picture are all
  // filtered in eventFilter, for preview notes, double-click resets and the link toggle.
  DrList->viewport()->installEventFilter(this);
  left->addWidget(MicroChck);
  left->addWidget(DrList, 1);
  body->addLayout(left, 1);

  TransGrp = new QGroupBox(env_.Text(msg::Transpose), this);
  TransGrp->setObjectName("TransGrp");
  auto* trans = new QVBoxLayout(TransGrp);
  TransUp = new QPushButton(QStringLiteral("▲"), TransGrp);
  TransUp->setObjectName("TransUp");
  TransUp->setProperty("Tag", 1);
  TransDn = new QPushButton(QStringLiteral("▼"), TransGrp);
  TransDn->setObjectName("TransDn");
  TransDn->setProperty("Tag", -1);
  TransLbl = new QLabel(QStringLiteral("0"), TransGrp);
  TransLbl->setObjectName("TransLbl");
  TransLbl->setAlignment(Qt::AlignCenter);
  TransLbl->setToolTip(env_.Text(msg::DoubleClickZero));
  TransLbl->installEventFilter(this);
  QFont bold = TransLbl->font();
  bold.setBold(true);
  TransLbl->setFont(bold);
  for (QPushButton* b : {TransUp, TransDn}) b->setFixedSize(34, 24);
  trans->addWidget(TransUp, 0, Qt::AlignHCenter);
  trans->addWidget(TransLbl);
  trans->addWidget(TransDn, 0, Qt::AlignHCenter);
  auto* middle = new QVBoxLayout;
  middle->addWidget(TransGrp);
  middle->addStretch(1);
  body->addLayout(middle);

  DynamikaGrp = new QGroupBox(env_.Text(msg::VelocityCaption), this);
  DynamikaGrp->setObjectName("DynamikaGrp");
  auto* dyn = new QGridLayout(DynamikaGrp);
  dyn->setVerticalSpacing(3);
  auto bar = [this](const char* name) {
    auto* b = new TSelectionSlider(Qt::Vertical, DynamikaGrp);
    b->setObjectName(name);
    b->setRange(1, 127);
    b->setFixedHeight(kBoxHeight + 16);
    b->setMinimumWidth(28);
    return b;
  };
  MinBar = bar("MinBar");
  MaxBar = bar("MaxBar");
  auto field = [this](const char* name, const char* text) {
    auto* f = new QLineEdit(QString::fromLatin1(text), DynamikaGrp);
    f->setObjectName(name);
    f->setFixedWidth(38);
    f->setAlignment(Qt::AlignCenter);
    MakeNumberField(f, 3);
    return f;
  };
  maxVelEdt = field("maxVelEdt", "127");
  minVelEdt = field("minVelEdt", "1");
  PowiazChck = new QCheckBox(DynamikaGrp);
  PowiazChck->setObjectName("PowiazChck");
  PowiazChck->setChecked(true);
  PowiazChck->setToolTip(env_.Text(msg::Link));
  SpinImg = new QLabel(DynamikaGrp);
  SpinImg->setPixmap(ChainPicture(palette().color(QPalette::WindowText)));
  SpinImg->setObjectName("SpinImg");
  SpinImg->setToolTip(env_.Text(msg::Link));
  SpinImg->installEventFilter(this);
  srVelLbl = new QLabel(DynamikaGrp);
  srVelLbl->setObjectName("srVelLbl");
  srVelLbl->setAlignment(Qt::AlignCenter);
  srVelLbl->setToolTip(env_.Text(msg::AverageHint));
  srVelLbl->setFont(bold);
  srVelLbl->installEventFilter(this);
  WarstwyLbl = new QLabel(env_.Text(msg::Layers), DynamikaGrp);
  WarstwyLbl->setObjectName("WarstwyLbl");
  WarstwyBox = new TLayerBox(DynamikaGrp);
  auto* link = new QHBoxLayout;
  link->addWidget(PowiazChck);
  link->addWidget(SpinImg);
  link->addStretch(1);
  dyn->addWidget(maxVelEdt, 0, 0, Qt::AlignHCenter);
  dyn->addWidget(WarstwyLbl, 0, 2, 1, 2, Qt::AlignHCenter | Qt::AlignBottom);
  dyn->addWidget(MaxBar, 1, 0, Qt::AlignHCenter);
  dyn->addWidget(MinBar, 1, 1, Qt::AlignHCenter);
  dyn->addWidget(WarstwyBox, 1, 2, Qt::AlignCenter);
  dyn->addWidget(minVelEdt, 2, 1, Qt::AlignHCenter);
  dyn->addWidget(srVelLbl, 2, 2, Qt::AlignCenter);
  dyn->addLayout(link, 3, 0, 1, 3);
  body->addWidget(DynamikaGrp);

  auto* buttons = new QHBoxLayout;
  CofnijBtn = new QPushButton(env_.Text(msg::Undo), this);
  CofnijBtn->setObjectName("CofnijBtn");
  ResetBtn = new QPushButton(env_.Text(msg::Reset), this);
  ResetBtn->setObjectName("ResetBtn");
  WykonajBtn = new QPushButton(env_.Text(msg::Execute), this);
  WykonajBtn->setObjectName("WykonajBtn");
  buttons->addWidget(CofnijBtn);
  buttons->addWidget(ResetBtn);
  buttons->addStretch(1);
  buttons->addWidget(WykonajBtn);
  top->addLayout(buttons);
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

  // busy_ is set while Refresh and ModeChanged change these widgets themselves, so these handlers
  // don't rerun halfway through.
  connect(MicroChck, &QCheckBox::toggled, this, [this] {
    if (!busy_) ModeChanged();
  });
  connect(DrList, &QListWidget::currentRowChanged, this, [this] {
    if (!busy_) ShowCurrent();
  });
  connect(MinBar, &QSlider::valueChanged, this, [this] { BarMoved(true); });
  connect(MaxBar, &QSlider::valueChanged, this, [this] { BarMoved(false); });
  connect(minVelEdt, &QLineEdit::textEdited, this, [this] { Typed(true); });
  connect(maxVelEdt, &QLineEdit::textEdited, this, [this] { Typed(false); });
  // Linking takes the present gap between the bars as the distance to keep.
  connect(PowiazChck, &QCheckBox::toggled, this, [this](bool on) {
    if (on) distance_ = MaxBar->value() - MinBar->value();
  });
  connect(TransUp, &QPushButton::pressed, this, [this] { StepShift(1); });
  connect(TransDn, &QPushButton::pressed, this, [this] { StepShift(-1); });
  // Releasing an arrow ends the preview note that its press started.
  connect(TransUp, &QPushButton::released, this, [this] { Silence(); });
  connect(TransDn, &QPushButton::released, this, [this] { Silence(); });
  connect(ResetBtn, &QPushButton::clicked, this, [this] {
    TVelocityEntry& e = Current();
    e.Shift = 0;
    e.NewLow = e.OldLow;
    e.NewHigh = e.OldHigh;
    // Only a per-key entry has a list line to rewrite; channel_ has none.
    if (DrList->currentRow() >= 0 && MicroChck->isChecked()) LineText(DrList->currentRow());
    ShowCurrent();
  });
  connect(WykonajBtn, &QPushButton::clicked, this, [this] { Apply(); });
  connect(CofnijBtn, &QPushButton::clicked, this, [this] { Undo(); });
}

TVelocityPanel::~TVelocityPanel() {
  if (listener_) env_.Session->Unsubscribe(listener_);
}

void TVelocityPanel::showEvent(QShowEvent* event) {
  // Whatever changes the song while the panel is up (its own apply, an undo),
  // the panel reads it again and keeps no entry of the old song.
  if (!listener_) listener_ = env_.Session->Subscribe([this] { Refresh(); });
  QGroupBox::showEvent(event);
}

void TVelocityPanel::hideEvent(QHideEvent* event) {
  Silence();
  // A hidden panel neither holds a note nor follows the song; the next show subscribes again.
  if (listener_) env_.Session->Unsubscribe(listener_);
  listener_ = 0;
  QGroupBox::hideEvent(event);
}

std::string TVelocityPanel::KeyMap() const {
  // Without a voice file, or with any part of the voice unknown, the fixed map name "X" is
  // returned. Otherwise the bank number is Msb * 128 + Lsb, so Msb 1 and Lsb 2 give bank 130.
  if (!Voices || Msb > 127 || Lsb > 127 || Program > 127) return "X";
  return Voices->DrumKeyMap(Msb * 128 + Lsb, Program);
}

TPlayerButtons* TVelocityPanel::MakePlayer(QWidget* window, std::function<int()> channel) {
  auto* player = new TPlayerButtons(window, TPlayerButtonsOptions::ChannelWindow());
  player->SetEnv({&env_.Session->Player(), {}});
  player->CurrentChannel = std::move(channel);
  player->AddShortcuts(window);
  // The default edit stop only asks the player for its bar; a window may replace StopForEdit after
  // this call.
  StopForEdit = [player] { player->AskCurrentBar(); };
  return player;
}

void TVelocityPanel::ShowVoice(int channel, int program, int msb, int lsb, bool drum) {
  Channel = channel;
  Msb = msb;
  Lsb = lsb;
  Program = program;
  Drum = drum;
  Refresh();
}

void TVelocityPanel::PreviewVoice(const TDlgEnv& env, int channel, int program, int msb, int lsb) {
  // These are standard MIDI messages on the channel's low four bits: control changes 0 and 32 for
  // the bank, then a program change, with each data byte cut to seven bits.
  const auto c = static_cast<uint8_t>(channel & 0xF);
  env.Preview({static_cast<uint8_t>(0xB0 + c), 0x00, static_cast<uint8_t>(msb & 0x7F)});
  env.Preview({static_cast<uint8_t>(0xB0 + c), 0x20, static_cast<uint8_t>(lsb & 0x7F)});
  env.Preview({static_cast<uint8_t>(0xC0 + c), static_cast<uint8_t>(program & 0x7F)});
}

void TVelocityPanel::Refresh() {
  const TSongEngine& song = env_.Session->Song();
  CofnijBtn->setEnabled(CanUndo());
  // The selected key is remembered before the entries are rebuilt, so the selection follows the
  // key rather than the row. A key that no longer sounds leaves no row selected.
  const int keptKey = SelectedEntry() ? SelectedEntry()->Key : -1;
  const auto keys = ChannelKeyStats(song.SongEvents, Channel);
  entries_.clear();
  // Keys are listed from 127 down, and only keys with at least one note-on get an entry. Old and
  // new values start equal, so nothing is pending.
  for (int key = 127; key >= 0; --key) {
    const TKeyStats& k = keys[static_cast<size_t>(key)];
    if (k.NoteOns == 0) continue;
    TVelocityEntry e;
    e.Key = key;
    e.OldLow = e.NewLow = k.LowVelocity;
    e.OldHigh = e.NewHigh = k.HighVelocity;
    e.OldAvg = k.AvgVelocity;
    entries_.push_back(e);
  }
  const TKeyStats all = CombinedKeyStats(keys, 0, 127);
  channel_ = TVelocityEntry{};
  channel_.OldLow = channel_.NewLow = all.LowVelocity;
  channel_.OldHigh = channel_.NewHigh = all.HighVelocity;
  channel_.OldAvg = all.AvgVelocity;
  // With no notes at all, the velocity group is hidden.
  DynamikaGrp->setVisible(all.NoteOns > 0);

  // busy_ keeps the list and check box signals from running ModeChanged and ShowCurrent on a
  // half-built list; ModeChanged runs once at the end instead.
  busy_ = true;
  DrList->clear();
  int keep = -1;
  for (size_t i = 0; i < entries_.size(); ++i) {
    DrList->addItem(QString());
    LineText(static_cast<int>(i));
    if (entries_[i].Key == keptKey) keep = static_cast<int>(i);
  }
  DrList->setCurrentRow(keep);
  // On each refresh, per-key mode is switched on for drum channels and off for all others.
  MicroChck->setChecked(Drum);
  busy_ = false;
  ModeChanged();
}

void TVelocityPanel::LineText(int row) {
  const TVelocityEntry& e = entries_[static_cast<size_t>(row)];
  // The line shows the key after its pending shift: key 36 shifted by 2 reads [38], with the name
  // of key 38.
  const int key = e.Key + e.Shift;
  QString name;
  if (Drum && DrumKeys)
    name = QString::fromStdString(
        Cp1250ToUtf8(DrumKeys->InstrumentName(KeyMap(), key, MissingKeyName.toStdString())));
  else if (Drum)
    name = MissingKeyName;
  else
    name = QString::fromLatin1(NoteName(key));
  DrList->item(row)->setText(QStringLiteral("[%1] %2").arg(key).arg(name));
}

const TVelocityEntry* TVelocityPanel::SelectedEntry() const {
  const int row = DrList->currentRow();
  // Returns nullptr in channel mode or when no valid row is selected; Current below returns
  // channel_ in the same cases.
  if (!MicroChck->isChecked() || row < 0 || row >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<size_t>(row)];
}

TVelocityEntry& TVelocityPanel::Current() {
  const int row = DrList->currentRow();
  if (!MicroChck->isChecked() || row < 0 || row >= static_cast<int>(entries_.size())) return channel_;
  return entries_[static_cast<size_t>(row)];
}

void TVelocityPanel::ModeChanged() {
  busy_ = true;
  if (MicroChck->isChecked()) {
    DrList->setEnabled(true);
    // Entering per-key mode selects the first key if none is selected.
    if (DrList->currentRow() < 0 && DrList->count() > 0) DrList->setCurrentRow(0);
  } else {
    DrList->setCurrentRow(-1);
    DrList->clearSelection();
    DrList->setEnabled(false);
  }
  busy_ = false;
  ShowCurrent();
}

std::vector<int> TVelocityPanel::CurrentLayers() const {
  // Without a valid voice file, a single layer reaching 127 is shown.
  if (!Voices || !Voices->IsValid()) return {127};
  const TVelocityEntry* sel = SelectedEntry();
  // A drum key shows the layers of the key it will become after its shift.
  if (Drum && sel) return Voices->DrumLayers(Program, sel->Key + sel->Shift);
  return Voices->VoiceLayers(Msb, Lsb, Program);
}

void TVelocityPanel::ShowCurrent() {
  const TVelocityEntry& e = Current();
  busy_ = true;
  // Both bars mark the song's present range and then take the new values. busy_ keeps BarMoved
  // from linking the bars or writing the entry while they are set.
  MinBar->SetSelection(e.OldLow, e.OldHigh);
  MaxBar->SetSelection(e.OldLow, e.OldHigh);
  MaxBar->setValue(e.NewHigh);
  MinBar->setValue(e.NewLow);
  busy_ = false;
  if (PowiazChck->isChecked()) distance_ = e.NewHigh - e.NewLow;
  TransLbl->setText(QString::number(e.Shift));
  WarstwyBox->SetLayers(CurrentLayers());
  ShowRange();
}

// The old average's place within the old range is carried into the new range. Old 40..100 with
// average 70 gives 0.5, and a new range of 20..80 then gives 20 + 30 = 50. A place of zero, from
// an average at the old low or from a one-value channel range, gives the middle of the new range;
// a one-value key range gives its new high.
int TVelocityPanel::ExpectedAverage(const TVelocityEntry& e, bool wholeChannel) {
  double f = 0;
  if (e.OldHigh > e.OldLow)
    f = static_cast<double>(e.OldAvg - e.OldLow) / (e.OldHigh - e.OldLow);
  else
    f = wholeChannel ? 0 : 1;
  const int width = e.NewHigh - e.NewLow;
  if (f == 0) return e.NewLow + RoundHalfEven(width / 2.0);
  return e.NewLow + RoundHalfEven(f * width);
}

void TVelocityPanel::ShowRange() {
  const TVelocityEntry& e = Current();
  // The field being typed in keeps its text; the other shows its bar.
  if (typing_ != minVelEdt) minVelEdt->setText(QString::number(e.NewLow));
  if (typing_ != maxVelEdt) maxVelEdt->setText(QString::number(e.NewHigh));
  srVelLbl->setText(QString::number(ExpectedAverage(e, &e == &channel_)));
  // Execute is enabled only when the entry on show has something pending.
  WykonajBtn->setEnabled(e.Pending());
}

void TVelocityPanel::BarMoved(bool low) {
  // The setValue calls below re-enter this method, and busy_ stops that at the first level.
  if (busy_) return;
  busy_ = true;
  QSlider* moved = low ? MinBar : MaxBar;
  QSlider* other = low ? MaxBar : MinBar;
  if (PowiazChck->isChecked()) {
    // The other bar follows at the same distance; where it would run out,
    // the moved bar stops where the distance still fits.
    int v = moved->value();
    // With a distance of 30, moving the low bar to 110 stops it at 97 with the high bar at 127.
    // Moving the high bar to 20 stops it at 31 with the low bar at 1.
    if (low) v = std::min(v, 127 - distance_);
    else v = std::max(v, 1 + distance_);
    moved->setValue(v);
    other->setValue(low ? v + distance_ : v - distance_);
  } else if (low ? MinBar->value() > MaxBar->value() : MaxBar->value() < MinBar->value()) {
    other->setValue(moved->value());
  }
  busy_ = false;
  TVelocityEntry& e = Current();
  e.NewLow = MinBar->value();
  e.NewHigh = MaxBar->value();
  ShowRange();
}

void TVelocityPanel::Typed(bool low) {
  QLineEdit* edit = low ? minVelEdt : maxVelEdt;
  bool ok = false;
  int v = edit->text().toInt(&ok);
  // Text that isn't a number counts as 1, and the value is clamped to 1..127. Typing 300 moves the
  // bar to 127 while the field keeps showing 300.
  if (!ok) v = 1;
  // typing_ marks this field during the bar move, so ShowRange leaves its text alone.
  typing_ = edit;
  (low ? MinBar : MaxBar)->setValue(std::clamp(v, 1, 127));
  typing_ = nullptr;
}

void TVelocityPanel::StepShift(int by) {
  TVelocityEntry& e = Current();
  // The whole-channel shift has no key to preview or to check against 0..127; it is only clamped
  // to plus or minus 127.
  if (&e == &channel_) {
    channel_.Shift = std::clamp(channel_.Shift + by, -127, 127);
    TransLbl->setText(QString::number(channel_.Shift));
    ShowRange();
    return;
  }
  const int to = e.Key + e.Shift + by;
  // A per-key shift that would leave 0..127 is ignored. Otherwise the shifted key sounds at the
  // entry's new high velocity until the arrow is released.
  if (to < 0 || to > 127) return;
  e.Shift += by;
  LineText(DrList->currentRow());
  TransLbl->setText(QString::number(e.Shift));
  if (Drum) WarstwyBox->SetLayers(CurrentLayers());
  ShowRange();
  Sound(to, e.NewHigh);
}

void TVelocityPanel::ResetShift() {
  TVelocityEntry& e = Current();
  e.Shift = 0;
  if (&e != &channel_) {
    LineText(DrList->currentRow());
    if (Drum) WarstwyBox->SetLayers(CurrentLayers());
  }
  TransLbl->setText(QStringLiteral("0"));
  ShowRange();
}

void TVelocityPanel::Sound(int key, int velocity) {
  // Only one preview note is held at a time, so the previous one ends first.
  Silence();
  soundingKey_ = key;
  env_.Preview({static_cast<uint8_t>(0x90 + (Channel & 0xF)), static_cast<uint8_t>(key),
                static_cast<uint8_t>(std::clamp(velocity, 1, 127))});
}

void TVelocityPanel::Silence() {
  if (soundingKey_ < 0) return;
  // A note-on with velocity 0 ends the note by MIDI convention; a soundingKey_ of -1 means nothing
  // is held.
  env_.Preview({static_cast<uint8_t>(0x90 + (Channel & 0xF)), static_cast<uint8_t>(soundingKey_), 0});
  soundingKey_ = -1;
}

bool TVelocityPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (watched == DrList->viewport()) {
    if (t == QEvent::MouseButtonPress) {
      // A press previews the row under the mouse, even one not yet current, at its new high
      // velocity. The event still goes on to the list.
      const int row = DrList->row(DrList->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
      if (row >= 0 && DrList->isEnabled()) {
        const TVelocityEntry& e = entries_[static_cast<size_t>(row)];
        Sound(e.Key + e.Shift, e.NewHigh);
      }
    } else if (t == QEvent::MouseButtonRelease) {
      Silence();
    }
  } else if (t == QEvent::MouseButtonDblClick && watched == TransLbl) {
    ResetShift();
    return true;
  } else if (t == QEvent::MouseButtonDblClick && watched == srVelLbl) {
    // Both bars back to the present range, unlinked while they move.
    const bool linked = PowiazChck->isChecked();
    PowiazChck->setChecked(false);
    const TVelocityEntry& e = Current();
    const int lo = e.OldLow, hi = e.OldHigh;
    MaxBar->setValue(hi);
    MinBar->setValue(lo);
    MaxBar->setValue(hi);
    PowiazChck->setChecked(linked);
    return true;
  } else if (t == QEvent::MouseButtonPress && watched == SpinImg) {
    PowiazChck->toggle();
    return true;
  }
  return QGroupBox::eventFilter(watched, event);
}

bool TVelocityPanel::Pending() const {
  // Only the entries of the present mode count: channel_ in channel mode, and every key entry
  // otherwise.
  if (!MicroChck->isChecked()) return channel_.Pending();
  return std::any_of(entries_.begin(), entries_.end(), [](const TVelocityEntry& e) { return e.Pending(); });
}

bool TVelocityPanel::Apply() {
  struct Scale {
    int low, high, newLow, newHigh;
  };
  std::vector<Scale> scales;
  std::array<int8_t, 128> shifts{};
  bool keysMove = false;
  int transposition = 0;
  // Per-key mode gives one scale for each key whose range changed, each covering just that key,
  // plus a shift table indexed by key. Channel mode gives at most one scale over 0..127 plus a
  // channel transposition.
  if (MicroChck->isChecked()) {
    for (const TVelocityEntry& e : entries_) {
      if (e.RangeChanged()) scales.push_back({e.Key, e.Key, e.NewLow, e.NewHigh});
      if (e.Shift != 0) {
        shifts[static_cast<size_t>(e.Key)] = static_cast<int8_t>(e.Shift);
        keysMove = true;
      }
    }
  } else {
    if (channel_.RangeChanged()) scales.push_back({0, 127, channel_.NewLow, channel_.NewHigh});
    transposition = channel_.Shift;
  }
  // With nothing to do, the session is left untouched and the method returns false.
  if (scales.empty() && !keysMove && transposition == 0) return false;
  Silence();
  const int channel = Channel;
  // The command works on copies of these values. Each scale counts as done, while the key and
  // channel moves count only on the return values checked here. ScaleVelocities takes the high
  // bound before the low.
  auto edit = [=](TSongEngine& song) {
    bool done = false;
    for (const Scale& s : scales) {
      song.ScaleVelocities(channel, s.high, s.low, s.newHigh, s.newLow);
      done = true;
    }
    // A refused transposition leaves its report line (141) and the keys as they were.
    if (keysMove) done = song.TransposeKeys(channel, shifts) || done;
    if (transposition != 0)
      done = song.TransposeChannel(channel, 127, 0, static_cast<int8_t>(transposition)) == 0xEEEE || done;
    return done;
  };
  EditUndo undo = SnapshotOnApply ? EditUndo::Snapshot : EditUndo::None;
  const std::string name = env_.Text(msg::StepVelocities).toStdString();
  // With OwnSnapshot, the first apply takes the snapshot, later applies don't replace it, and the
  // session keeps no undo of its own, so Undo returns to the song as it was before the first
  // apply.
  if (OwnSnapshot) {
    if (!OwnSnapshot->Present) *OwnSnapshot = env_.Session->TakeSnapshot();
    undo = EditUndo::None;
  }
  bool changed = false;
  if (keysMove || transposition != 0) {
    // Keys change under sounding notes: the player stops first.
    if (env_.IsPlaying && env_.IsPlaying() && StopForEdit) StopForEdit();
    changed = env_.Session->RunCommand(edit, undo, name);
  } else {
    // Velocities are values in place: playback goes on.
    changed = env_.Session->ChangeStructure(edit, undo, WhilePlaying::KeepPlaying, name);
  }
  // Reading the song again resets every entry so its old and new values match, leaving nothing
  // pending.
  Refresh();
  // A refused transposition changed nothing: the window does not count it as done.
  if (changed) emit Applied();
  return changed;
}

bool TVelocityPanel::CanUndo() const {
  // With an own snapshot, undo is possible exactly when one has been taken.
  return OwnSnapshot ? OwnSnapshot->Present : env_.Session->Song().CanUndo();
}

void TVelocityPanel::Undo() {
  Silence();
  if (OwnSnapshot)
    env_.Session->RestoreSnapshot(*OwnSnapshot);
  else
    env_.Session->Undo();
  Refresh();
}
