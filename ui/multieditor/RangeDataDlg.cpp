/*
 * Builds the dialog for the multi-editor's range commands and moves values between its controls
 * and its public fields. The constructor builds all five panels once and stacks them in one
 * vertical layout, above the key range group and the buttons. Load hides every panel, shows the
 * one Mode picks and resets it from the preset fields (KindBits, ControllerMask, CallerChannel,
 * Tolerance). Apply writes that panel's controls back into the result fields. ControllerMask is
 * shared by the copy and delete Control Change boxes and the details window, and
 * ShowControllerState redraws both boxes from it.
 */
#include "RangeDataDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ChannelEditParts.h"
#include "ControllerDetailsDlg.h"
#include "NoteEditDlg.h"
#include "MessageIds.h"
#include "ValuePromptDlg.h"
#include "gs/Names.h"
#include "NotePictures.h"

namespace {
// A controller check box: grayed when some controllers are chosen; a click
// always leads to all or none, never to grayed.
class TMaskCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  // Qt calls this on each click, so a grayed box goes to Checked, a checked one to Unchecked, and
  // an unchecked one to Checked; ControllersClicked then fills the mask to match.
  void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

// The quantize grid's names, in the list's order: quarter, 8th, 16th, 32nd,
// 64th note, 8th and 16th triplet.
constexpr int kGridItems[] = {msg::GridFree + 1, msg::GridFree + 2, msg::GridFree + 3, msg::Grid32nd,
                              msg::Grid64th,     msg::GridFree + 4, msg::GridFree + 5};
}  // namespace

// ---- the quantize picture --------------------------------------------------------

TQuantizePicture::TQuantizePicture(QWidget* parent) : QWidget(parent) {
  setObjectName("QuanPBox");
  // The painting below uses coordinates 0-219 by 0-49, so the size is fixed to fit them.
  setFixedSize(220, 50);
}

void TQuantizePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // "QUANSET": one grid cell from the line at 29 to the line at 188, split
  // by the selector into the part moved back and the part moved forward.
  p.fillRect(rect(), QColor(250, 250, 240));
  p.setPen(QColor(60, 60, 60));
  p.drawLine(0, 44, 219, 44);
  for (int x : {29, 188}) p.fillRect(x - 1, 4, 3, 42, QColor(40, 40, 140));
  for (int i = 1; i < 10; ++i) p.drawLine(29 + i * 159 / 10, 40, 29 + i * 159 / 10, 44);
  // The selector splits the cell between the green part (moved back) and the red part (moved
  // forward): Selector 1 gives x 70, 5 gives 110, and 9 gives 150, always inside the cell from 29
  // to 188.
  const int split = Selector * 10 + 60;
  p.fillRect(30, 46, split - 30, 3, QColor(60, 150, 60));
  p.fillRect(split, 46, 188 - split, 3, QColor(200, 90, 60));
  // "NUTY": the note at the selector.
  const int nx = Selector * 10 + 45;
  // The note box spans nx to nx+30, so its middle (nx+15) lies on split: for Selector 5, nx is 95
  // and the box 95-125 centers on 110.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(nx + 8, 34, 10, 7));
  p.drawLine(QPointF(nx + 17.5, 37), QPointF(nx + 17.5, 22));
  p.setBrush(Qt::NoBrush);
  p.drawRect(nx, 20, 30, 24);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Dotted lines at each cell edge, Tolerance pixels to either side: Tolerance 9 puts them at 20,
  // 38, 179 and 197; 0 draws none.
  if (Tolerance > 0) {
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    for (int x : {29 - Tolerance, 29 + Tolerance, 188 - Tolerance, 188 + Tolerance}) p.drawLine(x, 0, x, 49);
  }
}

void TQuantizePicture::mousePressEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  const int nx = Selector * 10 + 45;
  // A press counts only inside the note box, and grab_ keeps the offset of the press within it so
  // the box does not jump under the cursor while dragging.
  if (at.x() >= nx && at.x() <= nx + 30 && at.y() >= 5 && at.y() <= 45) grab_ = at.x() - nx;
}

void TQuantizePicture::mouseMoveEvent(QMouseEvent* e) {
  if (grab_ < 0) return;
  // Inverts nx = Selector*10+45 using the grabbed offset: grab_ 15 and x 125 give (125-15-45)/10 =
  // 6. The clamp keeps drags past either end at 1 or 9.
  const int selector = std::clamp((static_cast<int>(e->position().x()) - grab_ - 45) / 10, 1, 9);
  // Selector is not set here. Dragged moves the dialog's slider, whose valueChanged sets Selector
  // and repaints, so dragging does nothing until Dragged is set.
  if (selector != Selector && Dragged) Dragged(selector);
}

// Ends the drag, so moves without a press in the box are ignored.
void TQuantizePicture::mouseReleaseEvent(QMouseEvent*) { grab_ = -1; }

// ---- the dialog --------------------------------------------------------------------

TRangeDataDlg::TRangeDataDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TRangeDataDlg");
  setWindowTitle(env_.Text(msg::DataEnter));
  auto* top = new QVBoxLayout(this);
  top->setSizeConstraint(QLayout::SetFixedSize);
  // The panels lie in one place; only the shown one takes room.
  for (QGroupBox* panel : {BuildCopyPanel(), BuildGatePanel(), BuildChannelsPanel(true), BuildChannelsPanel(false),
                           BuildQuantizePanel()})
    top->addWidget(panel);
  // The key range group is always shown, below whichever panel Load shows.
  top->addWidget(BuildKeyRange());
  top->addWidget(MakeButtons(env_.Text(msg::Execute)));
  AnulujBtn->setText(env_.Text(msg::CancelCaption));
  PadCaptions(OkBtn, AnulujBtn);
  // ControllerMask starts as all zeros, so both Control Change boxes start unchecked.
  ShowControllerState();
}

QCheckBox* TRangeDataDlg::KindBox(QWidget* parent, const QString& name, const char* caption) {
  auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
  c->setObjectName(name);
  return c;
}

QGroupBox* TRangeDataDlg::BuildCopyPanel() {
  KopiowaPnl = new QGroupBox(env_.Text(msg::CopyPanel), this);
  KopiowaPnl->setObjectName("KopiowaPnl");
  auto* lay = new QHBoxLayout(KopiowaPnl);
  CelGrp = new QGroupBox(KopiowaPnl);
  CelGrp->setObjectName("CelGrp");
  auto* cel = new QGridLayout(CelGrp);
  TaktCelLbl = new QLabel(env_.Text(msg::TargetBar), CelGrp);
  TaktCelLbl->setObjectName("TaktCelLbl");
  // The target bar starts at "002-01", and its key presses go through eventFilter to TargetBarKey.
  CelTaktMsk = new QLineEdit(QStringLiteral("002-01"), CelGrp);
  CelTaktMsk->setObjectName("CelTaktMsk");
  CelTaktMsk->setMaxLength(6);
  CelTaktMsk->setFixedWidth(70);
  CelTaktMsk->installEventFilter(this);
  ChanCelLbl = new QLabel(env_.Text(msg::TargetChannel), CelGrp);
  ChanCelLbl->setObjectName("ChanCelLbl");
  CelChanCmb = new QComboBox(CelGrp);
  CelChanCmb->setObjectName("CelChanCmb");
  CelChanCmb->addItems(ChannelItems());
  cel->addWidget(TaktCelLbl, 0, 0);
  cel->addWidget(CelTaktMsk, 1, 0);
  cel->addWidget(ChanCelLbl, 2, 0);
  cel->addWidget(CelChanCmb, 3, 0);
  cel->setRowStretch(4, 1);
  lay->addWidget(CelGrp);

  // Fills PAFKoChck through CtrKoChck and DetaleKoCCBtn through the reference parameters.
  OpcjeGrp = BuildKindsGroup(KopiowaPnl, "Ko", PAFKoChck, PGCKoChck, CAFKoChck, PBWKoChck, CtrKoChck, DetaleKoCCBtn);
  // Replaces the name "OpcjeKoGrp" that BuildKindsGroup gives with the member's own name.
  OpcjeGrp->setObjectName("OpcjeGrp");
  lay->addWidget(OpcjeGrp);
  return KopiowaPnl;
}

QGroupBox* TRangeDataDlg::BuildKindsGroup(QWidget* parent, const char* part, QCheckBox*& paf, QCheckBox*& pgc,
                                        QCheckBox*& caf, QCheckBox*& pbw, QCheckBox*& ctr, QPushButton*& details) {
  auto* grp = new QGroupBox(env_.Text(msg::JoinControllers), parent);
  grp->setObjectName(QStringLiteral("Opcje%1Grp").arg(QLatin1String(part)));
  auto* opt = new QVBoxLayout(grp);
  // Builds names from kind, part and tail: with part "Ko", name("PAF", "Chck") gives "PAFKoChck",
  // matching the member.
  auto name = [part](const char* kind, const char* tail) {
    return QStringLiteral("%1%2%3").arg(QLatin1String(kind), QLatin1String(part), QLatin1String(tail));
  };
  // This order is the bit order of KindBits that Load and Apply use: bit 0 PAF, 1 PGC, 2 CAF, 3
  // PBW.
  paf = KindBox(grp, name("PAF", "Chck"), "Poli After");
  pgc = KindBox(grp, name("PGC", "Chck"), "Program Change");
  caf = KindBox(grp, name("CAF", "Chck"), "Channel After");
  pbw = KindBox(grp, name("PBW", "Chck"), "Pitch Bend");
  // Control Change is not a KindBits bit: this tri-state box shows ControllerMask instead.
  auto* controllers = new TMaskCheckBox(QStringLiteral("Control Change"), grp);
  controllers->setObjectName(name("Ctr", "Chck"));
  ctr = controllers;
  details = new QPushButton(env_.Text(msg::CcDetailsCaption), grp);
  details->setObjectName(name("Detale", "CCBtn"));
  for (QWidget* w : std::initializer_list<QWidget*>{paf, pgc, caf, pbw, ctr, details}) opt->addWidget(w);
  // clicked arrives after nextCheckState, so ControllersClicked sees only Checked or Unchecked.
  connect(controllers, &QCheckBox::clicked, this, [this, controllers] { ControllersClicked(controllers); });
  connect(details, &QPushButton::clicked, this, [this] { ControllerDetails(); });
  return grp;
}

QGroupBox* TRangeDataDlg::BuildGatePanel() {
  GTPnl = new QGroupBox(env_.Text(msg::GateTimePanel), this);
  GTPnl->setObjectName("GTPnl");
  auto* lay = new QVBoxLayout(GTPnl);
  WarGTGrp = new QGroupBox(env_.Text(msg::GateTimeValue), GTPnl);
  WarGTGrp->setObjectName("WarGTGrp");
  auto* war = new QGridLayout(WarGTGrp);
  WarGTEdit = new QLineEdit(QStringLiteral("0"), WarGTGrp);
  WarGTEdit->setObjectName("WarGTEdit");
  WarGTEdit->setFixedWidth(80);
  WarGTEdit->setAlignment(Qt::AlignRight);
  MakeNumberField(WarGTEdit, 6, [this] { NegateField(WarGTEdit); });
  LegatoChck = new QCheckBox(env_.Text(msg::Legato), WarGTGrp);
  LegatoChck->setObjectName("LegatoChck");
  AbsChck = new QCheckBox(env_.Text(msg::Absolutely), WarGTGrp);
  AbsChck->setObjectName("AbsChck");
  war->addWidget(WarGTEdit, 0, 0, 1, 2);
  war->addWidget(LegatoChck, 0, 2, 1, 2);
  war->addWidget(AbsChck, 0, 4, 1, 2);
  // The three arrays are parallel: index i gives a button's name, its caption and its member.
  const char* names[6] = {"CalaBtn", "PolBtn", "CwiercBtn", "OsiemBtn", "SzesnBtn", "TrzyDwaBtn"};
  const char* labels[6] = {"1/1", "1/2", "1/4", "1/8", "1/16", "1/32"};
  QPushButton** buttons[6] = {&CalaBtn, &PolBtn, &CwiercBtn, &OsiemBtn, &SzesnBtn, &TrzyDwaBtn};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(labels[i]), WarGTGrp);
    b->setObjectName(names[i]);
    b->setFixedWidth(44);
    war->addWidget(b, 1, i);
    *buttons[i] = b;
    connect(b, &QPushButton::clicked, this, [this, i] {
      // The note editor's presets: 90 % of the nominal length.
      const int d = song().Division;
      // Worked with Division 480: 1728, 864, 432, 216, 108 and 54 ticks. The shorter lengths
      // divide before scaling, so Division 100 gives (100/8)*9/10 = 10 for the last one.
      const int nominal[6] = {d * 36 / 10, d * 18 / 10, d * 9 / 10, (d / 2) * 9 / 10, (d / 4) * 9 / 10,
                              (d / 8) * 9 / 10};
      // A preset does nothing while Legato has disabled the field.
      if (WarGTEdit->isEnabled()) WarGTEdit->setText(QString::number(nominal[i]));
    });
  }
  lay->addWidget(WarGTGrp);
  // Legato replaces the number with the Legato text and disables both the value and Absolutely;
  // clearing it puts back "0".
  connect(LegatoChck, &QCheckBox::toggled, this, [this](bool on) {
    WarGTEdit->setEnabled(!on);
    AbsChck->setEnabled(!on);
    WarGTEdit->setText(on ? env_.Text(msg::Legato) : QStringLiteral("0"));
  });

  GTFromThruGrp = new QGroupBox(env_.Text(msg::GateTimeFromThru), GTPnl);
  GTFromThruGrp->setObjectName("GTFromThruGrp");
  auto* ft = new QGridLayout(GTFromThruGrp);
  auto row = [&](int r, const char* trk, QSlider*& t, const char* lbl, QLabel*& l, const char* img, QLabel*& pic,
                 const char* cnt, QLabel*& c) {
    t = new QSlider(Qt::Horizontal, GTFromThruGrp);
    t->setObjectName(trk);
    t->setMinimumWidth(260);
    // The maximum is set by each gate-time showing in Load, from the song's division.
    t->setMinimum(1);
    l = new QLabel(GTFromThruGrp);
    l->setObjectName(lbl);
    l->setMinimumWidth(50);
    pic = new QLabel(GTFromThruGrp);
    pic->setObjectName(img);
    pic->setFixedSize(24, 32);
    c = new QLabel(GTFromThruGrp);
    c->setObjectName(cnt);
    c->setMinimumWidth(30);
    ft->addWidget(t, r, 0);
    ft->addWidget(l, r, 1);
    ft->addWidget(pic, r, 2);
    ft->addWidget(c, r, 3);
  };
  row(0, "LongTrk", LongTrk, "LongLbl", LongLbl, "NutaMaxImg", NutaMaxImg, "IleMaxLbl", IleMaxLbl);
  row(1, "ShortTrk", ShortTrk, "ShortLbl", ShortLbl, "NutaMinImg", NutaMinImg, "IleMinLbl", IleMinLbl);
  lay->addWidget(GTFromThruGrp);
  // The shortest gate never passes the longest.
  connect(LongTrk, &QSlider::valueChanged, this, [this](int v) {
    // Moving the long slider below the short one drags the short one along. That setValue runs the
    // short slider's handler, whose own check then finds the values equal and stops.
    if (ShortTrk->value() > v) ShortTrk->setValue(v);
    GateLabels();
  });
  connect(ShortTrk, &QSlider::valueChanged, this, [this](int v) {
    if (LongTrk->value() < v) LongTrk->setValue(v);
    GateLabels();
  });
  return GTPnl;
}

QGroupBox* TRangeDataDlg::BuildChannelsPanel(bool transpose) {
  // Called twice, once with transpose set for the transpose panel and once without for the delete
  // panel; both end with the same 16-channel group.
  QGroupBox* panel = new QGroupBox(env_.Text(transpose ? msg::TransposePanel : msg::DeletePanel), this);
  panel->setObjectName(transpose ? "TransPnl" : "UsunPnl");
  auto* lay = new QHBoxLayout(panel);
  if (transpose) {
    TransPnl = panel;
    WarTransGrp = new QGroupBox(env_.Text(msg::TranspositionValue), panel);
    WarTransGrp->setObjectName("WarTransGrp");
    auto* w = new QVBoxLayout(WarTransGrp);
    TransUpDn = new QSpinBox(WarTransGrp);
    TransUpDn->setObjectName("TransUpDn");
    // A transposition of up to two octaves either way.
    TransUpDn->setRange(-24, 24);
    TransEdit = new QLineEdit(QStringLiteral("0"), WarTransGrp);
    TransEdit->setObjectName("TransEdit");
    TransEdit->setAlignment(Qt::AlignRight);
    MakeNumberField(TransEdit, 3, [this] { NegateField(TransEdit); });
    JoinAsSpinBox(TransEdit, TransUpDn, 80);
    w->addWidget(TransUpDn);
    w->addStretch(1);
    lay->addWidget(WarTransGrp);
    // trans_ joins the edit and the spin box; Load sets it to 0 on each transpose showing.
    trans_ = new TValueMirror(TransEdit, nullptr, TransUpDn, this);
  } else {
    UsunPnl = panel;
    OpcjeUsGrp = BuildKindsGroup(panel, "Us", PAFUsChck, PGCUsChck, CAFUsChck, PBWUsChck, CtrUsChck, DetaleUsCCBtn);
    lay->addWidget(OpcjeUsGrp);
  }
  auto* grp = new QGroupBox(env_.Text(msg::Channel), panel);
  grp->setObjectName(transpose ? "ChanTranGrp" : "ChanUsunGrp");
  (transpose ? ChanTranGrp : ChanUsunGrp) = grp;
  auto* g = new QGridLayout(grp);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  // A reference to the member array tCh or uCh, so the All and Rev handlers below act on this
  // panel's boxes.
  std::array<QCheckBox*, 16>& boxes = transpose ? tCh : uCh;
  for (int c = 0; c < 16; ++c) {
    auto* b = new QCheckBox(QStringLiteral("%1").arg(c + 1, 2, 10, QLatin1Char('0')), grp);
    b->setObjectName(QStringLiteral("%1Ch%2").arg(transpose ? 't' : 'u').arg(c + 1, 2, 10, QLatin1Char('0')));
    boxes[static_cast<size_t>(c)] = b;
    // Channels 1-8 fill column 0 and channels 9-16 fill column 1, eight rows each.
    g->addWidget(b, c % 8, c / 8);
  }
  auto* all = new QPushButton(env_.Text(msg::AllShort), grp);
  auto* rev = new QPushButton(env_.Text(msg::RevShort), grp);
  all->setObjectName(transpose ? "tAllBtn" : "uAllBtn");
  rev->setObjectName(transpose ? "tRevBtn" : "uRevBtn");
  g->addWidget(all, 8, 0);
  g->addWidget(rev, 8, 1);
  (transpose ? tAllBtn : uAllBtn) = all;
  (transpose ? tRevBtn : uRevBtn) = rev;
  // Only enabled boxes change, so the caller's channel, which Load disables, keeps its state.
  connect(all, &QPushButton::clicked, this, [&boxes] {
    for (QCheckBox* b : boxes)
      if (b->isEnabled()) b->setChecked(true);
  });
  // Inverts each enabled box; the caller's disabled channel stays as it is.
  connect(rev, &QPushButton::clicked, this, [&boxes] {
    for (QCheckBox* b : boxes)
      if (b->isEnabled()) b->setChecked(!b->isChecked());
  });
  lay->addWidget(grp);
  return panel;
}

QGroupBox* TRangeDataDlg::BuildQuantizePanel() {
  QuanPnl = new QGroupBox(env_.Text(msg::QuantizeCaption), this);
  QuanPnl->setObjectName("QuanPnl");
  auto* lay = new QVBoxLayout(QuanPnl);
  OpcjeQnGrp = new QGroupBox(env_.Text(msg::Options), QuanPnl);
  OpcjeQnGrp->setObjectName("OpcjeQnGrp");
  auto* g = new QGridLayout(OpcjeQnGrp);
  QuanPBox = new TQuantizePicture(OpcjeQnGrp);
  SelektorLbl = new QLabel(env_.Text(msg::Selector), OpcjeQnGrp);
  SelektorLbl->setObjectName("SelektorLbl");
  TolerancjaLbl = new QLabel(env_.Text(msg::Tolerance), OpcjeQnGrp);
  TolerancjaLbl->setObjectName("TolerancjaLbl");
  auto arrow = [this](const char* name, const char* text) {
    auto* b = new QToolButton(OpcjeQnGrp);
    b->setObjectName(name);
    b->setText(QString::fromUtf8(text));
    b->setFixedSize(26, 22);
    return b;
  };
  LibDnBtn = arrow("LibDnBtn", "\u25C0");
  LibUpBtn = arrow("LibUpBtn", "\u25B6");
  QuanWindowTrk = new QSlider(Qt::Horizontal, OpcjeQnGrp);
  QuanWindowTrk->setObjectName("QuanWindowTrk");
  // Same range as Selector (1-9), and the same starting value of 5.
  QuanWindowTrk->setRange(1, 9);
  QuanWindowTrk->setValue(5);
  QuanWindowTrk->setTickPosition(QSlider::TicksBelow);
  SiatkaCmb = new QComboBox(OpcjeQnGrp);
  SiatkaCmb->setObjectName("SiatkaCmb");
  SiatkaCmb->setToolTip(env_.Text(msg::GridNote));
  // The list index is the item GridOf takes, so this order must match GridOf's table.
  for (int item : kGridItems) SiatkaCmb->addItem(env_.Text(item));
  g->addWidget(QuanPBox, 0, 0, 1, 4);
  g->addWidget(SelektorLbl, 1, 0);
  g->addWidget(QuanWindowTrk, 1, 1, 1, 3);
  g->addWidget(TolerancjaLbl, 2, 0);
  g->addWidget(LibDnBtn, 2, 1);
  g->addWidget(LibUpBtn, 2, 2);
  g->addWidget(SiatkaCmb, 3, 0, 1, 4);
  lay->addWidget(OpcjeQnGrp);
  // The slider is where the selector is kept: the picture only copies it and repaints.
  connect(QuanWindowTrk, &QSlider::valueChanged, this, [this](int v) {
    QuanPBox->Selector = v;
    QuanPBox->update();
  });
  // A drag sets the slider, which emits valueChanged and so reaches the handler above.
  QuanPBox->Dragged = [this](int selector) { QuanWindowTrk->setValue(selector); };
  // The picture holds the tolerance until OK takes it.
  connect(LibUpBtn, &QToolButton::clicked, this, [this] { SetTolerance(std::min(9, QuanPBox->Tolerance + 1)); });
  // The tolerance stays within 0-9 at both ends.
  connect(LibDnBtn, &QToolButton::clicked, this, [this] { SetTolerance(std::max(0, QuanPBox->Tolerance - 1)); });
  return QuanPnl;
}

QGroupBox* TRangeDataDlg::BuildKeyRange() {
  NoteFrTh1Grp = new QGroupBox(env_.Text(msg::PitchFromThru), this);
  NoteFrTh1Grp->setObjectName("NoteFrTh1Grp");
  auto* g = new QGridLayout(NoteFrTh1Grp);
  HiNoteTrk = ValueTrack(NoteFrTh1Grp, "HiNoteTrk", 0, 127);
  LoNoteTrk = ValueTrack(NoteFrTh1Grp, "LoNoteTrk", 0, 127);
  WysEdt = ValueField(NoteFrTh1Grp, "WysEdt", 3);
  NisEdt = ValueField(NoteFrTh1Grp, "NisEdt", 3);
  WysLbl = new QLabel(NoteFrTh1Grp);
  WysLbl->setObjectName("WysLbl");
  NisLbl = new QLabel(NoteFrTh1Grp);
  NisLbl->setObjectName("NisLbl");
  for (QLabel* l : {WysLbl, NisLbl}) l->setMinimumWidth(50);
  g->addWidget(HiNoteTrk, 0, 0);
  g->addWidget(WysEdt, 0, 1);
  g->addWidget(WysLbl, 0, 2);
  g->addWidget(LoNoteTrk, 1, 0);
  g->addWidget(NisEdt, 1, 1);
  g->addWidget(NisLbl, 1, 2);
  // hi_ and lo_ join each key field to its slider, so SetValue moves both.
  hi_ = new TValueMirror(WysEdt, HiNoteTrk, nullptr, this);
  lo_ = new TValueMirror(NisEdt, LoNoteTrk, nullptr, this);
  connect(HiNoteTrk, &QSlider::valueChanged, this, [this](int v) {
    WysLbl->setText(QStringLiteral(": ") + QString::fromLatin1(NoteName(v)));
    // A high key below the low one pulls the low key down with it through lo_, so the field
    // follows too.
    if (LoNoteTrk->value() > v) lo_->SetValue(v);
  });
  connect(LoNoteTrk, &QSlider::valueChanged, this, [this](int v) {
    NisLbl->setText(QStringLiteral(": ") + QString::fromLatin1(NoteName(v)));
    if (HiNoteTrk->value() < v) hi_->SetValue(v);
  });
  // High goes to 127 before low goes to 0, so neither step triggers the cross-adjustment.
  hi_->SetValue(127);
  lo_->SetValue(0);
  // The labels are set directly because a slider that already holds a value emits no valueChanged.
  WysLbl->setText(QStringLiteral(": ") + QString::fromLatin1(NoteName(127)));
  NisLbl->setText(QStringLiteral(": ") + QString::fromLatin1(NoteName(0)));
  return NoteFrTh1Grp;
}

// ---- controller filter ---------------------------------------------------------------

void TRangeDataDlg::ShowControllerState() {
  // Counts the set bits over the four 32-bit words, 128 controllers in all: 128 shows Checked, 0
  // shows Unchecked, and anything else shows grayed.
  int chosen = 0;
  for (uint32_t w : ControllerMask)
    for (int b = 0; b < 32; ++b) chosen += (w >> b) & 1U;
  const Qt::CheckState state = chosen == 128 ? Qt::Checked : chosen == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
  for (QCheckBox* c : {CtrKoChck, CtrUsChck}) {
    // Skips a box that has not been built yet.
    if (!c) continue;
    // The state is set by code here, not by a click, so the box's signals are blocked.
    const QSignalBlocker block(c);
    c->setCheckState(state);
  }
}

void TRangeDataDlg::ControllersClicked(QCheckBox* box) {
  // The mask is shared, so choosing all or none in one panel's box also changes the other panel's
  // box through ShowControllerState.
  ControllerMask.fill(box->checkState() == Qt::Checked ? 0xFFFFFFFFu : 0u);
  ShowControllerState();
}

void TRangeDataDlg::ControllerDetails() {
  // An unset hook, or one that returns null, leaves the mask unchanged.
  TControllerDetailsDlg* details = ControllerDetailsDlg ? ControllerDetailsDlg() : nullptr;
  if (!details) return;
  // The boxes are redrawn only when Choose returns true.
  if (details->Choose(ControllerMask)) ShowControllerState();
}

// ---- gate time -------------------------------------------------------------------------

void TRangeDataDlg::GateLabels() {
  // The floor of 1 keeps v/(4*d) from dividing by zero for a song with Division 0.
  const int d = std::max(1, static_cast<int>(song().Division));
  auto show = [d](int v, QLabel* pic, QLabel* count) {
    const QString name = NotePictureName(v, d);
    pic->setPixmap(NotePicture(name, 32));
    const int wholes = v / (4 * d);
    // With Division 480, a whole-note picture for v 4000 shows "2x" (4000/1920 = 2), but for v
    // 3000 it shows nothing, since there is only one whole.
    const bool severalWholes = name == QLatin1String("CALANUT") && wholes >= 2;
    count->setText(severalWholes ? QStringLiteral("%1x").arg(wholes) : QString());
  };
  show(ShortTrk->value(), NutaMinImg, IleMinLbl);
  ShortLbl->setText(QString::number(ShortTrk->value()));
  // The long slider goes 10 past the short slider's maximum, and any value above it means no upper
  // limit. It shows the note for the short maximum, with the Thru and Max texts instead of a
  // number and count.
  if (LongTrk->value() > ShortTrk->maximum()) {
    show(ShortTrk->maximum(), NutaMaxImg, IleMaxLbl);
    LongLbl->setText(env_.Text(msg::ThruShort));
    IleMaxLbl->setText(env_.Text(msg::MaxShort));
  } else {
    show(LongTrk->value(), NutaMaxImg, IleMaxLbl);
    LongLbl->setText(QString::number(LongTrk->value()));
  }
}

void TRangeDataDlg::SetTolerance(int tolerance) {
  QuanPBox->Tolerance = tolerance;
  QuanPBox->update();
}

int64_t TRangeDataDlg::GridOf(int item, int division) {
  const int64_t d = division;
  const int64_t grids[] = {d, d / 2, d / 4, d / 8, d / 16, d / 3, d / 6};
  // An out-of-range item, such as -1 from an empty list, falls back to the quarter note.
  const int64_t g = item >= 0 && item < 7 ? grids[item] : d;
  // A small division gives a fraction of 0 ticks: a grid is at least one tick.
  return std::max<int64_t>(1, g);
}

// ---- showing and OK ------------------------------------------------------------------------

void TRangeDataDlg::Load() {
  // Cleared on each showing, so only the caller's channel starts checked.
  ChannelFlags.fill(false);
  // Undoes the previous showing's disabling of its caller's channel box.
  for (auto* boxes : {&tCh, &uCh})
    for (QCheckBox* b : *boxes) b->setEnabled(true);
  for (QGroupBox* p : {KopiowaPnl, GTPnl, TransPnl, UsunPnl, QuanPnl}) p->hide();
  const int d = std::max(1, static_cast<int>(song().Division));
  // Reads KindBits into the four kind boxes in order, bit 0 first, then redraws the Control Change
  // boxes from ControllerMask.
  auto showKinds = [this](std::initializer_list<QCheckBox*> boxes) {
    int bit = 0;
    for (QCheckBox* b : boxes) b->setChecked((KindBits >> bit++) & 1U);
    ShowControllerState();
  };
  switch (Mode) {
    case kCopy:
      KopiowaPnl->show();
      showKinds({PAFKoChck, PGCKoChck, CAFKoChck, PBWKoChck});
      break;
    case kGateTime: {
      GTPnl->show();
      // Gate time is reset on each showing, with Legato off and the value and Absolutely enabled.
      LegatoChck->setChecked(false);
      AbsChck->setChecked(false);
      WarGTEdit->setEnabled(true);
      AbsChck->setEnabled(true);
      // The blockers keep the sliders' handlers from adjusting each other and redrawing while both
      // maxima and values change; GateLabels runs once after.
      const QSignalBlocker a(ShortTrk), b(LongTrk);
      // With Division 480, the short slider goes 1-19200, and the long slider starts at 19210,
      // meaning no upper limit.
      ShortTrk->setMaximum(40 * d);
      ShortTrk->setValue(1);
      LongTrk->setMaximum(40 * d + 10);
      LongTrk->setValue(LongTrk->maximum());
      GateLabels();
      break;
    }
    case kTranspose:
    case kDelete: {
      (Mode == kTranspose ? TransPnl : UsunPnl)->show();
      if (Mode == kTranspose) trans_->SetValue(0);
      else showKinds({PAFUsChck, PGCUsChck, CAFUsChck, PBWUsChck});
      // The clamp keeps an out-of-range caller channel from indexing past the 16 boxes.
      const int caller = std::clamp(CallerChannel, 0, 15);
      ChannelFlags[static_cast<size_t>(caller)] = true;
      std::array<QCheckBox*, 16>& boxes = Mode == kTranspose ? tCh : uCh;
      for (int c = 0; c < 16; ++c) boxes[static_cast<size_t>(c)]->setChecked(ChannelFlags[static_cast<size_t>(c)]);
      // The caller's own channel is always included and cannot be unchecked.
      boxes[static_cast<size_t>(caller)]->setEnabled(false);
      break;
    }
    case kQuantize:
      QuanPnl->show();
      // The slider keeps its value between showings, so the picture takes it back from there.
      QuanPBox->Selector = QuanWindowTrk->value();
      // The picture takes the preset Tolerance, and the arrows change only the picture until
      // Apply.
      SetTolerance(Tolerance);
      break;
    default: break;
  }
  OkBtn->setFocus();
}

void TRangeDataDlg::Apply() {
  // The reverse of Load's showKinds: writes each box's state at bits 0-3 of KindBits, in the same
  // order.
  auto readKinds = [this](std::initializer_list<QCheckBox*> boxes) {
    int bit = 0;
    for (QCheckBox* b : boxes) {
      TMidiSong::SetBit(KindBits, bit, b->isChecked());
      ++bit;
    }
  };
  switch (Mode) {
    case kCopy:
      // Completes the typed target bar and writes it back into the field, where the caller reads
      // it.
      CelTaktMsk->setText(TValuePromptDlg::CompleteTargetBar(CelTaktMsk->text()));
      readKinds({PAFKoChck, PGCKoChck, CAFKoChck, PBWKoChck});
      break;
    case kGateTime:
      GateValue = FieldNumber(WarGTEdit);
      // A long slider past the short slider's maximum (its top value) means no upper limit.
      MaxGate = LongTrk->value() > ShortTrk->maximum() ? kNoMaxGate : LongTrk->value();
      break;
    case kTranspose:
    case kDelete: {
      const std::array<QCheckBox*, 16>& boxes = Mode == kTranspose ? tCh : uCh;
      // Includes the caller's channel, whose disabled box stays checked.
      for (int c = 0; c < 16; ++c) ChannelFlags[static_cast<size_t>(c)] = boxes[static_cast<size_t>(c)]->isChecked();
      if (Mode == kDelete) readKinds({PAFUsChck, PGCUsChck, CAFUsChck, PBWUsChck});
      break;
    }
    case kQuantize:
      Tolerance = QuanPBox->Tolerance;
      // Turns the chosen list item into ticks for the song's division, for example the 16th
      // triplet at Division 96 gives 16.
      GridTicks = GridOf(SiatkaCmb->currentIndex(), song().Division);
      break;
    default: break;
  }
}

bool TRangeDataDlg::eventFilter(QObject* watched, QEvent* event) {
  // The target bar's key presses go to TargetBarKey, whose result decides whether the key is
  // consumed; all other events go to the base class.
  if (watched == CelTaktMsk && event->type() == QEvent::KeyPress)
    return TValuePromptDlg::TargetBarKey(CelTaktMsk, static_cast<QKeyEvent*>(event));
  return TEventEditDlgBase::eventFilter(watched, event);
}
