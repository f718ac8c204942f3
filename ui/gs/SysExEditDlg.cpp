/*
 * Edits one SysEx event of the song through a working copy, work_, that starts as the song's bytes
 * and reaches the song only through Apply. sysex::Decode assigns the copy to a page; the hex tab
 * always stays visible, with at most one other tab beside it (the one for that page), whose
 * controls LoadControls fills from sysex::LoadPage. A control change only sets pageEdited_ through
 * Edits, and StoreActivePage turns the controls back into bytes with sysex::WritePage when the
 * page is left or applied, then decodes again; typing on the hex tab changes work_ at once through
 * HexEdited. loading_ is held while code sets controls or tabs, so those changes count neither as
 * edits nor as the user's page switch.
 */
#include "SysExEditDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "EventCells.h"
#include "files/IniFile.h"
#include "MessageIds.h"
#include "MidiSong.h"
#include "gs/Names.h"

using sysex::Page;

namespace {
// Twelve pitch names from C upward; index k here, in kToneTrk, in kToneLbl and in the page state's
// Tuning array all refer to the same tone.
const char* const kToneNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
// Object names of the twelve tuning bars, in the order of kToneNames.
const char* const kToneTrk[12] = {"CTrk", "CisTrk", "DTrk", "DisTrk", "ETrk", "FTrk",
                                  "FisTrk", "GTrk", "GisTrk", "ATrk", "AisTrk", "BTrk"};
// Object names of the value labels under those bars, in the same order.
const char* const kToneLbl[12] = {"CLbl", "CisLbl", "DLbl", "DisLbl", "ELbl", "FLbl",
                                  "FisLbl", "GLbl", "GisLbl", "ALbl", "AisLbl", "BLbl"};

QSlider* Bar(QWidget* parent, const char* name, int lo, int hi) {
  auto* t = new QSlider(Qt::Horizontal, parent);
  t->setObjectName(name);
  t->setRange(lo, hi);
  t->setMinimumWidth(260);
  return t;
}

// Value labels start at "0" and are at least as wide as "-00000" plus 4 px, so a value such as -64
// or 127 fits without the row resizing as the number changes.
QLabel* ValueLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel("0", parent);
  l->setObjectName(name);
  l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance("-00000") + 4);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// One row of a form: a bar and its value label.
QWidget* BarRow(QWidget* parent, QSlider* bar, QLabel* label) {
  auto* row = new QWidget(parent);
  auto* lay = new QHBoxLayout(row);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(bar, 1);
  lay->addWidget(label);
  return row;
}

// Shows one list entry as "key=value", e.g. the pair ("3", "Hall") as "3=Hall".
QString LineOf(const std::pair<std::string, std::string>& line) {
  return QString::fromStdString(line.first + "=" + line.second);
}
}  // namespace

// Connects any signal of `sender` so that a change marks the active page as edited; changes made
// while loading_ is set (LoadControls filling the controls) are ignored, so only the user's edits
// make StoreActivePage write bytes. The signal's arguments are dropped, so one helper serves
// toggled, valueChanged, currentIndexChanged and textEdited alike.
template <class Sender, class Signal>
void TSysExEditDlg::Edits(Sender* sender, Signal signal) {
  connect(sender, signal, this, [this] {
    if (!loading_) pageEdited_ = true;
  });
}

TSysExEditDlg::TSysExEditDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TSysExEditDlg");
  setWindowTitle(env_.Text(msg::SysExEditor));
  auto* top = new QVBoxLayout(this);
  Pages = new QTabWidget(this);
  Pages->setObjectName("Pages");
  // Tabs are added in the order of sysex::Page, because the current tab index is cast straight to
  // Page (Hex is index 0); reordering these calls would make pages load and store the wrong
  // controls.
  Pages->addTab(BuildHexTab(), env_.Text(msg::SysExHexTab));
  Pages->addTab(BuildScaleOctaveTab(), env_.Text(msg::ScaleOctaveTab));
  Pages->addTab(BuildReverbTab(), env_.Text(msg::GlobalReverbTab));
  Pages->addTab(BuildChorusTab(), env_.Text(msg::GlobalChorusTab));
  Pages->addTab(BuildMasterTab(), env_.Text(msg::MasterTab));
  // The last four tabs get their captions from DecodeWorkingCopy, which names the shown one after
  // the decoded message.
  Pages->addTab(BuildGSTab(), QString());
  Pages->addTab(BuildMPTab(), QString());
  Pages->addTab(BuildNameTab(), QString());
  Pages->addTab(BuildDSTab(), QString());
  // Only the hex tab is visible until a message is decoded; DecodeWorkingCopy then shows at most
  // one more.
  for (int i = 1; i < Pages->count(); ++i) Pages->setTabVisible(i, false);
  top->addWidget(Pages, 1);
  top->addWidget(MakeButtons(env_.Text(msg::Apply)));
  resize(600, 420);

  // Tab switches made by code under loading_, and index -1 of an empty tab widget, are ignored;
  // otherwise the new page is filled from work_ after the old one has been stored.
  connect(Pages, &QTabWidget::currentChanged, this, [this](int index) {
    if (loading_ || index < 0) return;
    // What the user set on the page left behind goes into the message first.
    StoreActivePage();
    active_ = static_cast<Page>(Pages->currentIndex());
    LoadControls(active_);
  });
  // Runs after every Build* call, so every bar made there refreshes all value labels on each move;
  // a bar created later would get no such link.
  for (QSlider* s : findChildren<QSlider*>()) connect(s, &QSlider::valueChanged, this, [this] { ShowLabels(); });
  // Default for MessageBox: a question box with this dialog as parent; it can be replaced to
  // answer MayApply's question without a window.
  MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons buttons) {
    return QMessageBox::question(this, caption, text, buttons);
  };
}

// Takes the definitions that Decode and ReadRoland read and rebuilds the ready-made message list,
// still filtered by FiltrEdt's text. decoded_ is not recomputed here, so a message decoded earlier
// keeps its old decoding until the next decode.
void TSysExEditDlg::SetDefinitions(const TIniFile* def) {
  def_ = def;
  ready_ = sysex::ReadyMessages(def);
  FillReadyList();
}

// --- pages ----------------------------------------------------------------------------

QWidget* TSysExEditDlg::BuildHexTab() {
  HexTab = new QWidget(this);
  HexTab->setObjectName("HexTab");
  auto* lay = new QVBoxLayout(HexTab);
  WarEdit = new QLineEdit(HexTab);
  WarEdit->setObjectName("WarEdit");
  WarEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Key presses in the hex field pass through eventFilter first, which refuses anything but hex
  // digits and blanks.
  WarEdit->installEventFilter(this);
  lay->addWidget(WarEdit);
  HexInfoLbl = new QLabel(HexTab);
  HexInfoLbl->setObjectName("HexInfoLbl");
  HexInfoLbl->setWordWrap(true);
  // Lists what ShowHexProblems finds, and is hidden while there is nothing to list.
  HexInfoLbl->setStyleSheet(QStringLiteral("color: #b00000"));
  HexInfoLbl->setVisible(false);
  lay->addWidget(HexInfoLbl);
  FiltrEdt = new QLineEdit(HexTab);
  FiltrEdt->setObjectName("FiltrEdt");
  FiltrEdt->setClearButtonEnabled(true);
  FiltrEdt->setToolTip(env_.Text(msg::Search));
  FiltrEdt->setPlaceholderText(env_.Text(msg::Search));
  lay->addWidget(FiltrEdt);
  SysExList = new QListWidget(HexTab);
  SysExList->setObjectName("SysExList");
  lay->addWidget(SysExList, 1);
  connect(WarEdit, &QLineEdit::textEdited, this, &TSysExEditDlg::HexEdited);
  // setText does not emit textEdited, so lowering the case here does not re-enter this handler;
  // the cursor is put back where the user left it before the list is rebuilt.
  connect(FiltrEdt, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString lower = text.toLower();
    if (lower != text) {
      const int cursor = FiltrEdt->cursorPosition();
      FiltrEdt->setText(lower);
      FiltrEdt->setCursorPosition(cursor);
    }
    FillReadyList();
  });
  // List rows line up with shown_, which holds indices into ready_, and a row outside shown_ is
  // ignored. setText does not emit textEdited, so HexEdited is called by hand, and refused_ is
  // cleared so a note about an earlier refused key goes away.
  connect(SysExList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int row = SysExList->row(item);
    if (row < 0 || static_cast<size_t>(row) >= shown_.size()) return;
    const QString hex = QString::fromStdString(ready_[static_cast<size_t>(shown_[static_cast<size_t>(row)])].Hex);
    WarEdit->setText(hex);
    refused_.clear();
    HexEdited(hex);
  });
  return HexTab;
}

QWidget* TSysExEditDlg::BuildScaleOctaveTab() {
  ScaleOctaveTab = new QWidget(this);
  ScaleOctaveTab->setObjectName("ScaleOctaveTab");
  auto* lay = new QVBoxLayout(ScaleOctaveTab);
  auto* channels = new QGroupBox(env_.Text(msg::Channel), ScaleOctaveTab);
  channels->setObjectName("ChanelGrp");
  auto* grid = new QGridLayout(channels);
  // Sixteen boxes named Ch01Chck to Ch16Chck in two rows of eight; box c stands for bit c of the
  // page state's Channels.
  for (int c = 0; c < 16; ++c) {
    auto* box = new QCheckBox(QString::number(c + 1), channels);
    box->setObjectName(QStringLiteral("Ch%1Chck").arg(c + 1, 2, 10, QChar('0')));
    ChChck[static_cast<size_t>(c)] = box;
    grid->addWidget(box, c / 8, c % 8);
    Edits(box, &QCheckBox::toggled);
  }
  lay->addWidget(channels);
  auto* cents = new QGroupBox(env_.Text(msg::ValueCents), ScaleOctaveTab);
  cents->setObjectName("CentsGrp");
  auto* row = new QGridLayout(cents);
  for (int k = 0; k < 12; ++k) {
    auto* name = new QLabel(kToneNames[k], cents);
    name->setAlignment(Qt::AlignCenter);
    auto* trk = new QSlider(Qt::Vertical, cents);
    trk->setObjectName(kToneTrk[k]);
    // The range -127..0 holds byte 0..127 negated: byte 64 sits at -64 and ShowLabels shows it as
    // 0; byte 127 sits at -127 and shows as 63.
    trk->setRange(-127, 0);
    // The position is minus the tuning byte: the lowest position at the top
    // puts the higher pitch up.
    trk->setInvertedAppearance(true);
    // Keys and the wheel are inverted along with the appearance, so Up still moves the handle up.
    trk->setInvertedControls(true);
    trk->setMinimumHeight(140);
    auto* lbl = new QLabel("0", cents);
    lbl->setObjectName(kToneLbl[k]);
    lbl->setAlignment(Qt::AlignCenter);
    lbl->setMinimumWidth(QFontMetrics(lbl->font()).horizontalAdvance("-64") + 6);
    ToneTrk[static_cast<size_t>(k)] = trk;
    ToneLbl[static_cast<size_t>(k)] = lbl;
    row->addWidget(name, 0, k, Qt::AlignHCenter);
    row->addWidget(trk, 1, k, Qt::AlignHCenter);
    row->addWidget(lbl, 2, k, Qt::AlignHCenter);
    Edits(trk, &QSlider::valueChanged);
  }
  lay->addWidget(cents, 1);
  return ScaleOctaveTab;
}

QWidget* TSysExEditDlg::BuildReverbTab() {
  GlobalReverbTab = new QWidget(this);
  GlobalReverbTab->setObjectName("GlobalReverbTab");
  auto* form = new QFormLayout(GlobalReverbTab);
  ReverbTypeBox = new QComboBox(GlobalReverbTab);
  ReverbTypeBox->setObjectName("ReverbTypeBox");
  // The combo index is the reverb type itself: LoadControls sets it from the page state's Type and
  // ControlsState reads it back.
  for (const char* t : sysex::kReverbTypes) ReverbTypeBox->addItem(t);
  TimeBar = Bar(GlobalReverbTab, "TimeBar", 0, 127);
  TimeLbl = ValueLabel(GlobalReverbTab, "TimeLbl");
  form->addRow(env_.Text(msg::TypeLabel), ReverbTypeBox);
  form->addRow(env_.Text(msg::TimeLabel), BarRow(GlobalReverbTab, TimeBar, TimeLbl));
  Edits(ReverbTypeBox, &QComboBox::currentIndexChanged);
  Edits(TimeBar, &QSlider::valueChanged);
  return GlobalReverbTab;
}

QWidget* TSysExEditDlg::BuildChorusTab() {
  GlobalChorusTab = new QWidget(this);
  GlobalChorusTab->setObjectName("GlobalChorusTab");
  auto* form = new QFormLayout(GlobalChorusTab);
  ChorusTypeBox = new QComboBox(GlobalChorusTab);
  ChorusTypeBox->setObjectName("ChorusTypeBox");
  for (const char* t : sysex::kChorusTypes) ChorusTypeBox->addItem(t);
  form->addRow(env_.Text(msg::TypeLabel), ChorusTypeBox);
  Edits(ChorusTypeBox, &QComboBox::currentIndexChanged);
  // Rows go in the order of the page state's Levels: Rate is Levels[0], Depth [1], Feedback [2]
  // and Send to Reverb [3], as LoadControls and ControlsState use them; each row fills the members
  // its two pointers name.
  struct Row {
    const char* caption;
    const char* bar;
    const char* label;
    QSlider** trk;
    QLabel** lbl;
  } rows[] = {{"Rate", "RateBar", "RateLbl", &RateBar, &RateLbl},
              {"Depth", "DepthBar", "DepthLbl", &DepthBar, &DepthLbl},
              {"Feedback", "FeedbackBar", "FeedbackLbl", &FeedbackBar, &FeedbackLbl},
              {"Send to Reverb", "SendBar", "SendLbl", &SendBar, &SendLbl}};
  for (const Row& r : rows) {
    *r.trk = Bar(GlobalChorusTab, r.bar, 0, 127);
    *r.lbl = ValueLabel(GlobalChorusTab, r.label);
    form->addRow(r.caption, BarRow(GlobalChorusTab, *r.trk, *r.lbl));
    Edits(*r.trk, &QSlider::valueChanged);
  }
  return GlobalChorusTab;
}

QWidget* TSysExEditDlg::BuildMasterTab() {
  MasterTab = new QWidget(this);
  MasterTab->setObjectName("MasterTab");
  auto* form = new QFormLayout(MasterTab);
  VolumBar = Bar(MasterTab, "VolumBar", 0, 127);
  VolLbl = ValueLabel(MasterTab, "VolLbl");
  FineBar = Bar(MasterTab, "FineBar", 0, 127);
  FineLbl = ValueLabel(MasterTab, "FineLbl");
  CoarsBar = Bar(MasterTab, "CoarsBar", 0, 127);
  CorsLbl = ValueLabel(MasterTab, "CorsLbl");
  // These must stay form rows 0, 1 and 2, because LoadControls hides all but one of them by row
  // number.
  form->addRow(env_.Text(msg::MasterVolume), BarRow(MasterTab, VolumBar, VolLbl));
  form->addRow(env_.Text(msg::MasterFineTune), BarRow(MasterTab, FineBar, FineLbl));
  form->addRow(env_.Text(msg::MasterCoarseTune), BarRow(MasterTab, CoarsBar, CorsLbl));
  for (QSlider* s : {VolumBar, FineBar, CoarsBar}) Edits(s, &QSlider::valueChanged);
  return MasterTab;
}

// Builds the value group of a GS, MP or DS page with a 0..127 bar and its label, stored through
// the two references into the page's members; callers add their list controls to the group's
// layout, and LoadControls shows either the bar or the list according to decoded_.ListMode.
QGroupBox* TSysExEditDlg::ValueGroup(QWidget* page, const char* trkName, QSlider*& trk, const char* lblName,
                                     QLabel*& lbl) {
  auto* grp = new QGroupBox(env_.Text(msg::Value), page);
  grp->setObjectName("WarGrp");
  auto* lay = new QVBoxLayout(grp);
  trk = Bar(grp, trkName, 0, 127);
  lbl = ValueLabel(grp, lblName);
  lay->addWidget(BarRow(grp, trk, lbl));
  Edits(trk, &QSlider::valueChanged);
  return grp;
}

QWidget* TSysExEditDlg::BuildGSTab() {
  GSTab = new QWidget(this);
  GSTab->setObjectName("GSTab");
  auto* lay = new QVBoxLayout(GSTab);
  QGroupBox* grp = ValueGroup(GSTab, "XGValueTrk", XGValueTrk, "XGValueLbl", XGValueLbl);
  XGListBox = new QListWidget(grp);
  XGListBox->setObjectName("XGListBox");
  XGWartEdit = new QLineEdit(grp);
  XGWartEdit->setObjectName("XGWartEdit");
  XGWartEdit->setReadOnly(true);
  grp->layout()->addWidget(XGListBox);
  grp->layout()->addWidget(XGWartEdit);
  // The group followed by a stretch must stay the last two items of this layout, because
  // LoadControls finds the group at count()-2 to give either it or the stretch the spare height.
  lay->addWidget(grp);
  lay->addStretch(1);
  Edits(XGListBox, &QListWidget::currentRowChanged);
  // The read-only field repeats the chosen line, or shows the unknown-value text when no row is
  // chosen (row -1).
  connect(XGListBox, &QListWidget::currentRowChanged, this, [this](int row) {
    XGWartEdit->setText(row >= 0 ? XGListBox->item(row)->text() : env_.Text(msg::UnknownValue));
  });
  return GSTab;
}

QWidget* TSysExEditDlg::BuildMPTab() {
  MPTab = new QWidget(this);
  MPTab->setObjectName("MPTab");
  auto* lay = new QVBoxLayout(MPTab);
  auto* channel = new QGroupBox(env_.Text(msg::Channel), MPTab);
  channel->setObjectName("ChanelGrp");
  auto* chLay = new QVBoxLayout(channel);
  // The channel bar holds 0..15, which ShowLabels shows as 1..16; page step 1 and one tick per
  // value make each click move by one channel.
  MPChanelTrk = Bar(channel, "MPChanelTrk", 0, 15);
  MPChanelTrk->setPageStep(1);
  MPChanelTrk->setTickPosition(QSlider::TicksBelow);
  MPChanelTrk->setTickInterval(1);
  MPChanelLbl = ValueLabel(channel, "MPChanelLbl");
  chLay->addWidget(BarRow(channel, MPChanelTrk, MPChanelLbl));
  Edits(MPChanelTrk, &QSlider::valueChanged);
  lay->addWidget(channel);
  QGroupBox* grp = ValueGroup(MPTab, "MPValueTrk", MPValueTrk, "MPValueLbl", MPValueLbl);
  MPListCmb = new QComboBox(grp);
  MPListCmb->setObjectName("MPListCmb");
  // With no entry chosen (index -1), the combo shows the unknown-value text.
  MPListCmb->setPlaceholderText(env_.Text(msg::UnknownValue));
  grp->layout()->addWidget(MPListCmb);
  Edits(MPListCmb, &QComboBox::currentIndexChanged);
  lay->addWidget(grp);
  lay->addStretch(1);
  return MPTab;
}

QWidget* TSysExEditDlg::BuildNameTab() {
  NameTab = new QWidget(this);
  NameTab->setObjectName("NameTab");
  auto* lay = new QVBoxLayout(NameTab);
  NameEdit = new QLineEdit(NameTab);
  NameEdit->setObjectName("NameEdit");
  NameEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // A GS name holds printable ASCII only.
  NameEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[ -~]*"), NameEdit));
  lay->addWidget(NameEdit);
  lay->addStretch(1);
  Edits(NameEdit, &QLineEdit::textEdited);
  return NameTab;
}

QWidget* TSysExEditDlg::BuildDSTab() {
  DSTab = new QWidget(this);
  DSTab->setObjectName("DSTab");
  auto* lay = new QVBoxLayout(DSTab);
  auto* head = new QHBoxLayout;
  auto* set = new QGroupBox(env_.Text(msg::DrumSet), DSTab);
  set->setObjectName("DSSekcjaGrp");
  auto* setLay = new QVBoxLayout(set);
  DSSekcjaCmb = new QComboBox(set);
  DSSekcjaCmb->setObjectName("DSSekcjaCmb");
  // The combo index, 0 or 1, is the page state's Map, as LoadControls and ControlsState use it.
  DSSekcjaCmb->addItems({"MAP1", "MAP2"});
  setLay->addWidget(DSSekcjaCmb);
  Edits(DSSekcjaCmb, &QComboBox::currentIndexChanged);
  auto* note = new QGroupBox(env_.Text(msg::Note), DSTab);
  note->setObjectName("DSNoteGrp");
  auto* noteLay = new QHBoxLayout(note);
  DSNoteTrk = Bar(note, "DSNoteTrk", 0, 127);
  DSNoteLbl = new QLabel(note);
  DSNoteLbl->setObjectName("DSNoteLbl");
  // Wide enough for the label's widest form: three digits in brackets and a note name such as
  // "G#8".
  DSNoteLbl->setMinimumWidth(QFontMetrics(DSNoteLbl->font()).horizontalAdvance("[127] G#8") + 6);
  noteLay->addWidget(DSNoteTrk, 1);
  noteLay->addWidget(DSNoteLbl);
  Edits(DSNoteTrk, &QSlider::valueChanged);
  head->addWidget(set);
  head->addWidget(note, 1);
  lay->addLayout(head);
  QGroupBox* grp = ValueGroup(DSTab, "DSValueTrk", DSValueTrk, "DSValueLbl", DSValueLbl);
  DSList = new QListWidget(grp);
  DSList->setObjectName("DSList");
  DSNoEdit = new QLineEdit(grp);
  DSNoEdit->setObjectName("DSNoEdit");
  DSNoEdit->setReadOnly(true);
  grp->layout()->addWidget(DSList);
  grp->layout()->addWidget(DSNoEdit);
  lay->addWidget(grp);
  // As on the GS page, the value group and this stretch are the last two layout items, which
  // LoadControls relies on.
  lay->addStretch(1);
  Edits(DSList, &QListWidget::currentRowChanged);
  connect(DSList, &QListWidget::currentRowChanged, this, [this](int row) {
    DSNoEdit->setText(row >= 0 ? DSList->item(row)->text() : env_.Text(msg::UnknownValue));
  });
  return DSTab;
}

// --- showing --------------------------------------------------------------------------

void TSysExEditDlg::Load() {
  // With no valid event, or one that is not SysEx, the dialog edits a fresh four-cell record
  // ending in 0xF7 instead.
  const TMidiSong& s = song();
  work_ = TEventTab{0, status::SysEx, 1, 0xF7};
  if (s.ValidIndex(EventIndex) && cell::IsSysEx(s.SongEvents[static_cast<size_t>(EventIndex)]))
    work_ = s.SongEvents[static_cast<size_t>(EventIndex)];
  SysExList->clearSelection();
  SysExList->setCurrentRow(-1);
  // loading_ covers decoding and the tab switch, so the currentChanged handler neither stores the
  // page left behind into the new work_ nor loads it; LoadControls then fills the page once after
  // loading_ is released, setting and clearing the flag itself.
  loading_ = true;
  DecodeWorkingCopy();
  active_ = decoded_.page;
  Pages->setCurrentIndex(static_cast<int>(active_));
  loading_ = false;
  LoadControls(active_);
  // The refused-key note belongs to the previous event and is dropped before the problems are
  // shown.
  refused_.clear();
  ShowHexProblems();
  if (active_ == Page::Hex) WarEdit->setFocus();
}

// Decodes work_ again into decoded_ and shows the one tab for its page. If the current tab gets
// hidden, hex (tab 0) becomes current, and active_ always follows the current tab. Example: typing
// a master message on the hex tab shows the Master tab, while hex stays current and active_ stays
// Hex.
void TSysExEditDlg::DecodeWorkingCopy() {
  decoded_ = sysex::Decode(work_, def_);
  // The previous value is restored, not cleared, because Load calls this while loading_ is already
  // set.
  const bool wasLoading = loading_;
  loading_ = true;  // hiding the active page must not count as the user's switch
  const int page = static_cast<int>(decoded_.page);
  for (int i = 1; i < Pages->count(); ++i) Pages->setTabVisible(i, i == page);
  // Comparing with >= Page::GS relies on GS, MP, Name and DS coming last in Page, as their tabs
  // do.
  if (decoded_.page >= Page::GS) Pages->setTabText(page, QString::fromStdString(decoded_.Caption));
  if (!Pages->isTabVisible(Pages->currentIndex())) Pages->setCurrentIndex(0);
  active_ = static_cast<Page>(Pages->currentIndex());
  loading_ = wasLoading;
}

void TSysExEditDlg::LoadControls(Page page) {
  // While loading_ is set, the setters below do not mark the page edited; pageEdited_ is cleared
  // at the end, so the page counts as untouched until the user changes it.
  loading_ = true;
  const sysex::TPageState s = sysex::LoadPage(work_, decoded_);
  switch (page) {
    case Page::Hex: WarEdit->setText(QString::fromStdString(sysex::HexText(work_))); break;
    case Page::ScaleOctave:
      // Bit c of Channels checks box c, e.g. Channels 5 (binary 101) checks channels 1 and 3.
      for (int c = 0; c < 16; ++c) ChChck[static_cast<size_t>(c)]->setChecked((s.Channels >> c) & 1);
      for (int k = 0; k < 12; ++k) ToneTrk[static_cast<size_t>(k)]->setValue(s.Tuning[static_cast<size_t>(k)]);
      break;
    case Page::GlobalReverb:
      ReverbTypeBox->setCurrentIndex(s.Type);
      TimeBar->setValue(s.Levels[0]);
      break;
    case Page::GlobalChorus:
      ChorusTypeBox->setCurrentIndex(s.Type);
      RateBar->setValue(s.Levels[0]);
      DepthBar->setValue(s.Levels[1]);
      FeedbackBar->setValue(s.Levels[2]);
      SendBar->setValue(s.Levels[3]);
      break;
    case Page::Master: {
      // Only the bar the message stands for is shown.
      QSlider* bars[3] = {VolumBar, FineBar, CoarsBar};
      // MasterKind 1 picks row 0 (volume), 3 picks row 1 (fine tune), and any other value picks
      // row 2 (coarse tune); ControlsState reads back the same bar.
      const int chosen = decoded_.MasterKind == 1 ? 0 : decoded_.MasterKind == 3 ? 1 : 2;
      auto* form = static_cast<QFormLayout*>(MasterTab->layout());
      for (int i = 0; i < 3; ++i) form->setRowVisible(i, i == chosen);
      bars[chosen]->setValue(s.Master);
      break;
    }
    case Page::GS:
    case Page::MP:
    case Page::DS: {
      QSlider* trk = page == Page::GS ? XGValueTrk : page == Page::MP ? MPValueTrk : DSValueTrk;
      QLabel* lbl = page == Page::GS ? XGValueLbl : page == Page::MP ? MPValueLbl : DSValueLbl;
      // In list mode the bar and its label are hidden and the list is shown; otherwise it is the
      // reverse.
      trk->setVisible(!decoded_.ListMode);
      lbl->setVisible(!decoded_.ListMode);
      if (page == Page::MP) {
        MPListCmb->setVisible(decoded_.ListMode);
        MPListCmb->clear();
        for (const auto& line : decoded_.List) MPListCmb->addItem(LineOf(line));
        // Outside list mode the index is -1, so the combo shows its placeholder.
        MPListCmb->setCurrentIndex(decoded_.ListMode ? s.ListIndex : -1);
        MPChanelTrk->setValue(s.Channel);
      } else {
        QListWidget* list = page == Page::GS ? XGListBox : DSList;
        QLineEdit* shown = page == Page::GS ? XGWartEdit : DSNoEdit;
        list->setVisible(decoded_.ListMode);
        shown->setVisible(decoded_.ListMode);
        list->clear();
        for (const auto& line : decoded_.List) list->addItem(LineOf(line));
        list->setCurrentRow(decoded_.ListMode ? s.ListIndex : -1);
        // The unknown-value text shows when ListIndex is -1 or lies outside the list, so that no
        // item is current.
        shown->setText(s.ListIndex >= 0 && list->currentItem() ? list->currentItem()->text()
                                                               : env_.Text(msg::UnknownValue));
      }
      // A list takes the page's height; a bar stays at the top.
      if (page != Page::MP) {
        auto* lay = static_cast<QVBoxLayout*>((page == Page::GS ? GSTab : DSTab)->layout());
        // The GS and DS layouts end in the value group and a stretch, so count()-2 is the group
        // and count()-1 is the stretch.
        const int group = lay->count() - 2;
        lay->setStretch(group, decoded_.ListMode ? 1 : 0);
        lay->setStretch(group + 1, decoded_.ListMode ? 0 : 1);
      }
      if (!decoded_.ListMode) {
        // The range comes from the decoded message and is set before the value, since a value set
        // under the old range would be clamped: 200 under 0..127 would become 127.
        trk->setRange(decoded_.Lo, decoded_.Hi);
        trk->setValue(s.Value);
      }
      if (page == Page::DS) {
        DSSekcjaCmb->setCurrentIndex(s.Map);
        DSNoteTrk->setValue(s.Note);
      }
      break;
    }
    case Page::Name:
      // Max length is the message's name size in bytes; the name bytes are read as Latin-1, one
      // character per byte.
      NameEdit->setMaxLength(decoded_.ValueBytes);
      NameEdit->setText(QString::fromLatin1(s.Name.data(), static_cast<qsizetype>(s.Name.size())));
      break;
  }
  loading_ = false;
  pageEdited_ = false;
  // Labels are refreshed even when no bar value changed, since decoded_.Offset may differ for the
  // new message and valueChanged fires only on a change.
  ShowLabels();
}

void TSysExEditDlg::ShowLabels() {
  // Tuning labels show byte - 64 from position -byte: position -100 (byte 100) shows 36.
  for (int k = 0; k < 12; ++k)
    ToneLbl[static_cast<size_t>(k)]->setText(QString::number(-ToneTrk[static_cast<size_t>(k)]->value() - 64));
  for (auto [bar, lbl] : {std::pair{TimeBar, TimeLbl}, {RateBar, RateLbl}, {DepthBar, DepthLbl},
                          {FeedbackBar, FeedbackLbl}, {SendBar, SendLbl}, {VolumBar, VolLbl}})
    lbl->setText(QString::number(bar->value()));
  // Fine and coarse tune are shown centred on 64: 64 shows 0, 0 shows -64 and 127 shows 63.
  FineLbl->setText(QString::number(FineBar->value() - 64));
  CorsLbl->setText(QString::number(CoarsBar->value() - 64));
  // Value labels add decoded_.Offset to the bar's position, e.g. offset -64 and position 70 show
  // 6.
  for (auto [bar, lbl] : {std::pair{XGValueTrk, XGValueLbl}, {MPValueTrk, MPValueLbl}, {DSValueTrk, DSValueLbl}})
    lbl->setText(QString::number(bar->value() + decoded_.Offset));
  // Channel positions 0..15 show as 1..16.
  MPChanelLbl->setText(QString::number(MPChanelTrk->value() + 1));
  // Note 60, for example, shows "[60] " followed by NoteName(60).
  DSNoteLbl->setText(QStringLiteral("[%1] %2").arg(DSNoteTrk->value()).arg(NoteName(DSNoteTrk->value())));
}

// --- editing --------------------------------------------------------------------------

bool TSysExEditDlg::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the hex field are screened; everything else goes on to the base class.
  if (watched == WarEdit && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString t = key->text();
    // Hex digits and blanks only; Backspace, Enter, navigation and the
    // clipboard's shortcuts pass (pasted text is parsed as far as it goes).
    if (t.size() == 1 && t.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
      const QChar c = t.at(0);
      const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
      if (!hex && c != ' ') {
        // Not taken, but not lost without a word either.
        refused_ = c;
        ShowHexProblems();
        QApplication::beep();
        // Returning true eats the key, so the field never sees it.
        return true;
      }
      // A key that is taken clears the note about the last refused one.
      refused_.clear();
    }
  }
  return TEventEditDlgBase::eventFilter(watched, event);
}

void TSysExEditDlg::HexEdited(const QString& text) {
  // The field's text is parsed straight into work_ and decoded again, so the matching tab appears,
  // and then checked; the field keeps the user's own text, as LoadControls is not called.
  sysex::SetHex(work_, text.toStdString());
  DecodeWorkingCopy();
  ShowHexProblems();
}

QStringList TSysExEditDlg::HexProblems() const {
  QStringList out;
  // Pasted text keeps what is no hex digit in the field; the message skips it.
  QStringList stray;
  // Stray characters are only looked for while the hex tab is active; each appears once and
  // quoted, so "x" and "-" fill the text's %s as "\"x\", \"-\"".
  if (active_ == Page::Hex)
    for (QChar c : WarEdit->text()) {
      const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
      const QString shown = QStringLiteral("\"%1\"").arg(c);
      if (!hex && c != ' ' && !stray.contains(shown)) stray << shown;
    }
  if (!stray.isEmpty())
    out << env_.Text(msg::HexCharactersLeftOut).replace(QStringLiteral("%s"), stray.join(QStringLiteral(", ")));
  // An incomplete or undefined Roland reading adds one line; any other result adds none.
  switch (sysex::ReadRoland(work_, def_)) {
    case sysex::RolandReading::Incomplete: out << env_.Text(msg::RolandIncomplete); break;
    case sysex::RolandReading::Undefined: out << env_.Text(msg::RolandUndefined); break;
    default: break;
  }
  return out;
}

void TSysExEditDlg::ShowHexProblems() {
  QStringList lines;
  // The refused key's note comes first, then the problems found in the text and the message.
  if (!refused_.isEmpty()) lines << env_.Text(msg::NotHexDigit).replace(QStringLiteral("%s"), refused_);
  lines << HexProblems();
  HexInfoLbl->setText(lines.join('\n'));
  HexInfoLbl->setVisible(!lines.isEmpty());
}

bool TSysExEditDlg::MayApply() {
  const TMidiSong& s = song();
  // Without a valid event there is nothing to ask about.
  if (!s.ValidIndex(EventIndex)) return true;
  // Pending page edits are stored first, and the checksum is fixed on a copy just as Apply does,
  // so the comparison sees exactly what Apply would write.
  StoreActivePage();
  TEventTab out = work_;
  TMidiSong::FixRolandChecksum(out);
  // An unchanged message is no one's doing here: nothing to ask.
  if (out == s.SongEvents[static_cast<size_t>(EventIndex)]) return true;
  const QStringList problems = HexProblems();
  // With no problem found, the apply goes ahead without a question; otherwise the problems are
  // shown in the label and put to the user, and only Yes lets it go ahead.
  if (problems.isEmpty()) return true;
  ShowHexProblems();
  return MessageBox(problems.join('\n') + QStringLiteral("\n\n") + env_.Text(msg::ApplySysExAnyway),
                    env_.Text(msg::Confirm), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TSysExEditDlg::FillReadyList() {
  // shown_ keeps, in list order, the indices into ready_ of the entries that pass the filter, so
  // list row r is ready_[shown_[r]].
  shown_ = sysex::FilterReady(ready_, FiltrEdt->text().toStdString());
  SysExList->clear();
  for (int i : shown_) SysExList->addItem(QString::fromStdString(ready_[static_cast<size_t>(i)].Name));
}

sysex::TPageState TSysExEditDlg::ControlsState() const {
  sysex::TPageState s;
  // Each checked box c sets bit c, e.g. boxes c = 0 and 2 give 5; channels and tuning are filled
  // whatever page is active, the other fields only for the active page.
  for (int c = 0; c < 16; ++c)
    if (ChChck[static_cast<size_t>(c)]->isChecked()) s.Channels = static_cast<uint16_t>(s.Channels | 1u << c);
  for (int k = 0; k < 12; ++k) s.Tuning[static_cast<size_t>(k)] = ToneTrk[static_cast<size_t>(k)]->value();
  switch (active_) {
    case Page::GlobalReverb:
      s.Type = ReverbTypeBox->currentIndex();
      s.Levels[0] = TimeBar->value();
      break;
    case Page::GlobalChorus:
      s.Type = ChorusTypeBox->currentIndex();
      s.Levels = {RateBar->value(), DepthBar->value(), FeedbackBar->value(), SendBar->value()};
      break;
    case Page::Master:
      // The same choice of bar as in LoadControls: kind 1 reads volume, 3 reads fine tune, any
      // other kind reads coarse tune.
      s.Master = decoded_.MasterKind == 1 ? VolumBar->value() : decoded_.MasterKind == 3 ? FineBar->value()
                                                                                          : CoarsBar->value();
      break;
    case Page::GS:
      s.Value = XGValueTrk->value();
      s.ListIndex = XGListBox->currentRow();
      break;
    case Page::MP:
      s.Value = MPValueTrk->value();
      s.ListIndex = MPListCmb->currentIndex();
      s.Channel = MPChanelTrk->value();
      break;
    case Page::DS:
      s.Value = DSValueTrk->value();
      s.ListIndex = DSList->currentRow();
      s.Map = DSSekcjaCmb->currentIndex();
      s.Note = DSNoteTrk->value();
      break;
    // The validator keeps the name to printable ASCII, so toLatin1 keeps every character.
    case Page::Name: s.Name = NameEdit->text().toLatin1().toStdString(); break;
    default: break;
  }
  return s;
}

void TSysExEditDlg::StoreActivePage() {
  // Untouched controls write nothing: the message stays byte for byte.
  if (active_ == Page::Hex || !pageEdited_) return;
  // After WritePage the checksum is redone and the copy decoded again, so decoded_ matches the new
  // bytes before the next page or Apply uses it; the hex page has no need of this, since HexEdited
  // writes each keystroke into work_.
  sysex::WritePage(work_, decoded_, ControlsState());
  TMidiSong::FixRolandChecksum(work_);
  pageEdited_ = false;
  DecodeWorkingCopy();
}

void TSysExEditDlg::Apply() {
  const TMidiSong& s = song();
  // The event may have gone or changed kind since the dialog opened; in that case nothing is
  // applied.
  if (!s.ValidIndex(EventIndex) || !cell::IsSysEx(s.SongEvents[static_cast<size_t>(EventIndex)])) return;
  StoreActivePage();
  TEventTab out = work_;
  TMidiSong::FixRolandChecksum(out);
  const TEventTab& now = s.SongEvents[static_cast<size_t>(EventIndex)];
  // If the bytes match the song's event, nothing is written.
  if (out == now) return;
  const int index = EventIndex;
  // Same length and same cell 2 as the event in the song: each cell from 3 on that differs becomes
  // one write, e.g. two differing cells give two writes.
  if (out.size() == now.size() && out[2] == now[2]) {
    // Same length: the bytes change in place, even while the song plays.
    std::vector<TCellWrite> writes;
    for (size_t i = 3; i < out.size(); ++i)
      if (out[i] != now[i]) writes.push_back({index, static_cast<int>(i), out[i]});
    WriteValues(writes);
    return;
  }
  // The record changes its length: the player stops first.
  const std::vector<int32_t> data(out.begin() + 2, out.end());
  // The new contents are handed over from cell 2 on, together with the SysEx status.
  ChangeStructure([&](TSongEngine& song) { return song.ReplaceEvent(index, status::SysEx, data); });
}
