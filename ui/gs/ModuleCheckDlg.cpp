/*
 * A findings window that checks the song against one module model. The chosen model is remembered
 * in QSettings; its maps are loaded on first need and cached in maps_ until the model changes.
 * Recheck runs module::CheckModule on the session's song, fills the table and keeps the selection
 * on the same finding where it can. Fix and FixAll apply module fixes as one undoable change, then
 * recheck and show a summary. SongChanged rechecks at once when the window is visible, otherwise
 * marks it stale so showEvent rechecks.
 */
#include "ModuleCheckDlg.h"

#include <QComboBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "MessageIds.h"
#include "SongSession.h"
#include "FindingsTable.h"
#include "gs/ModuleCheckMessages.h"
#include "gs/ModuleModels.h"

namespace {
// Fills a message's placeholders with args through module::FillMessage, converting to and from
// std::string.
QString Fill(const QString& message, const std::vector<std::string>& args) {
  return QString::fromStdString(module::FillMessage(message.toStdString(), args));
}
}  // namespace

TModuleCheckDlg::TModuleCheckDlg(TModuleCheckEnv env, QWidget* parent) : QDialog(parent), env_(std::move(env)) {
  setObjectName("ModuleCheckDlg");
  setWindowTitle(Text(msg::ModuleCheck));
  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  root->addLayout(top);
  auto* modelLabel = new QLabel(Text(msg::ModuleModel), this);
  ModelCmb = new QComboBox(this);
  ModelCmb->setObjectName("ModelCmb");
  for (const modulemodels::TModel& m : modulemodels::Models()) ModelCmb->addItem(QString::fromLatin1(m.Name));
  modelLabel->setBuddy(ModelCmb);
  // A stored index outside the list is clamped to it, e.g. 7 with three models becomes 2.
  ModelCmb->setCurrentIndex(std::clamp(QSettings().value("ModuleCheck/Model", 0).toInt(), 0, ModelCmb->count() - 1));
  StatusLbl = new QLabel(this);
  StatusLbl->setObjectName("StatusLbl");
  StatusLbl->setWordWrap(true);
  top->addWidget(modelLabel);
  top->addWidget(ModelCmb);
  top->addSpacing(12);
  top->addWidget(StatusLbl, 1);
  // A new model discards the cached maps, so Recheck loads the new ones.
  connect(ModelCmb, &QComboBox::currentIndexChanged, this, [this](int index) {
    QSettings().setValue("ModuleCheck/Model", index);
    maps_.reset();
    Recheck();
  });

  FindingsGrid = new TFindingsTable(Text(msg::ModuleColumns).split('|'), this);
  root->addWidget(FindingsGrid, 1);
  // Both signals: a click on the cell already current changes no cell, so only cellClicked reports
  // it.
  connect(FindingsGrid, &QTableWidget::currentCellChanged, this, [this] { SelectionChanged(); });
  connect(FindingsGrid, &QTableWidget::cellClicked, this, [this] { SelectionChanged(); });

  auto* buttons = new QHBoxLayout;
  root->addLayout(buttons);
  FixBtn = new QPushButton(Text(msg::ModuleFixButton), this);
  FixBtn->setObjectName("FixBtn");
  FixAllBtn = new QPushButton(Text(msg::ModuleFixAllButton), this);
  FixAllBtn->setObjectName("FixAllBtn");
  CloseBtn = new QPushButton(Text(msg::OkCaption), this);
  CloseBtn->setObjectName("CloseBtn");
  // Without auto-default, Enter in the table presses none of these buttons.
  for (QPushButton* b : {FixBtn, FixAllBtn, CloseBtn}) b->setAutoDefault(false);
  buttons->addWidget(FixBtn);
  buttons->addWidget(FixAllBtn);
  buttons->addStretch();
  buttons->addWidget(CloseBtn);
  connect(FixBtn, &QPushButton::clicked, this, [this] { FixSelected(); });
  connect(FixAllBtn, &QPushButton::clicked, this, [this] { FixAll(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
  resize(860, 440);
}

TModuleCheckDlg::~TModuleCheckDlg() = default;

void TModuleCheckDlg::SongChanged() {
  if (isVisible()) Recheck();
  else stale_ = true;
}

void TModuleCheckDlg::Open() {
  show();
  raise();
  activateWindow();
  Recheck();
  FitWidth();
}

void TModuleCheckDlg::FitWidth() {
  // Wide enough for the findings' columns, within the screen.
  const int need = FindingsGrid->ContentWidth() + 40;
  const QScreen* screen = this->screen();
  // Without a screen the width is capped at 1400.
  const int room = screen ? screen->availableGeometry().width() - 40 : 1400;
  // The window only widens, never shrinks.
  if (width() < need) resize(std::min(need, room), height());
}

void TModuleCheckDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (stale_) Recheck();
}

bool TModuleCheckDlg::LoadModel() {
  // The cached maps are reused until the model combo clears them.
  if (maps_) return true;
  // With no current item (-1) the first model is used.
  const int index = std::max(0, ModelCmb->currentIndex());
  auto loaded = std::make_unique<modulemodels::TLoaded>();
  std::string error;
  // On failure maps_ stays empty and the error is shown; the next call tries again.
  if (!modulemodels::Load(modulemodels::Models()[static_cast<size_t>(index)], env_.InstrdefDir, *loaded, error)) {
    StatusLbl->setText(QString::fromStdString(error));
    return false;
  }
  maps_ = std::move(loaded);
  return true;
}

void TModuleCheckDlg::Recheck() {
  stale_ = false;
  // Signals are blocked during the refill so SelectionChanged, and with it ShowEvent, does not run
  // for each intermediate row.
  const QSignalBlocker quiet(FindingsGrid);
  // Keep the selection on the same finding when it survives the change.
  const module::TFinding* was = Selected();
  // Copied, because report_ is replaced below and the pointer would dangle.
  const module::TFinding keep = was ? *was : module::TFinding{};
  const bool hadSelection = was != nullptr;
  // Cleared first so that Selected finds nothing when the model fails to load.
  report_ = {};
  if (!LoadModel()) {
    FindingsGrid->setRowCount(0);
    FixBtn->setEnabled(false);
    FixAllBtn->setEnabled(false);
    return;
  }
  const TSongEngine& song = env_.Session->Song();
  const module::TModuleMap& map = maps_->Map;
  report_ = module::CheckModule(song, map);
  FindingsGrid->setRowCount(static_cast<int>(report_.Findings.size()));
  int reselect = -1;
  bool anyFix = false;
  for (int row = 0; row < static_cast<int>(report_.Findings.size()); ++row) {
    const module::TFinding& f = report_.Findings[static_cast<size_t>(row)];
    // Columns: bar-beat, severity text (offset from ModuleSeverityError), kind name, channel shown
    // 1-based or blank for -1, and the filled message.
    FindingsGrid->SetRow(row,
                         {QString::fromStdString(f.BarBeat), Text(msg::ModuleSeverityError + static_cast<int>(f.Severity)),
                          QString::fromLatin1(module::KindName(f.Kind)),
                          f.Channel >= 0 ? QString::number(f.Channel + 1) : QString(),
                          Fill(Text(msg::ModuleKindFirst + static_cast<int>(f.Kind)), module::MessageArgs(f, map.Model))},
                         static_cast<int>(f.Severity));
    anyFix = anyFix || module::HasFix(f, map);
    // The old finding is found again by kind, tick and channel; the first matching row wins.
    if (hadSelection && reselect < 0 && f.Kind == keep.Kind && f.Tick == keep.Tick && f.Channel == keep.Channel)
      reselect = row;
  }
  // After a fix its finding is gone: the next one (now in its row) is selected.
  if (reselect < 0 && fixedRow_ >= 0 && FindingsGrid->rowCount() > 0)
    reselect = std::min(fixedRow_, FindingsGrid->rowCount() - 1);
  // fixedRow_ is used by one recheck only.
  fixedRow_ = -1;
  FindingsGrid->SelectRow(reselect);
  if (report_.Findings.empty())
    StatusLbl->setText(Fill(Text(msg::ModuleClean), {map.Model}));
  else
    StatusLbl->clear();
  const module::TFinding* s = Selected();
  // Fix is enabled only when the selected finding has a fix under the current maps.
  FixBtn->setEnabled(s && module::HasFix(*s, map));
  FixAllBtn->setEnabled(anyFix);
}

const module::TFinding* TModuleCheckDlg::Selected() const {
  const int row = FindingsGrid ? FindingsGrid->SelectedRow() : -1;
  // No selection, or a row beyond the findings, gives null.
  if (row < 0 || row >= static_cast<int>(report_.Findings.size())) return nullptr;
  return &report_.Findings[static_cast<size_t>(row)];
}

void TModuleCheckDlg::SelectionChanged() {
  const module::TFinding* f = Selected();
  FixBtn->setEnabled(f && maps_ && module::HasFix(*f, maps_->Map));
  // Selecting a finding also asks the caller to show its event, when a ShowEvent callback is set.
  if (f && env_.ShowEvent) env_.ShowEvent(f->Event, f->Tick);
}

QString TModuleCheckDlg::Summary(const module::TFixResult& fix) const {
  QStringList parts;
  // E.g. two notes moved and one revoiced give the fixed message with 2 and 1; the parts are
  // joined by "; ".
  if (fix.Changed()) parts << Fill(Text(msg::ModuleFixed), {std::to_string(fix.Moved), std::to_string(fix.Revoiced)});
  if (fix.BarAdded) parts << Text(msg::ModuleBarAdded);
  if (fix.NoRoom > 0) parts << Fill(Text(msg::ModuleNoRoom), {std::to_string(fix.NoRoom)});
  return parts.isEmpty() ? Text(msg::ModuleNothingFixed) : parts.join(QStringLiteral("; "));
}

bool TModuleCheckDlg::Fix(const module::TFinding* only) {
  if (!LoadModel()) return false;
  const module::TModuleMap& map = maps_->Map;
  // A copy: the check that follows the change replaces the report.
  const module::TFinding chosen = only ? *only : module::TFinding{};
  lastFix_ = {};
  // The fixed row is remembered so that Recheck selects what takes its place.
  fixedRow_ = only ? FindingsGrid->SelectedRow() : -1;
  // lastFix_ is set inside the change; it counts as a change only when a fix changed something,
  // recorded as an undo snapshot that stops playback and is named after one fix or the whole
  // check.
  const bool changed = env_.Session->ChangeStructure(
      [&](TSongEngine& s) { return (lastFix_ = module::ApplyModuleFixes(s, map, only ? &chosen : nullptr)).Changed(); },
      EditUndo::Snapshot, WhilePlaying::Stop, Text(only ? msg::ModuleFixOneStep : msg::ModuleCheck).toStdString());
  Recheck();
  // Set after Recheck so the summary replaces whatever status Recheck wrote.
  StatusLbl->setText(Summary(lastFix_));
  return changed;
}

bool TModuleCheckDlg::FixAll() { return Fix(nullptr); }

bool TModuleCheckDlg::FixSelected() {
  const module::TFinding* f = Selected();
  // Does nothing, returning false, when no finding is selected or it has no fix.
  if (!f || !maps_ || !module::HasFix(*f, maps_->Map)) return false;
  return Fix(f);
}
