/*
 * Shows the song's 16 channels as columns and edits them by drag and drop. A column dropped on
 * another's icon merges into it; dropped on an empty slot, it moves there, or is copied with Ctrl.
 * Dropped on the bin it is deleted, and the pocket parks one channel so that a drop on that
 * channel's slot exchanges the two. Checked channels collect pending transpositions that Transpose
 * applies together. Every song edit goes through Change, which stops the player, runs the edit
 * with an undo snapshot and calls Refresh. Refresh rebuilds summaries_ from the song and clears
 * pending_, step_ and the pocket.
 */
#include "ChannelsManagerDlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "ChannelIcons.h"
#include "MessageIds.h"
#include "gs/Names.h"

namespace {
// Column c sits at x = 72 + 48c, so column 15 spans 792 to 838. The side labels start right after,
// at 72 + 16*48 = 840.
constexpr int kColumnX = 72, kColumnStep = 48, kColumnY = 4, kColumnW = 46, kColumnH = 186;

// Zero-padded to two digits for object names, so 1 gives "01".
QString Two(int n) { return QString::asprintf("%02d", n); }

// The pictures the window loads by name ("CH01".."CH16", "KOSZ1",
// "POCKEMPY", "POCKFULL", "PLUSIK"), drawn here.
QPixmap Slot(int channel) {
  // The slot has a column's exact size, so it fills the place a hidden column leaves.
  QPixmap pix(kColumnW, kColumnH);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
  p.setBrush(QColor(225, 225, 225));
  p.drawRoundedRect(QRectF(1.5, 8.5, kColumnW - 3, kColumnH - 10), 5, 5);
  QFont f = p.font();
  f.setPixelSize(18);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(170, 170, 170));
  p.drawText(QRect(0, 0, kColumnW, kColumnH), Qt::AlignCenter, QString::number(channel + 1));
  return pix;
}

QPixmap Bin() {
  QPixmap pix(60, 72);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(70, 70, 80), 2));
  p.setBrush(QColor(180, 185, 195));
  p.drawRect(QRectF(12, 16, 36, 52));
  p.drawRect(QRectF(8, 10, 44, 6));
  p.drawRect(QRectF(24, 5, 12, 5));
  for (int x : {21, 30, 39}) p.drawLine(QPointF(x, 24), QPointF(x, 60));
  return pix;
}

QPixmap Pocket(bool full, int channel) {
  QPixmap pix(60, 50);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.moveTo(6, 6);
  path.lineTo(54, 6);
  path.lineTo(54, 30);
  path.quadTo(54, 46, 30, 46);
  path.quadTo(6, 46, 6, 30);
  path.closeSubpath();
  p.setPen(QPen(QColor(60, 70, 110), 2));
  p.setBrush(full ? QColor(120, 150, 220) : QColor(210, 215, 230));
  p.drawPath(path);
  p.setPen(QPen(QColor(60, 70, 110), 1, Qt::DashLine));
  p.drawLine(QPointF(10, 12), QPointF(50, 12));
  if (full) {
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // Only a full pocket shows the parked channel's number, counted from 1.
    p.drawText(QRect(6, 12, 48, 32), Qt::AlignCenter, QString::number(channel + 1));
  }
  return pix;
}

QPixmap Light() {
  // The light is sized to match the 6 by 6 NL labels it is shown in.
  QPixmap pix(6, 6);
  pix.fill(QColor(40, 220, 60));
  return pix;
}

// The copy cursor: an arrow with a plus.
QCursor PlusCursor() {
  QPixmap pix(32, 32);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF arrow({{1, 1}, {1, 17}, {5, 13}, {8, 20}, {10, 19}, {7, 12}, {12, 12}});
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawPolygon(arrow);
  p.setBrush(QColor(0, 140, 0));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(18, 13, 12, 4));
  p.drawRect(QRectF(22, 9, 4, 12));
  // The hotspot (1, 1) is the tip of the arrow polygon.
  return QCursor(pix, 1, 1);
}
}  // namespace

TChannelsManagerDlg::TChannelsManagerDlg(const TDlgEnv& env, const TWindowPlayerEnv& player, QWidget* parent)
    : QDialog(parent), env_(env) {
  setObjectName("ChannelsManagerDlg");
  // Build creates Player, so SetEnv has to follow it.
  Build();
  Player->SetEnv(player);
  // The default runner offers move and copy, with move as the default. exec blocks until the drag
  // ends, which lets StartDrag release the drag right after. RunDrag can be replaced by the owner.
  RunDrag = [](QDrag* drag) { drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction); };
}

void TChannelsManagerDlg::SongChanged() {
  // A hidden dialog skips the rebuild; exec refreshes before showing anyway.
  if (isVisible()) Refresh();
}

void TChannelsManagerDlg::Build() {
  setWindowTitle(env_.Text(msg::ChannelsManagerCaption));
  setFixedSize(931, 287);

  MergeOptionMnu = new QMenu(this);
  MergeOptionMnu->setObjectName("MergeOptionMnu");
  auto option = [this](const char* name, const char* text, bool on) {
    QAction* a = MergeOptionMnu->addAction(QString::fromLatin1(text));
    a->setObjectName(name);
    a->setCheckable(true);
    a->setChecked(on);
    return a;
  };
  CaptionMnu = MergeOptionMnu->addAction(env_.Text(msg::MergeOptionsCaption));
  CaptionMnu->setObjectName("CaptionMnu");
  CaptionMnu->setEnabled(false);
  MergeOptionMnu->addSeparator();
  NoteChck = option("NoteChck", "Note", true);
  PBWChck = option("PBWChck", "Pitch Bend", false);
  CC1Chck = option("CC1Chck", "Madulation", false);
  BreathChck = option("BreathChck", "Breath", false);
  CCaChck = option("CCaChck", "Control Change", false);
  CAFChck = option("CAFChck", "Channel Aftertouch", false);
  PAFChck = option("PAFChck", "Polyphonic Aftertouch", false);
  MPChck = option("MPChck", "SysEx Part", false);

  for (int c = 0; c < 16; ++c) {
    const auto i = static_cast<size_t>(c);
    const QString n = Two(c + 1);
    // The slot and the column share one rectangle; SetPocket shows exactly one of them.
    const int x = kColumnX + c * kColumnStep;
    // The slot lies behind the column and shows where the column is hidden.
    QLabel* dok = DokImg[i] = new QLabel(this);
    dok->setObjectName("Dok" + n + "Img");
    dok->setGeometry(x, kColumnY, kColumnW, kColumnH);
    dok->setPixmap(Slot(c));
    // Tag holds the channel index; eventFilter reads it to tell which column a press belongs to.
    dok->setProperty("Tag", c);
    dok->setAcceptDrops(true);
    dok->installEventFilter(this);

    QGroupBox* g = Ch[i] = new QGroupBox(QString::number(c + 1), this);
    g->setObjectName("Ch" + n);
    g->setGeometry(x, kColumnY, kColumnW, kColumnH);
    g->setProperty("Tag", c);
    g->setAlignment(Qt::AlignHCenter);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [this, g](const QPoint& at) { MergeOptionMnu->popup(g->mapToGlobal(at)); });
    g->installEventFilter(this);

    QLabel* icon = ChI[i] = new QLabel(g);
    icon->setObjectName("ChI" + n);
    icon->setGeometry(7, 18, 32, 32);
    icon->setCursor(Qt::PointingHandCursor);
    // Its right button opens the multi-editor, not the column's merge options.
    icon->setContextMenuPolicy(Qt::PreventContextMenu);
    icon->setProperty("Tag", c);
    icon->setAcceptDrops(true);
    icon->installEventFilter(this);
    QLabel* late = Mimg[i] = new QLabel(g);
    late->setObjectName("M" + n + "img");
    late->setGeometry(1, 24, 5, 20);
    late->setStyleSheet("background: #d08000;");
    late->setToolTip(env_.Text(msg::LateProgramChange));
    // This marker stays hidden until Refresh finds a late program change in the channel.
    late->hide();
    QLabel* light = NL[i] = new QLabel(g);
    light->setObjectName("NL" + n);
    light->setGeometry(36, 16, 6, 6);
    light->setPixmap(Light());
    light->hide();

    QCheckBox* box = Chck[i] = new QCheckBox(QStringLiteral("0"), g);
    box->setObjectName("Chck" + n);
    box->setGeometry(4, 54, 40, 18);
    QToolButton* oct = OctvBtn[i] = new QToolButton(g);
    oct->setObjectName("Octv" + n + "Btn");
    oct->setGeometry(4, 76, 38, 18);
    oct->setText(QStringLiteral("8va"));
    oct->setToolTip(env_.Text(msg::Octave));
    connect(oct, &QToolButton::clicked, this, [this, c] {
      if (!OpenOctave) return;
      // A true result means the song changed, so the columns are rebuilt.
      if (OpenOctave(c, summaries_[static_cast<size_t>(c)].KeyRange)) Refresh();
    });

    auto label = [g](const QString& name, int y) {
      auto* l = new QLabel(g);
      l->setObjectName(name);
      l->setGeometry(1, y, kColumnW - 2, 16);
      l->setAlignment(Qt::AlignCenter);
      return l;
    };
    LmaxCh[i] = label("LmaxCh" + n, 98);
    LminCh[i] = label("LminCh" + n, 116);
    Blbl[i] = label("B" + n + "lbl", 134);
    Blbl[i]->setStyleSheet("color: #404040;");

    auto picture = [this, g, c](const QString& name, QStyle::StandardPixmap icon, int x, const QString& hint) {
      auto* l = new QLabel(g);
      l->setObjectName(name);
      l->setGeometry(x, 156, 20, 20);
      l->setPixmap(style()->standardIcon(icon).pixmap(16, 16));
      l->setToolTip(hint);
      l->setProperty("Tag", c);
      l->setCursor(Qt::PointingHandCursor);
      l->installEventFilter(this);
      return l;
    };
    // OnI and OfI share one spot; SetAudible shows exactly one of them.
    OnI[i] = picture("OnI" + n, QStyle::SP_MediaVolumeMuted, 3, QStringLiteral("Play channel"));
    OfI[i] = picture("OfI" + n, QStyle::SP_MediaVolume, 3, QStringLiteral("Mute"));
    So[i] = picture("So" + n, QStyle::SP_DialogYesButton, 23, QStringLiteral("Solo"));
    OfI[i]->hide();
    So[i]->hide();
  }

  KoszImg = new QLabel(this);
  KoszImg->setObjectName("KoszImg");
  KoszImg->setGeometry(6, 10, 60, 72);
  KoszImg->setPixmap(Bin());
  KoszImg->setToolTip(env_.Text(msg::ChannelBin));
  KoszImg->setAcceptDrops(true);
  KoszImg->installEventFilter(this);
  CofnijBtn = new QPushButton(env_.Text(msg::Undo), this);
  CofnijBtn->setObjectName("CofnijBtn");
  CofnijBtn->setAutoDefault(false);
  // The button sits on the bin: a longer caption ("Rückgängig", "Ongedaan
  // maken") goes on two lines and takes a smaller font rather than being cut.
  {
    auto widest = [](const QFontMetrics& m, const QString& text) {
      int w = 0;
      for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, m.horizontalAdvance(line));
      return w;
    };
    QString text = CofnijBtn->text();
    // A caption wider than 52 pixels with a space has only its first space turned into a line
    // break, so "Ongedaan maken" becomes "Ongedaan" over "maken".
    if (QFontMetrics(CofnijBtn->font()).horizontalAdvance(text) > 52 && text.contains(QLatin1Char(' ')))
      text[text.indexOf(QLatin1Char(' '))] = QLatin1Char('\n');
    CofnijBtn->setText(text);
    QFont f = CofnijBtn->font();
    while (widest(QFontMetrics(f), text) > 52 && f.pointSizeF() > 6) f.setPointSizeF(f.pointSizeF() - 0.5);
    CofnijBtn->setFont(f);
    CofnijBtn->setGeometry(6, 84, 60, text.contains(QLatin1Char('\n')) ? 34 : 22);
  }
  connect(CofnijBtn, &QPushButton::clicked, this, [this] { UndoLast(); });
  PocketImg = new QLabel(this);
  PocketImg->setObjectName("PocketImg");
  PocketImg->setGeometry(6, 122, 60, 50);
  PocketImg->setAcceptDrops(true);
  PocketImg->installEventFilter(this);

  // The side labels begin at x = 840, right of the last column, and run to 2 pixels short of the
  // dialog's 931-pixel width.
  const int right = kColumnX + 16 * kColumnStep;
  auto side = [this, right](const char* name, const QString& text, int y) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(right, kColumnY + y, 931 - right - 2, 16);
    return l;
  };
  SemiTonLbl = side("SemiTonLbl", env_.Text(msg::SemitonesLabel), 55);
  HiNoteLbl = side("HiNoteLbl", env_.Text(msg::HighNoteRow), 98);
  LoNoteLbl = side("LoNoteLbl", env_.Text(msg::LowNoteRow), 116);
  // The row of black-key counts (how many of the five black pitch classes
  // the channel plays, after its pending transposition).
  BlackKeysLbl = side("BlackKeysLbl", env_.Text(msg::BlackKeysRow), 134);

  TransGrp = new QGroupBox(env_.Text(msg::Transpose), this);
  TransGrp->setObjectName("TransGrp");
  TransGrp->setGeometry(560, 196, 365, 48);
  auto tbtn = [this](const char* name, const QString& text, int x, int w) {
    auto* b = new QToolButton(TransGrp);
    b->setObjectName(name);
    b->setText(text);
    b->setGeometry(x, 18, w, 24);
    return b;
  };
  TransUp = tbtn("TransUp", QStringLiteral("+"), 8, 28);
  TransUp->setProperty("Tag", 1);
  TransUp->setToolTip(env_.Text(msg::TransposeUp));
  TransDn = tbtn("TransDn", QStringLiteral("-"), 38, 28);
  TransDn->setProperty("Tag", -1);
  TransDn->setToolTip(env_.Text(msg::TransposeDown));
  auto pbtn = [this](const char* name, const QString& text, int x, int w) {
    auto* b = new QPushButton(text, TransGrp);
    b->setObjectName(name);
    b->setGeometry(x, 18, w, 24);
    b->setAutoDefault(false);
    return b;
  };
  ResetBtn = pbtn("ResetBtn", QStringLiteral("Reset"), 72, 56);
  AllBtn = pbtn("AllBtn", QStringLiteral("All"), 130, 56);
  RevBtn = pbtn("RevBtn", QStringLiteral("Reverse"), 188, 66);
  WykonajBtn = pbtn("WykonajBtn", env_.Text(msg::Execute), 262, 96);
  for (QToolButton* b : {TransUp, TransDn})
    connect(b, &QToolButton::clicked, this, [this, b] { StepBy(b->property("Tag").toInt()); });
  connect(ResetBtn, &QPushButton::clicked, this, [this] { ResetTransposition(); });
  connect(AllBtn, &QPushButton::clicked, this, [this] {
    // All and Reverse touch only channels with notes; empty channels keep their box as it is.
    for (size_t c = 0; c < 16; ++c)
      if (summaries_[c].Notes > 0) Chck[c]->setChecked(true);
  });
  connect(RevBtn, &QPushButton::clicked, this, [this] {
    for (size_t c = 0; c < 16; ++c)
      if (summaries_[c].Notes > 0) Chck[c]->setChecked(!Chck[c]->isChecked());
  });
  connect(WykonajBtn, &QPushButton::clicked, this, [this] { Transpose(); });

  // Play, stop and play from a bar: the manager has its own solo.
  TPlayerButtonsOptions buttons;
  buttons.Buttons = TPlayerButtonsOptions::PlayMain | TPlayerButtonsOptions::Stop | TPlayerButtonsOptions::PlayFrom;
  buttons.StopHiddenWhileIdle = true;
  Player = new TPlayerButtons(this, buttons);
  Player->setGeometry(72, 206, 300, 30);
  Player->PlayMainBtn->setToolTip(env_.Text(msg::PlayFromStart));
  Player->TaktEdit->setToolTip(env_.Text(msg::BarFrom));
  ShowPlaying(false);

  ZamknijBtn = new QPushButton(env_.Text(msg::CloseCaption), this);
  ZamknijBtn->setObjectName("ZamknijBtn");
  ZamknijBtn->setGeometry(835, 255, 90, 26);
  ZamknijBtn->setAutoDefault(false);
  connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);

  Timer = new QTimer(this);
  Timer->setObjectName("Timer");
  Timer->setInterval(125);
  connect(Timer, &QTimer::timeout, this, [this] {
    for (size_t c = 0; c < 16; ++c)
      if (!NL[c]->isHidden() && --lightCount_[c] < 0) NL[c]->hide();
  });

}

int TChannelsManagerDlg::exec() {
  // Each showing starts without a pending next_ choice and in move mode.
  next_ = 0;
  copyMode_ = false;
  Refresh();
  Player->Sync();
  ShowPlaying(Player->Playing());
  // The light timer runs only while the dialog is open.
  Timer->start();
  const int r = QDialog::exec();
  Timer->stop();
  return r;
}

int TChannelsManagerDlg::PocketChannel() const { return pocket_; }

MergeOptions TChannelsManagerDlg::Options() const {
  MergeOptions o;
  o.Note = NoteChck->isChecked();
  o.PitchBend = PBWChck->isChecked();
  o.Modulation = CC1Chck->isChecked();
  o.Breath = BreathChck->isChecked();
  o.ControlChange = CCaChck->isChecked();
  o.ChannelAftertouch = CAFChck->isChecked();
  o.PolyAftertouch = PAFChck->isChecked();
  o.SysExPart = MPChck->isChecked();
  return o;
}

void TChannelsManagerDlg::Refresh() {
  // Without a session, every widget keeps its previous contents.
  if (!env_.Session) return;
  const TSongEngine& s = env_.Session->Song();
  pending_ = {};
  step_ = 0;
  // The summaries are taken with the pending shifts just zeroed, so they describe the song as it
  // stands.
  summaries_ = ChannelSummaries(s, pending_);
  for (size_t c = 0; c < 16; ++c) {
    const TChannelSummary& sum = summaries_[c];
    const bool notes = sum.Notes > 0;
    // Channels without notes keep their old icon and labels, but SetPocket below hides their
    // columns.
    if (notes) {
      const QString text = ChannelIconText(sum.RhythmMode, sum.Program);
      ChI[c]->setPixmap(ChannelIcon(text.section('#', 0, 0)));
      ChI[c]->setToolTip(ChannelIconHint(sum.RhythmMode, sum.BankMsb, sum.BankLsb, sum.Program));
      LmaxCh[c]->setText(QString::fromLatin1(NoteName(sum.HighKey())));
      LmaxCh[c]->setToolTip(QString::number(sum.HighKey()));
      LminCh[c]->setText(QString::fromLatin1(NoteName(sum.LowKey())));
      LminCh[c]->setToolTip(QString::number(sum.LowKey()));
    }
    Mimg[c]->setVisible(notes && sum.LateProgram);
    // Melodic channels with notes start checked for transposition; rhythm channels start
    // unchecked.
    Chck[c]->setChecked(notes && sum.RhythmMode == 0);
  }
  // SetPocket reads summaries_, so it must follow their rebuild; it also empties the pocket.
  SetPocket(-1);
  ResetTransposition();
  CofnijBtn->setEnabled(s.CanUndo());
}

void TChannelsManagerDlg::SetPocket(int channel) {
  pocket_ = channel;
  PocketImg->setProperty("Tag", channel);
  PocketImg->setPixmap(Pocket(channel >= 0, channel));
  PocketImg->setToolTip(channel < 0 ? env_.Text(msg::PocketEmpty)
                                    : env_.Text(msg::Channel) + QStringLiteral(" ") + QString::number(channel + 1));
  for (size_t c = 0; c < 16; ++c) {
    // A column shows only for a channel with notes that is not parked; otherwise its slot shows.
    const bool shown = summaries_[c].Notes > 0 && static_cast<int>(c) != channel;
    Ch[c]->setVisible(shown);
    DokImg[c]->setVisible(!shown);
  }
}

void TChannelsManagerDlg::ShowCheckCaptions() {
  for (size_t c = 0; c < 16; ++c) Chck[c]->setText(QString::number(pending_[c]));
}

void TChannelsManagerDlg::ShowBlackKeys() {
  // The black-key counts are recomputed against pending_ before the labels read summaries_.
  if (env_.Session) CountBlackKeys(env_.Session->Song(), pending_, summaries_);
  for (size_t c = 0; c < 16; ++c)
    Blbl[c]->setText(summaries_[c].Notes > 0 ? QString::number(summaries_[c].BlackKeys) : QString());
}

void TChannelsManagerDlg::StepBy(int by) {
  // The step stops at an octave; a press there still hands it to the
  // channels checked since, so that they do not stay behind at 0.
  if (by > 0 && step_ < 12) ++step_;
  if (by < 0 && step_ >= -11) --step_;
  for (size_t c = 0; c < 16; ++c)
    if (Chck[c]->isChecked()) pending_[c] = static_cast<int8_t>(step_);
  ShowCheckCaptions();
  ShowBlackKeys();
  WykonajBtn->setEnabled(true);
}

void TChannelsManagerDlg::ResetTransposition() {
  pending_ = {};
  step_ = 0;
  ShowCheckCaptions();
  ShowBlackKeys();
  WykonajBtn->setEnabled(false);
}

QMessageBox::StandardButton TChannelsManagerDlg::Ask(const QString& text, const QString& caption,
                                                 QMessageBox::StandardButtons b) {
  // A MessageBox hook, when set, replaces both standard dialogs. Otherwise a button set with Yes
  // asks a question and any other set only informs.
  if (MessageBox) return MessageBox(text, caption, b);
  if (b & QMessageBox::Yes) return QMessageBox::question(this, caption, text, b);
  return QMessageBox::information(this, caption, text, b);
}

void TChannelsManagerDlg::StopPlayerFirst() {
  if (!Player->Playing()) return;
  // The bar being played is taken before the stop, so playing from it later resumes there.
  Player->AskCurrentBar();
  if (env_.StopAndWait) env_.StopAndWait();
}

void TChannelsManagerDlg::Change(const std::function<bool(TSongEngine&)>& edit) {
  if (!env_.Session) return;
  StopPlayerFirst();
  env_.Session->RunCommand(edit, EditUndo::Snapshot);
  Refresh();
}

void TChannelsManagerDlg::Transpose() {
  if (!env_.Session) return;
  const TTransposeBounds bounds = TranspositionBounds(summaries_, pending_);
  // Declining discards every pending shift, because Refresh zeroes them.
  if (bounds.EdgeNotes &&
      Ask(env_.Text(msg::EdgeNotesQuestion), env_.Text(msg::Confirm), QMessageBox::Yes | QMessageBox::No) !=
          QMessageBox::Yes) {
    Refresh();
    return;
  }
  // The edit works on copies fixed here, since the Refresh at the end of Change resets summaries_
  // and pending_.
  const TChannelSummaries summaries = summaries_;
  const TPendingShift pending = pending_;
  bool refused = false;
  Change([&](TSongEngine& s) {
    const TTransposeResult r = TransposeChannels(s, summaries, pending);
    refused = r.Refused;
    return true;
  });
  // refused is read only after Change returns, so the notice follows the rebuilt columns.
  if (refused) Ask(env_.Text(msg::TranspositionErrors), env_.Text(msg::Info), QMessageBox::Ok);
}

void TChannelsManagerDlg::UndoLast() {
  if (!env_.Session) return;
  StopPlayerFirst();
  env_.Session->Undo();
  Refresh();
}

// ---- drag and drop ----------------------------------------------------------------------

void TChannelsManagerDlg::StartDrag(int channel, bool copy) {
  copyMode_ = copy;
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  // The payload is the source channel number as decimal text; AcceptsDrop and the drop handler
  // read it back with toInt.
  mime->setData(MimeType(), QByteArray::number(channel));
  drag->setMimeData(mime);
  const QPixmap column = Ch[static_cast<size_t>(channel)]->grab();
  drag->setPixmap(column);
  // The hotspot is centred across the column, 30 pixels down, near the icon.
  drag->setHotSpot(QPoint(column.width() / 2, 30));
  if (copy) {
    const QCursor plus = PlusCursor();
    // In copy mode the plus cursor is shown for both actions, whichever the target proposes.
    for (Qt::DropAction a : {Qt::CopyAction, Qt::MoveAction}) drag->setDragCursor(plus.pixmap(), a);
  }
  RunDrag(drag);
  // RunDrag has returned by now; the drag object is released on the next event loop pass.
  drag->deleteLater();
}

bool TChannelsManagerDlg::AcceptsDrop(QObject* target, const QMimeData* mime) const {
  if (!mime || !mime->hasFormat(MimeType())) return false;
  if (target == KoszImg || target == PocketImg) return true;
  for (size_t c = 0; c < 16; ++c) {
    if (target == DokImg[c]) return true;
    // An icon accepts only another channel, so a column never merges into itself.
    if (target == ChI[c]) return mime->data(MimeType()).toInt() != static_cast<int>(c);
  }
  return false;
}

void TChannelsManagerDlg::Drop(QObject* target, int source) {
  // Payloads outside 0..15 are ignored.
  if (source < 0 || source > 15) return;
  if (target == PocketImg) {
    // Parking changes nothing in the song.
    SetPocket(source);
    return;
  }
  if (target == KoszImg) {
    Change([source](TSongEngine& s) {
      s.DeleteChannel(source);
      return true;
    });
    return;
  }
  for (int t = 0; t < 16; ++t) {
    const auto i = static_cast<size_t>(t);
    if (target == DokImg[i]) {
      // A slot of the parked channel is visible because that channel's column is hidden. Dropping
      // there exchanges the two channels; any other slot gets a copy or a move.
      const bool exchange = t == pocket_, copy = copyMode_;
      Change([=](TSongEngine& s) {
        if (exchange) s.ExchangeChannels(source, t);
        else if (copy) s.CopyChannel(source, t);
        else s.MoveChannel(source, t);
        return true;
      });
      return;
    }
    if (target == ChI[i]) {
      if (t == source) return;
      // The merge options are read when the drop happens, not when the drag started.
      const MergeOptions o = Options();
      Change([=](TSongEngine& s) {
        s.MergeChannels(source, t, o);
        return true;
      });
      return;
    }
  }
}

bool TChannelsManagerDlg::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // DragEnter shares this path, since QDragEnterEvent derives from QDragMoveEvent.
      auto* e = static_cast<QDragMoveEvent*>(event);
      if (AcceptsDrop(watched, e->mimeData())) e->acceptProposedAction();
      else e->ignore();
      return true;
    }
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(event);
      if (!AcceptsDrop(watched, e->mimeData())) {
        e->ignore();
        return true;
      }
      e->acceptProposedAction();
      const int source = e->mimeData()->data(MimeType()).toInt();
      // After the drag has ended: the drop may rebuild the columns.
      QTimer::singleShot(0, this, [this, watched, source] { Drop(watched, source); });
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      // Widgets without a Tag give -1 and fall through to default handling.
      const int c = watched->property("Tag").isValid() ? watched->property("Tag").toInt() : -1;
      if (c < 0 || c > 15) break;
      const auto i = static_cast<size_t>(c);
      if (watched == OnI[i] || watched == OfI[i] || watched == So[i]) {
        TPlayer* player = env_.Session ? &env_.Session->Player() : nullptr;
        // Presses other than the left button on these icons are consumed without effect.
        if (!player || e->button() != Qt::LeftButton) return true;
        if (watched == So[i]) {
          // Solo sets bit 16 only on channel c, so every other channel is muted.
          for (int k = 0; k < 16; ++k) player->Command(PlayerCmd::Mute, k == c ? k + 0x10000 : k);
        } else if (watched == OfI[i]) {
          player->Command(PlayerCmd::Mute, c);
        } else if (Player->Playing()) {
          player->Command(PlayerCmd::Mute, c + 0x10000);
        } else {
          // When idle, Play channel starts from the bar field with only channel c.
          player->Command(PlayerCmd::Start, (Player->Bar() << 16) | c);
        }
        return true;
      }
      if (watched == ChI[i] && e->button() == Qt::RightButton) {
        if (OpenMultiEditor) OpenMultiEditor(c);
        // The editor may have changed the song, so the columns are rebuilt.
        Refresh();
        return true;
      }
      if ((watched == ChI[i] || watched == Ch[i]) && e->button() == Qt::LeftButton) {
        pressed_ = c;
        pressAt_ = e->globalPosition().toPoint();
        pressMods_ = e->modifiers();
        // A press on the icon is consumed, while a press on the column box still reaches the box.
        return watched == ChI[i];
      }
      break;
    }
    case QEvent::MouseButtonDblClick:
      // The parked channel goes back: its column shows again.
      if (watched == PocketImg) {
        SetPocket(-1);
        return true;
      }
      break;
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (pressed_ < 0 || !(e->buttons() & Qt::LeftButton)) break;
      // A drag begins only after the pointer has moved the platform's drag distance, measured as
      // Manhattan length.
      if ((e->globalPosition().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) break;
      const int c = pressed_;
      pressed_ = -1;
      // pressed_ is cleared first so that one press starts one drag. Ctrl held at the press or now
      // selects copy.
      StartDrag(c, ((e->modifiers() | pressMods_) & Qt::ControlModifier) != 0);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const int c = pressed_;
      pressed_ = -1;
      // A click on an icon (no drag) opens the splitter for the channel.
      if (c >= 0 && watched == ChI[static_cast<size_t>(c)] && env_.Session && env_.Session->Song().IsValid) {
        if (OpenSplitter) OpenSplitter(c, summaries_[static_cast<size_t>(c)]);
        Refresh();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void TChannelsManagerDlg::keyPressEvent(QKeyEvent* event) {
  // Only Ctrl and Alt are compared, so Shift does not change the shortcuts below.
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F6:
      accept();
      return;
    case Qt::Key_F7:
      next_ = 7;
      // F7 records next_ = 7 and ends the dialog with QMessageBox::Yes, a result distinct from
      // accept().
      done(QMessageBox::Yes);
      return;
    case Qt::Key_F8:
      // F8 calls the multi-editor with -1 rather than a channel number.
      if (OpenMultiEditor) OpenMultiEditor(-1);
      Refresh();
      return;
    case Qt::Key_R:
      if (mods == Qt::ControlModifier) {
        if (JumpBack) JumpBack();
        return;
      }
      break;
    case Qt::Key_S:
      if (mods == Qt::AltModifier) {
        if (Player->Playing() && env_.Session)
          for (int c = 0; c < 16; ++c) env_.Session->Player().Command(PlayerCmd::Mute, c + 0x10000);
        return;
      }
      break;
    default:
      break;
  }
  QDialog::keyPressEvent(event);
}

// ---- the player ------------------------------------------------------------------------

void TChannelsManagerDlg::SetAudible(int mask) {
  for (size_t c = 0; c < 16; ++c) {
    // Bit c set means channel c is heard, so its Mute icon shows in place of Play.
    const bool audible = (mask >> c) & 1;
    OfI[c]->setVisible(audible);
    OnI[c]->setVisible(!audible);
  }
}

void TChannelsManagerDlg::ShowPlaying(bool playing) {
  Player->PlayMainBtn->setVisible(!playing);
  Player->StopBtn->setVisible(playing);
  // The solo icons are offered only during playback. When idle, every channel shows its play icon.
  for (QLabel* s : So) s->setVisible(playing);
  if (!playing) SetAudible(0);
}

void TChannelsManagerDlg::OnPlayerNote(int code, int param) {
  // Player takes the note first, so Playing() already reflects it when the icons are set.
  Player->OnNote(code, param);
  ShowPlaying(Player->Playing());
  switch (code) {
    // Code 10 carries an audible mask and also forces the playing layout.
    case 10:
      SetAudible(param);
      ShowPlaying(true);
      break;
    case 11:
      SetAudible(param);
      break;
    // Code 15 carries a mask of channels; each set bit lights that channel's lamp for two timer
    // ticks.
    case 15:
      for (size_t c = 0; c < 16; ++c)
        if ((param >> c) & 1) {
          NL[c]->show();
          lightCount_[c] = 2;
        }
      break;
    case 20:
      // Code 20 with param 0 brings back the idle layout.
      if (param == 0) ShowPlaying(false);
      break;
    default:
      break;
  }
}
