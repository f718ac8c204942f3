// The karaoke window tests' start: a main window on the karaoke page with a
// song open as the user opens it, every message box it shows written down and
// answered; and the song's lyrics as the windows show them.
#pragma once

#include <QMessageBox>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "MainWindow.h"
#include "SongBuilder.h"
#include "WindowHarness.h"
#include "text/SongText.h"

// `boxes` gets the text of each box; `answer` is read when a box comes, so a
// test may change it between steps.
inline std::unique_ptr<TMainWindow> OpenOnKaraokePage(const QTemporaryDir& dir, const SongBuilder& song,
                                                      QStringList& boxes, const QMessageBox::StandardButton& answer) {
  auto w = NewWindow();
  AnswerBoxes(*w, [&boxes, &answer](const QString& text) {
    boxes << text;
    return answer;
  });
  w->resize(1100, 760);
  w->Pages->setCurrentWidget(w->KarTab);
  w->show();
  [&] { QVERIFY(OpenSong(*w, dir, song.smf0())); }();
  return w;
}

// The text of every lyric event, read in the song's encoding.
inline QStringList LyricTexts(const TSongContainer& song) {
  QStringList out;
  for (const TEventTab& e : song.SongEvents)
    if (e[1] == status::Lyric) out << QString::fromStdString(SongTextToUtf8(song, EventTextBytes(e)));
  return out;
}
