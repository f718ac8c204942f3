/*
 * Builds the event list tab with a row of channel filter checkboxes, a search-by-kind combo, six
 * buttons that move the selected event by ticks, and the grid over TEventListModel. Checkbox
 * changes rebuild the model and keep the selected event selected. Editing goes through the
 * window's EditEvent, InsertEvent, DeleteEvent and OffsetEvents hooks, which may be unset. The
 * page filters the grid's keys and viewport resizes for shortcuts, MIDI audition and column
 * sizing.
 */
#include "EventListPage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "EventCells.h"
#include "EventListModel.h"
#include "MainWindow.h"
#include "MessageIds.h"

namespace {
// Status ranges of the search kinds of TypCmb.
struct SearchKind {
  const char* text;
  // from and to bound the status cell inclusively. A channel kind covers all 16 channels, so
  // 0x90..0x9F is Note On on any channel, while SysEx and each meta kind match a single status.
  int32_t from, to;
};
const SearchKind kSearchKinds[19] = {
    {"Note On/Off", 0x90, 0x9F},     {"Poli After", 0xA0, 0xAF},    {"Control Change", 0xB0, 0xBF},
    {"Program Change", 0xC0, 0xCF},  {"Channel After", 0xD0, 0xDF}, {"Pitch Bend", 0xE0, 0xEF},
    {"System Exclusive", 0xF0, 0xF0}, {"Sequence Number", 0xFF00, 0xFF00}, {"Text", 0xFF01, 0xFF01},
    {"Copyright", 0xFF02, 0xFF02},   {"Sequence Name", 0xFF03, 0xFF03}, {"Instrument", 0xFF04, 0xFF04},
    {"Lyric", 0xFF05, 0xFF05},       {"Marker", 0xFF06, 0xFF06},    {"Cue Point", 0xFF07, 0xFF07},
    {"Tempo", 0xFF51, 0xFF51},       {"SMTPE Offset", 0xFF54, 0xFF54}, {"Time Signature", 0xFF58, 0xFF58},
    {"Key Signature", 0xFF59, 0xFF59}};
// The first three entries are negative and move an event up (earlier), the last three move it
// down. Their order matches kMoveNames and kMoveHints.
const int kMoveTicks[6] = {-1, -10, -100, 1, 10, 100};
const char* const kMoveNames[6] = {"Up1Btn", "Up2Btn", "Up3Btn", "Dn1Btn", "Dn2Btn", "Dn3Btn"};
const char* const kMoveHints[6] = {"Shift 1", "Shift 10", "Shift 100", "Shift 1", "Shift 10", "Shift 100"};

// The top byte is masked off, so only the 24-bit RGB part counts.
QColor FromRgb(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF)); }
}  // namespace

TEventListPage::TEventListPage(TMainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
  setObjectName("EvtTab");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  auto* top = new QHBoxLayout;
  top->setSpacing(2);
  for (int c = 0; c < 16; ++c) {
    auto* box = new QCheckBox(QStringLiteral("%1").arg(c + 1, 2, 10, QLatin1Char('0')), this);
    box->setObjectName(QStringLiteral("Ch%1").arg(c + 1, 2, 10, QLatin1Char('0')));
    box->setChecked(true);
    // While CheckAllChannels or ReverseChannels sets the boxes, suppressFilter_ keeps each toggle
    // from rebuilding the list. They rebuild once afterwards.
    connect(box, &QCheckBox::toggled, this, [this, c](bool on) {
      EventModel->ChannelOn[static_cast<size_t>(c)] = on;
      if (!suppressFilter_) RebuildList();
    });
    Ch[static_cast<size_t>(c)] = box;
    top->addWidget(box);
  }
  auto tool = [this](const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    return b;
  };
  AllBtn = tool("AllBtn", QStringLiteral("All"), QStringLiteral("01-16"));
  RevBtn = tool("RevBtn", QStringLiteral("Rev"), QStringLiteral("01-16"));
  connect(AllBtn, &QToolButton::clicked, this, &TEventListPage::CheckAllChannels);
  connect(RevBtn, &QToolButton::clicked, this, &TEventListPage::ReverseChannels);
  top->addWidget(AllBtn);
  top->addWidget(RevBtn);
  top->addStretch(1);
  layout->addLayout(top);

  auto* second = new QHBoxLayout;
  second->setSpacing(2);
  TypCmb = new QComboBox(this);
  TypCmb->setObjectName("TypCmb");
  for (const SearchKind& k : kSearchKinds) TypCmb->addItem(QString::fromLatin1(k.text));
  // The search starts on Program Change, index 3 of kSearchKinds.
  TypCmb->setCurrentIndex(3);
  FindBtn = tool("FindBtn", QStringLiteral("?"), QStringLiteral("Search"));
  FindBtn->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  connect(FindBtn, &QToolButton::clicked, this, [this] {
    if (!FindNext()) window_.Box(window_.Msg(msg::EventNotFound), window_.Msg(msg::Info));
  });
  second->addWidget(TypCmb);
  second->addWidget(FindBtn);
  second->addSpacing(12);
  for (int i = 0; i < 6; ++i) {
    const QStyle::StandardPixmap icon = i < 3 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown;
    // The button text is the tick count without its sign, and the arrow icon shows the direction.
    QToolButton* b = tool(kMoveNames[i], QString::number(std::abs(kMoveTicks[i])), QString::fromLatin1(kMoveHints[i]));
    b->setIcon(style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const int ticks = kMoveTicks[i];
    connect(b, &QToolButton::clicked, this, [this, ticks] { MoveSelected(ticks); });
    MoveBtns[static_cast<size_t>(i)] = b;
    second->addWidget(b);
  }
  second->addStretch(1);
  layout->addLayout(second);

  EkranGrid = new QTableView(this);
  EkranGrid->setObjectName("EkranGrid");
  EventModel = new TEventListModel(window_.SongEngine, this);
  EkranGrid->setModel(EventModel);
  EkranGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  EkranGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  EkranGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  EkranGrid->verticalHeader()->hide();
  EkranGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  EkranGrid->verticalHeader()->setDefaultSectionSize(18);
  EkranGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  EkranGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  EkranGrid->setShowGrid(false);
  EkranGrid->setWordWrap(false);
  EkranGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font(QStringLiteral("Consolas"));
  font.setStyleHint(QFont::Monospace);
  font.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
  font.setPointSize(9);
  EkranGrid->setFont(font);
  // The filter on the grid handles keys, and the filter on its viewport handles resizes that
  // re-split the columns.
  EkranGrid->installEventFilter(this);
  gridViewport_ = EkranGrid->viewport();
  gridViewport_->installEventFilter(this);
  connect(EkranGrid, &QTableView::doubleClicked, this, [this] {
    if (window_.EditEvent && SelectedEvent() >= 0) {
      window_.EditEvent(SelectedEvent());
    }
  });
  layout->addWidget(EkranGrid, 1);

  // Pop-up menu of the list; editing arrives with the event editors.
  EventPop = new QMenu(EkranGrid);
  EventPop->setObjectName("EventPop");
  EdytujPop = EventPop->addAction(QString());
  WstawPop = EventPop->addAction(QString());
  UsunPop = EventPop->addAction(QString());
  OfsetPop = EventPop->addAction(QString());
  EdytujPop->setObjectName("EdytujPop");
  WstawPop->setObjectName("WstawPop");
  UsunPop->setObjectName("UsunPop");
  OfsetPop->setObjectName("OfsetPop");
  auto run = [this](const std::function<void(int)>& hook) {
    // A hook runs only with a valid song and a selected row. Offset is handled separately below
    // and needs no selection.
    if (hook && window_.SongEngine.IsValid && SelectedEvent() >= 0) {
      hook(SelectedEvent());
    }
  };
  connect(EdytujPop, &QAction::triggered, this, [this, run] { run(window_.EditEvent); });
  connect(WstawPop, &QAction::triggered, this, [this, run] { run(window_.InsertEvent); });
  connect(UsunPop, &QAction::triggered, this, [this, run] { run(window_.DeleteEvent); });
  connect(OfsetPop, &QAction::triggered, this, [this] {
    if (window_.OffsetEvents && window_.SongEngine.IsValid) {
      window_.OffsetEvents();
    }
  });
  EkranGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  // Each menu item is enabled only while its window hook is set. The check is made anew on every
  // right-click.
  connect(EkranGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    EdytujPop->setEnabled(bool(window_.EditEvent));
    WstawPop->setEnabled(bool(window_.InsertEvent));
    UsunPop->setEnabled(bool(window_.DeleteEvent));
    OfsetPop->setEnabled(bool(window_.OffsetEvents));
    EventPop->popup(EkranGrid->viewport()->mapToGlobal(at));
  });
}

TEventListPage::~TEventListPage() {
  // The list must not call back into a half-destroyed page.
  EkranGrid->removeEventFilter(this);
  gridViewport_->removeEventFilter(this);
  gridViewport_ = nullptr;
}

void TEventListPage::SetCaptions() {
  // The window's message table supplies the menu captions, column headers and the texts for
  // unknown events.
  EdytujPop->setText(window_.Msg(919));
  WstawPop->setText(window_.Msg(920));
  UsunPop->setText(window_.Msg(921));
  OfsetPop->setText(window_.Msg(715));  // the offset window's caption
  EventModel->SetHeaders({QStringLiteral("Offset"), QStringLiteral("M:B:T"), window_.Msg(960), window_.Msg(961), window_.Msg(962)});
  EventModel->Texts().UnknownMidiText = window_.Msg(963).toStdString();
  EventModel->Texts().UnknownMetaText = window_.Msg(964).toStdString();
}

void TEventListPage::ApplyColours(uint32_t background, uint32_t text) {
  QPalette pal = EkranGrid->palette();
  const QColor bg = FromRgb(background), fg = FromRgb(text);
  // The selected row shows its text in lime green on a slightly changed background.
  const QColor selected = bg.lightness() < 128 ? QColor::fromHsl(bg.hslHue(), bg.hslSaturation(), bg.lightness() + 32)
                                               : bg.darker(120);
  // All three colour groups get the same colours, so the list looks the same with or without
  // focus.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(g, QPalette::Base, bg);
    pal.setColor(g, QPalette::AlternateBase, bg);
    pal.setColor(g, QPalette::Text, fg);
    pal.setColor(g, QPalette::Highlight, selected);
    pal.setColor(g, QPalette::HighlightedText, QColor(0x00, 0xFF, 0x00));
  }
  EkranGrid->setPalette(pal);
  EkranGrid->viewport()->update();
}

void TEventListPage::SizeColumns() {
  if (!EkranGrid) return;
  const int w = EkranGrid->viewport()->width();
  EkranGrid->setColumnWidth(0, 80);
  EkranGrid->setColumnWidth(1, 110);
  EkranGrid->setColumnWidth(2, 80);
  // Columns 0 to 2 take a fixed 270 pixels, and the rest is split 39% and 59%. A 1000-pixel
  // viewport leaves 730, giving 284 and 430. Neither column goes below 40.
  EkranGrid->setColumnWidth(3, std::max(40, (w - 270) * 39 / 100));
  EkranGrid->setColumnWidth(4, std::max(40, (w - 270) * 59 / 100));
}

void TEventListPage::RebuildList() {
  // The selection is kept by event index, not by row, because rows shift after a rebuild. If the
  // event is now filtered out, nothing is reselected.
  const int selected = SelectedEvent();
  EventModel->Rebuild();
  SizeColumns();
  if (selected >= 0) SelectEvent(selected);
}

void TEventListPage::CheckAllChannels() {
  suppressFilter_ = true;
  for (QCheckBox* box : Ch) box->setChecked(true);
  suppressFilter_ = false;
  RebuildList();
}

void TEventListPage::ReverseChannels() {
  suppressFilter_ = true;
  for (QCheckBox* box : Ch) box->setChecked(!box->isChecked());
  suppressFilter_ = false;
  RebuildList();
}

int TEventListPage::SelectedEvent() const {
  const QModelIndex current = EkranGrid->currentIndex();
  if (!current.isValid()) return -1;
  return EventModel->EventAt(current.row());
}

void TEventListPage::SelectEvent(int eventIndex) {
  const int row = EventModel->RowOf(eventIndex);
  if (row < 0) return;
  const QModelIndex idx = EventModel->index(row, 0);
  EkranGrid->setCurrentIndex(idx);
  EkranGrid->selectRow(row);
  EkranGrid->scrollTo(idx);
}

bool TEventListPage::FindNext() {
  const int kind = TypCmb->currentIndex();
  if (kind < 0 || kind >= 19) return false;
  const SearchKind& k = kSearchKinds[kind];
  const QModelIndex current = EkranGrid->currentIndex();
  // The search begins below the current row and stops at the end without wrapping. With no current
  // row it starts at the top.
  const int start = current.isValid() ? current.row() + 1 : 0;
  for (int row = start; row < EventModel->ListedCount(); ++row) {
    const int ev = EventModel->EventAt(row);
    const TEventTab& e = window_.SongEngine.SongEvents[static_cast<size_t>(ev)];
    // An event matches when its status cell lies inside the kind's inclusive range.
    if (e.size() > 1 && e[1] >= k.from && e[1] <= k.to) {
      SelectEvent(ev);
      return true;
    }
  }
  return false;
}

void TEventListPage::MoveSelected(int ticks) {
  if (!window_.SongEngine.IsValid) return;
  const int ev = SelectedEvent();
  if (ev < 0) return;
  int moved = ev;
  // MoveEvent returns the event's new index, so the moved event is reselected wherever it lands.
  // The player keeps playing during the move.
  window_.Session.ChangeStructure(
      [&](TSongEngine& song) {
        moved = song.MoveEvent(ev, ticks);
        return true;
      },
      EditUndo::None, WhilePlaying::KeepPlaying);
  SelectEvent(moved);
}

void TEventListPage::Audition(int eventIndex) {
  if (!window_.SendMidi || !window_.SongEngine.ValidIndex(eventIndex)) return;
  const TEventTab& e = window_.SongEngine.SongEvents[static_cast<size_t>(eventIndex)];
  if (e.size() < 3) return;
  const int32_t s = e[1];
  std::vector<uint8_t> bytes;
  if (cell::KindOf(s) == cell::Kind::NoteOn) {
    // A Note On is sent only once until StopAudition, so the key's auto-repeat presses don't
    // retrigger it.
    if (auditionOn_) return;  // the held key repeats
    auditionOn_ = true;
    // A missing velocity cell is sent as 0.
    bytes = {static_cast<uint8_t>(s), static_cast<uint8_t>(e[2]), static_cast<uint8_t>(e.size() > 3 ? e[3] : 0)};
  } else if (cell::IsChannelStatus(s) && cell::DataBytes(s) == 2) {
    bytes = {static_cast<uint8_t>(s), static_cast<uint8_t>(e[2]), static_cast<uint8_t>(e.size() > 3 ? e[3] : 0)};
  } else if (cell::IsChannelStatus(s)) {
    // Channel messages with one data byte are sent as two bytes.
    bytes = {static_cast<uint8_t>(s), static_cast<uint8_t>(e[2])};
  } else if (s == status::SysEx) {
    bytes.push_back(0xF0);
    // A SysEx is sent as F0 followed by the event's cells from index 3 on.
    for (size_t i = 3; i < e.size(); ++i) bytes.push_back(static_cast<uint8_t>(e[i]));
  } else {
    return;
  }
  window_.SendMidi(bytes);
}

void TEventListPage::StopAudition() {
  if (!auditionOn_) return;
  auditionOn_ = false;
  if (!window_.SendMidi) return;
  // Controller 123 (All Notes Off) is sent on all 16 channels, so the auditioned note stops
  // whatever its channel.
  for (int c = 0; c < 16; ++c) window_.SendMidi({static_cast<uint8_t>(0xB0 + c), 123, 0});
}

bool TEventListPage::eventFilter(QObject* watched, QEvent* event) {
  if (gridViewport_ && watched == gridViewport_ && event->type() == QEvent::Resize) SizeColumns();
  // Space on the list sounds the selected event: the list keeps it from the
  // window's Play / pause.
  if (watched == EkranGrid && event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
      // Accepting the override keeps the window's Space shortcut from firing, so the KeyPress
      // reaches the grid and the event is auditioned.
      event->accept();
      return true;
    }
  }
  if (watched == EkranGrid && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int ev = SelectedEvent();
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (window_.EditEvent && ev >= 0) {
          window_.EditEvent(ev);
        }
        // Each editing key is consumed even when its hook is unset or no row is selected, so the
        // table's own handling never runs for it.
        return true;
      case Qt::Key_Insert:
        if (window_.InsertEvent && ev >= 0) {
          window_.InsertEvent(ev);
        }
        return true;
      case Qt::Key_Delete:
        if (window_.DeleteEvent && ev >= 0) {
          window_.DeleteEvent(ev);
        }
        return true;
      case Qt::Key_Space:
        Audition(ev);
        return true;
      default: break;
    }
  }
  if (watched == EkranGrid && event->type() == QEvent::KeyRelease) {
    // Auto-repeat releases are ignored, so the note keeps sounding until the key is really let go.
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) StopAudition();
  }
  return QWidget::eventFilter(watched, event);
}
