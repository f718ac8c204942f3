/*
 * A dialog with two pages that edits the song through the session. The Vocoder page cleans up one
 * melody channel: legato, gluing, and removing modulators and aftertouch. The Chordal page counts
 * the chords in one source and compiles them into a free channel. Each edit goes through Run,
 * which stops playback and takes one undo snapshot. Refresh, which is ShowPage with the current
 * page, then reads the song again, so every label and enabled state follows the song after each
 * edit, undo or editor visit. mask_ holds the chord source channels chosen in SourceChanged, and
 * CompileChords uses it.
 */
#include "VocalHarmonyDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "ChannelIcons.h"
#include "SongEngine.h"
#include "MessageIds.h"

namespace {
// Zero-based channel in, one-based two-digit text out: channel 0 gives "Channel 01" and channel 15
// gives "Channel 16".
QString ChannelText(int channel) { return QString::asprintf("Channel %02d", channel + 1); }

// The rest sign of a note value 1-5 (sixteenth .. whole), drawn.
QPixmap RestPicture(int value) {
  // A 40x40 transparent picture that fits the fixed size of PauzaImg; PauzaUpDn's range 1..5
  // selects the case.
  QPixmap pix(40, 40);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::black);
  switch (value) {
    case 5: p.drawRect(10, 14, 20, 6); p.drawLine(6, 14, 34, 14); break;  // whole: hangs from the line
    case 4: p.drawRect(10, 20, 20, 6); p.drawLine(6, 26, 34, 26); break;  // half: sits on the line
    case 3: {                                                             // quarter: the zigzag
      const QPointF z[] = {{16, 6}, {24, 15}, {17, 22}, {25, 31}, {18, 30}, {20, 36}};
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(z, 6);
      break;
    }
    // Values 1 and 2 share the stem; the loop draws two flags for 1 and one for 2, each 9 px lower
    // and 3 px shorter than the one before.
    default:  // eighth (one flag) and sixteenth (two)
      p.drawLine(24, 10, 16, 36);
      for (int f = 0; f < (value == 1 ? 2 : 1); ++f) {
        const int y = 10 + f * 9;
        p.drawEllipse(QPointF(14, y + 2), 3, 3);
        p.drawLine(QPointF(14, y + 5), QPointF(24 - f * 3, y));
      }
      break;
  }
  return pix;
}
}  // namespace

// Builds both pages at once and shows one at a time through ShowPage; nothing reads the song here,
// so Prepare or Open must run before the labels hold values.
TVocalHarmonyDlg::TVocalHarmonyDlg(const TDlgEnv& env, QWidget* parent) : QDialog(parent), env_(env) {
  setObjectName("TVocalHarmonyDlg");
  // The default Tell shows a message box; it is a public member, so it can be replaced after
  // construction.
  Tell = [this](const QString& text) { QMessageBox::information(this, env_.Text(500), text); };
  setWindowTitle(env_.Text(500));
  auto* root = new QVBoxLayout(this);
  auto* tabs = new QHBoxLayout;
  root->addLayout(tabs);
  // Checkable, auto-exclusive tool buttons in one row act as page tabs; checking one unchecks the
  // other.
  auto pageButton = [this, tabs](const char* name, int text) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(env_.Text(text));
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setMinimumWidth(120);
    tabs->addWidget(b);
    return b;
  };
  VocoderBtn = pageButton("VocoderBtn", 501);
  ChordalBtn = pageButton("ChordalBtn", 510);
  tabs->addStretch();
  connect(VocoderBtn, &QToolButton::clicked, this, [this] { ShowPage(1); });
  connect(ChordalBtn, &QToolButton::clicked, this, [this] { ShowPage(2); });
  // Every execute button is built with autoDefault off, so Return reaches keyPressEvent and closes
  // the dialog instead of running an edit.
  auto execute = [this](QWidget* parent, const char* name) {
    auto* b = new QPushButton(env_.Text(441), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };

  // --- Vocoder page
  VocoderGrp = new QGroupBox(this);
  VocoderGrp->setObjectName("VocoderGrp");
  root->addWidget(VocoderGrp);
  auto* voc = new QVBoxLayout(VocoderGrp);
  auto* head = new QHBoxLayout;
  voc->addLayout(head);
  ChanelVCmb = new QComboBox(VocoderGrp);
  ChanelVCmb->setObjectName("ChanelVCmb");
  for (int c = 0; c < 16; ++c) ChanelVCmb->addItem(ChannelText(c));
  ChanelBtn = new QToolButton(VocoderGrp);
  ChanelBtn->setObjectName("ChanelBtn");
  ChanelBtn->setIconSize(QSize(32, 32));
  ChanelBtn->setContextMenuPolicy(Qt::CustomContextMenu);
  IloscNutLbl = new QLabel(env_.Text(561), VocoderGrp);
  IloscNutLbl->setObjectName("IloscNutLbl");
  IleNutLbl = new QLabel(VocoderGrp);
  IleNutLbl->setObjectName("IleNutLbl");
  auto* bendCaption = new QLabel(env_.Text(msg::PitchBendColon), VocoderGrp);
  PBWLbl = new QLabel(VocoderGrp);
  PBWLbl->setObjectName("PBWLbl");
  head->addWidget(ChanelVCmb);
  head->addWidget(ChanelBtn);
  head->addSpacing(8);
  auto* figures = new QGridLayout;
  figures->addWidget(IloscNutLbl, 0, 0);
  figures->addWidget(IleNutLbl, 0, 1);
  figures->addWidget(bendCaption, 1, 0);
  figures->addWidget(PBWLbl, 1, 1);
  head->addLayout(figures);
  head->addStretch();
  // Changing the melody channel refreshes the threshold tooltip and the channel's figures
  // together.
  connect(ChanelVCmb, &QComboBox::currentIndexChanged, this, [this] {
    RefreshThreshold();
    RefreshVocoder();
  });
  // After the editor callback returns, Refresh makes the page show anything the editor changed;
  // with no callback set, only the refresh happens.
  auto openEditor = [this] {
    if (OpenMultiEditor) OpenMultiEditor(ChanelVCmb->currentIndex());
    Refresh();
  };
  connect(ChanelBtn, &QToolButton::clicked, this, openEditor);
  connect(ChanelBtn, &QWidget::customContextMenuRequested, this, openEditor);

  LegatoGrp = new QGroupBox(env_.Text(msg::Legato), VocoderGrp);
  LegatoGrp->setObjectName("LegatoGrp");
  voc->addWidget(LegatoGrp);
  auto* leg = new QGridLayout(LegatoGrp);
  LegatoLbl = new QLabel(env_.Text(502), LegatoGrp);
  LegatoLbl->setObjectName("LegatoLbl");
  LegatoLbl->setWordWrap(true);
  PauzaImg = new QLabel(LegatoGrp);
  PauzaImg->setObjectName("PauzaImg");
  PauzaImg->setFixedSize(40, 40);
  PauzaUpDn = new QSpinBox(LegatoGrp);
  PauzaUpDn->setObjectName("PauzaUpDn");
  // Default 3 is the quarter rest; with multiplier 2 the default threshold is two quarters' worth
  // of ticks (see Threshold).
  PauzaUpDn->setRange(1, 5);
  PauzaUpDn->setValue(3);
  MnoznikEdit = new QLineEdit(QStringLiteral("2"), LegatoGrp);
  MnoznikEdit->setObjectName("MnoznikEdit");
  MnoznikEdit->setMaximumWidth(40);
  MakeNumberField(MnoznikEdit, 2);
  MnozUpDn = new QSpinBox(LegatoGrp);
  MnozUpDn->setObjectName("MnozUpDn");
  MnozUpDn->setRange(1, 10);
  MnozUpDn->setValue(2);
  DopelniajChck = new QCheckBox(env_.Text(503), LegatoGrp);
  DopelniajChck->setObjectName("DopelniajChck");
  WykLegatoBtn = execute(LegatoGrp, "WykLegatoBtn");
  // The up-downs are arrows only: the picture and the field show their values.
  for (QSpinBox* upDn : {PauzaUpDn, MnozUpDn}) {
    upDn->setMaximumWidth(20);
    upDn->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
  }
  auto* pauseRow = new QHBoxLayout;
  pauseRow->addWidget(PauzaImg);
  pauseRow->addWidget(PauzaUpDn);
  pauseRow->addSpacing(8);
  pauseRow->addWidget(new QLabel(QStringLiteral("X"), LegatoGrp));
  pauseRow->addSpacing(8);
  pauseRow->addWidget(MnoznikEdit);
  pauseRow->addWidget(MnozUpDn);
  pauseRow->addStretch();
  leg->addWidget(LegatoLbl, 0, 0, 1, 2);
  leg->addLayout(pauseRow, 1, 0, 1, 2);
  leg->setColumnStretch(0, 1);
  leg->addWidget(DopelniajChck, 2, 0);
  leg->addWidget(WykLegatoBtn, 2, 1, Qt::AlignRight);
  connect(PauzaUpDn, &QSpinBox::valueChanged, this, [this] { RefreshThreshold(); });
  // The arrows and the field mirror each other; each side writes only when the value differs,
  // which stops the two change signals from calling each other forever.
  connect(MnozUpDn, &QSpinBox::valueChanged, this, [this](int v) {
    if (MnoznikEdit->text().toInt() != v) MnoznikEdit->setText(QString::number(v));
    RefreshThreshold();
  });
  // Typed text is clamped to 1..10 before it reaches the spin box, so "0" or "" gives 1 and "25"
  // gives 10, while the field keeps what was typed.
  connect(MnoznikEdit, &QLineEdit::textChanged, this, [this](const QString& t) {
    const int v = std::clamp(t.toInt(), 1, 10);
    if (MnozUpDn->value() != v) MnozUpDn->setValue(v);
  });
  connect(WykLegatoBtn, &QPushButton::clicked, this, [this] { Legato(); });

  SklejanieGrp = new QGroupBox(env_.Text(504), VocoderGrp);
  SklejanieGrp->setObjectName("SklejanieGrp");
  voc->addWidget(SklejanieGrp);
  auto* glue = new QHBoxLayout(SklejanieGrp);
  SklejLbl = new QLabel(env_.Text(505), SklejanieGrp);
  SklejLbl->setObjectName("SklejLbl");
  WykLaczenBtn = execute(SklejanieGrp, "WykLaczenBtn");
  glue->addWidget(SklejLbl, 1);
  glue->addWidget(WykLaczenBtn);
  connect(WykLaczenBtn, &QPushButton::clicked, this, [this] { Glue(); });

  CtrlGrp = new QGroupBox(env_.Text(506), VocoderGrp);
  CtrlGrp->setObjectName("CtrlGrp");
  voc->addWidget(CtrlGrp);
  auto* ctrl = new QGridLayout(CtrlGrp);
  PAFlbl = new QLabel(CtrlGrp);
  PAFlbl->setObjectName("PAFlbl");
  CAFlbl = new QLabel(CtrlGrp);
  CAFlbl->setObjectName("CAFlbl");
  CCmodLbl = new QLabel(CtrlGrp);
  CCmodLbl->setObjectName("CCmodLbl");
  InfoCtrlLbl = new QLabel(env_.Text(507), CtrlGrp);
  InfoCtrlLbl->setObjectName("InfoCtrlLbl");
  WykCCusunBtn = execute(CtrlGrp, "WykCCusunBtn");
  ctrl->addWidget(new QLabel(env_.Text(msg::PolyAfterColon), CtrlGrp), 0, 0);
  ctrl->addWidget(PAFlbl, 0, 1);
  ctrl->addWidget(new QLabel(env_.Text(msg::ChanAfterColon), CtrlGrp), 0, 2);
  ctrl->addWidget(CAFlbl, 0, 3);
  ctrl->addWidget(new QLabel(env_.Text(msg::CcModColon), CtrlGrp), 0, 4);
  ctrl->addWidget(CCmodLbl, 0, 5);
  ctrl->setColumnStretch(6, 1);
  ctrl->addWidget(InfoCtrlLbl, 1, 0, 1, 6);
  ctrl->addWidget(WykCCusunBtn, 1, 6, Qt::AlignRight);
  connect(WykCCusunBtn, &QPushButton::clicked, this, [this] { RemoveModulators(); });

  // --- Chordal page
  ChordalGrp = new QGroupBox(this);
  ChordalGrp->setObjectName("ChordalGrp");
  root->addWidget(ChordalGrp);
  auto* chd = new QVBoxLayout(ChordalGrp);
  auto* source = new QHBoxLayout;
  chd->addLayout(source);
  ZrodloAkdCmb = new QComboBox(ChordalGrp);
  ZrodloAkdCmb->setObjectName("ZrodloAkdCmb");
  // Items 0..15 are single channels, item 16 is the automatic choice and item 17 is chord name
  // events; SourceChanged and CompileChords rely on this order.
  for (int c = 0; c < 16; ++c) ZrodloAkdCmb->addItem(ChannelText(c));
  ZrodloAkdCmb->addItem(env_.Text(msg::AutoCaption));
  ZrodloAkdCmb->addItem(env_.Text(msg::ChordName));
  // Starts on the automatic source.
  ZrodloAkdCmb->setCurrentIndex(16);
  IloscAkdLbl = new QLabel(env_.Text(511), ChordalGrp);
  IloscAkdLbl->setObjectName("IloscAkdLbl");
  IleAkdLbl = new QLabel(ChordalGrp);
  IleAkdLbl->setObjectName("IleAkdLbl");
  QFont big = IleAkdLbl->font();
  big.setBold(true);
  IleAkdLbl->setFont(big);
  source->addWidget(ZrodloAkdCmb);
  source->addSpacing(12);
  source->addWidget(IloscAkdLbl);
  source->addWidget(IleAkdLbl);
  source->addStretch();
  connect(ZrodloAkdCmb, &QComboBox::currentIndexChanged, this, [this] { SourceChanged(); });
  auto* grid = new QGridLayout;
  chd->addLayout(grid);
  // A 2x8 grid of channel buttons; SourceChanged enables only those in mask_, and each opens the
  // editor on its channel.
  for (int c = 0; c < 16; ++c) {
    auto* b = new QToolButton(ChordalGrp);
    b->setObjectName(QString::asprintf("Ch%02dBtn", c + 1));
    b->setText(QString::asprintf("%02d", c + 1));
    b->setMinimumSize(40, 28);
    b->setEnabled(false);
    connect(b, &QToolButton::clicked, this, [this, c] {
      if (OpenMultiEditor) OpenMultiEditor(c);
      Refresh();
    });
    ChBtn[static_cast<size_t>(c)] = b;
    grid->addWidget(b, c / 8, c % 8);
  }
  KompilacjaGrp = new QGroupBox(env_.Text(512), ChordalGrp);
  KompilacjaGrp->setObjectName("KompilacjaGrp");
  chd->addWidget(KompilacjaGrp);
  chd->addStretch();
  auto* comp = new QHBoxLayout(KompilacjaGrp);
  MgrTrkBtn = new QToolButton(KompilacjaGrp);
  MgrTrkBtn->setObjectName("MgrTrkBtn");
  MgrTrkBtn->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
  MgrTrkBtn->setToolTip(env_.Text(640));
  WolneChanCmb = new QComboBox(KompilacjaGrp);
  WolneChanCmb->setObjectName("WolneChanCmb");
  WolneChanCmb->setMinimumWidth(120);
  WykAkordyBtn = execute(KompilacjaGrp, "WykAkordyBtn");
  WykAkordyBtn->setToolTip(env_.Text(msg::ChordsByNotes));
  comp->addWidget(MgrTrkBtn);
  comp->addWidget(WolneChanCmb);
  comp->addStretch();
  comp->addWidget(WykAkordyBtn);
  // Compile becomes possible only after the user picks a free channel; RefreshChordal clears the
  // selection and disables the button again.
  connect(WolneChanCmb, &QComboBox::activated, this, [this] { WykAkordyBtn->setEnabled(WolneChanCmb->currentIndex() >= 0); });
  connect(WykAkordyBtn, &QPushButton::clicked, this, [this] { CompileChords(); });
  auto manager = [this] {
    if (OpenChannelsManager) OpenChannelsManager();
    Refresh();
  };
  connect(MgrTrkBtn, &QToolButton::clicked, this, manager);

  // --- bottom row
  auto* bottom = new QHBoxLayout;
  root->addLayout(bottom);
  CofnijBtn = new QPushButton(env_.Text(556), this);
  CofnijBtn->setObjectName("CofnijBtn");
  CofnijBtn->setAutoDefault(false);
  ZamknijBtn = new QPushButton(env_.Text(442), this);
  ZamknijBtn->setObjectName("ZamknijBtn");
  ZamknijBtn->setAutoDefault(false);
  bottom->addWidget(CofnijBtn);
  bottom->addStretch();
  bottom->addWidget(ZamknijBtn);
  connect(CofnijBtn, &QPushButton::clicked, this, [this] { Undo(); });
  connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);

  // Builds a dialog-wide shortcut that runs the given action.
  auto key = [this](QKeySequence k, std::function<void()> run) {
    connect(new QShortcut(k, this), &QShortcut::activated, this, std::move(run));
  };
  key(QKeySequence(Qt::Key_F5), manager);
  key(QKeySequence(Qt::Key_F8), [this] {
    // On the Vocoder page F8 opens the editor on the melody channel; elsewhere it passes -1.
    if (OpenMultiEditor) OpenMultiEditor(page_ == 1 ? ChanelVCmb->currentIndex() : -1);
    Refresh();
  });
  key(QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
    if (JumpBack) JumpBack();
  });
  resize(531, 455);
}

// A channel outside 0..15 keeps the combo's current choice; the page shown last is rebuilt either
// way.
void TVocalHarmonyDlg::Prepare(int melodyChannel) {
  if (melodyChannel >= 0 && melodyChannel < 16) ChanelVCmb->setCurrentIndex(melodyChannel);
  ShowPage(page_);
}

int TVocalHarmonyDlg::Open(int melodyChannel) {
  Prepare(melodyChannel);
  return exec();
}

void TVocalHarmonyDlg::keyPressEvent(QKeyEvent* event) {
  // Return and Enter close the dialog as accepted; the execute buttons do not take the key.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);  // Esc rejects
}

// The rest value in quarters of a division, times the multiplier. With Division 480, rest 3 (×4)
// and multiplier 2: 480*4/4*2 = 960 ticks. With rest 1 (×1) and multiplier 1: 480/4 = 120.
// Multiplying before dividing by 4 keeps sixteenths exact when the division is a multiple of 4.
int64_t TVocalHarmonyDlg::Threshold() const {
  const int64_t d = song().Division;
  static const int kTimesFour[5] = {1, 2, 4, 8, 16};  // value 1..5 in quarters of a division
  return d * kTimesFour[std::clamp(PauzaUpDn->value(), 1, 5) - 1] / 4 * MnozUpDn->value();
}

void TVocalHarmonyDlg::RefreshThreshold() {
  PauzaImg->setPixmap(RestPicture(PauzaUpDn->value()));
  PauzaImg->setToolTip(env_.Text(msg::TickN).arg(Threshold()));
}

void TVocalHarmonyDlg::ShowPage(int page) {
  page_ = page;
  VocoderBtn->setChecked(page == 1);
  ChordalBtn->setChecked(page == 2);
  VocoderGrp->setVisible(page == 1);
  ChordalGrp->setVisible(page == 2);
  // The undo button follows the song's undo state each time a page is shown, so after Run or Undo
  // it is always current.
  CofnijBtn->setEnabled(song().CanUndo());
  if (page == 1) {
    RefreshThreshold();
    RefreshVocoder();
  } else {
    RefreshChordal();
  }
}

void TVocalHarmonyDlg::Refresh() { ShowPage(page_); }

// Reads everything from the song's MelodyInfo for the selected channel. The icon key is the text
// before the first '#' of ChannelIconText.
void TVocalHarmonyDlg::RefreshVocoder() {
  const int c = ChanelVCmb->currentIndex();
  const TMelodyInfo info = song().MelodyInfo(c);
  IleNutLbl->setText(QString::number(info.Notes));
  const QString icon = ChannelIconText(info.RhythmMode, info.Program);
  ChanelBtn->setIcon(ChannelIcon(icon.section('#', 0, 0)));
  ChanelBtn->setToolTip(ChannelIconHint(info.RhythmMode, info.BankMsb, info.BankLsb, info.Program));
  PBWLbl->setText(env_.Text(msg::MinMaxN).arg(info.LowBend).arg(info.HighBend));
  PAFlbl->setText(env_.Text(msg::MaxN).arg(info.MaxPolyAftertouch));
  CAFlbl->setText(env_.Text(msg::MaxN).arg(info.MaxChannelAftertouch));
  CCmodLbl->setText(env_.Text(info.Modulators ? 508 : 509));
  // Removing is offered only when there is something to remove: modulators, or any polyphonic or
  // channel aftertouch above zero.
  WykCCusunBtn->setEnabled(info.Modulators || info.MaxPolyAftertouch > 0 || info.MaxChannelAftertouch > 0);
}

void TVocalHarmonyDlg::RefreshChordal() {
  TSongEngine& s = song();
  // Recounts the notes of the whole song so ChannelStats is current before free channels are
  // listed.
  s.CountNotes(-1, 0, 127);
  const QString chosen = WolneChanCmb->currentText();
  WolneChanCmb->clear();
  // Only channels with no note-ons are offered as targets; the item text ends with the one-based
  // channel number, which CompileChords parses back.
  for (int c = 0; c < 16; ++c)
    if (s.ChannelStats[static_cast<size_t>(c)].NoteOns == 0) WolneChanCmb->addItem(env_.Text(msg::ChannelN).arg(c + 1));
  WolneChanCmb->setCurrentIndex(-1);
  WykAkordyBtn->setEnabled(false);
  SourceChanged();
}

void TVocalHarmonyDlg::SourceChanged() {
  const int item = ZrodloAkdCmb->currentIndex();
  TSongEngine& s = song();
  // Item 3 gives mask 0x0008, so only Ch04Btn is enabled. Item 16 takes the engine's automatic
  // channel set. Item 17 counts chord name events and sets mask 0, which disables all sixteen
  // buttons.
  if (item < 16) {
    mask_ = static_cast<uint16_t>(1u << item);
    IleAkdLbl->setText(QString::number(s.CountChords(mask_)));
  } else if (item == 16) {
    mask_ = s.AutoChordChannels();
    IleAkdLbl->setText(QString::number(s.CountChords(mask_)));
  } else {
    mask_ = 0;
    IleAkdLbl->setText(QString::number(s.CountChordNameEvents()));
  }
  for (int c = 0; c < 16; ++c) ChBtn[static_cast<size_t>(c)]->setEnabled((mask_ >> c) & 1);
}

void TVocalHarmonyDlg::Run(const std::function<void(TSongEngine&)>& edit) {
  // Playback is stopped and waited for before the song's structure changes under it.
  if (env_.IsPlaying && env_.IsPlaying()) env_.StopAndWait();
  // The edit always reports success, so a snapshot is taken even when the edit changes nothing.
  env_.Session->ChangeStructure(
      [&](TSongEngine& s) {
        edit(s);
        return true;
      },
      EditUndo::Snapshot);
  Refresh();
}

// The widget values are read before Run; the lambda captures them by reference, which holds
// because Run calls it before returning.
void TVocalHarmonyDlg::Legato() {
  const int c = ChanelVCmb->currentIndex();
  const int64_t pause = Threshold();
  const bool extend = DopelniajChck->isChecked();
  Run([&](TSongEngine& s) { s.MakeLegato(0, 2147483647, 2147483647, 1, 127, 0, extend, pause, c); });
}

void TVocalHarmonyDlg::Glue() {
  const int c = ChanelVCmb->currentIndex();
  Run([c](TSongEngine& s) { s.GlueNotes(c); });
}

void TVocalHarmonyDlg::RemoveModulators() {
  const int c = ChanelVCmb->currentIndex();
  Run([c](TSongEngine& s) { s.RemoveModulators(c); });
}

void TVocalHarmonyDlg::CompileChords() {
  // Returns early unless a free channel is selected.
  if (!WykAkordyBtn->isEnabled() || WolneChanCmb->currentIndex() < 0) return;
  // Takes the last space-separated word of the item text as the one-based channel: an item ending
  // in "12" gives target 11.
  const int target = WolneChanCmb->currentText().section(' ', -1).toInt() - 1;
  if (target < 0 || target > 15) return;
  // Item 17 compiles from chord name events and ignores the mask; every other item compiles the
  // chords of mask_.
  const bool names = ZrodloAkdCmb->currentIndex() == 17;
  const uint16_t mask = mask_;
  int made = 0;
  Run([&](TSongEngine& s) { made = names ? s.CompileChordNames(target) : s.CompileChords(mask, target); });
  // Switches the source to the new channel, so SourceChanged counts the chords just written; this
  // runs after Run's Refresh has rebuilt the free-channel list without the target.
  ZrodloAkdCmb->setCurrentIndex(target);
  // The message appears only when the engine reports at least one chord made.
  if (made > 0) Tell(env_.Text(513));
}

void TVocalHarmonyDlg::Undo() {
  // Same stop-before-change rule as Run; Refresh then re-reads the song and the undo state.
  if (env_.IsPlaying && env_.IsPlaying()) env_.StopAndWait();
  env_.Session->Undo();
  Refresh();
}
