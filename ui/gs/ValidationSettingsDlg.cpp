/*
 * Builds the GS "Validation SMF" settings window from three tables: pass switches, removable meta
 * and SysEx kinds, and controller numbers. Each switch box is stored in Boxes under its option
 * name, and FieldOf maps that name to a TValidationOptions member, so Load and Apply move values
 * both ways through member pointers. Controller boxes are keyed by controller number in CCBoxes
 * and map to bCC entries. Two checkable tool buttons switch between the removals page and the
 * controllers page. exec() loads the boxes first; Apply (the button or Enter) writes them back and
 * accepts, while Esc leaves the options as they were.
 */
#include "ValidationSettingsDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A box of the window: its control name, the switch it mirrors, its caption
// (a message number, or a fixed text when the number is 0).
struct BoxSpec {
  const char* control;
  const char* option;
  int message;
  const char* text;
};
// The pass switches in display order; the bRPNtoEx entry must be directly followed by its row
// partner, because the layout loop below uses entry i + 1 without checking it.
const BoxSpec kSteps[] = {
    {"UsZbeNutChck", "bUsZbeNut", 765, ""},   {"UsZbeCtrlChck", "bUsZbeCtrl", 766, ""},
    {"NRPNtoCCChck", "bNRPNtoCC", 767, ""},   {"RPNtoExChck", "bRPNtoEx", 0, "RPN"},
    {"NRPNtoExChck", "bNRPNtoEx", 768, ""},   {"ExToCcChck", "bExToCtrl", 769, ""},
    {"VolToExpChck", "bVolToExp", 770, ""},   {"UsZduCtrlChck", "bUsZduCtrl", 771, ""},
    {"UklMelWstChck", "bUklMelWst", 772, ""}, {"BankToGMChck", "bBankToGS", 777, ""},
    {"UsunDubleChck", "bUsunDuble", 774, ""}, {"KorektaGTChck", "bKorektaGT", 775, ""},
};
// The kinds offered for removal; the grid loop lays these 18 entries out as two columns of 9.
const BoxSpec kRemovals[] = {
    {"mSeqNoChck", "mSeqNo", 0, "Sequence Number"},
    {"mTextChck", "mText", 0, "Text Event"},
    {"mCopyrChck", "mCopyr", 0, "Copyright Notice"},
    {"mSeqNaChck", "mSeqNa", 0, "Sequence Name"},
    {"mInstrChck", "mInstr", 0, "Instrument Name"},
    {"mLyricChck", "mLyric", 0, "Lyric"},
    {"mMarkeChck", "mMarke", 0, "Marker"},
    {"mCuePoChck", "mCuePo", 0, "Cue Point"},
    {"mMIDChChck", "mMIDCh", 0, "MIDI Channel"},
    {"mMIDPoChck", "mMIDPo", 0, "MIDI Port"},
    {"mSMTPEChck", "mSMTPE", 0, "SMTPE Offset"},
    {"mKeySiChck", "mKeySi", 0, "Key Signature"},
    {"mSpeciChck", "mSpeci", 0, "Specyfic sequencer (XF)"},
    {"mRolandSysEChck", "mRolandSysE", 0, "SysEx Roland"},
    {"mUniNonRealChck", "mUniNonReal", 0, "SysEx Universal Non Real"},
    {"mYamahaSysEChck", "mYamahaSysE", 0, "SysEx Yamaha"},
    {"mUniRealTimChck", "mUniRealTim", 0, "SysEx Universal Real Time"},
    {"mOtherManufChck", "mOtherManuf", 776, ""},
};
struct CCSpec {
  int number;
  const char* text;
};
// Controllers that get a box; each number is both the bCC index and part of the object name, e.g.
// 91 gives "CC91Chck". The 22 entries fill two columns of 11.
const CCSpec kControllers[] = {
    {0, "[0] Bank Select MSB"}, {32, "[32] Bank Select LSB"}, {1, "[1] Modulation"},     {5, "[5] Portamento Time"},
    {7, "[7] Main Volume"},     {10, "[10] Panorama"},        {11, "[11] Expression"},   {64, "[64] Sustain"},
    {65, "[65] Portamento"},    {66, "[66] Sostenuto"},       {67, "[67] Soft Pedal"},   {71, "[71] Harmonic Cont."},
    {72, "[72] Release Time"},  {73, "[73] Attack Time"},     {74, "[74] Brightness"},   {75, "[75] Decay Time"},
    {76, "[76] Vibrate Rate"},  {77, "[77] Vibrate Depth"},   {78, "[78] Vibrate Delay"}, {91, "[91] Reverb Send"},
    {93, "[93] Chorus Send"},   {94, "[94] Variation Send"},
};

// Linear search of the switch table by name, giving a null member pointer when no switch has that
// name; every option string in the tables above is looked up here.
bool TValidationOptions::*FieldOf(const char* name) {
  for (const auto& sw : TValidationOptions::kSwitches)
    if (std::string(sw.name) == name) return sw.field;
  return nullptr;
}
}  // namespace

TValidationSettingsDlg::TValidationSettingsDlg(TValidationOptions& options, std::function<QString(int)> msg, QWidget* parent)
    : QDialog(parent), options_(options) {
  setObjectName("TValidationSettingsDlg");
  // Message 760 with its "%s" placeholder replaced by "GS".
  setWindowTitle(msg(760).replace(QStringLiteral("%s"), QStringLiteral("GS")));
  // A spec with message 0 uses its fixed text; any other number is looked up through msg.
  auto caption = [&msg](const BoxSpec& b) { return b.message ? msg(b.message) : QString::fromUtf8(b.text); };
  auto makeBox = [this, &caption](QWidget* parent, const BoxSpec& b) {
    auto* box = new QCheckBox(caption(b), parent);
    box->setObjectName(b.control);
    // Storing the box under its option name is how Load and Apply reach it; a repeated option name
    // would replace the earlier box in the map.
    Boxes[b.option] = box;
    return box;
  };

  auto* root = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  root->addLayout(body);
  AkcjeGrp = new QGroupBox(msg(763), this);
  AkcjeGrp->setObjectName("AkcjeGrp");
  body->addWidget(AkcjeGrp);
  auto* steps = new QVBoxLayout(AkcjeGrp);
  for (size_t i = 0; i < std::size(kSteps); ++i) {
    // RPN and NRPN to Exclusive go into one row, and i is advanced past the partner so it is not
    // added a second time.
    if (std::string(kSteps[i].option) == "bRPNtoEx") {
      // RPN and NRPN to Exclusive share a row.
      auto* row = new QHBoxLayout;
      row->addWidget(makeBox(AkcjeGrp, kSteps[i]));
      row->addWidget(makeBox(AkcjeGrp, kSteps[i + 1]));
      row->addStretch();
      steps->addLayout(row);
      ++i;
      continue;
    }
    steps->addWidget(makeBox(AkcjeGrp, kSteps[i]));
  }
  steps->addStretch();

  auto* right = new QVBoxLayout;
  body->addLayout(right, 1);
  auto* tabs = new QHBoxLayout;
  right->addLayout(tabs);
  CtrlTabBtn = new QToolButton(this);
  CtrlTabBtn->setObjectName("CtrlTabBtn");
  CtrlTabBtn->setText(msg(766));
  MeldTabBtn = new QToolButton(this);
  MeldTabBtn->setObjectName("MeldTabBtn");
  MeldTabBtn->setText(msg(762));
  auto* group = new QButtonGroup(this);
  // A QButtonGroup is exclusive by default, so only one of the two buttons is checked at a time
  // and ShowTab can decide from CtrlTabBtn alone.
  for (QToolButton* b : {CtrlTabBtn, MeldTabBtn}) {
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    group->addButton(b);
    tabs->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this] { ShowTab(); });
  }
  CtrlTabBtn->setChecked(true);

  CtrlTabGrp = new QGroupBox(this);
  CtrlTabGrp->setObjectName("CtrlTabGrp");
  right->addWidget(CtrlTabGrp, 1);
  auto* ctrl = new QVBoxLayout(CtrlTabGrp);
  FileTypPage = new QTabWidget(CtrlTabGrp);
  FileTypPage->setObjectName("FileTypPage");
  ctrl->addWidget(FileTypPage);
  auto* smf = new QWidget(FileTypPage);
  smf->setObjectName("SMFTabSheet");
  FileTypPage->addTab(smf, msg(764));
  auto* removals = new QGridLayout(smf);
  // half rounds up: 18 removals give 9, so entry i goes to row i % 9, column i / 9; entry 10, for
  // example, lands at row 1, column 1.
  const int half = static_cast<int>((std::size(kRemovals) + 1) / 2);
  for (int i = 0; i < static_cast<int>(std::size(kRemovals)); ++i)
    removals->addWidget(makeBox(smf, kRemovals[i]), i % half, i / half);

  MelTabGrp = new QGroupBox(this);
  MelTabGrp->setObjectName("MelTabGrp");
  right->addWidget(MelTabGrp, 1);
  auto* ccs = new QGridLayout(MelTabGrp);
  for (int i = 0; i < static_cast<int>(std::size(kControllers)); ++i) {
    auto* box = new QCheckBox(QString::fromLatin1(kControllers[i].text), MelTabGrp);
    box->setObjectName(QStringLiteral("CC%1Chck").arg(kControllers[i].number));
    CCBoxes[kControllers[i].number] = box;
    ccs->addWidget(box, i % 11, i / 11);
  }
  // Starts hidden because CtrlTabBtn starts checked, which shows the removals page.
  MelTabGrp->hide();

  auto* bottom = new QHBoxLayout;
  root->addLayout(bottom);
  bottom->addStretch();
  ZastosujBtn = new QPushButton(msg(412), this);
  ZastosujBtn->setObjectName("ZastosujBtn");
  ZastosujBtn->setMinimumSize(150, 32);
  bottom->addWidget(ZastosujBtn);
  connect(ZastosujBtn, &QPushButton::clicked, this, [this] { Apply(); });
  // The window takes the layout's preferred size, but never less than 652 by 389, and cannot be
  // resized.
  setFixedSize(sizeHint().expandedTo(QSize(652, 389)));
}

void TValidationSettingsDlg::Load() {
  // Every box, both switches and controllers, is set from the options at the time of loading.
  for (auto& [name, box] : Boxes) box->setChecked(options_.*FieldOf(name.c_str()));
  for (auto& [number, box] : CCBoxes) box->setChecked(options_.bCC[static_cast<size_t>(number)]);
}

int TValidationSettingsDlg::exec() {
  // Loading before QDialog::exec means each opening starts from the current options, so box
  // changes left unapplied at an earlier opening are discarded.
  Load();
  return QDialog::exec();
}

void TValidationSettingsDlg::Apply() {
  // Each box's bool is written through the member pointer looked up by its option name.
  for (auto& [name, box] : Boxes) options_.*FieldOf(name.c_str()) = box->isChecked();
  // Controllers without a box keep their values.
  for (auto& [number, box] : CCBoxes) options_.bCC[static_cast<size_t>(number)] = box->isChecked();
  accept();
}

void TValidationSettingsDlg::ShowTab() {
  // Exactly one group is visible: the removals group while CtrlTabBtn is checked, the controllers
  // group otherwise.
  CtrlTabGrp->setVisible(CtrlTabBtn->isChecked());
  MelTabGrp->setVisible(!CtrlTabBtn->isChecked());
}

void TValidationSettingsDlg::keyPressEvent(QKeyEvent* event) {
  // Return and Enter both apply and close, like the Apply button; all other keys go to QDialog.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Apply();
    return;
  }
  QDialog::keyPressEvent(event);  // Esc: Cancel, the options stay
}
