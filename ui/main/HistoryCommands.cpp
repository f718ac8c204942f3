// Edit > Undo and Redo: the song session's many-step history, named after the
// command that made each change.
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "MainWindow.h"
#include "MessageIds.h"
#include "MultiEditDlg.h"

QString TMainWindow::ChangeName(const QString& caption) {
  // "Delete [Delete]", "&Save...": the command's words alone.
  QString name = caption;
  name.remove('&');
  name.remove(QRegularExpression(QStringLiteral("\\[[^\\]]*\\]")));
  name.remove(QStringLiteral("..."));
  return name.simplified();
}

void TMainWindow::BuildHistoryItems(QMenu* edycja) {
  HistoryUndoMnu = edycja->addAction(QString());
  HistoryUndoMnu->setObjectName("HistoryUndoMnu");
  HistoryUndoMnu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  HistoryRedoMnu = edycja->addAction(QString());
  HistoryRedoMnu->setObjectName("HistoryRedoMnu");
  HistoryRedoMnu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  edycja->addSeparator();
  Session.KeepHistory(true);
  connect(HistoryUndoMnu, &QAction::triggered, this, [this] { Session.UndoStep(); });
  connect(HistoryRedoMnu, &QAction::triggered, this, [this] { Session.RedoStep(); });
}

void TMainWindow::NameMenuChanges() {
  // Connected after every handler, so a command's dialogs are named by it
  // and nothing after it is.
  for (QAction* a : menuBar()->findChildren<QAction*>()) {
    if (a == HistoryUndoMnu || a == HistoryRedoMnu || a->menu()) continue;
    connect(a, &QAction::triggered, this, [this] { Session.NameChanges({}); });
  }
}

void TMainWindow::ShareHistoryKeys() {
  // Ctrl+Z and Ctrl+Y reach the history from every editing window: the
  // actions' window shortcuts hold in each window they are added to.  The
  // multi-editor has an Undo of its own on Ctrl+Z and takes both keys itself.
  for (QDialog* d : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
    if (d == MultiEditDlg) continue;
    d->addAction(HistoryUndoMnu);
    d->addAction(HistoryRedoMnu);
  }
}

void TMainWindow::RefreshHistoryItems() {
  if (!HistoryUndoMnu) return;
  const TEditHistory& h = Session.History();
  auto kindName = [this](TEditHistory::Kind kind) {
    switch (kind) {
      case TEditHistory::Kind::Values: return Msg(msg::HistoryValues);
      case TEditHistory::Kind::Insert: return Msg(msg::HistoryInsert);
      case TEditHistory::Kind::Delete: return Msg(msg::HistoryDelete);
      default: return Msg(msg::HistoryEdit);
    }
  };
  auto caption = [&](bool can, const std::string& name, TEditHistory::Kind kind, int plain, int named) {
    if (!can) return Msg(plain);
    const QString what = name.empty() ? kindName(kind) : QString::fromStdString(name);
    return Msg(named).replace(QStringLiteral("%s"), what);
  };
  HistoryUndoMnu->setText(caption(h.CanUndo(), h.UndoName(), h.UndoKind(), msg::HistoryUndo, msg::HistoryUndoNamed));
  HistoryRedoMnu->setText(caption(h.CanRedo(), h.RedoName(), h.RedoKind(), msg::HistoryRedo, msg::HistoryRedoNamed));
  HistoryUndoMnu->setEnabled(h.CanUndo());
  HistoryRedoMnu->setEnabled(h.CanRedo());
}
