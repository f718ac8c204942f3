/*
 * Builds the karaoke checker window and keeps its findings table in step with the song. Recheck
 * runs karaoke::CheckKaraoke with the current thresholds and melody channel, fills the labels and
 * rows, and restores the selection. The threshold spin boxes write into Options, store them, and
 * recheck. Fixes go through the session's ChangeStructure as one snapshot undo step, and
 * afterwards the selection moves to the row that took the fixed finding's place. A song change
 * while the window is hidden only sets stale_, and the check runs when the window is next shown.
 */
#include "KaraokeCheckDlg.h"

#include <algorithm>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "EventCells.h"
#include "KaraokeCheckSettings.h"
#include "MessageIds.h"
#include "gs/Names.h"
#include "SongSession.h"
#include "FindingsTable.h"
#include "text/SongText.h"
#include "karaoke/KaraokeCheckMessages.h"

namespace {
// Substitutes args into a message through karaoke::FillMessage, converting to std::string and
// back.
QString Fill(const QString& message, const std::vector<std::string>& args) {
  return QString::fromStdString(karaoke::FillMessage(message.toStdString(), args));
}
}  // namespace

TKaraokeCheckDlg::TKaraokeCheckDlg(TKaraokeCheckEnv env, QWidget* parent) : QDialog(parent), env_(std::move(env)) {
  setObjectName("KaraokeCheckDlg");
  setWindowTitle(Text(msg::KaraokeCheck));
  // Options must be loaded before BuildControls, because the spin boxes take their starting values
  // from it.
  Options = StoredKaraokeCheckOptions();
  BuildControls();
  resize(860, 480);
}

void TKaraokeCheckDlg::SongChanged() {
  // A hidden window checks again only when it shows.
  if (isVisible()) Recheck();
  else stale_ = true;
}

void TKaraokeCheckDlg::BuildControls() {
  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  root->addLayout(top);
  auto* melodyLabel = new QLabel(Text(msg::MelodyChannelLabel), this);
  MelodyCmb = new QComboBox(this);
  MelodyCmb->setObjectName("MelodyCmb");
  MelodyCmb->addItem(Text(msg::MelodyAutomatic));
  // Item 0 is automatic and item c is channel c, so combo index minus one is the 0-based channel.
  for (int c = 1; c <= 16; ++c) MelodyCmb->addItem(QString::number(c));
  MelodyCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  melodyLabel->setBuddy(MelodyCmb);
  MelodyLbl = new QLabel(this);
  MelodyLbl->setObjectName("MelodyLbl");
  CountLbl = new QLabel(this);
  CountLbl->setObjectName("CountLbl");
  top->addWidget(melodyLabel);
  top->addWidget(MelodyCmb);
  top->addSpacing(12);
  top->addWidget(MelodyLbl, 1);
  top->addWidget(CountLbl);
  connect(MelodyCmb, &QComboBox::currentIndexChanged, this, [this] { Recheck(); });

  auto* middle = new QHBoxLayout;
  root->addLayout(middle, 1);
  QStringList headers;
  // The five column headers are consecutive messages starting at ColumnPosition.
  for (int k = 0; k < 5; ++k) headers << Text(msg::ColumnPosition + k);
  FindingsGrid = new TFindingsTable(headers, this);
  middle->addWidget(FindingsGrid, 1);
  connect(FindingsGrid, &QTableWidget::currentCellChanged, this, [this] { SelectionChanged(); });
  connect(FindingsGrid, &QTableWidget::cellClicked, this, [this] { SelectionChanged(); });

  ThresholdsGrp = new QGroupBox(Text(msg::Thresholds), this);
  ThresholdsGrp->setObjectName("ThresholdsGrp");
  auto* form = new QFormLayout(ThresholdsGrp);
  for (size_t k = 0; k < karaoke::TCheckOptions::kValues.size(); ++k) {
    const auto& v = karaoke::TCheckOptions::kValues[k];
    auto* edit = new QSpinBox(ThresholdsGrp);
    edit->setObjectName(QString::fromLatin1(v.Name) + "Edt");
    edit->setRange(v.Min, v.Max);
    // The value is set before valueChanged is connected, so building the controls does not store
    // the options or trigger a recheck.
    edit->setValue(Options.*v.Field);
    // Row captions are messages 370 + k, in kValues order.
    form->addRow(Text(370 + static_cast<int>(k)), edit);
    ThresholdEdits[k] = edit;
    connect(edit, &QSpinBox::valueChanged, this, [this, k](int value) {
      Options.*karaoke::TCheckOptions::kValues[k].Field = value;
      StoreKaraokeCheckOptions(Options);
      Recheck();
    });
  }
  middle->addWidget(ThresholdsGrp);

  auto* buttons = new QHBoxLayout;
  root->addLayout(buttons);
  FixBtn = new QPushButton(Text(msg::FixOne), this);
  FixBtn->setObjectName("FixBtn");
  FixAllBtn = new QPushButton(Text(msg::FixAllOfKind), this);
  FixAllBtn->setObjectName("FixAllBtn");
  CloseBtn = new QPushButton(Text(msg::OkCaption), this);
  CloseBtn->setObjectName("CloseBtn");
  // Without auto-default, Enter does not press Fix or Fix all.
  for (QPushButton* b : {FixBtn, FixAllBtn, CloseBtn}) b->setAutoDefault(false);
  buttons->addWidget(FixBtn);
  buttons->addWidget(FixAllBtn);
  buttons->addStretch();
  buttons->addWidget(CloseBtn);
  connect(FixBtn, &QPushButton::clicked, this, [this] { FixSelected(); });
  connect(FixAllBtn, &QPushButton::clicked, this, [this] { FixAllOfKind(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
}

void TKaraokeCheckDlg::Open() {
  show();
  raise();
  activateWindow();
  Recheck();
  FitWidth();
}

void TKaraokeCheckDlg::FitWidth() {
  // Wide enough for the findings' columns beside the thresholds, within the screen.
  int need = FindingsGrid->ContentWidth();
  // Worked example: content 900 plus thresholds 250 plus 40 needs 1190; on a 1920-wide screen the
  // room is 1880, so a narrower window grows to 1190.
  need += ThresholdsGrp->sizeHint().width() + 40;
  const QScreen* screen = this->screen();
  const int room = screen ? screen->availableGeometry().width() - 40 : 1400;
  // The window only grows here; one already wider than need keeps its width.
  if (width() < need) resize(std::min(need, room), height());
}

void TKaraokeCheckDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs the check that SongChanged postponed while the window was hidden.
  if (stale_) Recheck();
}

void TKaraokeCheckDlg::Recheck() {
  stale_ = false;
  const TSongEngine& song = env_.Session->Song();
  // A copy, so the melody channel chosen for this run never reaches the stored Options.
  karaoke::TCheckOptions options = Options;
  const int chosen = MelodyCmb->currentIndex() - 1;
  // Combo index 3 gives channel 2 (shown as "3"); index 0 (automatic) takes the karaoke page's
  // timeline channel, or -1 when that callback is missing.
  options.MelodyChannel = chosen >= 0 ? chosen : env_.TimelineChannel ? env_.TimelineChannel() : -1;
  // Keep the selection on the same finding when it survives the change.
  const karaoke::TFinding* was = Selected();
  // The finding is copied because report_ is replaced by the next line, and was points into its
  // old findings.
  const karaoke::TFinding keep = was ? *was : karaoke::TFinding{};
  const bool hadSelection = was != nullptr;
  report_ = karaoke::CheckKaraoke(song, options);

  if (report_.MelodyChannel < 0)
    MelodyLbl->setText(Text(msg::NoMelodyChannel));
  else
    MelodyLbl->setText(Fill(Text(report_.ChannelGiven ? msg::MelodyGiven : msg::MelodyFound),
                            {std::to_string(report_.MelodyChannel + 1)}));
  int bySeverity[3] = {};
  // Severity is used as an index 0-2, and the three counts fill the message's arguments in that
  // order.
  for (const auto& f : report_.Findings) ++bySeverity[static_cast<int>(f.Severity)];
  CountLbl->setText(Fill(Text(msg::FindingCounts), {std::to_string(bySeverity[0]), std::to_string(bySeverity[1]),
                                                    std::to_string(bySeverity[2])}));

  // Blocks the table's signals while the rows are rebuilt, so SelectionChanged (and its ShowEvent
  // jump) does not fire for each row.
  const QSignalBlocker quiet(FindingsGrid);
  FindingsGrid->setRowCount(static_cast<int>(report_.Findings.size()));
  int reselect = -1;
  for (int row = 0; row < static_cast<int>(report_.Findings.size()); ++row) {
    const karaoke::TFinding& f = report_.Findings[static_cast<size_t>(row)];
    QString fix;
    // The fix column gives the bar and beat of a Move, a fixed text for Remove, and stays empty
    // when there is no fix.
    if (f.Fix == karaoke::TFix::Move)
      fix = Fill(Text(msg::FixMoveTo), {song.TickToBarBeatText(f.FixTick)});
    else if (f.Fix == karaoke::TFix::Remove)
      fix = Text(msg::FixRemove);
    // The text column shows the note name when a finding has no text but has a key; the row is
    // coloured by severity.
    FindingsGrid->SetRow(row,
                         {QString::fromStdString(f.BarBeat), Text(msg::SeverityError + static_cast<int>(f.Severity)),
                          Fill(Text(karaoke::MessageOf(f.Kind)), karaoke::MessageArgs(f)),
                          f.Text.empty() && f.Key >= 0 ? QString::fromLatin1(NoteName(f.Key))
                                                       : QString::fromStdString(karaoke::ShownText(SongTextToUtf8(song, f.Text))),
                          fix},
                         static_cast<int>(f.Severity));
    // The first row matching kind, tick and text becomes the selection again.
    if (hadSelection && reselect < 0 && f.Kind == keep.Kind && f.Tick == keep.Tick && f.Text == keep.Text)
      reselect = row;
  }
  // After a fix its finding is gone: the next one (now in its row) is selected.
  if (reselect < 0 && fixedRow_ >= 0 && FindingsGrid->rowCount() > 0)
    reselect = std::min(fixedRow_, FindingsGrid->rowCount() - 1);
  // Cleared so that a later, unrelated recheck does not jump to this row.
  fixedRow_ = -1;
  NameMelodyChannels();
  FindingsGrid->SelectRow(reselect);
  const karaoke::TFinding* s = Selected();
  FixBtn->setEnabled(s && s->Fix != karaoke::TFix::None);
  // Both fix buttons are enabled only when the selected finding has a fix.
  FixAllBtn->setEnabled(s && s->Fix != karaoke::TFix::None);
}

const karaoke::TFinding* TKaraokeCheckDlg::Selected() const {
  const int row = FindingsGrid ? FindingsGrid->SelectedRow() : -1;
  // Rows outside the current report, and having no table yet, give null.
  if (row < 0 || row >= static_cast<int>(report_.Findings.size())) return nullptr;
  return &report_.Findings[static_cast<size_t>(row)];
}

void TKaraokeCheckDlg::SelectionChanged() {
  const karaoke::TFinding* f = Selected();
  FixBtn->setEnabled(f && f->Fix != karaoke::TFix::None);
  FixAllBtn->setEnabled(f && f->Fix != karaoke::TFix::None);
  // Selecting a finding also selects its event in the other views through the environment
  // callback, when one is set.
  if (f && env_.ShowEvent) env_.ShowEvent(f->Event, f->Tick);
}

bool TKaraokeCheckDlg::Apply(const std::vector<karaoke::TFinding>& fixes) {
  if (fixes.empty()) return false;
  // The undo step says what the fix did.
  const bool move = fixes.front().Fix == karaoke::TFix::Move;
  // The undo step's name depends on how many fixes there are and on the first fix's kind: one fix
  // gives FixMoveStep or FixRemoveStep, several give the FixAll variants.
  const int step = fixes.size() == 1 ? (move ? msg::FixMoveStep : msg::FixRemoveStep)
                                     : (move ? msg::FixAllMoveStep : msg::FixAllRemoveStep);
  // Recorded before the change so that Recheck can select the row that takes the fixed finding's
  // place.
  fixedRow_ = FindingsGrid->currentRow();
  // The change counts only when ApplyFixes changed at least one thing; it is recorded as a
  // snapshot undo step and stops playback.
  const bool changed = env_.Session->ChangeStructure(
      [&fixes](TSongEngine& s) { return karaoke::ApplyFixes(s, fixes) > 0; }, EditUndo::Snapshot, WhilePlaying::Stop,
      Text(step).toStdString());
  // The list follows the change (at once when shown); the row is kept for it.
  if (isVisible() && fixedRow_ >= 0) Recheck();
  fixedRow_ = -1;
  return changed;
}

void TKaraokeCheckDlg::NameMelodyChannels() {
  // Each channel with the instrument its first notes play (the drum set on channel 10).
  const TSongEngine& song = env_.Session->Song();
  // program holds a channel's last program change before its first note-on, or -1 when there is
  // none.
  std::array<int, 16> program;
  program.fill(-1);
  std::array<bool, 16> notes{};
  for (const TEventTab& e : song.SongEvents) {
    if (!cell::IsChannel(e)) continue;
    const int c = cell::Channel(e);
    // Program changes after the channel's first note are ignored, so the name follows the
    // instrument the first notes play.
    if (cell::Is(e, cell::Kind::Program) && !notes[static_cast<size_t>(c)]) program[static_cast<size_t>(c)] = cell::Key(e);
    if (cell::IsNoteOn(e)) notes[static_cast<size_t>(c)] = true;
  }
  for (int c = 0; c < 16; ++c) {
    QString name;
    if (c == 9) name = Text(msg::DrumsName);
    else if (notes[static_cast<size_t>(c)] || program[static_cast<size_t>(c)] >= 0)
      name = QString::fromLatin1(GmProgramNames[static_cast<size_t>(std::clamp(program[static_cast<size_t>(c)], 0, 127))]);
    // Item c + 1 becomes, e.g., "3  <name>", or just the number when the channel plays nothing and
    // has no program change.
    MelodyCmb->setItemText(c + 1, name.isEmpty() ? QString::number(c + 1) : QStringLiteral("%1  %2").arg(c + 1).arg(name));
  }
}

bool TKaraokeCheckDlg::FixSelected() {
  const karaoke::TFinding* f = Selected();
  // Does nothing and returns false when no finding is selected or it has no fix.
  if (!f || f->Fix == karaoke::TFix::None) return false;
  return Apply({*f});
}

bool TKaraokeCheckDlg::FixAllOfKind() {
  const karaoke::TFinding* f = Selected();
  if (!f || f->Fix == karaoke::TFix::None) return false;
  std::vector<karaoke::TFinding> fixes;
  for (const auto& g : report_.Findings)
    if (g.Kind == f->Kind && g.Fix != karaoke::TFix::None) fixes.push_back(g);
  return Apply(fixes);
}
