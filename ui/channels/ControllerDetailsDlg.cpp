/*
 * Builds 128 controller check boxes on two stacked pages, 0-63 and 64-127, each page four columns
 * of sixteen. Each column has its own buttons to check all sixteen boxes or to invert them. Two
 * exclusive tab buttons switch between the pages. Choose loads a caller's mask into the boxes and
 * runs the window modally; only on OK does it pack the boxes back into the mask.
 */
#include "ControllerDetailsDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "MessageIds.h"
#include "gs/Names.h"

TControllerDetailsDlg::TControllerDetailsDlg(const TDlgEnv& env, QWidget* parent) : TEventEditDlgBase(env, parent) {
  setObjectName("TControllerDetailsDlg");
  setWindowTitle(env_.Text(msg::CcDetailsCaption));
  auto* top = new QVBoxLayout(this);
  pages_ = new QStackedLayout;
  top->addLayout(pages_, 1);
  // The names pad their numbers with blanks: a fixed font keeps them in columns.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int page = 0; page < 2; ++page) {
    auto* grp = new QGroupBox(page == 0 ? QStringLiteral("0 - 63") : QStringLiteral("64 - 127"), this);
    grp->setObjectName(page == 0 ? "CC0063grp" : "CC6427grp");
    auto* grid = new QGridLayout(grp);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(1);
    for (int col = 0; col < 4; ++col) {
      // Column col of page p starts at controller p * 64 + col * 16, so page 1, column 2 covers 96
      // to 111.
      const int first = page * 64 + col * 16;
      for (int row = 0; row < 16; ++row) {
        const int n = first + row;
        auto* box = new QCheckBox(QString::fromLatin1(ControllerNames[static_cast<size_t>(n)]), grp);
        box->setObjectName(QStringLiteral("Ctrl%1Chck").arg(n, 3, 10, QLatin1Char('0')));
        box->setFont(fixed);
        CtrlChck[static_cast<size_t>(n)] = box;
        grid->addWidget(box, row, col);
      }
      // The range text of that column is "96do111", which gives the button names All96do111Btn and
      // Rev96do111Btn.
      const QString range = QStringLiteral("%1do%2").arg(first).arg(first + 15);
      auto* buttons = new QHBoxLayout;
      auto* all = new QPushButton(env_.Text(msg::AllShort), grp);
      all->setObjectName(QStringLiteral("All%1Btn").arg(range));
      auto* rev = new QPushButton(env_.Text(msg::Invert), grp);
      rev->setObjectName(QStringLiteral("Rev%1Btn").arg(range));
      buttons->addWidget(all);
      buttons->addWidget(rev);
      grid->addLayout(buttons, 16, col);
      // The button arrays are indexed by column across both pages: 0 to 3 on the first page and 4
      // to 7 on the second.
      const int column = page * 4 + col;
      AllBtn[static_cast<size_t>(column)] = all;
      RevBtn[static_cast<size_t>(column)] = rev;
      // Each lambda captures its column's first controller by value, so every button acts only on
      // its own sixteen boxes.
      connect(all, &QPushButton::clicked, this, [this, first] {
        for (int n = first; n < first + 16; ++n) CtrlChck[static_cast<size_t>(n)]->setChecked(true);
      });
      connect(rev, &QPushButton::clicked, this, [this, first] {
        for (int n = first; n < first + 16; ++n) {
          QCheckBox* box = CtrlChck[static_cast<size_t>(n)];
          box->setChecked(!box->isChecked());
        }
      });
    }
    grid->setRowMinimumHeight(16, 34);
    pages_->addWidget(grp);
    (page == 0 ? CC0063grp : CC6427grp) = grp;
  }

  auto* bottom = new QHBoxLayout;
  CCPart1TabBtn = new QPushButton(QStringLiteral("CC 0 - 63"), this);
  CCPart1TabBtn->setObjectName("CCPart1TabBtn");
  CCPart2TabBtn = new QPushButton(QStringLiteral("CC 64 -127"), this);
  CCPart2TabBtn->setObjectName("CCPart2TabBtn");
  auto* tabs = new QButtonGroup(this);
  for (QPushButton* b : {CCPart1TabBtn, CCPart2TabBtn}) {
    b->setCheckable(true);
    tabs->addButton(b);
    bottom->addWidget(b);
  }
  // Checking one tab unchecks the other, so exactly one tab stays checked and showEvent can read
  // the page from CCPart2TabBtn.
  tabs->setExclusive(true);
  CCPart1TabBtn->setChecked(true);
  connect(CCPart1TabBtn, &QPushButton::clicked, this, [this] { ShowPage(false); });
  connect(CCPart2TabBtn, &QPushButton::clicked, this, [this] { ShowPage(true); });
  bottom->addStretch(1);
  bottom->addWidget(MakeButtons(QStringLiteral("OK")));
  top->addLayout(bottom);
  ShowPage(false);
}

void TControllerDetailsDlg::ShowPage(bool second) {
  pages_->setCurrentWidget(second ? CC6427grp : CC0063grp);
}

void TControllerDetailsDlg::showEvent(QShowEvent* event) {
  // The tab left checked by an earlier showing decides the page, which keeps the page and the tab
  // in step.
  ShowPage(CCPart2TabBtn->isChecked());
  TEventEditDlgBase::showEvent(event);
}

void TControllerDetailsDlg::SetMask(const TMask& mask) {
  // Controller n lives in word n / 32 at bit n % 32, so controller 70 is bit 6 of word 2.
  for (int n = 0; n < 128; ++n)
    CtrlChck[static_cast<size_t>(n)]->setChecked((mask[static_cast<size_t>(n / 32)] >> (n % 32)) & 1U);
}

TControllerDetailsDlg::TMask TControllerDetailsDlg::Mask() const {
  // Starts from all zeros, so the bits of unchecked boxes stay cleared.
  TMask mask{};
  for (int n = 0; n < 128; ++n)
    if (CtrlChck[static_cast<size_t>(n)]->isChecked()) mask[static_cast<size_t>(n / 32)] |= 1U << (n % 32);
  return mask;
}

bool TControllerDetailsDlg::Choose(TMask& mask) {
  SetMask(mask);
  // On Cancel the boxes keep whatever the user did, but `mask` is left untouched.
  if (exec() != QDialog::Accepted) return false;
  mask = Mask();
  return true;
}
