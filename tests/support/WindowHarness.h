// What the window tests share: a main window over a song written to a
// temporary file and opened as the user opens it, message boxes answered
// without a person, and a dialog driven and closed right after its check.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "MainWindow.h"
#include "SongBuilder.h"
#include "UiTestSettings.h"

// Before the first test: the program's settings kept in `dir`, a scratch
// folder, never in the user's own; false when the folder could not be made.
inline bool StartWindowTests(const QTemporaryDir& dir) {
  if (!dir.isValid()) return false;
  UseTemporarySettings(dir);
  return true;
}

// The program's settings emptied, with the English texts (LanguageId 2000):
// each test starts from the settings a first run has.
inline void ResetSettings() {
  QSettings s(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
  s.clear();
  s.setValue("JezykID", 2000);
  s.sync();
}

// Runs `act` on the modal window once it is up (a QDialog* or QWidget*
// parameter, as the check needs), then rejects the dialog if the check left
// it open (a failed check returns early), so that a failing test cannot
// hang.  Call it before the line that opens the window.  No timer outlives
// the dialog it was meant for: a late one would close the next test's
// dialog on a loaded machine.
template <class Act>
void WhenModal(Act act) {
  QTimer::singleShot(0, [act] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    auto* dialog = qobject_cast<QDialog*>(w);
    if constexpr (std::is_invocable_v<Act, QWidget*>) {
      act(w);
    } else {
      if (!dialog) return;
      act(dialog);
    }
    if (dialog && dialog->isVisible()) QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
  });
}

// Runs `act` on the first modal dialog of type T, polling for it (so that
// a dialog opened after another one is found too), then rejects it if the
// check left it open, so that no test hangs.
template <class T>
void WhenDialog(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  auto polls = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act, polls] {
    auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!d && ++*polls < 500) return;
    timer->stop();
    timer->deleteLater();
    if (!d) return;
    act(d);
    if (d->isVisible()) QTimer::singleShot(0, d, [d] { d->reject(); });
  });
  timer->start(10);
}

// Writes `bytes` to `name` in `dir` and returns the file's path.
inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return path;
}
inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const std::vector<uint8_t>& bytes) {
  return WriteFile(dir, name, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
}

using TBoxAnswer = std::function<QMessageBox::StandardButton(const QString& text)>;

// Every message box of `w` answered by `answer` from its text.
inline void AnswerBoxes(TMainWindow& w, TBoxAnswer answer) {
  w.MessageBoxHook = [answer = std::move(answer)](const QString& text, const QString&, QMessageBox::StandardButtons) {
    return answer(text);
  };
}
// Every message box of `w` answered with `answer`.
inline void AnswerBoxes(TMainWindow& w, QMessageBox::StandardButton answer) {
  AnswerBoxes(w, [answer](const QString&) { return answer; });
}

// A main window whose message boxes are answered with `answer`.
inline std::unique_ptr<TMainWindow> NewWindow(QMessageBox::StandardButton answer = QMessageBox::Ok) {
  auto w = std::make_unique<TMainWindow>();
  AnswerBoxes(*w, answer);
  return w;
}

// Writes `file` to `name` in `dir` and opens it in `w` as the user opens a
// song; true when it opened.
inline bool OpenSong(TMainWindow& w, const QTemporaryDir& dir, const std::vector<uint8_t>& file,
                     const QString& name = QStringLiteral("song.mid")) {
  return w.OpenFile(WriteFile(dir, name, file));
}
