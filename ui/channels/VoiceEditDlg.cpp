/*
 * A frameless voice editor for one channel. It picks the voice type, family and variation through
 * TVoiceLists, previews eight sound controllers as control changes and, on channel 10, per-key
 * drum parameters as NRPN messages. It also holds a TVelocityPanel whose undo snapshot stays in
 * own_. exec copies the caller's public values into the widgets. Combo changes run through
 * ModeRebuild → FirstListChanged → SecondListChanged → Panel->ShowVoice → ShowParameterGroups.
 * filling_ keeps programmatic list fills from re-entering that chain, and suppressPreview_ keeps
 * the first build silent. Close writes VoiceType and SoundValues back and applies the panel;
 * Cancel restores the drum setup and undoes the panel's change.
 */
#include "VoiceEditDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "PlayerButtons.h"
#include "CodePageText.h"
#include "gs/InstrumentDef.h"
#include "channels/KeyStats.h"
#include "MessageIds.h"
#include "VelocityPanel.h"
#include "VoiceLists.h"

namespace {

// The bar names become objectNames "<name>Bar" and "<name>Lbl"; the captions are shown beside the
// bars. Both are indexed 0..7 in the same order as SoundBars.
const char* const kBarNames[8] = {"Att", "Dec", "Rel", "Cut", "Res", "VDep", "VRat", "VDel"};
const char* const kBarCaptions[8] = {"Attack",    "Decay",         "Release",      "CutOff",
                                     "Resonance", "Vibrato Depth", "Vibrato Rate", "Vibrato Delay"};
// Drum slot order 0..4: DrumText, SendDrum and kDrumDefaultData all use these indices, and slot 1
// (pan) and slot 4 (pitch) get special text.
const char* const kDrumBarNames[5] = {"LevDrm", "PanDrm", "RevDrm", "ChrDrm", "PitchDrm"};
const char* const kDrumCaptions[5] = {"Level", "Pan", "Reverb", "Chorus", "Pitch"};
// What a default drum byte sends: level 100, pan centre, reverb 64, chorus 8.
constexpr int kDrumDefaultData[5] = {100, 64, 64, 8, 64};
}  // namespace

TVoiceEditDlg::TVoiceEditDlg(const TDlgEnv& env, const InstrumentDefFile* voices, const DrumKeyFile* drumKeys,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), env_(env) {
  setObjectName("TVoiceEditDlg");
  // Taller than the old window: the velocity panel shows its bars whole.
  setFixedSize(740, 700);
  auto* top = new QVBoxLayout(this);
  // The 45 px top margin leaves the caption band that paintEvent draws and mousePressEvent uses
  // for dragging.
  top->setContentsMargins(10, 45, 10, 8);

  auto* upper = new QHBoxLayout;
  top->addLayout(upper);
  BrzmienieGrp = new QGroupBox(env_.Text(msg::VoiceSelectionGroup), this);
  BrzmienieGrp->setObjectName("BrzmienieGrp");
  auto* voice = new QGridLayout(BrzmienieGrp);
  ModeLbl = new QLabel(env_.Text(msg::VoiceType), BrzmienieGrp);
  ModeLbl->setObjectName("ModeLbl");
  ModeCmb = new QComboBox(BrzmienieGrp);
  ModeCmb->setObjectName("ModeCmb");
  ModeCmb->addItems({env_.Text(msg::VoiceItem), env_.Text(msg::Drum1Item), env_.Text(msg::Drum2Item)});
  RodzinaLbl = new QLabel(BrzmienieGrp);
  RodzinaLbl->setObjectName("RodzinaLbl");
  WariacjeLbl = new QLabel(BrzmienieGrp);
  WariacjeLbl->setObjectName("WariacjeLbl");
  PGcmb = new QComboBox(BrzmienieGrp);
  PGcmb->setObjectName("PGcmb");
  MSBLSBCmb = new QComboBox(BrzmienieGrp);
  MSBLSBCmb->setObjectName("MSBLSBCmb");
  lists_ = std::make_unique<TVoiceLists>(voices, PGcmb, MSBLSBCmb, RodzinaLbl, WariacjeLbl);
  for (QComboBox* c : {PGcmb, MSBLSBCmb}) {
    c->setMaxVisibleItems(16);
    c->setMinimumWidth(230);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  }
  voice->addWidget(ModeLbl, 0, 0);
  voice->addWidget(ModeCmb, 0, 1);
  voice->addWidget(RodzinaLbl, 1, 0, 1, 2);
  voice->addWidget(PGcmb, 2, 0, 1, 2);
  voice->addWidget(WariacjeLbl, 3, 0, 1, 2);
  voice->addWidget(MSBLSBCmb, 4, 0, 1, 2);
  voice->setRowStretch(5, 1);
  upper->addWidget(BrzmienieGrp);

  // The sound controllers and, in the same place, the drum parameters.
  auto* params = new QVBoxLayout;
  ParamAllGrp = new QGroupBox(env_.Text(msg::Parameters), this);
  ParamAllGrp->setObjectName("ParamAllGrp");
  auto* sound = new QGridLayout(ParamAllGrp);
  sound->setVerticalSpacing(1);
  // Each label shows bar value minus 64, so the default 64 reads "0". The event filter on the
  // label handles double-click reset.
  for (int b = 0; b < 8; ++b) {
    auto* caption = new QLabel(QString::fromLatin1(kBarCaptions[b]), ParamAllGrp);
    auto* bar = new QSlider(Qt::Horizontal, ParamAllGrp);
    bar->setObjectName(QStringLiteral("%1Bar").arg(kBarNames[b]));
    bar->setRange(0, 127);
    bar->setValue(64);
    auto* label = new QLabel(QStringLiteral("0"), ParamAllGrp);
    label->setObjectName(QStringLiteral("%1Lbl").arg(kBarNames[b]));
    label->setFixedWidth(30);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setToolTip(env_.Text(msg::DoubleClickBack));
    label->installEventFilter(this);
    sound->addWidget(caption, b, 0);
    sound->addWidget(bar, b, 1);
    sound->addWidget(label, b, 2);
    SoundBars[static_cast<size_t>(b)] = bar;
    SoundLabels[static_cast<size_t>(b)] = label;
    connect(bar, &QSlider::valueChanged, this, [this, b] { SoundBarMoved(b); });
  }
  ParamDrmGrp = new QGroupBox(env_.Text(msg::Parameters), this);
  ParamDrmGrp->setObjectName("ParamDrmGrp");
  auto* drum = new QGridLayout(ParamDrmGrp);
  for (int p = 0; p < 5; ++p) {
    auto* caption = new QLabel(QString::fromLatin1(kDrumCaptions[p]), ParamDrmGrp);
    auto* bar = new QSlider(Qt::Horizontal, ParamDrmGrp);
    bar->setObjectName(QStringLiteral("%1Trk").arg(kDrumBarNames[p]));
    bar->setRange(0, 127);
    auto* label = new QLabel(env_.Text(msg::DefaultShort), ParamDrmGrp);
    label->setObjectName(QStringLiteral("%1Lbl").arg(kDrumBarNames[p]));
    label->setFixedWidth(30);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setToolTip(env_.Text(msg::DoubleClickSong));
    label->installEventFilter(this);
    drum->addWidget(caption, p, 0);
    drum->addWidget(bar, p, 1);
    drum->addWidget(label, p, 2);
    DrumBars[static_cast<size_t>(p)] = bar;
    DrumLabels[static_cast<size_t>(p)] = label;
    connect(bar, &QSlider::valueChanged, this, [this, p] { DrumBarMoved(p); });
  }
  drum->setRowStretch(5, 1);
  params->addWidget(ParamAllGrp);
  params->addWidget(ParamDrmGrp);
  ParamDrmGrp->hide();
  upper->addLayout(params, 1);

  // The panel's first apply fills own_ instead of the song's snapshot, and SnapshotOnApply starts
  // off, so this editor's undo covers only the panel's own changes.
  Panel = new TVelocityPanel(env_, this);
  Panel->Voices = voices;
  Panel->DrumKeys = drumKeys;
  Panel->MissingKeyName = QStringLiteral("X");
  Panel->OwnSnapshot = &own_;
  Panel->SnapshotOnApply = false;
  Panel->setTitle(env_.Text(msg::VelocityPitch));
  Panel->MicroChck->setText(env_.Text(msg::EnableDetails));
  top->addWidget(Panel, 1);

  auto* bottom = new QHBoxLayout;
  Player = Panel->MakePlayer(this, [this] { return Channel; });
  // A stop for an edit tells the bar to this window and to the one that opened it.
  Panel->StopForEdit = [this] { Player->AskCurrentBar(TellOpener); };
  bottom->addWidget(Player, 1);
  top->addLayout(bottom);

  // OK and Cancel at the top right, beside the caption.
  ZamknijBtn = new QPushButton(env_.Text(msg::CloseCaption), this);
  ZamknijBtn->setObjectName("ZamknijBtn");
  AnulujBtn = new QPushButton(env_.Text(msg::CancelCaption), this);
  AnulujBtn->setObjectName("AnulujBtn");
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  // Window width 740 less the 10 px margin and two 100 px buttons with a 6 px gap puts Close at x
  // 524 and Cancel at x 630, both in the caption band.
  ZamknijBtn->setGeometry(740 - 10 - 2 * 100 - 6, 8, 100, 28);
  AnulujBtn->setGeometry(740 - 10 - 100, 8, 100, 28);

  // Only user activation arrives here, since exec sets the index with setCurrentIndex. The SysEx
  // starts with 0xF0 followed by GsRhythmPartData's cells without its first (length) cell. It is
  // sent only when that data is not empty.
  connect(ModeCmb, &QComboBox::activated, this, [this](int index) {
    // The user's choice: the module hears it at once.
    typeChanged_ = true;
    std::vector<uint8_t> bytes{0xF0};
    for (int32_t v : GsRhythmPartData(Channel, index)) bytes.push_back(static_cast<uint8_t>(v));
    if (bytes.size() > 1) {
      bytes.erase(bytes.begin() + 1);  // the length cell
      env_.Preview(bytes);
    }
    ModeRebuild();
  });
  // filling_ is set while TVoiceLists refills the combos, so fills do not start the chain again.
  connect(PGcmb, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) FirstListChanged();
  });
  connect(MSBLSBCmb, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) SecondListChanged();
  });
  connect(Panel->MicroChck, &QCheckBox::toggled, this, [this] { ShowParameterGroups(); });
  // A new key in the panel's list loads that key's drum values whenever the drum group is not
  // hidden.
  connect(Panel->DrList, &QListWidget::currentRowChanged, this, [this] {
    if (ParamDrmGrp->isVisible() || !ParamDrmGrp->isHidden()) LoadDrumBars();
  });
  connect(ZamknijBtn, &QPushButton::clicked, this, [this] { Close(); });
  connect(AnulujBtn, &QPushButton::clicked, this, [this] { Cancel(); });
}

TVoiceEditDlg::~TVoiceEditDlg() = default;

// True once the panel's first apply in this showing has filled own_.
bool TVoiceEditDlg::PanelChanged() const { return own_.Present; }

int TVoiceEditDlg::exec() {
  setWindowTitle(env_.Text(msg::VoiceEditorCaption) + QString::number(Channel + 1));
  // This showing's undo starts empty; the song's own snapshot is not ours to drop.
  own_ = {};
  typeChanged_ = false;
  shownType_ = VoiceType >= 0 && VoiceType <= 2 ? VoiceType : 0;
  // Kept for Cancel, which copies it back over the whole drum setup.
  if (DrumKeySetup) drumsAtShow_ = *DrumKeySetup;
  shownValues_ = SoundValues;
  // Signals are blocked so setting the bars sends no preview control change. A bar whose state is
  // kLate is disabled and its handle is hidden.
  for (size_t b = 0; b < 8; ++b) {
    QSlider* bar = SoundBars[b];
    const bool off = SoundStates[b] == mixer::kLate;
    bar->blockSignals(true);
    bar->setValue(std::clamp(SoundValues[b], 0, 127));
    bar->blockSignals(false);
    bar->setEnabled(!off);
    bar->setProperty("ThumbShown", !off);
    bar->setStyleSheet(off ? QStringLiteral("QSlider::handle { background: transparent; border: none; }") : QString());
    SoundLabels[b]->setText(QString::number(bar->value() - 64));
  }
  Player->Sync();
  filling_ = true;
  ModeCmb->setCurrentIndex(shownType_);
  filling_ = false;
  // The first build neither previews the voice nor forces a first line, so an unlisted voice stays
  // unselected.
  suppressPreview_ = true;
  ModeRebuild();
  suppressPreview_ = false;
  return QDialog::exec();
}

void TVoiceEditDlg::ModeRebuild() {
  const bool drum = ModeCmb->currentIndex() > 0;
  filling_ = true;
  lists_->FillFirst(env_, drum, Program, Msb, Lsb);
  // A type the user chose whose list has nothing of the current voice (a
  // melodic bank among the drum banks): its first line, so that what is
  // shown is what Close returns.  Showing keeps an unlisted voice unselected.
  if (!suppressPreview_ && PGcmb->currentIndex() < 0 && PGcmb->count() > 0) PGcmb->setCurrentIndex(0);
  filling_ = false;
  FirstListChanged();
}

void TVoiceEditDlg::FirstListChanged() {
  const bool drum = ModeCmb->currentIndex() > 0;
  filling_ = true;
  lists_->FillSecond(drum, Program, Msb, Lsb);
  // A family the user chose that has no voice in the current bank: its
  // capital voice (bank 0, 0) or else its first variation, never an empty
  // list that leaves the old voice behind.
  const std::vector<int>& second = lists_->SecondValues();
  if (!suppressPreview_ && MSBLSBCmb->currentIndex() < 0 && MSBLSBCmb->count() > 0) {
    const auto capital = std::find(second.begin(), second.end(), 0);
    MSBLSBCmb->setCurrentIndex(drum || capital == second.end() ? 0 : static_cast<int>(capital - second.begin()));
  }
  filling_ = false;
  SecondListChanged();
}

void TVoiceEditDlg::SecondListChanged() {
  const bool drum = ModeCmb->currentIndex() > 0;
  // The voice is previewed only when lists_->Chosen reports a choice outside the first build. The
  // panel then shows Program, Msb and Lsb as they stand after that call.
  if (lists_->Chosen(drum, Program, Msb, Lsb) && !suppressPreview_)
    TVelocityPanel::PreviewVoice(env_, Channel, Program, Msb, Lsb);
  Panel->ShowVoice(Channel, Program, Msb, Lsb, drum);
  ShowParameterGroups();
}

void TVoiceEditDlg::ShowParameterGroups() {
  // Drum bars replace the sound bars only when the details box is checked, a drum type is chosen,
  // the channel index is 9 and a drum setup was given.
  const bool drums = Panel->MicroChck->isChecked() && ModeCmb->currentIndex() > 0 && Channel == 9 && DrumKeySetup;
  ParamDrmGrp->setVisible(drums);
  ParamAllGrp->setVisible(!drums);
  if (drums) LoadDrumBars();
}

// The panel's selected key after its shift: key 36 with shift +2 gives 38. There is no selection
// outside per-key mode, and a result outside 0..127 gives -1, so the drum bars stay disabled.
int TVoiceEditDlg::DrumKey() const {
  const TVelocityEntry* e = Panel->SelectedEntry();
  if (!e) return -1;
  const int key = e->Key + e->Shift;
  return key >= 0 && key < 128 ? key : -1;
}

// Above 127 means default for slots 0..3 ("Def"). Pan text: 0 gives "Rnd", 40 gives "L24", 64
// gives "C", 100 gives "R36". Pitch keeps the low 7 bits minus 64: 70 gives "6" and 200 (72) gives
// "8".
QString TVoiceEditDlg::DrumText(int slot, int value) {
  if (value > 127 && slot < 4) return QStringLiteral("Def");
  switch (slot) {
    case 1:
      if (value == 0) return QStringLiteral("Rnd");
      if (value < 64) return QStringLiteral("L%1").arg(64 - value);
      if (value == 64) return QStringLiteral("C");
      return QStringLiteral("R%1").arg(value - 64);
    case 4: return QString::number((value & 0x7F) - 64);
    default: return QString::number(value);
  }
}

void TVoiceEditDlg::LoadDrumBars() {
  const int key = DrumKey();
  for (int p = 0; p < 5; ++p) {
    const int v = key >= 0 && DrumKeySetup ? (*DrumKeySetup)[static_cast<size_t>(key)].Current[static_cast<size_t>(p)]
                                           : mixer::kDrumDefault;
    QSlider* bar = DrumBars[static_cast<size_t>(p)];
    bar->blockSignals(true);
    // A default value (above 127) sits the bar at 64 while the label still reads as default;
    // signals are blocked so loading sends nothing.
    bar->setValue(v > 127 ? 64 : v);
    bar->blockSignals(false);
    bar->setEnabled(key >= 0);
    DrumLabels[static_cast<size_t>(p)]->setText(DrumText(p, v));
  }
}

void TVoiceEditDlg::SoundBarMoved(int bar) {
  const QSlider* b = SoundBars[static_cast<size_t>(bar)];
  SoundLabels[static_cast<size_t>(bar)]->setText(QString::number(b->value() - 64));
  // The label follows a kLate bar, but no control change is sent for it.
  if (SoundStates[static_cast<size_t>(bar)] == mixer::kLate) return;
  env_.Preview({static_cast<uint8_t>(0xB0 + (Channel & 0xF)), static_cast<uint8_t>(kBarControllers[static_cast<size_t>(bar)]),
                static_cast<uint8_t>(b->value())});
}

void TVoiceEditDlg::SendDrum(int key, int slot, int value) {
  // A default value sends the pitch slot's saved low 7 bits, or the slot's entry in
  // kDrumDefaultData for the other slots.
  const int data = value > 127 ? (slot == 4 && DrumKeySetup
                                       ? (*DrumKeySetup)[static_cast<size_t>(key)].Saved[4] & 0x7F
                                       : kDrumDefaultData[slot])
                               : value;
  // An NRPN on channel 10 (status 0xB9): parameter MSB 0x63 is the slot's drum parameter, LSB 0x62
  // is the key, and data entry 0x06 is the value, in that order.
  env_.Preview({0xB9, 0x63, static_cast<uint8_t>(mixer::kDrumParameters[static_cast<size_t>(slot)])});
  env_.Preview({0xB9, 0x62, static_cast<uint8_t>(key)});
  env_.Preview({0xB9, 0x06, static_cast<uint8_t>(data)});
}

void TVoiceEditDlg::DrumBarMoved(int slot) {
  const int key = DrumKey();
  if (key < 0 || !DrumKeySetup) return;
  const int v = DrumBars[static_cast<size_t>(slot)]->value();
  (*DrumKeySetup)[static_cast<size_t>(key)].Current[static_cast<size_t>(slot)] = static_cast<uint8_t>(v);
  DrumLabels[static_cast<size_t>(slot)]->setText(DrumText(slot, v));
  SendDrum(key, slot, v);
}

bool TVoiceEditDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (size_t b = 0; b < 8; ++b)
      if (watched == SoundLabels[b]) {
        // Setting the bar emits valueChanged, so SoundBarMoved updates the label and previews the
        // value from exec.
        SoundBars[b]->setValue(shownValues_[b]);
        return true;
      }
    for (int p = 0; p < 5; ++p)
      if (watched == DrumLabels[static_cast<size_t>(p)]) {
        const int key = DrumKey();
        // With no key the double-click is still consumed.
        if (key < 0 || !DrumKeySetup) return true;
        TDrumKeySetup& d = (*DrumKeySetup)[static_cast<size_t>(key)];
        // The key's saved value replaces the edited one, is sent, and the bars are reloaded so bar
        // and label agree.
        d.Current[static_cast<size_t>(p)] = d.Saved[static_cast<size_t>(p)];
        SendDrum(key, p, d.Current[static_cast<size_t>(p)]);
        LoadDrumBars();
        return true;
      }
  }
  return QDialog::eventFilter(watched, event);
}

void TVoiceEditDlg::RestoreDrums(bool onlyKeysWithoutNotes) {
  if (!DrumKeySetup || Channel != 9) return;
  if (!onlyKeysWithoutNotes) {
    // Cancel: the parameters as the console had them when the editor opened.
    *DrumKeySetup = drumsAtShow_;
    return;
  }
  // Keys that have notes in the panel keep their edits; every other key goes back to its saved
  // values.
  std::array<bool, 128> listed{};
  for (const TVelocityEntry& e : Panel->Entries()) listed[static_cast<size_t>(e.Key)] = true;
  for (size_t k = 0; k < 128; ++k)
    if (!listed[k]) (*DrumKeySetup)[k].Current = (*DrumKeySetup)[k].Saved;
}

void TVoiceEditDlg::Close() {
  // Enter or Close applies any pending panel change. The drum group being shown then drops edits
  // on keys without notes.
  if (Panel->Pending()) Panel->Apply();
  if (!ParamDrmGrp->isHidden()) RestoreDrums(true);
  // A user type change, or a caller type in 0..2, takes the combo's index; an out-of-range caller
  // value is kept when the user did not touch the type.
  VoiceType = typeChanged_ || (VoiceType >= 0 && VoiceType <= 2) ? ModeCmb->currentIndex() : VoiceType;
  for (size_t b = 0; b < 8; ++b) SoundValues[b] = SoundBars[b]->value();
  done(QDialog::Accepted);
}

void TVoiceEditDlg::Cancel() {
  RestoreDrums(false);
  // Undoes only when the panel took its own snapshot in this showing.
  if (Panel->CanUndo()) Panel->Undo();
  done(QDialog::Rejected);
}

void TVoiceEditDlg::OnPlayerNote(int code, int param) { Player->OnNote(code, param); }

void TVoiceEditDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      // Esc is Cancel: what the panel did in this showing is taken back.
      Cancel();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Close();
      return;
    default: QDialog::keyPressEvent(event);
  }
}

void TVoiceEditDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A vertical gradient with a darker caption band at the top, a one-pixel border, and the title
  // drawn twice at double font size: black offset by 2 px under a light copy, which gives a
  // shadow.
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(0x9C, 0xA4, 0xB4));
  g.setColorAt(0.12, QColor(0xD8, 0xDA, 0xE0));
  g.setColorAt(1, QColor(0xC4, 0xC6, 0xCC));
  p.fillRect(rect(), g);
  p.setPen(QColor(0x60, 0x64, 0x70));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont f(QStringLiteral("Times New Roman"));
  f.setBold(true);
  f.setPointSizeF(font().pointSizeF() * 2);
  p.setFont(f);
  const int base = 7 + QFontMetrics(f).ascent();
  p.setPen(Qt::black);
  p.drawText(23, base, windowTitle());
  p.setPen(QColor(0xE8, 0xE8, 0xE8));
  p.drawText(21, base - 2, windowTitle());
}

void TVoiceEditDlg::mousePressEvent(QMouseEvent* event) {
  // A left press in the 45 px caption band records the offset from the window's corner; (-1,-1)
  // marks no drag, and mouseMoveEvent then does nothing.
  dragFrom_ = event->button() == Qt::LeftButton && event->position().y() < 45 ? event->globalPosition().toPoint() - pos()
                                                                             : QPoint(-1, -1);
  QDialog::mousePressEvent(event);
}

void TVoiceEditDlg::mouseMoveEvent(QMouseEvent* event) {
  // While the left button is held, the window follows the cursor by the offset taken at the press.
  if ((event->buttons() & Qt::LeftButton) && dragFrom_ != QPoint(-1, -1))
    move(event->globalPosition().toPoint() - dragFrom_);
  QDialog::mouseMoveEvent(event);
}
