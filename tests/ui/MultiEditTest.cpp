// The multi-editor: its keyboard and octaves, the marker choice, and the
// player it drives and follows, with a recording output instead of a device.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "VelocityEditDlg.h"
#include "MainWindow.h"
#include "MultiEditDlg.h"
#include "PlayerButtons.h"
#include "PlayerStrip.h"
#include "RecordingMidiOut.h"
#include "SongBuilder.h"
#include "VelocityPanel.h"
#include "WindowHarness.h"

namespace {
std::vector<std::vector<uint8_t>> NoteOns(const RecordingMidiOut& out) {
  std::vector<std::vector<uint8_t>> r;
  for (const RecordedMessage& m : out.Messages())
    if (m.bytes.size() == 3 && (m.bytes[0] & 0xF0) == 0x90 && m.bytes[2] > 0) r.push_back(m.bytes);
  return r;
}
}  // namespace

class MultiEditTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;

  // A main window with the player strip on a recording output.
  struct Shell {
    TMainWindow w;
    RecordingMidiOut out;
    std::unique_ptr<TPlayerStrip> strip;
    TMultiEditDlg* dlg = nullptr;
    std::vector<std::vector<uint8_t>> sent;  // keyboard and audition
    explicit Shell(const SongBuilder& song) {
      AnswerBoxes(w, QMessageBox::Ok);
      strip = std::make_unique<TPlayerStrip>(w);
      strip->UseOutput(&out);
      song.build(w.SongEngine);
      dlg = w.MultiEditDlg;
      dlg->KlawImg->Send = [this](const std::vector<uint8_t>& b) { sent.push_back(b); };
      dlg->Follow(strip.get());
    }
    ~Shell() {
      dlg->hide();
      w.StopAndWait();
      strip.reset();
    }
  };

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
  }

  void octavesShowThreeOctavesAndStopAtTheirEnds() {
    Shell s(SongBuilder().note(0, 60, 100, 480));
    TMultiEditDlg& d = *s.dlg;
    d.show();
    QCOMPARE(d.View().Octave, -4);
    const int offset = d.View().VerticalOffset();
    QCOMPARE(pianoroll::KeyAtY(0, offset), 79);
    QCOMPARE(pianoroll::KeyAtY(pianoroll::kLastRowY, offset), 44);
    QCOMPARE(d.C1Lbl->text(), QString("C [48]"));
    QCOMPARE(d.C2Lbl->text(), QString("C [60]"));
    QCOMPARE(d.C3Lbl->text(), QString("C [72]"));
    // The top and bottom rows of the keyboard sound the keys they show.
    QTest::mouseClick(d.KlawImg, Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseClick(d.KlawImg, Qt::LeftButton, {}, QPoint(20, 355));
    const std::vector<std::vector<uint8_t>> want = {{0x90, 79, 100}, {0x90, 79, 0}, {0x90, 44, 100}, {0x90, 44, 0}};
    QCOMPARE(s.sent, want);

    struct Case {
      QToolButton* button;
      int clicks, octave;
      QString c1;
    } cases[] = {{d.OctvUpBtn, 6, 0, "C [96]"}, {d.OctvDnBtn, 10, -8, "C [0]"}};
    for (const Case& c : cases) {
      for (int i = 0; i < c.clicks; ++i) c.button->click();
      QCOMPARE(d.View().Octave, c.octave);
      QCOMPARE(d.C1Lbl->text(), c.c1);
    }
  }

  // At the lowest octave the bottom rows lie below key 0: they sound nothing
  // rather than a key that would become a status byte.
  void keyboardAtTheLowestOctaveSendsOnlyKeys0To127() {
    Shell s(SongBuilder().note(0, 60, 100, 480));
    TMultiEditDlg& d = *s.dlg;
    d.show();
    d.SetOctave(-8);
    for (int y = 0; y < d.KlawImg->height(); ++y) QTest::mouseClick(d.KlawImg, Qt::LeftButton, {}, QPoint(20, y));
    QVERIFY(!s.sent.empty());
    for (const auto& b : s.sent) {
      QCOMPARE(b.size(), size_t{3});
      QVERIFY2(b[1] <= 127, "a key outside 0-127");
    }
    QCOMPARE(s.sent.front()[1], uint8_t{31});
    QCOMPARE(s.sent.back()[1], uint8_t{0});  // y 310-319; below it nothing
  }

  void zoomStopsAtItsEnds() {
    Shell s(SongBuilder().note(0, 60, 100, 480));
    TMultiEditDlg& d = *s.dlg;
    d.show();
    for (int i = 0; i < 40; ++i) d.LupaDnBtn->click();
    QCOMPARE(d.View().TicksPerPixel, 32);
    for (int i = 0; i < 40; ++i) d.LupaUpBtn->click();
    QCOMPARE(d.View().TicksPerPixel, 2);
  }

  // A division too small for the grid's fraction still gets a grid of one
  // tick: the roll paints and comes back.
  void smallDivisionGridPaints() {
    SongBuilder song(5);
    for (int beat = 0; beat < 40; ++beat) song.note(beat * 5, 60, 100, 2);
    Shell s(song);
    TMultiEditDlg& d = *s.dlg;
    d.show();
    d.GridCmb->setCurrentIndex(static_cast<int>(pianoroll::Grid::SixteenthTriplet));
    QCOMPARE(d.View().GridStep, int64_t{1});
    const QImage shot = d.Ekran->grab().toImage();
    QCOMPARE(shot.height(), pianoroll::kHeight);
  }

  void choosingAMarkerScrollsToIt() {
    SongBuilder song;
    for (int bar = 0; bar < 20; ++bar) song.note(bar * 1920, 60, 100, 480);
    song.marker(8 * 1920, "Refren").marker(12 * 1920, "Outro");
    Shell s(song);
    TMultiEditDlg& d = *s.dlg;
    d.show();
    QCOMPARE(d.MarkerCmb->count(), 3);
    QCOMPARE(d.MarkerCmb->itemText(0), QString("SInt"));
    QCOMPARE(d.MarkerCmb->itemText(1), QString("Refren"));
    d.MarkerCmb->setCurrentIndex(1);
    emit d.MarkerCmb->activated(1);
    QCOMPARE(d.SongPos->value(), 8 * 1920);
    QCOMPARE(d.View().LeftTick, int64_t{8 * 1920});
    QCOMPARE(d.SongPos->maximum(), 19 * 1920 + 480);
    d.MarkerCmb->setCurrentIndex(0);
    emit d.MarkerCmb->activated(0);
    QCOMPARE(d.SongPos->value(), 0);
  }

  // Solo plays the window's channel alone; the view follows the play.
  void soloPlaysOnlyThisChannelAndTheViewFollows() {
    SongBuilder song;
    for (int beat = 0; beat < 48; ++beat) song.note(beat * 480, 60, 100, 240, 0).note(beat * 480, 64, 100, 240, 2);
    song.tempo(0, 40000);  // 12 bars in about 2 s
    Shell s(song);
    TMultiEditDlg& d = *s.dlg;
    d.ChanelCmb->setCurrentIndex(2);
    d.show();
    QCOMPARE(d.NutyLbl->text(), QString("48"));
    d.Player->TaktEdit->setText("3");
    d.Player->PlaySoloBtn->click();
    QVERIFY(s.w.IsPlaying());
    // Only channel 3 plays: the strip offers "all" instead of "solo".
    QTRY_VERIFY(d.Player->Shown(d.Player->PlayAllBtn));
    QVERIFY(!d.Player->Shown(d.Player->PlaySoloBtn));
    QVERIFY(!d.Player->Shown(d.Player->PlayMainBtn));
    QVERIFY(d.Player->StopBtn->isEnabled());
    // Started at bar 3, the view moves on beat by beat.
    QTRY_VERIFY(d.SongPos->value() > 2 * 1920);
    QTRY_VERIFY(!s.w.IsPlaying());
    QTRY_VERIFY(d.Player->Shown(d.Player->PlayMainBtn));
    QVERIFY(d.SongPos->value() >= 10 * 1920);
    const auto ons = NoteOns(s.out);
    QVERIFY(!ons.empty());
    for (const auto& b : ons) QCOMPARE(int{b[0]}, 0x92);
    QCOMPARE(ons.size(), size_t{40});  // beats of bars 3-12
  }

  // Beats move the view by the beat before; a play position puts it on its bar.
  void viewFollowsTheBarNotifications() {
    SongBuilder song;
    for (int bar = 0; bar < 20; ++bar) song.note(bar * 1920, 60, 100, 480);
    Shell s(song);
    TMultiEditDlg& d = *s.dlg;
    d.show();
    struct Step {
      int code, param;
      int left;
    } steps[] = {{31, (5 << 16) | 2, 4 * 1920 + 480},
                 {30, 2, 4 * 1920 + 960},    // the first beat takes its own length
                 {30, 3, 4 * 1920 + 1440},   // then the length of the beat before
                 {30, 3, 4 * 1920 + 1680},
                 {31, (9 << 16) | 1, 8 * 1920}};
    for (const Step& st : steps) {
      d.OnPlayerNote(st.code, st.param);
      QCOMPARE(d.SongPos->value(), st.left);
    }
  }

  // The main window answers the windows' requests from the bar it follows.
  void mainWindowRelaysTheBar() {
    SongBuilder song;
    for (int bar = 0; bar < 12; ++bar) song.note(bar * 1920, 60, 100, 240);
    Shell s(song);
    TMultiEditDlg& d = *s.dlg;
    d.show();
    s.strip->OnPlayerNote(PlayerNote::StartBarBeat, (7 << 16) | 3);
    d.Player->AskCurrentBar();
    QCOMPARE(d.Player->TaktEdit->text(), QString("7"));
    for (int code : {mainrelay::AskBarBeat, mainrelay::AskBarBeat2}) {
      int gotCode = 0, gotParam = 0;
      s.strip->Relay(code, [&](int c, int p) { gotCode = c, gotParam = p; });
      QCOMPARE(gotCode, code);
      QCOMPARE(gotParam, (7 << 16) + 3);
    }
    // The bar field keeps four digits.
    d.Player->TaktEdit->setFocus();
    d.Player->TaktEdit->selectAll();
    QTest::keyClicks(d.Player->TaktEdit, "123456");
    QCOMPARE(d.Player->TaktEdit->text(), QString("1234"));
  }

  // The bar field of the player leaves the window's Ctrl keys to the window
  // (here Ctrl+A: the whole song as the range), and Return in it plays from
  // its bar as the arrow beside it does.
  void theBarFieldLeavesTheWindowKeysToTheWindow() {
    SongBuilder song;
    for (int bar = 0; bar < 12; ++bar) song.note(bar * 1920, 60, 100, 240);
    Shell s(song);
    TMultiEditDlg& d = *s.dlg;
    d.show();
    QLineEdit* bar = d.Player->TaktEdit;
    bar->setText(QStringLiteral("3"));
    bar->setFocus();
    d.OdTaktMsk->setText(QStringLiteral("004-01"));
    d.DoTaktMsk->setText(QStringLiteral("005-01"));
    QTest::keyClick(bar, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(d.OdTaktMsk->text(), QStringLiteral("002-01"));
    QCOMPARE(d.DoTaktMsk->text(), QStringLiteral("999-01"));
    QCOMPARE(bar->text(), QStringLiteral("3"));
    QCOMPARE(bar->selectedText(), QString());
    QVERIFY(d.isVisible());
    QTest::keyClick(bar, Qt::Key_Return);
    QVERIFY(d.isVisible());  // Return is the field's, not the default button's
    QTRY_VERIFY_WITH_TIMEOUT(s.w.IsPlaying(), 3000);
    s.w.StopAndWait();
  }

  // The velocity editor opened from the multi-editor follows the player like
  // the others: its buttons take the play, and before a key change stops the
  // song it takes the bar being played from the main window.
  void velocityEditorFromHereFollowsThePlayer() {
    SongBuilder song;
    for (int bar = 0; bar < 12; ++bar) song.note(bar * 1920, 60, 100, 240);
    Shell s(song);
    bool checked = false;
    WhenModal([&](QDialog* d) {
      auto* v = qobject_cast<TVelocityEditDlg*>(d);
      QVERIFY(v);
      TPlayerButtons& p = *v->Player;
      QVERIFY(!p.StopBtn->isVisibleTo(v));  // hidden while idle
      s.strip->OnPlayerNote(PlayerNote::Started, 1);
      QVERIFY(p.StopBtn->isVisibleTo(v));
      QVERIFY(!p.PlayMainBtn->isVisibleTo(v));
      QVERIFY(p.PlayAllBtn->isVisibleTo(v));  // channel 1 plays alone
      s.strip->OnPlayerNote(PlayerNote::StartBarBeat, (6 << 16) | 1);
      s.dlg->Player->TaktEdit->setText(QStringLiteral("1"));
      v->Panel->StopForEdit();
      QCOMPARE(p.TaktEdit->text(), QString("6"));
      // The multi-editor that opened it learns the bar too: its Play from goes on there.
      QCOMPARE(s.dlg->Player->TaktEdit->text(), QString("6"));
      s.strip->OnPlayerNote(PlayerNote::State, playstate::Stopped);
      QVERIFY(p.PlayMainBtn->isVisibleTo(v));
      QVERIFY(!p.StopBtn->isVisibleTo(v));
      checked = true;
    });
    s.dlg->EditVelocities(0, 0, 0, 0, false);
    QVERIFY(checked);
  }

  // The player buttons where the user meets them (the main window's bar, the
  // multi-editor, the velocity editor), idle and playing, on the song named
  // by SOLFEX_SHOT_SONG, pictured into SOLFEX_SHOT_DIR for a look by eye.
  void playerButtonPictures() {
    const QString song = qEnvironmentVariable("SOLFEX_SHOT_SONG"), dir = qEnvironmentVariable("SOLFEX_SHOT_DIR");
    if (song.isEmpty() || dir.isEmpty()) QSKIP("SOLFEX_SHOT_SONG and SOLFEX_SHOT_DIR name the song and the folder");
    TMainWindow w;
    AnswerBoxes(w, QMessageBox::Ok);
    RecordingMidiOut out;
    TPlayerStrip strip(w);
    strip.UseOutput(&out);
    w.resize(1100, 640);
    w.show();
    QVERIFY(w.OpenFile(song));
    const QString base = dir + "/" + QFileInfo(song).completeBaseName();
    auto picture = [&](QWidget& window, const QString& name) {
      QTest::qWait(150);
      QVERIFY(window.grab().save(base + "-" + name + ".png"));
    };
    TMultiEditDlg& d = *w.MultiEditDlg;
    d.Follow(&strip);
    d.show();
    const int channel = d.Channel();
    for (bool playing : {false, true}) {
      const QString state = playing ? "playing" : "idle";
      if (playing) {
        strip.OnPlayerNote(PlayerNote::Started, 1 << channel);
        strip.OnPlayerNote(PlayerNote::StartBarBeat, (3 << 16) | 1);
      }
      picture(w, "main-" + state);
      picture(d, "multieditor-" + state);
      WhenModal([&](QDialog* v) {
        // Shown, it takes the player's own state: the notification brings it to the play.
        if (playing) strip.OnPlayerNote(PlayerNote::Started, 1 << channel);
        picture(*v, "velocity-" + state);
      });
      d.EditVelocities(channel, 0, 0, 0, channel == 9);
    }
    strip.OnPlayerNote(PlayerNote::State, playstate::Stopped);
    d.hide();
  }

  void boundsAreKeptInTheSettings() {
    QSettings st(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
    st.setValue("meLeft", 999999);  // beyond the screen: comes back to 10
    st.setValue("meTop", 40);
    st.setValue("meWidth", 900);
    st.sync();
    {
      Shell s(SongBuilder().note(0, 60, 100, 480));
      QCOMPARE(s.dlg->x(), 10);
      QCOMPARE(s.dlg->y(), 40);
      QCOMPARE(s.dlg->width(), 900);
      s.dlg->resize(950, s.dlg->height());
    }
    QSettings after(QStringLiteral("Brannik"), QStringLiteral("Solfex GS"));
    QCOMPARE(after.value("meWidth").toInt(), 950);
    QVERIFY(after.contains("meHeight"));
  }
};

QTEST_MAIN(MultiEditTest)
#include "MultiEditTest.moc"
