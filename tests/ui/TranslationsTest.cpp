// The texts of the windows: every message the code names has its text in
// the four languages, and the windows put no English of their own on a
// control (a caption, a button, a hint, a list entry): every such text
// comes from the translations.
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QMessageBox>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "KaraokeCheckDlg.h"
#include "MainWindow.h"
#include "MultiEditDlg.h"
#include "MessageIds.h"
#include "PlayerStrip.h"
#include "WindowHarness.h"

namespace {
const QString kSource = QStringLiteral(SOLFEX_SOURCE_DIR);

// id -> translation of one language's file.
QMap<int, QString> ReadTs(const QString& code) {
  QMap<int, QString> out;
  QFile f(kSource + QStringLiteral("/resources/translations/solfex_%1.ts").arg(code));
  if (!f.open(QIODevice::ReadOnly)) return out;
  QXmlStreamReader xml(&f);
  int id = -1;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("message")) id = xml.attributes().value(QLatin1String("id")).toInt();
    else if (xml.name() == QLatin1String("translation") && id >= 0) out[id] = xml.readElementText();
  }
  return out;
}

// The message numbers named in MessageIds.h (name -> id).
QMap<QString, int> NamedIds() {
  QMap<QString, int> out;
  QFile f(kSource + QStringLiteral("/core/MessageIds.h"));
  if (!f.open(QIODevice::ReadOnly)) return out;
  const QString text = QString::fromUtf8(f.readAll());
  static const QRegularExpression def(QString::fromUtf8("constexpr int (\\w+) = (\\d+);"));
  for (auto m = def.globalMatch(text); m.hasNext();) {
    const auto hit = m.next();
    out[hit.captured(1)] = hit.captured(2).toInt();
  }
  return out;
}

// The part of `text` from `open` (an opening parenthesis) to its closing one.
QString Arguments(const QString& text, qsizetype open) {
  int depth = 0;
  bool inString = false;
  for (qsizetype i = open; i < text.size(); ++i) {
    const QChar c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '(') ++depth;
    else if (c == ')' && --depth == 0) return text.mid(open, i - open + 1);
  }
  return text.mid(open);
}

// Words a control may show as they are in every language: the program's
// name, the languages' own names in the language menu, and notation.
const QSet<QString> kSameInEveryLanguage = {
    QStringLiteral("Solfex"), QStringLiteral("GS"), QStringLiteral("Polski"), QStringLiteral("Deutsch"),
    QStringLiteral("English"), QStringLiteral("Nederlands"), QStringLiteral("PPQN"), QStringLiteral("SMF"),
    QStringLiteral("SFF"), QStringLiteral("CC"), QStringLiteral("mp4"), QStringLiteral("BPM"),
    QStringLiteral("MAP1"), QStringLiteral("MAP2")};

// The user-visible words of a string literal: placeholders and single
// letters (note names, "S" and "A" of the compact player) left out.
QStringList VisibleWords(const QString& literal) {
  QString text = literal;
  static const QRegularExpression placeholder(QString::fromUtf8("%(\\d+|[0-9]*[sdx]|L\\d)"));
  static const QRegularExpression tag(QString::fromUtf8("<[^>]*>"));
  static const QRegularExpression escape(QString::fromUtf8("\\\\u[0-9A-Fa-f]{4}"));
  text.remove(placeholder);
  text.remove(tag);
  text.remove(escape);
  QStringList words;
  static const QRegularExpression word(QString::fromUtf8("\\b[A-Za-z][A-Za-z0-9]+"));
  for (auto m = word.globalMatch(text); m.hasNext();) {
    const QString w = m.next().captured(0);
    if (!kSameInEveryLanguage.contains(w)) words << w;
  }
  return words;
}
}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
  }

  void everyMessageIsInTheFourLanguages() {
    const QStringList codes = {QStringLiteral("pl"), QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("nl")};
    QMap<QString, QMap<int, QString>> files;
    QSet<int> ids;
    for (const QString& code : codes) {
      files[code] = ReadTs(code);
      QVERIFY2(!files[code].isEmpty(), qPrintable(code));
      for (int id : files[code].keys()) ids.insert(id);
    }
    QStringList missing;
    for (int id : ids)
      for (const QString& code : codes)
        if (files[code].value(id).trimmed().isEmpty()) missing << QStringLiteral("%1 in %2").arg(id).arg(code);
    // Every message the code names exists too.
    const QMap<QString, int> named = NamedIds();
    QVERIFY(named.size() > 100);
    for (auto it = named.begin(); it != named.end(); ++it)
      if (!ids.contains(it.value())) missing << QStringLiteral("%1 (%2) in no language").arg(it.value()).arg(it.key());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
  }

  // A fault this check finds: a caption or hint written into a window's code
  // ("Tact from", "Octave up") reads English in every language.
  void noWindowWritesItsOwnEnglish() {
    struct Case {
      const char* path;  // a folder: every .cpp in it
    } cases[] = {{"ui/main"},     {"ui/karaoke"}, {"ui/events"}, {"ui/multieditor"},
                 {"ui/channels"}, {"ui/gs"},      {"ui/common"}, {"ui/video"}};
    static const QRegularExpression call(QStringLiteral(
        "(?:\\b(?:setText|setToolTip|setWindowTitle|setTitle|setPlaceholderText|setStatusTip|setWhatsThis|"
        "setInformativeText|showMessage|addTab|addItem|addItems|addAction|addMenu|setTabText|setItemText|"
        "setSuffix|setPrefix|setLabelText|addRow)|\\bnew\\s+(?:QLabel|QPushButton|QCheckBox|QGroupBox|"
        "QRadioButton|QAction|QToolButton|QMenu))\\s*\\("));
    static const QRegularExpression literal(QString::fromUtf8("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList found;
    int files = 0;
    for (const Case& c : cases) {
      QStringList paths;
      const QString full = kSource + '/' + QLatin1String(c.path);
      for (QDirIterator it(full, {QStringLiteral("*.cpp")}, QDir::Files); it.hasNext();) paths << it.next();
      for (const QString& path : paths) {
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        ++files;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = call.globalMatch(text); m.hasNext();) {
          const auto hit = m.next();
          const QString args = Arguments(text, hit.capturedEnd() - 1);
          for (auto l = literal.globalMatch(args); l.hasNext();) {
            const QStringList words = VisibleWords(l.next().captured(1));
            if (words.isEmpty()) continue;
            const int line = static_cast<int>(text.left(hit.capturedStart()).count('\n')) + 1;
            found << QStringLiteral("%1:%2 %3").arg(QFileInfo(path).fileName()).arg(line).arg(words.join(' '));
          }
        }
      }
    }
    QVERIFY(files > 60);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
  }

  // The lists the multi-editor and its range dialog fill from tables of
  // their own (controller lanes, grids, channels) read in the user's
  // language: no entry with words reads the same in English, German and
  // Polish, and the controller numbers stay as they are.
  void listsReadInTheLanguage() {
    struct Case {
      const char* list;
    } cases[] = {{"ControlerCmb"}, {"SiatkaCmb"}, {"GridCmb"}, {"ChanelCmb"}};
    const int languages[] = {2000, 4000, 1000};  // English first
    QMap<QString, QList<QStringList>> items;     // list -> its entries in each language
    for (int language : languages) {
      QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).setValue("JezykID", language);
      auto w = NewWindow(QMessageBox::Ok);
      for (const Case& c : cases) {
        auto* box = w->MultiEditDlg->findChild<QComboBox*>(QLatin1String(c.list));
        QVERIFY2(box && box->count() > 1, c.list);
        QStringList entries;
        for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
        items[QLatin1String(c.list)] << entries;
      }
    }
    QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).setValue("JezykID", 2000);
    static const QRegularExpression number(QStringLiteral("\\((\\d+)\\)$"));
    QStringList found;
    for (const Case& c : cases) {
      const QList<QStringList>& l = items[QLatin1String(c.list)];
      QCOMPARE(l[1].size(), l[0].size());
      QCOMPARE(l[2].size(), l[0].size());
      for (qsizetype i = 0; i < l[0].size(); ++i) {
        if (l[0][i] == l[1][i] && l[0][i] == l[2][i] && !VisibleWords(l[0][i]).isEmpty())
          found << QStringLiteral("%1: %2").arg(QLatin1String(c.list), l[0][i]);
        for (int n : {1, 2})
          if (number.match(l[n][i]).captured(1) != number.match(l[0][i]).captured(1))
            found << QStringLiteral("%1: %2 / %3").arg(QLatin1String(c.list), l[0][i], l[n][i]);
      }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
  }

  // Pictures of the karaoke windows in German and Polish for a person to
  // look at (nothing cut, nothing English): SOLFEX_SHOTS=folder,
  // SOLFEX_SHOT_SONG=a karaoke song.
  void screenshots() {
    const QString shots = qEnvironmentVariable("SOLFEX_SHOTS");
    const QString song = qEnvironmentVariable("SOLFEX_SHOT_SONG");
    if (shots.isEmpty() || song.isEmpty()) QSKIP("set SOLFEX_SHOTS and SOLFEX_SHOT_SONG to save pictures");
    QDir().mkpath(shots);
    struct Case {
      int language;
      const char* code;
    } cases[] = {{4000, "de"}, {1000, "pl"}};
    for (const Case& c : cases) {
      QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).setValue("JezykID", c.language);
      auto w = NewWindow(QMessageBox::Ok);
      // The player's strip (main() makes it for the program's window).
      std::unique_ptr<TPlayerStrip> strip;
      if (!w->PlayerStrip) strip = std::make_unique<TPlayerStrip>(*w);
      w->resize(1200, 800);
      w->show();
      QVERIFY(w->OpenFile(song));
      w->Pages->setCurrentWidget(w->KarTab);
      QTest::qWait(100);
      const QString prefix = shots + '/' + QLatin1String(c.code) + '_';
      QVERIFY(w->grab().save(prefix + "karaoke_page.png"));
      w->CheckKaraokeMnu->trigger();
      TKaraokeCheckDlg& check = *w->KaraokeCheckDlg;
      if (check.FindingsGrid->rowCount() > 1) check.FindingsGrid->selectRow(1);
      QTest::qWait(100);
      QVERIFY(check.grab().save(prefix + "checker.png"));
      check.close();
      WhenModal([&](QDialog* d) {
        QTest::qWait(100);
        d->grab().save(prefix + "multi_editor.png");
      });
      w->MultiEditMnu->trigger();
      // The notice of a computer without sound, as the player shows it.
      QMessageBox box(QMessageBox::Information, w->Msg(msg::Info),
                      w->Msg(msg::NoSound) + QStringLiteral("\n\n") +
                          w->PlayerStrip->OutputFaultText(
                              "No MIDI instrument: No sound output: the audio driver of the built-in synth could not start"),
                      QMessageBox::Ok, w.get());
      box.show();
      QTest::qWait(100);
      QVERIFY(box.grab().save(prefix + "no_sound.png"));
      QVERIFY(!box.text().contains(QStringLiteral("audio driver")));
      w->StopAndWait();
    }
    QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).setValue("JezykID", 2000);
  }

  // The check itself sees a literal caption and lets a translated one pass.
  void theCheckTellsALiteralFromATranslation() {
    struct Case {
      const char* literal;
      bool visible;
    } cases[] = {{"Tact from", true}, {"%1 [%2]", false}, {"Solfex GS : [*]", false}, {"C [%1]", false},
                 {"<b>Solfex GS</b><br>", false}, {"Play from begin", true}, {"8va", false}, {"\\u2195", false}};
    for (const Case& c : cases)
      QVERIFY2(VisibleWords(QString::fromUtf8(c.literal)).isEmpty() != c.visible, c.literal);
  }
};

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
