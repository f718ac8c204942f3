/*
 * Edits a revoice map held in map_: one entry per GM program on two levels and one per drum kit,
 * plus GLOBAL keys for fixed sends, volume, reverb and chorus ranges, and step switches. Load
 * reads the file given by RevoiceMapFile and fills every control while loading_ is set, which
 * makes the change handlers return early. Afterwards each user change writes its key into map_ and
 * Save writes the whole map to UserRevoiceMapFile at once, so closing never discards anything.
 * Clicking a voice field opens the chooser dialog, and the radio buttons write the choice of what
 * F4 runs straight into the caller's oSRV_.
 */
#include "RevoiceSetupDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "files/AtomicFile.h"
#include "VoiceSelectDlg.h"
#include "CodePageText.h"
#include "gs/InstrumentDef.h"
#include "MessageIds.h"
#include "gs/Names.h"
#include "ValidationSettings.h"

namespace {

using revoice::kGlobal;

// Turns a byte path into a displayable string with the platform's separators.
QString Path(const std::string& path) { return QDir::toNativeSeparators(QFile::decodeName(path.c_str())); }

// Named slots of the GS drum kits (program + 1); the others are empty.
const std::map<int, const char*> kDrumKits = {
    {1, "Standard Kit1"}, {2, "Standard Kit2"}, {9, "Room Kit"},   {17, "Rock Kit"},  {25, "Electro Kit"},
    {26, "Analog Kit"},   {28, "Dance Kit"},    {33, "Jazz Kit"},  {40, "Brush Kit"}, {49, "Symphony Kit"},
};
// Fills the unnamed drum slots and is also the text VoiceName returns when a patch section has no
// such program.
const char* const kEmptySlot = "-------------";

// Which GLOBAL key each of the fixed-send bars writes, and its fallback.
struct SendKey {
  // Member pointers let one loop connect every send bar in the constructor and another fill them
  // in LoadGlobals; fallback is shown when the map has no value of its own.
  QSlider* TRevoiceSetupDlg::*bar;
  const char* key;
  int fallback;
};
const SendKey kSends[] = {
    {&TRevoiceSetupDlg::RevDrumBar, "DRUMREV", 0x24},
    {&TRevoiceSetupDlg::ChoDrumBar, "DRUMCHO", 0x00},
    {&TRevoiceSetupDlg::RevBasBar, "BASREV", 0x00},
    {&TRevoiceSetupDlg::ChoBasBar, "BASCHO", 0x0A},
};

// The step switches by their check boxes.
struct StepKey {
  // The key is both the GLOBAL key written on toggle and the box's objectName; Load treats a
  // missing key as true.
  QCheckBox* TRevoiceSetupDlg::*box;
  const char* key;
};
const StepKey kSteps[] = {
    {&TRevoiceSetupDlg::VoiceChck, "VoiceChck"}, {&TRevoiceSetupDlg::DrumBassChck, "DrumBassChck"},
    {&TRevoiceSetupDlg::ChrChck, "ChrChck"},     {&TRevoiceSetupDlg::RevChck, "RevChck"},
    {&TRevoiceSetupDlg::VolChck, "VolChck"},
};

// Centred label for the caption under a vertical bar.
QLabel* Caption(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

// oSRV_ is kept as a reference, so the caller's variable must outlive the dialog; it is written on
// every radio click, not only on close.
TRevoiceSetupDlg::TRevoiceSetupDlg(const TDlgEnv& env, const InstrumentDefFile* voices, TVoiceSelectDlg* chooser,
                               int& oSRV, QWidget* parent)
    : QDialog(parent), env_(env), voices_(voices), chooser_(chooser), oSRV_(oSRV) {
  setObjectName("TRevoiceSetupDlg");
  setWindowTitle(env_.Text(msg::RevoiceSetupCaption));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* root = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  root->addLayout(left, 1);
  root->addLayout(right);

  // --- the voice map ----------------------------------------------------------------
  BrzmieniaGrp = new QGroupBox(this);
  BrzmieniaGrp->setObjectName("BrzmieniaGrp");
  left->addWidget(BrzmieniaGrp);
  auto* voicesLay = new QVBoxLayout(BrzmieniaGrp);
  VoiceChck = new QCheckBox(env_.Text(msg::VoiceSelectionGroup), BrzmieniaGrp);
  VoiceChck->setObjectName("VoiceChck");
  voicesLay->addWidget(VoiceChck);
  // The returned grid's parentWidget() is the frame, which the caller adds to the group and uses
  // as the parent of the panel's widgets.
  auto panel = [this](const char* name) {
    auto* f = new QFrame(BrzmieniaGrp);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(f);
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(2, 110);
    return g;
  };
  // The fields are read-only; the event filter installed here turns a left-button release on them
  // into ChooseVoice.
  auto voiceEdit = [this](QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setCursor(Qt::PointingHandCursor);
    e->installEventFilter(this);
    return e;
  };
  QGridLayout* upper = panel("GMPnl");
  voicesLay->addWidget(upper->parentWidget());
  RodzinaLbl = new QLabel(env_.Text(msg::GmFamily), upper->parentWidget());
  RodzinaLbl->setObjectName("RodzinaLbl");
  GMFamilyCmb = new QComboBox(upper->parentWidget());
  GMFamilyCmb->setObjectName("GMFamilyCmb");
  GMFamilyCmb->setMaxVisibleItems(16);
  // The combo index is the GM program number that KeyOf uses as the map key; programs 8..15,
  // 24..31 and so on are shaded since (p / 8) % 2 is 1 for them.
  for (int p = 0; p < 128; ++p) {
    GMFamilyCmb->addItem(QString::fromLatin1(GmProgramNames[static_cast<size_t>(p)]));
    // Every other family of eight programs shaded, so that the families show.
    if ((p / 8) % 2) GMFamilyCmb->setItemData(p, palette().alternateBase(), Qt::BackgroundRole);
  }
  upper->addWidget(RodzinaLbl, 0, 0);
  upper->addWidget(GMFamilyCmb, 0, 1, 1, 3);
  const struct {
    QLineEdit* TRevoiceSetupDlg::*edit;
    QSlider* TRevoiceSetupDlg::*bar;
    const char *editName, *barName;
  } levels[] = {{&TRevoiceSetupDlg::Voice1Edit, &TRevoiceSetupDlg::Vol1Bar, "Voice1Edit", "Vol1Bar"},
                {&TRevoiceSetupDlg::Voice2Edit, &TRevoiceSetupDlg::Vol2Bar, "Voice2Edit", "Vol2Bar"}};
  // Row i holds level i + 1; the member pointer table lets one loop build both rows.
  for (int i = 0; i < 2; ++i) {
    QWidget* p = upper->parentWidget();
    auto* lbl = new QLabel(env_.Text(msg::Level) + QString::number(i + 1), p);
    lbl->setObjectName(QStringLiteral("Level%1Lbl").arg(i + 1));
    this->*levels[i].edit = voiceEdit(p, levels[i].editName);
    // The level bars span -100..100 percent and write the entry's Percent.
    this->*levels[i].bar = MakeBar(p, levels[i].barName, Qt::Horizontal, -100, 100, QStringLiteral("%"));
    upper->addWidget(lbl, i + 1, 0);
    upper->addWidget(this->*levels[i].edit, i + 1, 1);
    upper->addWidget(this->*levels[i].bar, i + 1, 2);
    upper->addWidget(ValueLabel(this->*levels[i].bar), i + 1, 3);
  }
  QGridLayout* lower = panel("DrumPnl");
  voicesLay->addWidget(lower->parentWidget());
  {
    QWidget* p = lower->parentWidget();
    auto* lbl = new QLabel(env_.Text(msg::DrumSets), p);
    lbl->setObjectName("DrumFamilyLbl");
    DrumFamilyCmb = new QComboBox(p);
    DrumFamilyCmb->setObjectName("DrumFamilyCmb");
    DrumFamilyCmb->setMaxVisibleItems(16);
    // Index k is the kit program and the label shows k + 1, e.g. k = 24 finds 25 and reads
    // "25=Electro Kit"; unnamed slots are greyed.
    for (int k = 0; k < 128; ++k) {
      const auto it = kDrumKits.find(k + 1);
      if (it == kDrumKits.end()) {
        DrumFamilyCmb->addItem(QString::fromLatin1(kEmptySlot));
        DrumFamilyCmb->setItemData(k, palette().placeholderText(), Qt::ForegroundRole);
      } else {
        DrumFamilyCmb->addItem(QStringLiteral("%1=%2").arg(k + 1).arg(QString::fromLatin1(it->second)));
      }
    }
    DrumEdit = voiceEdit(p, "DrumEdit");
    VolDrumBar = MakeBar(p, "VolDrumBar", Qt::Horizontal, -100, 100, QStringLiteral("%"));
    lower->addWidget(lbl, 0, 0);
    lower->addWidget(DrumFamilyCmb, 0, 1, 1, 3);
    lower->addWidget(DrumEdit, 1, 1);
    lower->addWidget(VolDrumBar, 1, 2);
    lower->addWidget(ValueLabel(VolDrumBar), 1, 3);
  }

  // --- fixed sends of the drum and bass channels -------------------------------------
  BasDrumGrp = new QGroupBox(this);
  BasDrumGrp->setObjectName("BasDrumGrp");
  left->addWidget(BasDrumGrp);
  auto* basDrum = new QGridLayout(BasDrumGrp);
  DrumBassChck = new QCheckBox(env_.Text(msg::ReverbChorus) + QLatin1Char(' ') + env_.Text(msg::SendsAbsolutely), BasDrumGrp);
  DrumBassChck->setObjectName("DrumBassChck");
  basDrum->addWidget(DrumBassChck, 0, 0, 1, 2);
  // Builds one send group with reverb and chorus bars of 0..127; column 0 holds the drum channel
  // and column 1 the bass channel.
  auto sendGroup = [this, basDrum](QGroupBox*& grp, const char* name, int caption, QSlider*& rev, QSlider*& cho,
                                   const char* revName, const char* choName, int column) {
    grp = new QGroupBox(env_.Text(caption), BasDrumGrp);
    grp->setObjectName(name);
    auto* g = new QGridLayout(grp);
    rev = MakeBar(grp, revName, Qt::Horizontal, 0, 127);
    cho = MakeBar(grp, choName, Qt::Horizontal, 0, 127);
    g->addWidget(new QLabel(env_.Text(msg::Reverb), grp), 0, 0);
    g->addWidget(rev, 0, 1);
    g->addWidget(ValueLabel(rev), 0, 2);
    g->addWidget(new QLabel(env_.Text(msg::Chorus), grp), 1, 0);
    g->addWidget(cho, 1, 1);
    g->addWidget(ValueLabel(cho), 1, 2);
    g->setColumnStretch(1, 1);
    basDrum->addWidget(grp, 1, column);
  };
  sendGroup(DrumGrp, "DrumGrp", msg::DrumsChannel, RevDrumBar, ChoDrumBar, "RevDrumBar", "ChoDrumBar", 0);
  sendGroup(BasGrp, "BasGrp", msg::BassChannel, RevBasBar, ChoBasBar, "RevBasBar", "ChoBasBar", 1);

  // --- target ranges and volume ----------------------------------------------------
  auto* levelsRow = new QHBoxLayout;
  right->addLayout(levelsRow, 1);
  // Builds one vertical group with its switch spanning all bars, each bar with its value above and
  // its caption below.
  auto verticalGroup = [this, levelsRow](QGroupBox*& grp, const char* name, QCheckBox*& box, const QString& caption,
                                         const char* boxName, std::initializer_list<std::pair<QSlider**, const char*>> bars,
                                         std::initializer_list<const char*> captions) {
    grp = new QGroupBox(this);
    grp->setObjectName(name);
    auto* g = new QGridLayout(grp);
    box = new QCheckBox(caption, grp);
    box->setObjectName(boxName);
    g->addWidget(box, 0, 0, 1, static_cast<int>(bars.size()));
    int column = 0;
    auto text = captions.begin();
    for (const auto& [bar, barName] : bars) {
      *bar = MakeBar(grp, barName, Qt::Vertical, 0, 127);
      g->addWidget(ValueLabel(*bar), 1, column, Qt::AlignHCenter);
      g->addWidget(*bar, 2, column, Qt::AlignHCenter);
      if (text != captions.end()) g->addWidget(Caption(QString::fromLatin1(*text++), grp), 3, column);
      ++column;
    }
    g->setRowStretch(2, 1);
    levelsRow->addWidget(grp);
  };
  verticalGroup(ChorusGrp, "ChorusGrp", ChrChck, QStringLiteral("Chorus"), "ChrChck",
                {{&ChoMinBar, "ChoMinBar"}, {&ChoMaxBar, "ChoMaxBar"}}, {"min", "max"});
  verticalGroup(ReverbGrp, "ReverbGrp", RevChck, QStringLiteral("Reverb"), "RevChck",
                {{&RevMinBar, "RevMinBar"}, {&RevMaxBar, "RevMaxBar"}}, {"min", "max"});
  verticalGroup(VolumeGrp, "VolumeGrp", VolChck, QStringLiteral("Volume"), "VolChck", {{&VolumeBar, "VolumeBar"}},
                {""});  // an empty caption keeps the bar as long as the others

  // --- what F4 runs, import and export, close -------------------------------------------
  auto* bottom = new QHBoxLayout;
  left->addLayout(bottom);
  left->addStretch(1);
  OpcjeGrp = new QGroupBox(env_.Text(msg::Execute), this);
  OpcjeGrp->setObjectName("OpcjeGrp");
  bottom->addWidget(OpcjeGrp, 1);
  auto* opcje = new QVBoxLayout(OpcjeGrp);
  ValidationAndRevoiceRadio = new QRadioButton(env_.Text(msg::ValidationAndRevoice), OpcjeGrp);
  ValidationAndRevoiceRadio->setObjectName("ValidationAndRevoiceRadio");
  OnlyRevoiceRadio = new QRadioButton(env_.Text(msg::OnlyRevoice), OpcjeGrp);
  OnlyRevoiceRadio->setObjectName("OnlyRevoiceRadio");
  opcje_ = new QButtonGroup(this);
  opcje_->addButton(ValidationAndRevoiceRadio, 0);
  opcje_->addButton(OnlyRevoiceRadio, 1);
  opcje->addWidget(ValidationAndRevoiceRadio);
  opcje->addWidget(OnlyRevoiceRadio);

  ImportExportGrp = new QGroupBox(env_.Text(msg::ImportExport), this);
  ImportExportGrp->setObjectName("ImportExportGrp");
  bottom->addWidget(ImportExportGrp);
  auto* files = new QVBoxLayout(ImportExportGrp);
  ImportBtn = new QPushButton(env_.Text(msg::Import), ImportExportGrp);
  ImportBtn->setObjectName("ImportBtn");
  ExportBtn = new QPushButton(env_.Text(msg::Export), ImportExportGrp);
  ExportBtn->setObjectName("ExportBtn");
  files->addWidget(ImportBtn);
  files->addWidget(ExportBtn);

  ZamknijBtn = new QPushButton(env_.Text(msg::CloseCaption), this);
  ZamknijBtn->setObjectName("ZamknijBtn");
  ZamknijBtn->setMinimumHeight(32);
  right->addWidget(ZamknijBtn);
  // No button is auto-default, so Return is not taken by a focused button and reaches
  // keyPressEvent.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

  // --- what each control writes ------------------------------------------------------
  connect(GMFamilyCmb, &QComboBox::currentIndexChanged, this, [this] { LoadProgram(); });
  connect(DrumFamilyCmb, &QComboBox::currentIndexChanged, this, [this] { LoadDrumKit(); });
  // Level 0 is the drum kit. Each bar reads the current entry, replaces only Percent and writes it
  // back.
  const std::pair<QSlider*, int> entryBars[] = {{Vol1Bar, 1}, {Vol2Bar, 2}, {VolDrumBar, 0}};
  for (const auto& [bar, level] : entryBars)
    connect(bar, &QSlider::valueChanged, this, [this, level = level](int v) {
      if (loading_) return;
      revoice::TEntry e = EntryOf(level);
      e.Percent = v;
      WriteEntry(level, e);
    });
  for (const SendKey& s : kSends)
    connect(this->*s.bar, &QSlider::valueChanged, this, [this, key = s.key](int v) {
      if (loading_) return;
      map_.WriteString(kGlobal, key, revoice::Hex(static_cast<uint32_t>(v), 2));
      Save();
    });
  connect(VolumeBar, &QSlider::valueChanged, this, [this](int v) {
    if (loading_) return;
    map_.WriteString(kGlobal, "VOLUME", revoice::Hex(static_cast<uint32_t>(v), 2));
    Save();
  });
  const struct {
    QSlider *minBar, *maxBar;
    const char* key;
  } ranges[] = {{RevMinBar, RevMaxBar, "REVERB"}, {ChoMinBar, ChoMaxBar, "CHORUS"}};
  for (const auto& r : ranges) {
    for (QSlider* bar : {r.minBar, r.maxBar}) {
      // While dragged the other bar follows on screen; the file gets both when let go.
      connect(bar, &QSlider::sliderMoved, this,
              [this, bar, r](int position) { KeepOrder(bar, r.minBar, r.maxBar, position); });
      // With tracking off this fires on release: KeepOrder first pulls the other bar along, then
      // both are written, e.g. min released at 90 with max at 80 shows max 90 and writes "5A5A".
      connect(bar, &QSlider::valueChanged, this, [this, bar, r](int v) {
        if (loading_) return;
        KeepOrder(bar, r.minBar, r.maxBar, v);
        WriteRange(r.minBar, r.maxBar, r.key);
      });
    }
  }
  for (const StepKey& s : kSteps)
    connect(this->*s.box, &QCheckBox::toggled, this, [this, key = s.key](bool on) {
      if (loading_) return;
      map_.WriteBool(kGlobal, key, on);
      Save();
    });
  // idClicked comes only from user clicks: id 0 is validation with revoice, id 1 revoice alone.
  connect(opcje_, &QButtonGroup::idClicked, this, [this](int id) { oSRV_ = id; });
  connect(ExportBtn, &QPushButton::clicked, this, [this] {
    const QString path = AskExportFile ? AskExportFile() : QString();
    if (!path.isEmpty()) Export(path);
  });
  connect(ImportBtn, &QPushButton::clicked, this, [this] {
    const QString path = AskImportFile ? AskImportFile() : QString();
    if (!path.isEmpty()) Import(path);
  });
  connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);

  // The file hooks may be replaced; an empty path means cancelled, and the click handlers then do
  // nothing.
  AskExportFile = [this] {
    QFileDialog d(this, QString(), QString(), QStringLiteral("Super revoice (*.srv)"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("srv"));
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
  };
  AskImportFile = [this] {
    return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Super revoice (*.srv)"));
  };
  MessageBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons buttons) {
    return QMessageBox::information(this, caption, text, buttons);
  };
  // The window is fixed at its size hint, but never smaller than 638 by 530.
  setFixedSize(sizeHint().expandedTo(QSize(638, 530)));
}

QSlider* TRevoiceSetupDlg::MakeBar(QWidget* parent, const char* name, Qt::Orientation orientation, int lo, int hi,
                                 const QString& suffix) {
  auto* bar = new QSlider(orientation, parent);
  bar->setObjectName(name);
  bar->setRange(lo, hi);
  bar->setPageStep(orientation == Qt::Vertical ? 8 : 10);
  // The value is taken when the bar is let go, not at every step of a drag.
  bar->setTracking(false);
  if (orientation == Qt::Vertical) bar->setMinimumHeight(150);
  auto* label = new QLabel(parent);
  // The label's name is derived from the bar's, e.g. "Vol1Bar" gives "Vol1Lbl".
  label->setObjectName(QString::fromLatin1(name).replace(QStringLiteral("Bar"), QStringLiteral("Lbl")));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-100%")) + 4);
  if (orientation == Qt::Vertical) label->setAlignment(Qt::AlignCenter);
  label->setProperty("suffix", suffix);
  // The label is kept as a dynamic property so ValueLabel can find it, and the suffix as one on
  // the label for ShowBar.
  bar->setProperty("valueLabel", QVariant::fromValue(static_cast<QObject*>(label)));
  auto show = [label, suffix](int v) { label->setText(QString::number(v) + suffix); };
  // During a drag sliderMoved keeps the label current while the value lags until release.
  connect(bar, &QSlider::sliderMoved, label, show);
  connect(bar, &QSlider::valueChanged, label, show);
  show(bar->value());
  return bar;
}

QLabel* TRevoiceSetupDlg::ValueLabel(const QSlider* bar) const {
  return qobject_cast<QLabel*>(bar->property("valueLabel").value<QObject*>());
}

// Signals are blocked so showing a value writes nothing; the value is clamped, e.g. 200 shows as
// 127 on a send bar, and the label is set by hand because valueChanged is blocked.
void TRevoiceSetupDlg::ShowBar(QSlider* bar, int value) {
  const QSignalBlocker block(bar);
  bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
  const QString suffix = ValueLabel(bar)->property("suffix").toString();
  ValueLabel(bar)->setText(QString::number(bar->value()) + suffix);
}

int TRevoiceSetupDlg::exec() {
  Load();
  return QDialog::exec();
}

void TRevoiceSetupDlg::Load() {
  // Without a session the path is built from an empty program directory; writing always goes to
  // UserRevoiceMapFile in Save.
  map_.Load(RevoiceMapFile(env_.Session ? env_.Session->Song().ProgramDir : std::string()));
  // loading_ stops the bar handlers; the step boxes are also blocked one by one below.
  loading_ = true;
  LoadProgram();
  LoadDrumKit();
  LoadGlobals();
  for (const StepKey& s : kSteps) {
    const QSignalBlocker block(this->*s.box);
    (this->*s.box)->setChecked(map_.ReadBool(kGlobal, s.key, true));
  }
  // Any oSRV_ other than 0 selects the second radio button.
  if (QAbstractButton* b = opcje_->button(oSRV_ == 0 ? 0 : 1)) b->setChecked(true);
  loading_ = false;
}

const char* TRevoiceSetupDlg::SectionOf(int level) const {
  return level == 0 ? revoice::kDrum : level == 1 ? revoice::kLevel1 : revoice::kLevel2;
}

int TRevoiceSetupDlg::KeyOf(int level) const {
  // A combo with no current item (-1) is read as key 0.
  return std::max(0, (level == 0 ? DrumFamilyCmb : GMFamilyCmb)->currentIndex());
}

revoice::TEntry TRevoiceSetupDlg::EntryOf(int level) const {
  const int key = KeyOf(level);
  // Without an entry a program keeps its voice and a drum kit reads "80".
  const revoice::TEntry none = level == 0 ? revoice::TEntry{0, 0, 0, 0x80} : revoice::TEntry{0, 0, 0, key};
  // The default stands when the map has no entry for the key in that level's section.
  return revoice::ReadEntry(map_, SectionOf(level), key, none);
}

QString TRevoiceSetupDlg::VoiceName(const char* section, const revoice::TEntry& e) const {
  if (!voices_) return QStringLiteral("brak");
  // The patch key combines the two bank numbers, e.g. Msb 1 and Lsb 3 give "Patch[131]"; with no
  // definitions or no such patch the text is "brak".
  const std::string patch = voices_->Read(section, "Patch[" + std::to_string(e.Msb * 128 + e.Lsb) + "]", "brak");
  if (patch == "brak") return QStringLiteral("brak");
  return FromCodePage(voices_->Read(patch, std::to_string(e.Program), kEmptySlot));
}

void TRevoiceSetupDlg::LoadProgram() {
  // The previous flag is restored because Load calls this with loading_ already set, while a combo
  // change calls it with loading_ clear.
  const bool was = loading_;
  loading_ = true;
  for (int level : {1, 2}) {
    const revoice::TEntry e = EntryOf(level);
    QLineEdit* edit = level == 1 ? Voice1Edit : Voice2Edit;
    const QString voice = VoiceName("VOICE", e);
    edit->setText(voice);
    edit->setToolTip(QStringLiteral("%1-%2-%3").arg(e.Msb).arg(e.Lsb).arg(e.Program));
    ShowBar(level == 1 ? Vol1Bar : Vol2Bar, e.Percent);
  }
  loading_ = was;
}

void TRevoiceSetupDlg::LoadDrumKit() {
  const bool was = loading_;
  loading_ = true;
  const revoice::TEntry e = EntryOf(0);
  const QString drum = VoiceName("DRUM", e);
  DrumEdit->setText(drum);
  DrumEdit->setToolTip(QStringLiteral("%1-%2-%3").arg(e.Msb).arg(e.Lsb).arg(e.Program));
  ShowBar(VolDrumBar, e.Percent);
  loading_ = was;
}

void TRevoiceSetupDlg::LoadGlobals() {
  for (const SendKey& s : kSends) ShowBar(this->*s.bar, revoice::HexOr(map_, kGlobal, s.key, s.fallback));
  // Without a value of its own the pass keeps the song's own level, so that
  // is what the window shows; with no song to measure, the window's fallback.
  TRevoiceAnalysis song;
  if (env_.Session) song = env_.Session->Song().MeasureForRevoice();
  int volume = 0;
  // A missing VOLUME shows the song's average if one was measured above zero, otherwise 0x40.
  if (!revoice::ReadHex(map_, kGlobal, "VOLUME", volume)) volume = song.AverageVolume > 0 ? song.AverageVolume : 0x40;
  ShowBar(VolumeBar, volume);
  const struct {
    QSlider *minBar, *maxBar;
    const char* key;
    std::pair<int, int> own;
    int fallback;
  } ranges[] = {{RevMinBar, RevMaxBar, "REVERB", song.Reverb, 0x2850}, {ChoMinBar, ChoMaxBar, "CHORUS", song.Chorus, 0x0C20}};
  for (const auto& r : ranges) {
    int v = 0;
    if (!revoice::ReadHex(map_, kGlobal, r.key, v)) {
      // A range counts as measured when min <= max and not both zero, e.g. {10, 60} gives 10 * 256
      // + 60 = 2620.
      const bool measured = r.own.first <= r.own.second && !(r.own.first == 0 && r.own.second == 0);
      v = measured ? r.own.first * 256 + r.own.second : r.fallback;
    }
    // The high byte is the minimum and the low byte the maximum.
    ShowBar(r.minBar, (v >> 8) & 0xFF);
    ShowBar(r.maxBar, v & 0xFF);
  }
}

void TRevoiceSetupDlg::WriteEntry(int level, const revoice::TEntry& e) {
  map_.WriteString(SectionOf(level), revoice::ProgramKey(KeyOf(level)), e.Text());
  // The view is refreshed only on a successful save; a failed Save has already reloaded
  // everything.
  if (!Save()) return;
  if (level == 0) LoadDrumKit();
  else LoadProgram();
}

void TRevoiceSetupDlg::KeepOrder(QSlider* moved, QSlider* minBar, QSlider* maxBar, int position) {
  // Only the screen changes here, since ShowBar blocks signals; the file receives both values in
  // WriteRange.
  if (moved == minBar && position > maxBar->value()) ShowBar(maxBar, position);
  if (moved == maxBar && position < minBar->value()) ShowBar(minBar, position);
}

void TRevoiceSetupDlg::WriteRange(QSlider* minBar, QSlider* maxBar, const char* key) {
  // Packed as four hex digits, e.g. min 16 and max 100 give 0x1064, written "1064".
  const uint32_t v = static_cast<uint32_t>(minBar->value() * 256 + maxBar->value());
  map_.WriteString(kGlobal, key, revoice::Hex(v, 4));
  Save();
}

void TRevoiceSetupDlg::ChooseVoice(int level) {
  // Without a chooser, clicks on the voice fields do nothing.
  if (!chooser_) return;
  revoice::TEntry e = EntryOf(level);
  // Drum kits are chosen as for channel 10, programs as for a melodic channel.
  chooser_->Channel = level == 0 ? 9 : 0;
  chooser_->Drum = level == 0;
  chooser_->CaptionSuffix = QStringLiteral(" revoice setup");
  chooser_->Program = e.Program;
  chooser_->Msb = e.Msb;
  chooser_->Lsb = e.Lsb;
  // A rejected chooser leaves the entry untouched.
  if (chooser_->exec() != QDialog::Accepted) return;
  e.Program = chooser_->Program;
  e.Msb = chooser_->Msb;
  e.Lsb = chooser_->Lsb;
  WriteEntry(level, e);
}

bool TRevoiceSetupDlg::Save() {
  const std::string path = UserRevoiceMapFile();
  // The target's folder is created first so the save can succeed on a first run.
  QDir().mkpath(QFileInfo(QFile::decodeName(path.c_str())).absolutePath());
  if (map_.SaveAs(path)) return true;
  Report(env_.Text(msg::RevoiceMapNotSaved).replace(QStringLiteral("%s"), Path(path)));
  // The window shows what the file still holds.
  Load();
  return false;
}

bool TRevoiceSetupDlg::Export(const QString& path) {
  const std::string text = revoice::ExportText(map_);
  const std::string target = QFile::encodeName(path).toStdString();
  // The whole export text is written in one atomic write; a failure reports the path.
  if (WriteFileAtomically(target, text.data(), text.size()) == AtomicWriteResult::Ok) return true;
  Report(env_.Text(msg::CannotWriteFile).replace(QStringLiteral("%s"), QDir::toNativeSeparators(path)));
  return false;
}

bool TRevoiceSetupDlg::Import(const QString& path) {
  TIniFile source;
  if (!source.Load(QFile::encodeName(path).toStdString())) {
    Report(env_.Text(msg::CannotReadFile).replace(QStringLiteral("%s"), QDir::toNativeSeparators(path)));
    return false;
  }
  // The count of taken sections decides: zero leaves map_ unchanged and returns true without
  // saving.
  if (revoice::Import(map_, source) == 0) return true;  // none of the map's sections: nothing to take
  // A failed Save has already reported the error and reloaded.
  if (!Save()) return false;
  Load();
  return true;
}

void TRevoiceSetupDlg::Report(const QString& text) {
  // Without a MessageBox hook errors are silent.
  if (MessageBox) MessageBox(text, env_.Text(msg::Info), QMessageBox::Ok);
}

bool TRevoiceSetupDlg::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release on one of the three voice fields opens the chooser; the event is
  // still passed on.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == Voice1Edit) ChooseVoice(1);
    else if (watched == Voice2Edit) ChooseVoice(2);
    else if (watched == DrumEdit) ChooseVoice(0);
  }
  return QDialog::eventFilter(watched, event);
}

void TRevoiceSetupDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Return closes as accepted; nothing is pending, since every change was saved as it happened.
    accept();
    return;
  }
  QDialog::keyPressEvent(event);  // Esc: Cancel; every change is already written
}
