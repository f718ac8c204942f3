// The song's text encoding in the windows: named in the status bar, chosen
// in Tools > Text encoding with a preview, the words converted to UTF-8 or to
// a chosen code page as one Edit > Undo step, and a character typed or
// imported that the encoding lacks offering the conversion.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "EventListEditing.h"
#include "KaraokePage.h"
#include "KaraokeWindow.h"
#include "MainWindow.h"
#include "SongBuilder.h"
#include "TextEditDlg.h"
#include "TimedLyricsDlg.h"
#include "WindowHarness.h"
#include "text/SongText.h"

namespace {
// "Калинка, калинка моя! В саду ягода малинка" in code page 1251, one lyric a word.
SongBuilder RussianSong() {
  SongBuilder b;
  b.tempo(0, 500000);
  const char* words[] = {"\xCA\xE0\xEB\xE8\xED\xEA\xE0, ", "\xEA\xE0\xEB\xE8\xED\xEA\xE0 ", "\xEC\xEE\xFF!\r",
                         "\xC2 \xF1\xE0\xE4\xF3 ", "\xFF\xE3\xEE\xE4\xE0 ", "\xEC\xE0\xEB\xE8\xED\xEA\xE0\r"};
  for (const char* w : words) b.lyric(240, w).note(0, 60, 100, 200);
  return b.end(4800);
}

// The item of the list whose text starts with `name`.
QListWidgetItem* Item(QListWidget* list, const QString& name) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text().startsWith(name)) return list->item(i);
  return nullptr;
}
}  // namespace

class TextEncodingTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QStringList boxes_;
  QMessageBox::StandardButton answer_ = QMessageBox::Yes;

  std::unique_ptr<TMainWindow> Open(const SongBuilder& song) { return OpenOnKaraokePage(dir_, song, boxes_, answer_); }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
  }
  void init() {
    boxes_.clear();
    answer_ = QMessageBox::Yes;
  }

  void theStatusBarNamesTheEncodingAndTheMenuChangesIt() {
    auto w = Open(RussianSong());
    auto* panel = w->findChild<QLabel*>("EncodingPanel");
    QVERIFY(panel);
    QCOMPARE(panel->text(), w->Msg(4512).arg("windows-1251"));
    QCOMPARE(LyricTexts(w->SongEngine).front(), QString::fromUtf8("Калинка, "));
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
    QCOMPARE(LyricTexts(w->SongEngine).front(),
             QString::fromStdString(DecodeLenient(TTextEncoding::Koi8R, "\xCA\xE0\xEB\xE8\xED\xEA\xE0, ")));
  }

  // Converted to UTF-8, undone and redone; the encoding the song was read
  // in comes back with the undo, also one the user had chosen.
  void convertingToUtf8IsOneUndoStep() {
    struct Case {
      const char* name;
      TTextEncoding chosen;  // Utf8: none chosen, the detected windows-1251 stays
      QString shown;
    } cases[] = {
        {"detected", TTextEncoding::Utf8, QStringLiteral("windows-1251")},
        {"chosen", TTextEncoding::Koi8R, QStringLiteral("KOI8-R")},
    };
    for (const Case& c : cases) {
      auto w = Open(RussianSong());
      if (c.chosen != TTextEncoding::Utf8) {
        w->EncodingDialogHook = [](QDialog& dlg) {
          auto* list = dlg.findChild<QListWidget*>("EncodingList");
          list->setCurrentItem(list->findItems("KOI8-R", Qt::MatchExactly).front());
          QTimer::singleShot(0, &dlg, &QDialog::accept);
        };
        w->TextEncodingMnu->trigger();
      }
      const TTextEncoding start = w->SongEngine.TextEncoding;
      const QString panelText = w->EncodingPanel->text();
      QCOMPARE(panelText, w->Msg(c.chosen == TTextEncoding::Utf8 ? 4512 : 4514).arg(c.shown));
      const TEventList before = w->SongEngine.SongEvents;
      const QStringList words = LyricTexts(w->SongEngine);
      QAction* convert = w->ConvertUtf8Mnu;
      QVERIFY(convert->isEnabled());
      convert->trigger();
      QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Utf8);
      QCOMPARE(LyricTexts(w->SongEngine), words);
      for (const TEventTab& e : w->SongEngine.SongEvents)
        if (e[1] == status::Lyric) {
          QCOMPARE(QString::fromStdString(EventTextBytes(e)), words.front());  // UTF-8 bytes now
          break;
        }
      QVERIFY(!convert->isEnabled());
      QCOMPARE(QString::fromStdString(w->Session.History().UndoName()), w->Msg(4511));
      QVERIFY(w->Session.UndoStep());
      QVERIFY(w->SongEngine.SongEvents == before);
      QCOMPARE(w->SongEngine.TextEncoding, start);
      QCOMPARE(w->EncodingPanel->text(), panelText);
      QCOMPARE(LyricTexts(w->SongEngine), words);
      QVERIFY(w->Session.RedoStep());
      QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Utf8);
      QCOMPARE(LyricTexts(w->SongEngine), words);
    }
  }

  // Tools > Convert the words to...: the encodings that hold every word
  // first, the others naming the first character that does not fit; a
  // conversion is one undo step, a misfit is refused with its character.
  void convertingToAChosenCodePage() {
    struct Case {
      QString target;
      bool fits;
    } cases[] = {{QStringLiteral("KOI8-R"), true}, {QStringLiteral("ISO-8859-5"), true},
                 {QStringLiteral("windows-1250"), false}, {QStringLiteral("Shift_JIS"), true}};
    for (const Case& c : cases) {
      init();
      auto w = Open(RussianSong());
      const TEventList before = w->SongEngine.SongEvents;
      const QStringList words = LyricTexts(w->SongEngine);
      const size_t steps = w->Session.History().Steps();
      QStringList listed;
      w->EncodingDialogHook = [&](QDialog& dlg) {
        QCOMPARE(dlg.objectName(), QStringLiteral("ConvertWordsDlg"));
        auto* list = dlg.findChild<QListWidget*>("EncodingList");
        for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
        QListWidgetItem* item = Item(list, c.target);
        QVERIFY(item);
        list->setCurrentItem(item);
        QTimer::singleShot(0, &dlg, &QDialog::accept);
      };
      QCOMPARE(w->ConvertWordsToChosen(), c.fits);
      QVERIFY(!listed.contains("windows-1251"));  // the song's own
      QVERIFY(listed.indexOf("UTF-8") < listed.indexOf(w->Msg(4524).arg("windows-1250", QString::fromUtf8("К"))));
      QVERIFY(listed.indexOf("UTF-8") >= 0);
      QCOMPARE(LyricTexts(w->SongEngine), words);
      if (!c.fits) {
        QCOMPARE(boxes_, QStringList{w->Msg(4523).arg(QString::fromUtf8("К"), c.target)});
        QVERIFY(w->SongEngine.SongEvents == before);
        QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Cp1251);
        QCOMPARE(w->Session.History().Steps(), steps);
        continue;
      }
      QVERIFY(boxes_.isEmpty());
      QCOMPARE(QString::fromLatin1(EncodingName(w->SongEngine.TextEncoding)), c.target);
      QVERIFY(w->SongEngine.SongEvents != before);
      QCOMPARE(w->EncodingPanel->text(), w->Msg(4514).arg(c.target));
      QCOMPARE(QString::fromStdString(w->Session.History().UndoName()), w->Msg(4527).arg(c.target));
      QVERIFY(w->Session.UndoStep());
      QVERIFY(w->SongEngine.SongEvents == before);
      QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Cp1251);
      QCOMPARE(LyricTexts(w->SongEngine), words);
    }
  }

  // Chinese typed into a code page 1251 song: the words go to UTF-8 first,
  // on yes; on no nothing is written, never a "?".
  void typingACharacterTheEncodingLacksOffersUtf8() {
    for (const bool yes : {false, true}) {
      init();
      answer_ = yes ? QMessageBox::Yes : QMessageBox::No;
      auto w = Open(RussianSong());
      const TEventList before = w->SongEngine.SongEvents;
      TKaraokePage& k = *w->KaraokePage;
      k.InsertMemo->setPlainText(QString::fromUtf8("月亮"));
      QCOMPARE(k.InsertText(), yes);
      QVERIFY(!boxes_.isEmpty());
      QCOMPARE(boxes_.front(), w->Msg(4517).arg(QString::fromUtf8("月"), "windows-1251"));
      if (!yes) {
        QVERIFY(w->SongEngine.SongEvents == before);
        continue;
      }
      QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Utf8);
      const QStringList lyrics = LyricTexts(w->SongEngine);
      QVERIFY(lyrics.contains(QString::fromUtf8("Калинка, ")));
      QVERIFY(lyrics.join("").contains(QString::fromUtf8("月亮")));
      QVERIFY(!lyrics.join("").contains('?'));
    }
  }

  // The same in the editor of a text event: the character is held back and
  // the conversion offered; yes converts and puts the character in, no
  // leaves it out and asks no more.
  void theTextEditorOffersUtf8() {
    for (const bool yes : {false, true}) {
      init();
      answer_ = yes ? QMessageBox::Yes : QMessageBox::No;
      auto w = Open(RussianSong());
      const TEventList before = w->SongEngine.SongEvents;
      TTextEditDlg& dlg = *w->EventEditing->TextEditDlg;
      int index = 0;
      while (w->SongEngine.SongEvents[static_cast<size_t>(index)][1] != status::Lyric) ++index;
      dlg.EventIndex = index;
      dlg.Load();
      QCOMPARE(dlg.Edit->text(), QString::fromUtf8("Калинка, "));
      dlg.Edit->end(false);
      dlg.Edit->insert(QString::fromUtf8("月"));
      QTRY_COMPARE(boxes_.size(), 1);
      QCOMPARE(boxes_.front(), w->Msg(4517).arg(QString::fromUtf8("月"), "windows-1251"));
      if (!yes) {
        QCOMPARE(dlg.Edit->text(), QString::fromUtf8("Калинка, "));
        dlg.Edit->insert(QString::fromUtf8("亮"));
        QTest::qWait(20);
        QCOMPARE(boxes_.size(), 1);
        dlg.OkBtn->click();
        QVERIFY(w->SongEngine.SongEvents == before);
        QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Cp1251);
        continue;
      }
      QCOMPARE(dlg.Edit->text(), QString::fromUtf8("Калинка, 月"));
      QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Utf8);
      dlg.OkBtn->click();
      QCOMPARE(EventTextBytes(w->SongEngine.SongEvents[static_cast<size_t>(index)]),
               std::string("Калинка, 月"));
      // The edit, then the conversion, each undone on its own.
      QVERIFY(w->Session.UndoStep());
      QCOMPARE(LyricTexts(w->SongEngine).front(), QString::fromUtf8("Калинка, "));
      QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Utf8);
      QVERIFY(w->Session.UndoStep());
      QVERIFY(w->SongEngine.SongEvents == before);
      QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Cp1251);
    }
  }

  // File > Import lyrics: Chinese words into the code page 1251 song offer
  // the conversion (one step with the import); an UltraStar duet imports the
  // voice chosen in the dialog.
  void importingLyricsTheEncodingLacks() {
    const QString lrc = WriteFile(dir_, "moon.lrc", QByteArray("[00:00.05]月亮\n[00:00.10]代表\n"));
    const QString duet = WriteFile(dir_, "duet.txt",
                                   QByteArray("#TITLE:Duet\n#BPM:1200\n#GAP:0\nP1\n: 0 4 60 one\n: 4 4 60 two\n- 8\n"
                                              "P2\n: 0 4 60 drei\n: 4 4 60 vier\nE\n"));
    struct Case {
      const char* name;
      QString file;
      int voice;
      QMessageBox::StandardButton answer;
      bool imported;
      TTextEncoding encoding;
      QString words;  // in the song after the import
    } cases[] = {
        {"converted on yes", lrc, 0, QMessageBox::Yes, true, TTextEncoding::Utf8, QString::fromUtf8("月亮代表")},
        {"refused on no", lrc, 0, QMessageBox::No, false, TTextEncoding::Cp1251, QString()},
        {"duet, voice 2", duet, 1, QMessageBox::Yes, true, TTextEncoding::Cp1251, QStringLiteral("dreivier")},
        {"duet, voice 1", duet, 0, QMessageBox::Yes, true, TTextEncoding::Cp1251, QStringLiteral("onetwo")},
    };
    for (const Case& c : cases) {
      init();
      answer_ = c.answer;
      auto w = Open(RussianSong());
      const TEventList before = w->SongEngine.SongEvents;
      w->RunImportLyricsDlg = [&c](TImportLyricsDlg& d) {
        d.PlikEdit->setText(c.file);
        d.VoiceCmb->setCurrentIndex(c.voice);
        return d.VoiceCmb->count() == 2;
      };
      QCOMPARE(w->ImportLyrics(), c.imported);
      QCOMPARE(w->SongEngine.TextEncoding, c.encoding);
      if (c.file == lrc) QCOMPARE(boxes_.front(), w->Msg(4517).arg(QString::fromUtf8("月"), "windows-1251"));
      if (!c.imported) {
        QCOMPARE(boxes_.size(), 2);
        QVERIFY(boxes_[1].contains(QString::fromUtf8("\"月\"")));
        QVERIFY(w->SongEngine.SongEvents == before);
        continue;
      }
      QString words;
      for (QString l : LyricTexts(w->SongEngine)) words += l.remove('\r').trimmed();
      QCOMPARE(words, c.words);
      QVERIFY(w->Session.UndoStep());
      QVERIFY(w->SongEngine.SongEvents == before);
      QCOMPARE(w->SongEngine.TextEncoding, TTextEncoding::Cp1251);
    }
  }

  // The syllable splitter on the karaoke page takes words of any script (a
  // Cyrillic word stays whole); a text file loaded into the memo is read
  // through the detector.
  void theSplitterAndTextFilesInAnyScript() {
    auto w = Open(RussianSong());
    TKaraokePage& k = *w->KaraokePage;
    k.InsertMemo->setPlainText(QString::fromUtf8("Калинка mama\n月亮"));
    k.DivideClick();
    QVERIFY(boxes_.isEmpty());
    QCOMPARE(k.InsertMemo->toPlainText(), QString::fromUtf8("Калинка ma-ma\n月亮"));

    const QString file = WriteFile(dir_, "words.txt",
                                   QByteArray("\xCA\xE0\xEB\xE8\xED\xEA\xE0, \xEA\xE0\xEB\xE8\xED\xEA\xE0 "
                                              "\xEC\xEE\xFF!\r\n\xC2 \xF1\xE0\xE4\xF3 \xFF\xE3\xEE\xE4\xE0\r\n"));
    k.AskOpenText = [file] { return file; };
    k.OpenTextClick();
    QCOMPARE(k.InsertMemo->toPlainText(), QString::fromUtf8("Калинка, калинка моя!\nВ саду ягода"));
  }
};

QTEST_MAIN(TextEncodingTest)
#include "TextEncodingTest.moc"
