/*
 * A modal editor that shows one channel of the song as a piano roll, with a keyboard, a controller
 * lane, note details, range fields, a player and a keyboard-input panel. The dialog owns the view
 * state (state_) and a position index of the song's events (index_), hands both to the keyboard
 * and roll views, and wires the input panel and player strip to itself through callbacks. The
 * constructor builds every widget before SetCaptions and SetOctave touch them, and showEvent calls
 * Prepare to re-read the song. After any song change, RebuildIndex must run before anything looks
 * notes up, because lookups refuse an index that no longer fits the events. A selected note is
 * kept as tick, channel and key rather than as an event index, so it can be found again after
 * edits shift the events.
 */
#include "MultiEditDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "timing/BarBeatText.h"
#include "channels/KeyStats.h"
#include "KeyboardInputPanel.h"
#include "MessageIds.h"
#include "gs/Names.h"
#include "NotePictures.h"
#include "PlayerStrip.h"
#include "text/SongText.h"
#include "range/NoteOffFinder.h"

using namespace pianoroll;

namespace {
// The controller lanes, named by messages ControllerLaneNames.. in this
// order; 128 is the pitch bend.
constexpr int kLaneControllers[] = {1,  2,  4,  5,  7,  8,  10, 11, 64, 65, 66, 67, 68, 69, 70, 71,
                                    72, 73, 74, 75, 76, 77, 78, 79, 84, 91, 92, 93, 94, 95, 128};
// The combo index of the list's last entry, 128, so the lane opens on pitch bend; the list holds
// 31 entries, so this is index 30.
constexpr int kPitchBendItem = 30;


// The message texts the window sets at creation.
constexpr int kCaption = 560, kNotesAmount = 561, kTranspose = 562, kGateTime = 563, kCopy = 564,
              kDelete = 565, kNote = 566, kCopyRange = 567, kCutRange = 568, kQuantize = 569,
              kAllChannelsHint = 581, kThisChannelHint = 582, kThisAndOtherHint = 583, kUndo = 556,
              kFrom = 551, kThru = 552, kExecute = 441, kClose = 442;

// The toolbar's pictures, drawn so that each shows what its command does.
enum class ToolPicture { Copy, Delete, Transpose, GateTime, Quantize, Undo, CopyRange, CutRange };

// Draws each picture on a transparent 22x22 pixmap with antialiasing. The helper lambdas share the
// painter and restore the ink pen and an empty brush afterwards, so every drawing step starts from
// the same pen and brush.
QIcon ToolIcon(ToolPicture what) {
  QPixmap pm(22, 22);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(40, 40, 48), blue(30, 90, 200), red(200, 40, 40), paper(250, 250, 245);
  QPen pen(ink, 1.4);
  p.setPen(pen);
  // Fills the rectangle with paper, then drops the brush so later outlines stay hollow.
  auto page = [&](QRectF r) {
    p.setBrush(paper);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
  };
  // A filled ellipse with a stem 3 px to the right rising 9 px; the base pen is put back
  // afterwards.
  auto noteHead = [&](QPointF c, const QColor& colour) {
    p.setBrush(colour);
    p.setPen(QPen(colour, 1.2));
    p.drawEllipse(c, 3.2, 2.4);
    p.drawLine(c + QPointF(3, 0), c + QPointF(3, -9));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
  };
  // A filled triangle in the pen's colour: its tip at tip, its base 4 units back along dir and 3
  // units to each side along n, which is dir turned 90 degrees. With dir (0,-1) the base corners
  // are tip+(3,4) and tip+(-3,4); dir should be about unit length for these sizes.
  auto arrowHead = [&](QPointF tip, QPointF dir) {
    const QPointF n(-dir.y(), dir.x());
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF({tip, tip - dir * 4 + n * 3, tip - dir * 4 - n * 3}));
    p.setBrush(Qt::NoBrush);
  };
  switch (what) {
    case ToolPicture::Copy:  // two pages, notes on the front one
      page(QRectF(2.5, 2.5, 11, 13));
      page(QRectF(8.5, 6.5, 11, 13));
      noteHead(QPointF(12, 16), blue);
      break;
    case ToolPicture::Delete:  // a note struck out
      noteHead(QPointF(9, 14), blue);
      p.setPen(QPen(red, 2.2));
      p.drawLine(QPointF(4, 4), QPointF(18, 18));
      p.drawLine(QPointF(18, 4), QPointF(4, 18));
      break;
    case ToolPicture::Transpose:  // a note with arrows up and down
      noteHead(QPointF(7, 15), blue);
      p.setPen(QPen(ink, 1.6));
      p.drawLine(QPointF(16, 4), QPointF(16, 18));
      arrowHead(QPointF(16, 2), QPointF(0, -1));
      arrowHead(QPointF(16, 20), QPointF(0, 1));
      break;
    case ToolPicture::GateTime:  // a note with its length as a bar
      noteHead(QPointF(5, 11), blue);
      p.setPen(QPen(blue, 3));
      p.drawLine(QPointF(8, 11), QPointF(16, 11));
      p.setPen(QPen(ink, 1.4));
      p.drawLine(QPointF(19, 6), QPointF(19, 16));
      arrowHead(QPointF(19, 11), QPointF(1, 0));
      break;
    case ToolPicture::Quantize:  // grid lines and notes put on them
      p.setPen(QPen(QColor(130, 130, 140), 1));
      for (int x : {3, 9, 15, 21}) p.drawLine(QPointF(x, 2), QPointF(x, 20));
      p.setBrush(blue);
      p.setPen(Qt::NoPen);
      p.drawRect(QRectF(3, 5, 6, 3));
      p.drawRect(QRectF(9, 10, 6, 3));
      p.drawRect(QRectF(15, 15, 5, 3));
      break;
    case ToolPicture::Undo: {  // a curved arrow back
      p.setPen(QPen(ink, 2));
      QPainterPath path;
      path.moveTo(18, 17);
      path.cubicTo(19, 6, 9, 4, 5, 10);
      p.drawPath(path);
      p.setPen(QPen(ink, 1));
      // The direction (-0.5, 0.85) is close to unit length, so the head keeps the size of the
      // others.
      arrowHead(QPointF(4, 12), QPointF(-0.5, 0.85));
      break;
    }
    case ToolPicture::CopyRange:  // a range of bars and its copy further on
      p.setPen(QPen(red, 1.6));
      for (int x : {2, 9}) p.drawLine(QPointF(x, 3), QPointF(x, 19));
      p.fillRect(QRectF(2.5, 7, 6, 8), QColor(30, 90, 200, 120));
      p.setPen(QPen(ink, 1.6));
      p.drawLine(QPointF(10, 11), QPointF(15, 11));
      arrowHead(QPointF(17, 11), QPointF(1, 0));
      p.fillRect(QRectF(17.5, 7, 4, 8), QColor(30, 90, 200, 120));
      break;
    case ToolPicture::CutRange: {  // scissors over a range of bars
      p.setPen(QPen(red, 1.6));
      for (int x : {3, 19}) p.drawLine(QPointF(x, 2), QPointF(x, 20));
      p.setPen(QPen(ink, 1.6));
      p.drawLine(QPointF(7, 3), QPointF(14, 14));
      p.drawLine(QPointF(15, 3), QPointF(8, 14));
      p.drawEllipse(QPointF(7, 17), 2.6, 2.6);
      p.drawEllipse(QPointF(15, 17), 2.6, 2.6);
      break;
    }
  }
  return QIcon(pm);
}

// Drops the dash so the text compares as bar*100+beat: "002-01" gives 201 and "003-01" gives 301,
// so bar decides first and beat second. Text that does not parse gives 0.
int64_t RangeNumber(const QString& text) {
  QString digits = text;
  digits.remove('-');
  return digits.toLongLong();
}
}  // namespace

// Order matters: BuildControls creates the widgets and named labels that SetCaptions and SetOctave
// use, and ReadBounds needs the finished layout to work out the minimum size.
TMultiEditDlg::TMultiEditDlg(const TDlgEnv& env, const TWindowPlayerEnv& player, QWidget* parent)
    : QDialog(parent), env_(env), playerEnv_(player) {
  setObjectName("TMultiEditDlg");
  setModal(true);
  BuildControls();
  SetCaptions();
  BuildEditing();
  SetOctave(state_.Octave);
  ReadBounds();
}

// The window's geometry is saved each time the dialog is destroyed.
TMultiEditDlg::~TMultiEditDlg() { WriteBounds(); }

// Drag state is cleared because it refers to event positions that may no longer exist.
void TMultiEditDlg::SongChanged() {
  // The window keeps no event index across a change: it re-reads the song.
  dragNote_ = dragController_ = -1;
  dragAt_ = QPoint(-1, -1);
  // The index is rebuilt even while hidden, so lookups never see a stale index; the rest waits, as
  // Prepare redoes it on show.
  RebuildIndex();
  if (!isVisible()) return;
  CofnijBtn->setEnabled(env_.Session->Song().CanUndo());
  RebuildMarkers();
  ChannelChanged();
  RefreshSelection();
}

// LeftTick is set directly because setValue(0) emits no change signal when the bar already stands
// at 0.
void TMultiEditDlg::StartFromSongStart() {
  state_.LeftTick = 0;
  followTick_ = previousBeat_ = 0;
  selectedTick_ = -1;
  if (SongPos->value() != 0) SongPos->setValue(0);
}

// Picks the first channel to show, in this order: a valid selected channel; the karaoke channel if
// it has note-ons; the first melodic channel with notes; the first rhythm channel with notes;
// otherwise channel 0. For example, selected -1 and karaoke 3 with notes gives 3.
int TMultiEditDlg::OpeningChannel(const TSongEngine& song, int selected, int karaoke) {
  if (selected >= 0 && selected < 16) return selected;
  std::array<bool, 16> notes{};
  for (const TEventTab& e : song.SongEvents)
    if (cell::IsNoteOn(e)) notes[static_cast<size_t>(cell::Channel(e))] = true;
  if (karaoke >= 0 && karaoke < 16 && notes[static_cast<size_t>(karaoke)]) return karaoke;
  // A melodic channel before a rhythm part: drums make a poor first view.
  auto rhythm = [&song](int c) {
    const int part = song.FindGsRhythmPart(c);
    if (part < 0) return c == 9;
    const TEventTab& e = song.SongEvents[static_cast<size_t>(part)];
    return e.size() > 10 && e[10] != 0;
  };
  // The first pass takes melodic channels only and the second takes rhythm ones, so drums are
  // chosen only when nothing else has notes.
  for (bool drums : {false, true})
    for (int c = 0; c < 16; ++c)
      if (notes[static_cast<size_t>(c)] && rhythm(c) == drums) return c;
  return 0;
}

// Returns the event index of the note-on at selectedTick_ with the selected channel and key, or -1
// when there is no selection, the index no longer fits the events, or no such note exists.
int TMultiEditDlg::SelectedNote() const {
  const TEventList& events = env_.Session->Song().SongEvents;
  if (selectedTick_ < 0 || !index_.Fits(events)) return -1;
  const TSongPositionIndex::TPos at = index_.FirstAtOrAfter(events, selectedTick_);
  int64_t tick = at.Tick;
  for (size_t i = at.Index; i < events.size(); ++i) {
    // Each event holds its delta in byte 0; the first event's tick comes from the index, so its
    // delta is not added again. The scan stops once the tick passes the selected one.
    if (i != at.Index) tick += events[i][0];
    if (tick > selectedTick_) break;
    const TEventTab& e = events[i];
    if (cell::IsNoteOn(e) && cell::Channel(e) == selectedChannel_ && cell::Key(e) == selectedKey_)
      return static_cast<int>(i);
  }
  return -1;
}

// Invalid indices are ignored. The absolute tick is the sum of the deltas from event 0 through the
// note itself, and together with key and channel it lets SelectedNote find the note again later.
void TMultiEditDlg::Select(int noteOn) {
  const TSongEngine& song = env_.Session->Song();
  if (!song.ValidIndex(noteOn)) return;
  const TEventTab& e = song.SongEvents[static_cast<size_t>(noteOn)];
  int64_t tick = 0;
  for (int i = 0; i <= noteOn; ++i) tick += song.SongEvents[static_cast<size_t>(i)][0];
  selectedTick_ = tick;
  selectedKey_ = cell::Key(e);
  selectedChannel_ = cell::Channel(e);
  ShowNote(noteOn);
  Ekran->update();
}

// When the note is gone, or the view now shows another channel, the selection is dropped and the
// note group is reset to dashes.
void TMultiEditDlg::RefreshSelection() {
  // The note group follows the selected note through drags and gate changes;
  // a note that is gone leaves it empty.
  if (selectedTick_ < 0) return;
  const int note = SelectedNote();
  if (note >= 0 && selectedChannel_ == state_.Channel) {
    ShowNote(note);
  } else {
    selectedTick_ = -1;
    for (QLabel* l : {PitchLbl, VelocLbl, GateTimeLbl}) l->setText(QStringLiteral("-"));
    NutaImg->clear();
  }
  Ekran->update();
}

// Builds four rows: commands, range and choice combos; the keyboard panel and the roll; the scroll
// bar; and the player, note, lane, mode and close groups. Object names are set so that findChild
// and the settings can reach the widgets.
void TMultiEditDlg::BuildControls() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(6, 4, 6, 4);
  top->setSpacing(3);
  auto tool = [this](const char* name, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setIcon(style()->standardIcon(icon));
    b->setAutoRaise(true);
    return b;
  };

  // Row 1: the commands, the range, the channel, lane, marker and grid choices.
  auto* row1 = new QHBoxLayout;
  row1->setSpacing(2);
  top->addLayout(row1);
  // Command buttons get the drawn pictures at full 22 px size; the tool lambda uses the style's
  // standard icons instead.
  auto command = [this](const char* name, ToolPicture picture) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setIcon(ToolIcon(picture));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    return b;
  };
  KopiujBtn = command("KopiujBtn", ToolPicture::Copy);
  UsunBtn = command("UsunBtn", ToolPicture::Delete);
  TranspBtn = command("TranspBtn", ToolPicture::Transpose);
  GaTimeBtn = command("GaTimeBtn", ToolPicture::GateTime);
  QuanBtn = command("QuanBtn", ToolPicture::Quantize);
  CofnijBtn = command("CofnijBtn", ToolPicture::Undo);
  KopZakBtn = command("KopZakBtn", ToolPicture::CopyRange);
  WytZakBtn = command("WytZakBtn", ToolPicture::CutRange);
  // Two rows of four keep the form within its minimum width.
  auto* commands = new QGridLayout;
  commands->setSpacing(0);
  int n = 0;
  for (QToolButton* b : {KopiujBtn, UsunBtn, TranspBtn, GaTimeBtn, QuanBtn, CofnijBtn, KopZakBtn, WytZakBtn}) {
    // Index n / 4 is the row and n % 4 the column, so the fifth button (QuanBtn, n = 4) starts the
    // second row at column 0.
    commands->addWidget(b, n / 4, n % 4);
    ++n;
  }
  row1->addLayout(commands);

  ZakresGrp = new QGroupBox(this);
  ZakresGrp->setObjectName("ZakresGrp");
  auto* range = new QHBoxLayout(ZakresGrp);
  range->setContentsMargins(4, 0, 4, 2);
  auto* fromLbl = new QLabel(ZakresGrp);
  fromLbl->setObjectName("OdLbl");
  auto* thruLbl = new QLabel(ZakresGrp);
  thruLbl->setObjectName("DoLbl");
  OdTaktMsk = new QLineEdit(ZakresGrp);
  DoTaktMsk = new QLineEdit(ZakresGrp);
  OdTaktMsk->setObjectName("OdTaktMsk");
  DoTaktMsk->setObjectName("DoTaktMsk");
  for (QLineEdit* e : {OdTaktMsk, DoTaktMsk}) {
    // Three digits, a dash and two digits, with '_' shown for blanks. The filter sends the fields'
    // keys and focus changes to eventFilter.
    e->setInputMask(QStringLiteral("999-99;_"));
    e->setFixedWidth(56);
    e->installEventFilter(this);
  }
  // The range opens as bar 2 beat 1 through bar 3 beat 1.
  OdTaktMsk->setText(QStringLiteral("002-01"));
  DoTaktMsk->setText(QStringLiteral("003-01"));
  range->addWidget(fromLbl);
  range->addWidget(OdTaktMsk);
  range->addWidget(thruLbl);
  range->addWidget(DoTaktMsk);
  row1->addWidget(ZakresGrp);

  ChanelCmb = new QComboBox(this);
  ChanelCmb->setObjectName("ChanelCmb");
  // The channel number is padded to two digits with '0', so channel 1 shows as "01". The combo
  // index is the channel index 0 to 15.
  for (int c = 1; c <= 16; ++c) ChanelCmb->addItem(env_.Text(msg::ChannelN).arg(c, 2, 10, QLatin1Char('0')));
  ControlerCmb = new QComboBox(this);
  ControlerCmb->setObjectName("ControlerCmb");
  // Each controller's name with its number, which users of other programs know it by.
  for (size_t i = 0; i < std::size(kLaneControllers); ++i) {
    const QString name = env_.Text(msg::ControllerLaneNames + static_cast<int>(i));
    const int controller = kLaneControllers[i];
    ControlerCmb->addItem(controller < 128 ? QStringLiteral("%1 (%2)").arg(name).arg(controller) : name);
  }
  ControlerCmb->setCurrentIndex(kPitchBendItem);
  MarkerCmb = new QComboBox(this);
  MarkerCmb->setObjectName("MarkerCmb");
  GridCmb = new QComboBox(this);
  GridCmb->setObjectName("GridCmb");
  GridCmb->setToolTip(env_.Text(msg::GridNote));
  // Six grid choices; GridCmb's index is later cast to Grid to get the step in ticks.
  for (int k = 0; k < 6; ++k) GridCmb->addItem(env_.Text(msg::GridFree + k));
  // The combos give way down to the form's minimum width; their lists show
  // the whole texts.
  const struct {
    QComboBox* Combo;
    int Chars;
  } combos[] = {{ChanelCmb, 5}, {ControlerCmb, 6}, {MarkerCmb, 4}, {GridCmb, 4}};
  for (const auto& c : combos) {
    c.Combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c.Combo->setMinimumContentsLength(c.Chars);
    // The closed combo may shrink, but its popup list is as wide as its widest item plus 24 px, so
    // the full names stay readable.
    c.Combo->view()->setMinimumWidth(c.Combo->view()->sizeHintForColumn(0) + 24);
    // The voices and the controller lanes have the long names.
    row1->addWidget(c.Combo, c.Combo == MarkerCmb || c.Combo == ControlerCmb ? 2 : 1);
  }
  row1->addStretch();

  // Row 2: the keyboard with its C labels and the view buttons, the roll.
  auto* row2 = new QHBoxLayout;
  row2->setSpacing(2);
  top->addLayout(row2);
  auto* left = new QWidget(this);
  left->setObjectName("KeyboardPnl");
  constexpr int kLabelWidth = 50;
  // 50 px of labels, 48 px of keyboard and 2 px of gap make a panel 100 px wide.
  left->setFixedSize(kLabelWidth + 48 + 2, kHeight);
  KlawImg = new TKeyboardView(state_, left);
  KlawImg->move(kLabelWidth + 2, 0);
  // Keys clicked on the keyboard view are sent on as raw bytes through env_.Preview.
  KlawImg->Send = [this](const std::vector<uint8_t>& bytes) { env_.Preview(bytes); };
  auto cLabel = [left](const char* name, int y) {
    auto* l = new QLabel(left);
    l->setObjectName(name);
    l->setGeometry(0, y - 2, kLabelWidth, 14);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  // The three C rows stay where they are: the octave moves by whole octaves.
  C3Lbl = cLabel("C3Lbl", RowY(72, VerticalOffset(-4)));
  C2Lbl = cLabel("C2Lbl", RowY(60, VerticalOffset(-4)));
  C1Lbl = cLabel("C1Lbl", RowY(48, VerticalOffset(-4)));
  auto place = [left](QToolButton* b, int col, int row) {
    b->setParent(left);
    // Buttons are 30 px square, placed in columns 32 px apart and rows 34 px apart under the note
    // area.
    b->setGeometry(4 + col * 32, kNoteAreaBottom + 6 + row * 34, 30, 30);
  };
  OctvUpBtn = tool("OctvUpBtn", QStyle::SP_ArrowUp);
  OctvDnBtn = tool("OctvDnBtn", QStyle::SP_ArrowDown);
  LupaUpBtn = tool("LupaUpBtn", QStyle::SP_ArrowRight);
  LupaDnBtn = tool("LupaDnBtn", QStyle::SP_ArrowLeft);
  PionBtn = tool("PionBtn", QStyle::SP_TitleBarUnshadeButton);
  PoziomBtn = tool("PoziomBtn", QStyle::SP_ArrowForward);
  OctvUpBtn->setToolTip(env_.Text(msg::OctaveUp));
  OctvDnBtn->setToolTip(env_.Text(msg::OctaveDown));
  LupaUpBtn->setToolTip(env_.Text(msg::ZoomIn));
  LupaDnBtn->setToolTip(env_.Text(msg::ZoomOut));
  LupaUpBtn->setText(QStringLiteral("+"));
  LupaDnBtn->setText(QStringLiteral("-"));
  PionBtn->setText(QStringLiteral("\u2195"));
  PoziomBtn->setText(QStringLiteral("\u2194"));
  for (QToolButton* b : {LupaUpBtn, LupaDnBtn, PionBtn, PoziomBtn}) b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  PionBtn->setToolTip(env_.Text(msg::DragPitchValue));
  PoziomBtn->setToolTip(env_.Text(msg::DragTime));
  place(OctvUpBtn, 0, 0);
  place(OctvDnBtn, 0, 1);
  place(LupaUpBtn, 1, 0);
  place(LupaDnBtn, 1, 1);
  place(PionBtn, 2, 0);
  place(PoziomBtn, 2, 1);
  for (QToolButton* b : {PionBtn, PoziomBtn}) b->setCheckable(true);
  // The group makes the two drag buttons exclusive, so verticalDrag_ follows PionBtn: checking
  // PoziomBtn unchecks PionBtn and sets it false.
  auto* dragGroup = new QButtonGroup(this);
  dragGroup->addButton(PionBtn);
  dragGroup->addButton(PoziomBtn);
  PionBtn->setChecked(true);
  connect(PionBtn, &QToolButton::toggled, this, [this](bool on) { verticalDrag_ = on; });
  row2->addWidget(left);
  Ekran = new TPianoRollView(env_.Session->Song(), index_, state_, this);
  row2->addWidget(Ekran, 1);
  connect(OctvUpBtn, &QToolButton::clicked, this, [this] { OctaveUp(); });
  connect(OctvDnBtn, &QToolButton::clicked, this, [this] { OctaveDown(); });
  connect(LupaUpBtn, &QToolButton::clicked, this, [this] { ZoomIn(); });
  connect(LupaDnBtn, &QToolButton::clicked, this, [this] { ZoomOut(); });

  // Row 3: the scroll bar under the roll.
  auto* row3 = new QHBoxLayout;
  top->addLayout(row3);
  // The indent matches the keyboard panel plus the row spacing, so the scroll bar starts under the
  // roll's left edge.
  row3->addSpacing(left->width() + row2->spacing());
  SongPos = new QScrollBar(Qt::Horizontal, this);
  SongPos->setObjectName("SongPos");
  // The value is a tick (it becomes LeftTick), so a step moves 48 ticks and a page 480.
  SongPos->setSingleStep(48);
  SongPos->setPageStep(480);
  // The maximum stays 0 until RebuildMarkers sets it from the song's last tick.
  SongPos->setRange(0, 0);
  row3->addWidget(SongPos, 1);
  connect(SongPos, &QScrollBar::valueChanged, this, [this](int v) {
    state_.LeftTick = v;
    Ekran->update();
  });

  // Row 4: the player, the clicked note, the options, the lane's rescaling,
  // the channel mode, the note count and Close.
  auto* row4 = new QHBoxLayout;
  top->addLayout(row4);
  auto* playCol = new QVBoxLayout;
  Player = new TPlayerButtons(this);
  Player->SetEnv(playerEnv_);
  Player->CurrentChannel = [this] { return state_.Channel; };
  // The player's bar field is filtered too, so the window's Ctrl and Alt keys still work while it
  // has focus.
  if (Player->TaktEdit) Player->TaktEdit->installEventFilter(this);
  playCol->addWidget(Player);
  auto* checks = new QHBoxLayout;
  NoteOffChck = new QCheckBox(env_.Text(msg::NoteOffCaption), this);
  NoteOffChck->setObjectName("NoteOffChck");
  AutoKeybChck = new QCheckBox(env_.Text(msg::AutoKeyboardRange), this);
  AutoKeybChck->setObjectName("AutoKeybChck");
  AutoKeybChck->setChecked(true);
  checks->addWidget(NoteOffChck);
  checks->addWidget(AutoKeybChck);
  checks->addStretch();
  playCol->addLayout(checks);
  // The panel works only through these callbacks: the shown channel, the grid step, the player's
  // bar, the range start as the step start, and edits through the window's Change, which keeps
  // undo.
  KeyInput = new TKeyboardInputPanel(*env_.Session, env_.Msg, this);
  KeyInput->Channel = [this] { return state_.Channel; };
  KeyInput->GridStep = [this] { return static_cast<int64_t>(state_.GridStep); };
  KeyInput->StartBar = [this] { return Player->Bar(); };
  KeyInput->StepStart = [this] { return FromTick(); };
  KeyInput->Change = [this](const std::function<bool(TSongEngine&)>& edit, int name) { return Change(edit, name); };
  KeyInput->Warn = [this](int n) {
    // Without a MessageBox function the warning is dropped.
    if (MessageBox) MessageBox(env_.Text(n), env_.Text(kCaption), QMessageBox::Ok);
  };
  // After each step the Undo button is updated and the roll is repainted.
  KeyInput->Repaint = [this] {
    CofnijBtn->setEnabled(env_.Session->Song().CanUndo());
    Ekran->update();
  };
  playCol->addWidget(KeyInput);
  row4->addLayout(playCol);
  connect(NoteOffChck, &QCheckBox::toggled, this, [this](bool on) {
    state_.NoteOffs = on;
    Ekran->update();
  });

  NutaGrp = new QGroupBox(this);
  NutaGrp->setObjectName("NutaGrp");
  auto* nuta = new QGridLayout(NutaGrp);
  nuta->setContentsMargins(4, 0, 4, 2);
  nuta->setVerticalSpacing(0);
  PitchLbl = new QLabel(QStringLiteral("-"), NutaGrp);
  VelocLbl = new QLabel(QStringLiteral("-"), NutaGrp);
  GateTimeLbl = new QLabel(QStringLiteral("-"), NutaGrp);
  NutaImg = new QLabel(NutaGrp);
  PitchLbl->setObjectName("PitchLbl");
  VelocLbl->setObjectName("VelocLbl");
  GateTimeLbl->setObjectName("GateTimeLbl");
  NutaImg->setObjectName("NutaImg");
  NutaImg->setFixedSize(30, 44);
  PitchLbl->setToolTip(env_.Text(msg::Pitch));
  VelocLbl->setToolTip(env_.Text(msg::VelocityCaption));
  GateTimeLbl->setToolTip(env_.Text(msg::GateTime));
  nuta->addWidget(PitchLbl, 0, 0);
  nuta->addWidget(VelocLbl, 1, 0);
  nuta->addWidget(GateTimeLbl, 2, 0);
  nuta->addWidget(NutaImg, 0, 1, 3, 1);
  NutaGrp->setMinimumWidth(130);
  row4->addWidget(NutaGrp);

  CCgrp = new QGroupBox(this);
  CCgrp->setObjectName("CCgrp");
  auto* cc = new QGridLayout(CCgrp);
  cc->setContentsMargins(4, 0, 4, 2);
  cc->setVerticalSpacing(0);
  MinBar = new QSlider(Qt::Vertical, CCgrp);
  MaxBar = new QSlider(Qt::Vertical, CCgrp);
  MinBar->setObjectName("MinBar");
  MaxBar->setObjectName("MaxBar");
  for (QSlider* s : {MinBar, MaxBar}) {
    // -127 at the top, 0 at the bottom: the value is minus the position.
    s->setRange(-127, 0);
    s->setInvertedAppearance(true);
    s->setFixedHeight(44);
  }
  MinLbl = new QLabel(QStringLiteral("-"), CCgrp);
  MaxLbl = new QLabel(QStringLiteral("-"), CCgrp);
  MinLbl->setObjectName("MinLbl");
  MaxLbl->setObjectName("MaxLbl");
  PowiazChck = new QCheckBox(CCgrp);
  PowiazChck->setObjectName("PowiazChck");
  PowiazChck->setToolTip(env_.Text(msg::Link));
  WykonajBtn = new QPushButton(CCgrp);
  WykonajBtn->setObjectName("WykonajBtn");
  WykonajBtn->setEnabled(false);
  cc->addWidget(MinBar, 0, 0, 2, 1);
  cc->addWidget(MaxBar, 0, 1, 2, 1);
  cc->addWidget(MinLbl, 0, 2);
  cc->addWidget(MaxLbl, 1, 2);
  cc->addWidget(PowiazChck, 0, 3);
  cc->addWidget(WykonajBtn, 1, 3);
  row4->addWidget(CCgrp);
  // The sliders run from -127 to 0, so the label shows the negated position, a value from 0 to
  // 127.
  connect(MinBar, &QSlider::valueChanged, this, [this](int v) { MinLbl->setText(QString::number(-v)); });
  connect(MaxBar, &QSlider::valueChanged, this, [this](int v) { MaxLbl->setText(QString::number(-v)); });

  auto* modeCol = new QVBoxLayout;
  VelBtn = new QPushButton(env_.Text(msg::VelocityCaption), this);
  VelBtn->setObjectName("VelBtn");
  VoiceBtn = new QPushButton(env_.Text(msg::VoiceMode), this);
  DrumBtn = new QPushButton(env_.Text(msg::DrumMode), this);
  VoiceBtn->setObjectName("VoiceBtn");
  DrumBtn->setObjectName("DrumBtn");
  for (QPushButton* b : {VoiceBtn, DrumBtn}) b->setToolTip(env_.Text(msg::ChannelMode));
  // Only one of the two mode buttons is shown; ChannelChanged picks which.
  DrumBtn->hide();
  modeCol->addWidget(VelBtn);
  modeCol->addWidget(VoiceBtn);
  modeCol->addWidget(DrumBtn);
  row4->addLayout(modeCol);

  auto* endCol = new QVBoxLayout;
  auto* count = new QHBoxLayout;
  Label10 = new QLabel(this);
  Label10->setObjectName("Label10");
  NutyLbl = new QLabel(QStringLiteral("0"), this);
  NutyLbl->setObjectName("NutyLbl");
  count->addWidget(Label10);
  count->addWidget(NutyLbl);
  endCol->addLayout(count);
  ZamknijBtn = new QPushButton(this);
  ZamknijBtn->setObjectName("ZamknijBtn");
  // Close is the default button, but keyPressEvent lets Enter close the dialog only while Close
  // itself has focus.
  ZamknijBtn->setDefault(true);
  endCol->addWidget(ZamknijBtn);
  row4->addStretch();
  row4->addLayout(endCol);
  connect(ZamknijBtn, &QPushButton::clicked, this, &QDialog::accept);
  // How notes are drawn, told until the user first draws one.
  DrawHintLbl = new QLabel(env_.Text(msg::DrawNotesHint), this);
  DrawHintLbl->setObjectName("DrawHintLbl");
  DrawHintLbl->setWordWrap(true);
  DrawHintLbl->setStyleSheet(QStringLiteral("color: #806000"));
  // The hint shows while the stored MultiEditNoteDrawn flag is missing or false.
  DrawHintLbl->setVisible(!QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).value("MultiEditNoteDrawn").toBool());
  top->addWidget(DrawHintLbl);

  // These react only while visible, since Prepare calls ChannelChanged and ControllerChanged
  // itself on show.
  connect(ChanelCmb, &QComboBox::currentIndexChanged, this, [this] {
    if (isVisible()) ChannelChanged();
  });
  connect(ControlerCmb, &QComboBox::currentIndexChanged, this, [this] {
    if (isVisible()) ControllerChanged();
  });
  // The grid applies even while hidden; max(0, i) turns the -1 of an empty combo into the first
  // choice.
  connect(GridCmb, &QComboBox::currentIndexChanged, this, [this](int i) {
    state_.GridStep = GridStep(env_.Session->Song().Division, static_cast<Grid>(std::max(0, i)));
    Ekran->update();
  });
  // Only the user's choices (activated) scroll, and not during playback, when following the player
  // moves the view. markerTicks_ runs parallel to the items.
  connect(MarkerCmb, &QComboBox::activated, this, [this](int i) {
    if (Player->Playing() || i < 0 || i >= static_cast<int>(markerTicks_.size())) return;
    ScrollTo(markerTicks_[static_cast<size_t>(i)]);
  });
}

// Must run after BuildControls: it looks the range labels up by the object names set there. A hint
// of 0 (Undo) leaves the caption alone; otherwise the tooltip reads caption, ": " and hint.
void TMultiEditDlg::SetCaptions() {
  setWindowTitle(env_.Text(kCaption));
  const struct {
    QToolButton* Button;
    int Caption, Hint;
  } tools[] = {{KopiujBtn, kCopy, kThisChannelHint},       {UsunBtn, kDelete, kThisAndOtherHint},
               {TranspBtn, kTranspose, kThisAndOtherHint}, {GaTimeBtn, kGateTime, kThisChannelHint},
               {QuanBtn, kQuantize, kThisChannelHint},     {CofnijBtn, kUndo, 0},
               {KopZakBtn, kCopyRange, kAllChannelsHint},  {WytZakBtn, kCutRange, kAllChannelsHint}};
  for (const auto& t : tools)
    t.Button->setToolTip(t.Hint ? env_.Text(t.Caption) + QStringLiteral(": ") + env_.Text(t.Hint) : env_.Text(t.Caption));
  findChild<QLabel*>("OdLbl")->setText(env_.Text(kFrom));
  findChild<QLabel*>("DoLbl")->setText(env_.Text(kThru));
  NutaGrp->setTitle(env_.Text(kNote));
  WykonajBtn->setText(env_.Text(kExecute));
  ZamknijBtn->setText(env_.Text(kClose));
  Label10->setText(env_.Text(kNotesAmount));
}

// ---- showing -------------------------------------------------------------------------

void TMultiEditDlg::showEvent(QShowEvent* e) {
  // The base handler runs first, then the limits are worked out on the next event-loop turn and
  // the song is re-read.
  QDialog::showEvent(e);
  // After the first show the controls have their real sizes.
  QTimer::singleShot(0, this, [this] { KeepFormLimits(); });
  Prepare();
}

// Re-reads the song into the window each time it is shown: grid, optional zoom reset, cleared
// selection, undo state, index, markers, player, lane and channel, then the scroll position.
void TMultiEditDlg::Prepare() {
  const TSongEngine& song = env_.Session->Song();
  state_.GridStep = GridStep(song.Division, static_cast<Grid>(std::max(0, GridCmb->currentIndex())));
  // The zoom resets only for a new song: Division / 40 clamped to the limits, so a Division of 480
  // gives 12 ticks per pixel.
  if (TakeNewSongFlag && TakeNewSongFlag())
    state_.TicksPerPixel = std::clamp(song.Division / 40, kMinTicksPerPixel, kMaxTicksPerPixel);
  for (QLabel* l : {PitchLbl, VelocLbl, GateTimeLbl}) l->setText(QStringLiteral("-"));
  NutaImg->clear();
  selectedTick_ = -1;
  CofnijBtn->setEnabled(song.CanUndo());
  // The index comes before RebuildMarkers, which takes the scroll maximum from it, and ScrollTo
  // then clamps the old position to that maximum.
  RebuildIndex();
  RebuildMarkers();
  Player->Sync();
  ControllerChanged();
  ChannelChanged();
  UpdateRangeChord();
  ScrollTo(state_.LeftTick);
}

void TMultiEditDlg::RebuildIndex() {
  const TSongEngine& song = env_.Session->Song();
  index_.Build(song.SongEvents, song.Division);
}

// Item 0 is the song-start entry at tick 0; each marker event adds its text as an item and its
// absolute tick to markerTicks_, keeping both lists parallel.
void TMultiEditDlg::RebuildMarkers() {
  const TSongEngine& song = env_.Session->Song();
  MarkerCmb->clear();
  markerTicks_.assign(1, 0);
  MarkerCmb->addItem(QString::fromStdString(song.Msg(129)));
  if (song.IsValid) {
    for (const auto& [i, tick, e] : cell::WithTicks(song.SongEvents)) {
      if (e.size() < 2 || e[1] != status::Marker) continue;
      MarkerCmb->addItem(QString::fromStdString(SongTextToUtf8(song, cell::TextBytes(e))));
      markerTicks_.push_back(tick);
    }
  }
  MarkerCmb->setCurrentIndex(0);
  const int64_t last = song.IsValid ? index_.LastTick() : 0;
  // The last tick is capped at INT_MAX because the scroll bar takes an int; an invalid song gives
  // a range of 0.
  SongPos->setMaximum(static_cast<int>(std::min<int64_t>(last, INT_MAX)));
}

void TMultiEditDlg::ChannelChanged() {
  const TSongEngine& song = env_.Session->Song();
  // An empty combo (-1) falls back to channel index 0.
  state_.Channel = std::max(0, ChanelCmb->currentIndex());
  Player->ChannelChanged();
  // One pass gives the channel's note count and lowest key.
  const std::array<TKeyStats, 128> keys = ChannelKeyStats(song.SongEvents, state_.Channel);
  int notes = 0, lowest = -1, highest = -1;
  for (int k = 0; k < 128; ++k) {
    notes += keys[static_cast<size_t>(k)].NoteOns;
    if (keys[static_cast<size_t>(k)].NoteOns == 0) continue;
    if (lowest < 0) lowest = k;
    highest = k;
  }
  NutyLbl->setText(QString::number(notes));

  // Channel mode: the channel's rhythm-part message wherever it stands (the
  // one the switch changes), else the GS default.
  bool drum = state_.Channel == 9;
  rhythmPart_ = song.FindGsRhythmPart(state_.Channel);
  if (rhythmPart_ >= 0) {
    const TEventTab& e = song.SongEvents[static_cast<size_t>(rhythmPart_)];
    drum = e.size() > 10 && e[10] != 0;
  }
  DrumBtn->setVisible(drum);
  VoiceBtn->setVisible(!drum);

  // With the auto range on, the octave moves to show the channel's lowest and highest keys; a
  // channel without notes leaves it alone.
  if (AutoKeybChck->isChecked() && lowest >= 0) SetOctave(OctaveShowing(lowest, highest));
  // A selection on another channel is cleared through RefreshSelection.
  if (selectedTick_ >= 0 && selectedChannel_ != state_.Channel) RefreshSelection();
  LaneStatistics();
  UpdateRangeChord();
  Ekran->update();
}

void TMultiEditDlg::ControllerChanged() {
  const int item = ControlerCmb->currentIndex();
  // An out-of-range item means 128, the pitch bend lane.
  const int controller =
      item >= 0 && item < static_cast<int>(std::size(kLaneControllers)) ? kLaneControllers[item] : 128;
  state_.LaneController = controller;
  // Bit 0x80 is set only for 128, so pitch bend gets no title and controller 7 gets "CC-7".
  CCgrp->setTitle(controller & 0x80 ? QString() : QStringLiteral("CC-%1").arg(controller));
  LaneStatistics();
  Ekran->update();
}

// Finds the lowest and highest value of the lane's controller on the shown channel; both stay -1
// when there are none, when the lane is pitch bend, or when the song is invalid. The sliders are
// then set to match and Execute is disabled again.
void TMultiEditDlg::LaneStatistics() {
  const TSongEngine& song = env_.Session->Song();
  laneLow_ = laneHigh_ = -1;
  if (song.IsValid && !state_.PitchBendLane()) {
    for (const TEventTab& e : song.SongEvents) {
      if (!cell::Is(e, cell::Kind::Controller) || cell::Channel(e) != state_.Channel ||
          cell::Key(e) != state_.LaneController)
        continue;
      const int v = e[3];
      if (laneLow_ < 0 || v < laneLow_) laneLow_ = v;
      if (laneHigh_ < 0 || v > laneHigh_) laneHigh_ = v;
    }
  }
  const bool any = laneLow_ >= 0;
  // settingLane_ is true only while the sliders are set here and reverts when this scope ends, so
  // handlers can tell these changes from the user's.
  const QScopedValueRollback<bool> setting(settingLane_, true);
  MinBar->setVisible(any);
  MaxBar->setVisible(any);
  if (any) {
    // Sliders hold negated values: lane values 20 to 100 put MinBar at -20 and MaxBar at -100,
    // with labels 20 and 100.
    MinBar->setValue(-laneLow_);
    MaxBar->setValue(-laneHigh_);
    MinLbl->setText(QString::number(laneLow_));
    MaxLbl->setText(QString::number(laneHigh_));
  } else {
    // With no values, both sliders rest at the middle position and are hidden.
    MinBar->setValue(-64);
    MaxBar->setValue(-64);
    MinLbl->setText(QStringLiteral("-"));
    MaxLbl->setText(QStringLiteral("-"));
  }
  WykonajBtn->setEnabled(false);
}

// ---- navigation ------------------------------------------------------------------------

void TMultiEditDlg::SetOctave(int octave) {
  // The C labels keep their rows; only their texts change to the keys of the new octave.
  state_.Octave = std::clamp(octave, kMinOctave, kMaxOctave);
  QLabel* const labels[] = {C1Lbl, C2Lbl, C3Lbl};
  for (int i = 0; i < 3; ++i) labels[i]->setText(QStringLiteral("C [%1]").arg(CLabelKey(state_.Octave, i)));
  KlawImg->update();
  Ekran->update();
}

void TMultiEditDlg::SetZoom(int ticksPerPixel) {
  state_.TicksPerPixel = std::clamp(ticksPerPixel, kMinTicksPerPixel, kMaxTicksPerPixel);
  Ekran->update();
}

void TMultiEditDlg::ScrollTo(int64_t tick) {
  // The tick is clamped to the scroll range, since the bar holds the view position.
  const int v = static_cast<int>(std::clamp<int64_t>(tick, 0, SongPos->maximum()));
  // setValue emits no signal when the value is unchanged, so LeftTick and the repaint are done
  // here; otherwise the valueChanged handler does both.
  if (SongPos->value() == v) {
    state_.LeftTick = v;
    Ekran->update();
  } else {
    SongPos->setValue(v);
  }
}

// Shows the pitch, velocity and gate of the note head under point. Returns false for a point off
// the key rows, a stale index or no matching note; returns true with a "-" gate when the note has
// no note-off.
bool TMultiEditDlg::ShowNoteAt(QPoint point) {
  const TSongEngine& song = env_.Session->Song();
  const TEventList& events = song.SongEvents;
  const int key = KeyAtY(point.y(), state_.VerticalOffset());
  if (key < 0 || point.y() > kLastRowY + kRowHeight || !index_.Fits(events)) return false;
  // A note head is 10 pixels wide from its tick's x.
  const int64_t from = state_.TickAt(point.x() - 9), to = state_.TickAt(point.x() + 1);
  // The window [TickAt(x-9), TickAt(x+1)) holds every tick whose 10 px head could cover the click;
  // at 12 ticks per pixel it spans 120 ticks.
  const TSongPositionIndex::TPos at = index_.FirstAtOrAfter(events, from);
  int found = -1;
  int64_t tick = at.Tick;
  for (size_t i = at.Index; i < events.size(); ++i) {
    if (i != at.Index) tick += events[i][0];
    if (tick >= to) break;
    const TEventTab& e = events[i];
    // The head drawn last, on top, is the one clicked.
    if (cell::IsNoteOn(e) && cell::Channel(e) == state_.Channel && cell::Key(e) == key) found = static_cast<int>(i);
  }
  if (found < 0) return false;
  const TEventTab& on = events[static_cast<size_t>(found)];
  PitchLbl->setText(QStringLiteral("%1 [%2]").arg(QString::fromLatin1(NoteName(key))).arg(key));
  VelocLbl->setText(QString::number(cell::Value(on)));
  // The gate is the sum of the deltas after the note-on up to and including its note-off.
  const int off = NoteOffAfter(events, found);
  if (off < 0) {
    GateTimeLbl->setText(QStringLiteral("-"));
    NutaImg->clear();
    return true;
  }
  int64_t gate = 0;
  for (int i = found + 1; i <= off; ++i) gate += events[static_cast<size_t>(i)][0];
  GateTimeLbl->setText(QString::number(gate));
  // The gate is capped at INT_MAX before the note picture is chosen from it and the song's
  // Division.
  NutaImg->setPixmap(NotePicture(NotePictureName(static_cast<int>(std::min<int64_t>(gate, INT_MAX)), song.Division), 40));
  return true;
}

// ---- range fields -----------------------------------------------------------------------

bool TMultiEditDlg::eventFilter(QObject* watched, QEvent* event) {
  // Both the player's bar field and the range fields hand Ctrl and Alt keys to WindowKey first;
  // keys it does not handle reach the field as usual.
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field && Player && field == Player->TaktEdit) {
    // The bar field leaves the window's Ctrl and Alt keys (copy, cut, select
    // all, undo, Ins, Del...) to the window, as the range fields do.
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && WindowKey(key)) return true;
    } else if (event->type() == QEvent::ShortcutOverride) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->modifiers() & Qt::ControlModifier) {
        // Accepting the override with Ctrl held turns the key into a normal key press, which the
        // branch above then sees.
        event->accept();
        return true;
      }
    }
  }
  if (field && (field == OdTaktMsk || field == DoTaktMsk)) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // The window's Ctrl keys (copy, cut, select all, undo...) are the
      // window's, not the field's.
      if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && WindowKey(key)) return true;
      // Backspace and "." move through the mask instead of changing it.
      if (key->key() == Qt::Key_Backspace) {
        // Moving without selection steps over the mask's fixed dash instead of erasing digits.
        field->cursorBackward(false);
        return true;
      }
      if (key->text() == QStringLiteral(".")) {
        field->cursorForward(false);
        return true;
      }
    } else if (event->type() == QEvent::ShortcutOverride) {
      // Keep Ctrl+Y and the like from any shortcut: they come as key presses.
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->modifiers() & Qt::ControlModifier) {
        event->accept();
        return true;
      }
    } else if (event->type() == QEvent::FocusIn) {
      // The text on entry is kept so an incomplete edit can be undone when the field is left.
      rangeBefore_ = field->text();
    } else if (event->type() == QEvent::FocusOut) {
      RangeLeft(field);
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Called when a range field loses focus: incomplete input reverts to the text it had on entry, the
// two ends are kept in order, and the chord title is refreshed.
void TMultiEditDlg::RangeLeft(QLineEdit* field) {
  if (!field->hasAcceptableInput()) field->setText(rangeBefore_);
  const bool fromField = field == OdTaktMsk;
  // A reversed range is resolved in favour of the field just left: leaving Od with 005-01 while Do
  // holds 003-01 sets Do to 005-01.
  if (RangeNumber(DoTaktMsk->text()) < RangeNumber(OdTaktMsk->text())) {
    if (fromField)
      DoTaktMsk->setText(OdTaktMsk->text());
    else
      OdTaktMsk->setText(DoTaktMsk->text());
  }
  UpdateRangeChord();
}

// An invalid song leaves the title empty; otherwise the title names the range's chord on the shown
// channel.
void TMultiEditDlg::UpdateRangeChord() {
  const TSongEngine& song = env_.Session->Song();
  if (!song.IsValid) {
    ZakresGrp->setTitle(QString());
    return;
  }
  auto tickOf = [&song](const QString& text) {
    const TBarBeatText bb = ParseBarBeatText(text.toStdString());
    // Bar and beat below 1, for example from blank digits, are raised to 1 before conversion to a
    // tick.
    return song.BarBeatToTick(std::max<int64_t>(1, bb.Bar), std::max<int64_t>(1, bb.Beat));
  };
  std::string name;
  song.RangeChordName(tickOf(OdTaktMsk->text()), tickOf(DoTaktMsk->text()), state_.Channel, name);
  ZakresGrp->setTitle(QString::fromStdString(name));
}

// ---- the player ----------------------------------------------------------------------------

void TMultiEditDlg::OnPlayerNote(int code, int param) {
  // The player strip and the input panel get every notification first; the view only follows beats
  // and start positions.
  Player->OnNote(code, param);
  KeyInput->OnPlayerNote(code, param);
  const TSongEngine& song = env_.Session->Song();
  if (code == static_cast<int>(PlayerNote::BeatDenominator)) {
    const int e = param;
    // param 2 gives one Division per beat, 3 half of it and 1 double; with Division 480 those are
    // 480, 240 and 960 ticks. The shift is capped at 2 to the left and 30 to the right.
    const int64_t beat = e < 3 ? int64_t{song.Division} << std::min(2 - e, 2) : int64_t{song.Division} >> std::min(e - 2, 30);
    // Each beat advances by the previous beat's length; the first beat after a start, with
    // previousBeat_ still 0, advances by its own length.
    followTick_ += previousBeat_ > 0 ? previousBeat_ : beat;
    previousBeat_ = beat;
    if (isVisible()) ScrollTo(followTick_);
  } else if (code == static_cast<int>(PlayerNote::StartBarBeat)) {
    // The bar is in the high 16 bits and the beat in the low 16, so (3 << 16) | 2 means bar 3,
    // beat 2. This scroll happens even while the window is hidden.
    const int64_t tick = song.BarBeatToTick(param >> 16, param & 0xFFFF);
    followTick_ = std::max<int64_t>(0, tick);
    previousBeat_ = 0;
    ScrollTo(followTick_);
  }
}

// The order is: Enter (unless Close has focus), then the window's shortcuts, then Backspace in
// step mode, then the base handler, which lets Esc close the dialog.
void TMultiEditDlg::keyPressEvent(QKeyEvent* e) {
  // Enter in a field closes nothing: only Esc and the Close button do.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusWidget() != ZamknijBtn) return;
  if (WindowKey(e)) return;
  // In step mode, Backspace takes back the last step instead of reaching the base handler.
  if (e->key() == Qt::Key_Backspace && KeyInput->StepMode()) {
    KeyInput->StepBack();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Runs a window command for the key and returns true, or returns false to leave the key alone.
// Only Ctrl, Alt and Shift are compared, so other modifiers do not matter.
bool TMultiEditDlg::WindowKey(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  if (mods == Qt::AltModifier && e->key() == Qt::Key_S) {
    Player->ToggleSolo();
    return true;
  }
  // This is checked before the Ctrl switch below, where Ctrl+R jumps back instead.
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_R) {
    KeyInput->ToggleRecording();
    return true;
  }
  // Any combination that includes Ctrl reaches the switch, so Ctrl+Shift+C copies just as Ctrl+C
  // does.
  if (!(mods & Qt::ControlModifier)) return false;
  switch (e->key()) {
    case Qt::Key_C: CopyCommand(); return true;
    case Qt::Key_Delete:
    case Qt::Key_D: DeleteCommand(); return true;
    case Qt::Key_T: TransposeCommand(); return true;
    case Qt::Key_G: GateTimeCommand(); return true;
    case Qt::Key_Q: QuantizeCommand(); return true;
    case Qt::Key_Insert:
    case Qt::Key_I: CopyRangeCommand(); return true;
    case Qt::Key_X: CutRangeCommand(); return true;
    case Qt::Key_Z:
      // The window's own Undo while it has one, else Edit > Undo.
      if (CofnijBtn->isEnabled()) UndoCommand();
      else HistoryUndo();
      return true;
    case Qt::Key_Y: HistoryRedo(); return true;
    case Qt::Key_E: VelocityEditor(); return true;
    case Qt::Key_A: SelectAll(); return true;
    case Qt::Key_R: Player->JumpBackBtn->click(); return true;
    case Qt::Key_Up: OctaveUp(); return true;
    case Qt::Key_Down: OctaveDown(); return true;
    // Plus and Equal both zoom in, so the key works with or without Shift.
    case Qt::Key_Plus:
    case Qt::Key_Equal: ZoomIn(); return true;
    case Qt::Key_Minus: ZoomOut(); return true;
    default: return false;
  }
}

// ---- window bounds ---------------------------------------------------------------------------

void TMultiEditDlg::ReadBounds() {
  // The limits are set first so that the default size of 1000 px by the minimum height is valid.
  // Stored values replace the defaults one by one, and a 1280x1024 area stands in when there is no
  // primary screen.
  KeepFormLimits();
  resize(1000, minimumHeight());
  QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->virtualGeometry()
                                                        : QRect(0, 0, 1280, 1024);
  QPoint at = pos();
  QSize size = this->size();
  if (s.contains("meTop")) at.setY(s.value("meTop").toInt());
  if (s.contains("meLeft")) at.setX(s.value("meLeft").toInt());
  if (s.contains("meWidth")) size.setWidth(s.value("meWidth").toInt());
  if (s.contains("meHeight")) size.setHeight(s.value("meHeight").toInt());
  // A window left on a screen that is gone comes back near the corner.
  if (at.x() > screen.width() * 9 / 10) at.setX(10);
  if (at.y() > screen.height() * 9 / 10) at.setY(10);
  // The window is moved only when a position was stored; otherwise it keeps its default place.
  if (s.contains("meTop") || s.contains("meLeft")) move(at);
  resize(size);
}

void TMultiEditDlg::KeepFormLimits() {
  // The form's limits (740 wide, 608 to 670 high), unless the controls need
  // more: the layout keeps the window at least as large as they need, which
  // is known for sure only once they are polished.
  layout()->setSizeConstraint(QLayout::SetMinimumSize);
  layout()->activate();
  const QSize need = layout()->minimumSize();
  setMinimumSize(std::max(740, need.width()), std::max(608, need.height()));
  setMaximumHeight(std::max(670, need.height()));
}

// Uses the same four keys that ReadBounds reads.
void TMultiEditDlg::WriteBounds() const {
  QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  s.setValue("meTop", y());
  s.setValue("meLeft", x());
  s.setValue("meWidth", width());
  s.setValue("meHeight", height());
}

// Follows one strip at a time: the same strip again is a no-op, so it is never connected twice.
// The old strip's connections to this window are removed, and a null strip stops following.
void TMultiEditDlg::Follow(TPlayerStrip* strip) {
  if (strip == followed_) return;
  if (followed_) disconnect(followed_, nullptr, this, nullptr);
  followed_ = strip;
  if (strip) connect(strip, &TPlayerStrip::Noted, this, &TMultiEditDlg::OnPlayerNote);
}
