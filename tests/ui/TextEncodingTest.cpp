// The song's text encoding in the windows: named in the status bar, chosen
// in Tools > Text encoding with a preview, the words converted to UTF-8 as one
// Edit > Undo step, and a typed character the encoding lacks offering the
// conversion.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "KaraokePage.h"
#include "MainWindow.h"
#include "SongBuilder.h"
#include "WindowHarness.h"
#include "text/SongText.h"

namespace {
// "Калинка, калинка моя" in code page 1251, one lyric a word.
SongBuilder RussianSong() {
  SongBuilder b;
  b.tempo(0, 500000);
  const char* words[] = {"\xCA\xE0\xEB\xE8\xED\xEA\xE0, ", "\xEA\xE0\xEB\xE8\xED\xEA\xE0 ", "\xEC\xEE\xFF!\r",
                         "\xC2 \xF1\xE0\xE4\xF3 ", "\xFF\xE3\xEE\xE4\xE0 ", "\xEC\xE0\xEB\xE8\xED\xEA\xE0\r"};
  for (const char* w : words) b.lyric(240, w).note(0, 60, 100, 200);
  return b.end(4800);
}

QStringList Lyrics(const TSongEngine& song) {
  QStringList out;
  for (const TEventTab& e : song.SongEvents)
    if (e[1] == status::Lyric) out << QString::fromStdString(SongTextToUtf8(song, EventTextBytes(e)));
  return out;
}
}  // namespace

class TextEncodingTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QStringList boxes_;
  QMessageBox::StandardButton answer_ = QMessageBox::Yes;

  std::unique_ptr<TMainWindow> Open(const SongBuilder& song) {
    auto w = NewWindow();
    AnswerBoxes(*w, [this](const QString& text) {
      boxes_ << text;
      return answer_;
    });
    w->resize(1100, 760);
    w->Pages->setCurrentWidget(w->KarTab);
    w->show();
    [&] { QVERIFY(OpenSong(*w, dir_, song.smf0())); }();
    return w;
  }

 private slots:
  void theStatusBarNamesTheEncodingAndTheMenuChangesIt() {
    auto w = Open(RussianSong());
    auto* panel = w->findChild<QLabel*>("EncodingPanel");
    QVERIFY(panel);
    QCOMPARE(panel->text(), w->Msg(4512).arg("windows-1251"));
    QCOMPARE(Lyrics(w->SongEngine).front(), QString::fromUtf8("Калинка, "));
    const TEventList bytes = w->SongEngine.SongEvents;

    // The dialog previews the first lines in each encoding; KOI8-R is chosen.
    QString cp1251Preview, koiPreview;
    w->EncodingDialogHook = [&](QDialog& dlg) {
      auto* list = dlg.findChild<QListWidget*>("EncodingList");
      auto* preview = dlg.findChild<QPlainTextEdit*>("PreviewMemo");
      QVERIFY(list && preview);
      QCOMPARE(list->currentItem()->text(), QStringLiteral("windows-1251"));
      cp1251Preview = preview->toPlainText();
      list->setCurrentItem(list->findItems("KOI8-R", Qt::MatchExactly).front());
      koiPreview = preview->toPlainText();
      QTimer::singleShot(0, &dlg, &QDialog::accept);
    };
    w->findChild<QAction*>("TextEncodingMnu")->trigger();
    QVERIFY(cp1251Preview.startsWith(QString::fromUtf8("Калинка, калинка моя!\nВ саду ягода малинка")));
    QVERIFY(koiPreview != cp1251Preview);
    QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Koi8R);
    QCOMPARE(panel->text(), w->Msg(4514).arg("KOI8-R"));
    QVERIFY(w->SongEngine.SongEvents == bytes);  // the bytes stay
    QCOMPARE(Lyrics(w->SongEngine).front(),
             QString::fromStdString(DecodeLenient(TTextEncoding::Koi8R, "\xCA\xE0\xEB\xE8\xED\xEA\xE0, ")));
  }

  void convertingToUtf8IsOneUndoStep() {
    auto w = Open(RussianSong());
    const TEventList before = w->SongEngine.SongEvents;
    const QStringList words = Lyrics(w->SongEngine);
    QAction* convert = w->findChild<QAction*>("ConvertUtf8Mnu");
    QVERIFY(convert->isEnabled());
    convert->trigger();
    QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Utf8);
    QCOMPARE(Lyrics(w->SongEngine), words);
    for (const TEventTab& e : w->SongEngine.SongEvents)
      if (e[1] == status::Lyric) {
        QCOMPARE(QString::fromStdString(EventTextBytes(e)), words.front());  // UTF-8 bytes now
        break;
      }
    QVERIFY(!convert->isEnabled());
    QVERIFY(w->Session.UndoStep());
    QVERIFY(w->SongEngine.SongEvents == before);
    QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Cp1251);
    QCOMPARE(Lyrics(w->SongEngine), words);
    QVERIFY(w->Session.RedoStep());
    QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Utf8);
    QCOMPARE(Lyrics(w->SongEngine), words);
  }

  // Chinese typed into a code page 1251 song: the words go to UTF-8 first,
  // on yes; on no nothing is written, never a "?".
  void typingACharacterTheEncodingLacksOffersUtf8() {
    for (const bool yes : {false, true}) {
      boxes_.clear();
      answer_ = yes ? QMessageBox::Yes : QMessageBox::No;
      auto w = Open(RussianSong());
      const TEventList before = w->SongEngine.SongEvents;
      TKaraokePage& k = *w->KaraokePage;
      k.InsertMemo->setPlainText(QString::fromUtf8("月亮"));
      QCOMPARE(k.InsertText(), yes);
      QVERIFY(!boxes_.isEmpty());
      QVERIFY(boxes_.front().contains(QString::fromUtf8("月")));
      QVERIFY(boxes_.front().contains("windows-1251"));
      if (!yes) {
        QVERIFY(w->SongEngine.SongEvents == before);
        continue;
      }
      QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Utf8);
      const QStringList lyrics = Lyrics(w->SongEngine);
      QVERIFY(lyrics.contains(QString::fromUtf8("Калинка, ")));
      QVERIFY(lyrics.join("").contains(QString::fromUtf8("月亮")));
      QVERIFY(!lyrics.join("").contains('?'));
    }
  }
};

QTEST_MAIN(TextEncodingTest)
#include "TextEncodingTest.moc"
