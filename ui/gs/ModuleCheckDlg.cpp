#include "ModuleCheckDlg.h"

#include <QComboBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "MessageIds.h"
#include "SongSession.h"
#include "gs/ModuleCheckMessages.h"
#include "gs/ModuleModels.h"

namespace {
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
  ModelCmb->setCurrentIndex(std::clamp(QSettings().value("ModuleCheck/Model", 0).toInt(), 0, ModelCmb->count() - 1));
  StatusLbl = new QLabel(this);
  StatusLbl->setObjectName("StatusLbl");
  top->addWidget(modelLabel);
  top->addWidget(ModelCmb);
  top->addSpacing(12);
  top->addWidget(StatusLbl, 1);
  connect(ModelCmb, &QComboBox::currentIndexChanged, this, [this](int index) {
    QSettings().setValue("ModuleCheck/Model", index);
    maps_.reset();
    Recheck();
  });

  FindingsGrid = new QTableWidget(0, 5, this);
  FindingsGrid->setObjectName("FindingsGrid");
  FindingsGrid->setHorizontalHeaderLabels(Text(msg::ModuleColumns).split('|'));
  FindingsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  FindingsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  FindingsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FindingsGrid->verticalHeader()->hide();
  FindingsGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  FindingsGrid->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
  FindingsGrid->setColumnWidth(0, 70);
  FindingsGrid->setColumnWidth(1, 90);
  FindingsGrid->setColumnWidth(2, 110);
  FindingsGrid->setColumnWidth(3, 60);
  root->addWidget(FindingsGrid, 1);
  connect(FindingsGrid, &QTableWidget::cellClicked, this, [this](int row) {
    if (row >= 0 && row < static_cast<int>(report_.Findings.size()) && env_.ShowEvent)
      env_.ShowEvent(report_.Findings[static_cast<size_t>(row)].Event, report_.Findings[static_cast<size_t>(row)].Tick);
  });

  auto* buttons = new QHBoxLayout;
  root->addLayout(buttons);
  FixBtn = new QPushButton(Text(msg::ModuleFixButton), this);
  FixBtn->setObjectName("FixBtn");
  CloseBtn = new QPushButton(Text(msg::OkCaption), this);
  CloseBtn->setObjectName("CloseBtn");
  for (QPushButton* b : {FixBtn, CloseBtn}) b->setAutoDefault(false);
  buttons->addWidget(FixBtn);
  buttons->addStretch();
  buttons->addWidget(CloseBtn);
  connect(FixBtn, &QPushButton::clicked, this, [this] { FixAll(); });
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
}

void TModuleCheckDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (stale_) Recheck();
}

bool TModuleCheckDlg::LoadModel() {
  if (maps_) return true;
  const int index = std::max(0, ModelCmb->currentIndex());
  auto loaded = std::make_unique<modulemodels::TLoaded>();
  std::string error;
  if (!modulemodels::Load(modulemodels::Models()[static_cast<size_t>(index)], env_.InstrdefDir, *loaded, error)) {
    StatusLbl->setText(QString::fromStdString(error));
    return false;
  }
  maps_ = std::move(loaded);
  return true;
}

void TModuleCheckDlg::Recheck() {
  stale_ = false;
  const QSignalBlocker quiet(FindingsGrid);
  report_ = {};
  if (!LoadModel()) {
    FindingsGrid->setRowCount(0);
    FixBtn->setEnabled(false);
    return;
  }
  const TSongEngine& song = env_.Session->Song();
  const module::TModuleMap& map = maps_->Map;
  report_ = module::CheckModule(song, map);
  FindingsGrid->setRowCount(static_cast<int>(report_.Findings.size()));
  static const QColor kColours[3] = {QColor(0xC0, 0x20, 0x20), QColor(0xB0, 0x70, 0x00), QColor(0x40, 0x60, 0x90)};
  for (int row = 0; row < static_cast<int>(report_.Findings.size()); ++row) {
    const module::TFinding& f = report_.Findings[static_cast<size_t>(row)];
    const QString cells[5] = {QString::fromStdString(f.BarBeat),
                              Text(msg::ModuleSeverityError + static_cast<int>(f.Severity)),
                              QString::fromLatin1(module::KindName(f.Kind)),
                              f.Channel >= 0 ? QString::number(f.Channel + 1) : QString(),
                              Fill(Text(msg::ModuleKindFirst + static_cast<int>(f.Kind)), module::MessageArgs(f, map.Model))};
    for (int col = 0; col < 5; ++col) {
      auto* item = FindingsGrid->item(row, col);
      if (!item) {
        item = new QTableWidgetItem;
        FindingsGrid->setItem(row, col, item);
      }
      item->setText(cells[col]);
      item->setToolTip(col == 4 ? cells[col] : QString());
      if (col == 1) item->setForeground(kColours[static_cast<int>(f.Severity)]);
    }
  }
  if (report_.Findings.empty())
    StatusLbl->setText(Fill(Text(msg::ModuleClean), {map.Model}));
  else
    StatusLbl->clear();
  FixBtn->setEnabled(!report_.Findings.empty());
}

bool TModuleCheckDlg::FixAll() {
  if (!LoadModel()) return false;
  const module::TModuleMap& map = maps_->Map;
  lastFix_ = {};
  const bool changed = env_.Session->ChangeStructure(
      [this, &map](TSongEngine& s) { return (lastFix_ = module::ApplyModuleFixes(s, map)).Changed(); },
      EditUndo::Snapshot, WhilePlaying::Stop, Text(msg::ModuleCheck).toStdString());
  Recheck();
  if (changed) {
    QString line = Fill(Text(msg::ModuleFixed), {std::to_string(lastFix_.Moved), std::to_string(lastFix_.Revoiced)});
    if (lastFix_.BarAdded) line += QStringLiteral("; ") + Text(msg::ModuleBarAdded);
    StatusLbl->setText(line);
  }
  return changed;
}
