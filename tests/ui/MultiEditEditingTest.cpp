// Editing in the multi-editor: mouse edits and drags on the roll, the range
// commands through the data-entry dialog, the lane rescaling, the channel's
// rhythm mode, and Undo after each; driven through the window's controls.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "ControllerDetailsDlg.h"
#include "RangeDataDlg.h"
#include "MainWindow.h"
#include "MultiEditDlg.h"
#include "NoteView.h"
#include "EventListPage.h"
#include "KaraokePage.h"
#include "ValuePromptDlg.h"
#include "VocalHarmonyDlg.h"
#include "range/NoteOffFinder.h"
#include "SongBuilder.h"
#include "WindowHarness.h"

namespace {
using Notes = std::vector<NoteSpan>;

std::vector<int> LaneValues(const TSongContainer& s, int channel, int controller) {
  std::vector<int> out;
  for (const TEventTab& e : s.SongEvents)
    if (cell::Is(e, cell::Kind::Controller) && cell::Channel(e) == channel && cell::Key(e) == controller)
      out.push_back(e[3]);
  return out;
}

// The pixel row of a key's note head at the window's first octave (-4).
int RowOf(int key) { return pianoroll::RowY(key, pianoroll::VerticalOffset(-4)) + 5; }
}  // namespace

class MultiEditEditingTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  QStringList boxes_;
  QMessageBox::StandardButton answer_ = QMessageBox::Yes;

  struct Shell {
    TMainWindow w;
    TMultiEditDlg* dlg = nullptr;
    std::vector<std::vector<uint8_t>> sent;
    Shell(const SongBuilder& song, MultiEditEditingTest& t) {
      AnswerBoxes(w, [&t](const QString& text) {
        t.boxes_ << text;
        return t.answer_;
      });
      w.SendMidi = [this](const std::vector<uint8_t>& b) { sent.push_back(b); };
      song.build(w.SongEngine);
      w.Session.ClearHistory();  // as opening a song does
      dlg = w.MultiEditDlg;
      dlg->show();
      // Four ticks a pixel from tick 0: x 250 is tick 1000.
      dlg->SetZoom(4);
    }
    ~Shell() { dlg->hide(); }
    TSongEngine& song() { return w.SongEngine; }
  };

  static SongBuilder FourBars() {
    SongBuilder b;
    for (int bar = 0; bar < 4; ++bar) b.note(bar * 1920, 60, 90, 480);
    return b.end(4 * 1920);
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
  }
  void init() {
    boxes_.clear();
    answer_ = QMessageBox::Yes;
  }

  // A right click on an empty row draws a note one grid step long (a
  // quarter note with no grid); Undo takes it back.
  void rightClickDrawsANoteOnTheGrid() {
    struct Case {
      const char* name;
      pianoroll::Grid grid;
      int x;
      int64_t on, off;
    } cases[] = {
        {"quarter grid", pianoroll::Grid::Quarter, 250, 960, 1440},
        {"16th grid", pianoroll::Grid::Sixteenth, 250, 960, 1080},
        {"free grid", pianoroll::Grid::Free, 250, 1000, 1480},
        {"free grid at the song's start", pianoroll::Grid::Free, 0, 0, 480},
    };
    for (const Case& c : cases) {
      Shell s(FourBars(), *this);
      TMultiEditDlg& d = *s.dlg;
      d.GridCmb->setCurrentIndex(static_cast<int>(c.grid));
      const TEventList before = s.song().SongEvents;
      QTest::mouseClick(d.Ekran, Qt::RightButton, {}, QPoint(c.x, RowOf(64)));
      bool found = false;
      for (const NoteSpan& n : NotesOf(s.song()))
        if (n.Key == 64) {
          QCOMPARE(n.On, c.on);
          QCOMPARE(n.Off, c.off);
          found = true;
        }
      QVERIFY2(found, c.name);
      const int on = [&] {
        for (int i = 0; i <= s.song().LastIndex(); ++i)
          if (cell::IsNoteOn(s.song().SongEvents[static_cast<size_t>(i)]) && s.song().SongEvents[static_cast<size_t>(i)][2] == 64) return i;
        return -1;
      }();
      QCOMPARE(s.song().SongEvents[static_cast<size_t>(on)][3], 100);
      QCOMPARE(d.NutyLbl->text(), QString("5"));
      // The mouse edit took a snapshot like the toolbar commands.
      QVERIFY(d.CofnijBtn->isEnabled());
      d.CofnijBtn->click();
      QCOMPARE(s.song().SongEvents, before);
      QCOMPARE(d.NutyLbl->text(), QString("4"));
    }
  }

  // A double click with the left button draws a note as the right button
  // does; the hint that says so shows until the first note is drawn.
  void leftDoubleClickDrawsANote() {
    QSettings(QStringLiteral("Brannik"), QStringLiteral("Solfex GS")).remove("MultiEditNoteDrawn");
    Shell s(FourBars(), *this);
    TMultiEditDlg& d = *s.dlg;
    QVERIFY(d.DrawHintLbl->isVisibleTo(&d));
    QVERIFY(d.DrawHintLbl->text().contains(QStringLiteral("double click")));
    QTest::mouseDClick(d.Ekran, Qt::LeftButton, {}, QPoint(250, RowOf(64)));
    int drawn = 0;
    for (const NoteSpan& n : NotesOf(s.song()))
      if (n.Key == 64) ++drawn;
    QCOMPARE(drawn, 1);
    QCOMPARE(d.NutyLbl->text(), QString("5"));
    QVERIFY(!d.DrawHintLbl->isVisibleTo(&d));
    Shell again(FourBars(), *this);
    QVERIFY(!again.dlg->DrawHintLbl->isVisibleTo(again.dlg));
  }

  // The velocity editor gets the voice at the middle of the view with the
  // bank its program change plays, not a bank select sent after it.
  void theVelocityEditorGetsTheBankOfTheProgramChange() {
    SongBuilder song = FourBars();
    song.cc(0, 0, 8, 0).cc(0, 32, 1, 0).program(0, 25, 0).cc(200, 0, 16, 0).cc(200, 32, 3, 0);
    Shell s(song, *this);
    TMultiEditDlg& d = *s.dlg;
    int program = -1, msb = -1, lsb = -1;
    d.EditVelocities = [&](int, int p, int m, int l, bool) { program = p, msb = m, lsb = l; };
    QVERIFY(d.View().TickAt(d.Ekran->width() / 2) > 200);
    d.VelBtn->click();
    QCOMPARE(program, 25);
    QCOMPARE(msb, 8);
    QCOMPARE(lsb, 1);
  }

  void shiftClickDeletesNotesMarkersAndVoices() {
    SongBuilder song = FourBars();
    song.marker(960, "Refren").cc(1900, 0, 8, 0).cc(1900, 32, 1, 0).program(1900, 5, 0);
    Shell s(song, *this);
    TMultiEditDlg& d = *s.dlg;
    QTest::mouseClick(d.Ekran, Qt::LeftButton, Qt::ShiftModifier, QPoint(1920 / 4 + 2, RowOf(60)));
    QCOMPARE(NotesOf(s.song()).size(), size_t{3});
    QTest::mouseClick(d.Ekran, Qt::LeftButton, Qt::ShiftModifier, QPoint(960 / 4 + 10, 366));
    QCOMPARE(d.MarkerCmb->count(), 1);
    // The program change and both its bank selects go.
    QTest::mouseClick(d.Ekran, Qt::LeftButton, Qt::ShiftModifier, QPoint(1900 / 4 + 2, 470));
    for (const TEventTab& e : s.song().SongEvents) {
      QVERIFY(!cell::Is(e, cell::Kind::Program));
      QVERIFY(!cell::Is(e, cell::Kind::Controller));
    }
    // A voice row without a program change points to the right button.
    QTest::mouseClick(d.Ekran, Qt::LeftButton, {}, QPoint(100, 470));
    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_.front(), QString("Use the right mouse button to insert voice event."));
  }

  void rightClicksInsertMarkersAndLaneValues() {
    Shell s(FourBars(), *this);
    TMultiEditDlg& d = *s.dlg;
    QTest::mouseClick(d.Ekran, Qt::RightButton, {}, QPoint(250, 366));  // tick 1000: beat at 960
    QCOMPARE(d.MarkerCmb->count(), 2);
    QCOMPARE(d.MarkerCmb->itemText(1), QString("MARKER"));
    QCOMPARE(d.MarkerTicks().back(), int64_t{960});
    d.ControlerCmb->setCurrentIndex(7);  // Expression (11)
    QTest::mouseClick(d.Ekran, Qt::RightButton, {}, QPoint(250, 400));  // value 880 - 800
    QTest::mouseClick(d.Ekran, Qt::RightButton, {}, QPoint(300, 375));  // 130, limited to 127
    QCOMPARE(LaneValues(s.song(), 0, 11), (std::vector<int>{80, 127}));
    QCOMPARE(d.MinLbl->text(), QString("80"));
  }

  // The ruler sets the range and names its chord.
  void rulerSetsTheRangeAndItsChord() {
    SongBuilder song;
    for (int bar = 4; bar < 8; ++bar) song.note(bar * 1920, 60, 90, 480).note(bar * 1920, 64, 90, 480).note(bar * 1920, 67, 90, 480);
    Shell s(song.end(12 * 1920), *this);
    TMultiEditDlg& d = *s.dlg;
    d.SetZoom(32);  // bar 9 begins at x 480
    QTest::mouseClick(d.Ekran, Qt::LeftButton, {}, QPoint(4 * 1920 / 32, 450));
    QTest::mouseClick(d.Ekran, Qt::RightButton, {}, QPoint(8 * 1920 / 32, 450));
    QCOMPARE(d.OdTaktMsk->text(), QString("005-01"));
    QCOMPARE(d.DoTaktMsk->text(), QString("009-01"));
    QCOMPARE(d.ZakresGrp->title(), QString("C-Maj"));
  }

  // Dragging a note: sideways it moves by the snapped distance and keeps its
  // length; up and down it changes key.  Undo restores the song.
  void dragsMoveNotesAndUndoRestores() {
    Shell s(FourBars(), *this);
    TMultiEditDlg& d = *s.dlg;
    const TEventList before = s.song().SongEvents;
    d.GridCmb->setCurrentIndex(static_cast<int>(pianoroll::Grid::Quarter));
    d.PoziomBtn->click();
    const QPoint from(1920 / 4 + 2, RowOf(60));
    QTest::mousePress(d.Ekran, Qt::LeftButton, {}, from);
    QCOMPARE(d.PitchLbl->text(), QString("C3 [60]"));
    QVERIFY(d.DraggedNote() >= 0);
    QCOMPARE(s.sent.back(), (std::vector<uint8_t>{0x90, 60, 90}));
    QMouseEvent move(QEvent::MouseMove, QPointF(from.x() + 110, from.y()), d.Ekran->mapToGlobal(QPointF(from.x() + 110, from.y())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.Ekran, &move);
    // Seen while dragging: the head at the mouse over the roll.
    const QImage shot = d.grab().toImage();
    QVERIFY(shot.save(QDir::temp().filePath("multiedit_drag.png")));
    QTest::mouseRelease(d.Ekran, Qt::LeftButton, {}, QPoint(from.x() + 110, from.y()));  // 440 ticks: a quarter
    QCOMPARE(s.sent.back(), (std::vector<uint8_t>{0x90, 60, 0}));
    QCOMPARE(NotesOf(s.song())[1], (NoteSpan{0, 60, 2400, 2880}));
    d.CofnijBtn->click();
    QCOMPARE(s.song().SongEvents, before);

    d.PionBtn->click();
    QTest::mousePress(d.Ekran, Qt::LeftButton, {}, from);
    QTest::mouseRelease(d.Ekran, Qt::LeftButton, {}, QPoint(from.x(), RowOf(67)));
    QCOMPARE(NotesOf(s.song())[1], (NoteSpan{0, 67, 1920, 2400}));
    QVERIFY(d.CofnijBtn->isEnabled());
    d.CofnijBtn->click();
    QCOMPARE(s.song().SongEvents, before);
  }

  void draggingALaneValue() {
    Shell s(SongBuilder().cc(1000, 11, 60).note(0, 60, 90, 480).end(4000), *this);
    TMultiEditDlg& d = *s.dlg;
    d.ControlerCmb->setCurrentIndex(7);
    const TEventList before = s.song().SongEvents;
    const int y60 = pianoroll::LaneY(60) + 2;
    QTest::mousePress(d.Ekran, Qt::LeftButton, {}, QPoint(252, y60));
    QVERIFY(d.DraggedController() >= 0);
    QTest::mouseRelease(d.Ekran, Qt::LeftButton, {}, QPoint(260, 400));
    QCOMPARE(LaneValues(s.song(), 0, 11), std::vector<int>{80});
    d.CofnijBtn->click();
    QCOMPARE(s.song().SongEvents, before);
  }

  // The sliders of the lane: linked they keep their distance, unlinked the
  // one moved pushes the other; Execute rescales the lane.
  void rescalingTheLane() {
    Shell s(SongBuilder().cc(0, 11, 20).cc(480, 11, 60).cc(960, 11, 100).note(0, 60, 90, 480), *this);
    TMultiEditDlg& d = *s.dlg;
    d.ControlerCmb->setCurrentIndex(7);
    QCOMPARE(d.MinLbl->text(), QString("20"));
    QCOMPARE(d.MaxLbl->text(), QString("100"));
    QVERIFY(!d.WykonajBtn->isEnabled());
    d.MaxBar->setValue(-40);
    d.MinBar->setValue(0);
    QCOMPARE(d.MinLbl->text(), QString("0"));
    QCOMPARE(d.MaxLbl->text(), QString("40"));
    QVERIFY(d.WykonajBtn->isEnabled());
    d.WykonajBtn->click();
    QCOMPARE(LaneValues(s.song(), 0, 11), (std::vector<int>{0, 20, 40}));
    QVERIFY(!d.WykonajBtn->isEnabled());

    struct Case {
      bool linked;
      QSlider* moved;
      int value;
      int lo, hi;
    } cases[] = {
        {false, d.MinBar, 60, 60, 60},   // pushes the maximum
        {false, d.MaxBar, 10, 0, 10},    // no push while in order
        {true, d.MinBar, 100, 87, 127},  // held back at the top
        {true, d.MaxBar, 30, 0, 40},     // held back at the bottom
    };
    for (const Case& c : cases) {
      d.ControlerCmb->setCurrentIndex(6);
      d.ControlerCmb->setCurrentIndex(7);  // fresh statistics: 0 .. 40
      d.PowiazChck->setChecked(false);
      d.PowiazChck->setChecked(c.linked);
      c.moved->setValue(-c.value);
      QCOMPARE(d.MinLbl->text(), QString::number(c.lo));
      QCOMPARE(d.MaxLbl->text(), QString::number(c.hi));
    }
  }

  // Channel 4 switched to a rhythm part gets its GS message before its first
  // voice event; switched back the message goes again.
  void channelModeSwitchesTheRhythmPart() {
    Shell s(SongBuilder().cc(0, 7, 100, 3).program(10, 0, 3).note(480, 60, 90, 480, 3), *this);
    TMultiEditDlg& d = *s.dlg;
    d.ChanelCmb->setCurrentIndex(3);
    const TEventList before = s.song().SongEvents;
    QVERIFY(d.VoiceBtn->isVisible());
    d.VoiceBtn->click();
    QCOMPARE(d.RhythmPartIndex(), 1);
    const TEventTab& e = s.song().SongEvents[1];
    QCOMPARE(std::vector<int32_t>(e.begin() + 1, e.end()),
             (std::vector<int32_t>{status::SysEx, 10, 0x41, 0x10, 0x42, 0x12, 0x40, 0x14, 0x15, 0x02, 0x15, 0xF7}));
    QVERIFY(d.DrumBtn->isVisible());
    QVERIFY(!d.VoiceBtn->isVisible());
    d.DrumBtn->click();
    QCOMPARE(s.song().SongEvents, before);
    QVERIFY(d.VoiceBtn->isVisible());
  }

  // Each panel hands its caller the values it names.
  void dataEntryPanelsHandOverTheirValues() {
    Shell s(FourBars(), *this);
    TRangeDataDlg& g = *s.dlg->RangeDataDlg;
    struct Case {
      const char* name;
      int mode;
      std::function<void()> act;
      std::function<void()> check;
    };
    const Case cases[] = {
        {"copy", TRangeDataDlg::kCopy,
         [&] {
           g.CelChanCmb->setCurrentIndex(4);
           g.CelTaktMsk->setText("12");
           g.PGCKoChck->setChecked(true);
           g.PBWKoChck->setChecked(true);
           g.CtrKoChck->click();
           g.HiNoteTrk->setValue(70);
           g.LoNoteTrk->setValue(50);
         },
         [&] {
           QCOMPARE(g.CelTaktMsk->text(), QString("121-01"));
           QCOMPARE(g.CelChanCmb->currentIndex(), 4);
           QCOMPARE(int{g.KindBits}, 0b1010);
           QCOMPARE(g.ControllerMask, (std::array<uint32_t, 4>{~0u, ~0u, ~0u, ~0u}));
           QCOMPARE(g.HiNoteTrk->value(), 70);
           QCOMPARE(g.LoNoteTrk->value(), 50);
         }},
        {"gate time without an upper limit", TRangeDataDlg::kGateTime,
         [&] {
           g.CwiercBtn->click();
           g.AbsChck->setChecked(true);
           g.LongTrk->setValue(19201);
           g.ShortTrk->setValue(100);
         },
         [&] {
           QCOMPARE(g.ShortTrk->maximum(), 19200);
           QCOMPARE(g.LongTrk->maximum(), 19210);
           QCOMPARE(g.LongLbl->text(), QString("thru"));
           QCOMPARE(g.IleMaxLbl->text(), QString("max"));
           QCOMPARE(g.MaxGate, 2147483647);
           QCOMPARE(g.GateValue, 432);
           QVERIFY(g.AbsChck->isChecked());
           QCOMPARE(g.ShortTrk->value(), 100);
         }},
        {"gate time of two whole notes, legato", TRangeDataDlg::kGateTime,
         [&] {
           g.LegatoChck->setChecked(true);
           g.LongTrk->setValue(3840);
         },
         [&] {
           QCOMPARE(g.IleMaxLbl->text(), QString("2x"));
           QCOMPARE(g.LongLbl->text(), QString("3840"));
           QCOMPARE(g.MaxGate, 3840);
           QCOMPARE(g.GateValue, 0);
           QCOMPARE(g.WarGTEdit->text(), QString("Legato"));
           QVERIFY(!g.AbsChck->isEnabled());
         }},
        {"transpose", TRangeDataDlg::kTranspose,
         [&] {
           QVERIFY(g.tCh[2]->isChecked());
           QVERIFY(!g.tCh[2]->isEnabled());
           for (int c = 0; c < 16; ++c) QCOMPARE(g.tCh[static_cast<size_t>(c)]->isChecked(), c == 2);
           g.tRevBtn->click();  // every other channel, the caller's stays
           g.tCh[5]->setChecked(false);
           g.TransEdit->setText("-7");
         },
         [&] {
           for (int c = 0; c < 16; ++c) QCOMPARE(g.ChannelFlags[static_cast<size_t>(c)], c != 5);
           QCOMPARE(g.TransUpDn->value(), -7);
         }},
        {"delete", TRangeDataDlg::kDelete,
         [&] {
           QVERIFY(g.uCh[2]->isChecked());
           g.uCh[9]->setChecked(true);
           g.PAFUsChck->setChecked(true);
           g.PGCUsChck->setChecked(false);
           g.PBWUsChck->setChecked(false);
           // The mask chosen in the copy panel shows here; a click clears it.
           QCOMPARE(g.CtrUsChck->checkState(), Qt::Checked);
           g.CtrUsChck->click();
         },
         [&] {
           for (int c = 0; c < 16; ++c) QCOMPARE(g.ChannelFlags[static_cast<size_t>(c)], c == 2 || c == 9);
           QCOMPARE(int{g.KindBits}, 0b0001);
           QCOMPARE(g.ControllerMask, (std::array<uint32_t, 4>{}));
         }},
        {"quantize", TRangeDataDlg::kQuantize,
         [&] {
           g.SiatkaCmb->setCurrentIndex(6);
           g.LibUpBtn->click();
           g.LibUpBtn->click();
           g.QuanWindowTrk->setValue(3);
         },
         [&] {
           QCOMPARE(g.GridTicks, int64_t{80});
           QCOMPARE(g.Tolerance, 2);
           QCOMPARE(g.QuanWindowTrk->value(), 3);
         }},
    };
    for (const Case& c : cases) {
      g.Mode = c.mode;
      g.CallerChannel = 2;
      g.Load();
      c.act();
      g.OkBtn->click();
      c.check();
      if (QTest::currentTestFailed()) QFAIL(c.name);
    }
    // A transpose showing after another choice again checks only the caller.
    g.Mode = TRangeDataDlg::kTranspose;
    g.CallerChannel = 7;
    g.Load();
    for (int c = 0; c < 16; ++c) QCOMPARE(g.tCh[static_cast<size_t>(c)]->isChecked(), c == 7);
    // Some controllers chosen gray the box; a click on it chooses all.
    g.ControllerMask = {1u, 0u, 0u, 0u};
    g.ShowControllerState();
    QCOMPARE(g.CtrKoChck->checkState(), Qt::PartiallyChecked);
    g.CtrKoChck->click();
    QCOMPARE(g.ControllerMask, (std::array<uint32_t, 4>{~0u, ~0u, ~0u, ~0u}));
    QCOMPARE(g.CtrUsChck->checkState(), Qt::Checked);
  }

  // Grids of small divisions are never 0 ticks.
  void quantizeGridIsAtLeastOneTick() {
    struct Case {
      int item, division;
      int64_t grid;
    } cases[] = {{6, 96, 16}, {4, 12, 1}, {6, 5, 1}, {0, 480, 480}};
    for (const Case& c : cases) QCOMPARE(TRangeDataDlg::GridOf(c.item, c.division), c.grid);
  }

  // The toolbar's transpose through the dialog, for the chosen channels.
  void transposeCommandThroughTheDialog() {
    SongBuilder song = FourBars();
    song.note(1920, 48, 90, 480, 1).note(1920, 50, 90, 480, 2);
    Shell s(song, *this);
    TMultiEditDlg& d = *s.dlg;
    const TEventList before = s.song().SongEvents;
    d.OdTaktMsk->setText("002-01");
    d.DoTaktMsk->setText("003-01");
    WhenModal([](QWidget* w) {
      auto* g = qobject_cast<TRangeDataDlg*>(w);
      QVERIFY(g);
      g->tCh[1]->setChecked(true);
      g->TransEdit->setText("2");
      g->OkBtn->click();
    });
    d.TranspBtn->click();
    const Notes want = {{0, 60, 0, 480}, {0, 62, 1920, 2400}, {1, 50, 1920, 2400}, {2, 50, 1920, 2400},
                        {0, 60, 3840, 4320}, {0, 60, 5760, 6240}};
    Notes got = NotesOf(s.song());
    std::sort(got.begin(), got.end());
    Notes sorted = want;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(got, sorted);
    d.CofnijBtn->click();
    QCOMPARE(s.song().SongEvents, before);
  }

  // Cut range asks first: No changes nothing, Yes keeps the old song for Undo.
  void cutRangeAsksFirst() {
    Shell s(FourBars(), *this);
    TMultiEditDlg& d = *s.dlg;
    const TEventList before = s.song().SongEvents;
    answer_ = QMessageBox::No;
    d.WytZakBtn->click();
    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_.front(), QString("Part of song from 002-01 to 003-01 bar will be cut, to continue?"));
    QCOMPARE(s.song().SongEvents, before);
    answer_ = QMessageBox::Yes;
    d.WytZakBtn->click();
    QCOMPARE(NotesOf(s.song()).size(), size_t{3});
    QCOMPARE(s.song().Flash.UndoEvents, before);
    // Ctrl+A takes the whole song.
    QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(d.OdTaktMsk->text(), QString("002-01"));
    QCOMPARE(d.DoTaktMsk->text(), QString("999-01"));
  }

  // Opened from the menu, the window shows the channel selected in the event
  // list, else the karaoke channel, else the first channel with notes; a
  // song opened since starts from its beginning.
  void opensOnAChannelWithNotes() {
    // Notes on channels 4 and 7, a controller on channel 12.
    const SongBuilder song = SongBuilder()
                                 .note(0, 60, 90, 480, 3)
                                 .cc(240, 7, 100, 11)
                                 .note(480, 72, 90, 480, 6)
                                 .note(20 * 1920, 62, 90, 480, 3)
                                 .end(21 * 1920);
    struct Case {
      const char* name;
      int selectedEvent;  // in the event list, -1 none
      int karaoke;        // the karaoke page's channel
      int shownBefore;    // the channel the window showed last time
      bool newSong;
      int channel;
    } cases[] = {
        {"first channel with notes, not an empty channel 1", -1, 0, 0, true, 3},
        {"the karaoke channel", -1, 6, 0, true, 6},
        {"a karaoke channel without notes is passed over", -1, 9, 0, true, 3},
        {"the channel of the event selected in the event list", 1, 6, 0, true, 11},
        {"the channel shown before, in the same song", -1, 0, 6, false, 6},
        {"an empty channel shown before gives way", -1, 0, 1, false, 3},
    };
    for (const Case& c : cases) {
      TMainWindow w;
      AnswerBoxes(w, QMessageBox::Ok);
      song.build(w.SongEngine);
      w.Session.Changed();
      w.Pages->setCurrentWidget(w.EvtTab);
      if (c.selectedEvent >= 0) {
        w.EventPage->SelectEvent(c.selectedEvent);
      } else {
        w.EventPage->EkranGrid->clearSelection();
        w.EventPage->EkranGrid->setCurrentIndex({});
      }
      if (w.KaraokePage) w.KaraokePage->ChanelCmb->setCurrentIndex(c.karaoke);
      w.MultiEditDlg->ChanelCmb->setCurrentIndex(c.shownBefore);
      // The window looked at bar 20 of the song before.
      w.MultiEditDlg->SongPos->setMaximum(40 * 1920);
      w.MultiEditDlg->SongPos->setValue(20 * 1920);
      w.NewSongFlag = c.newSong;
      int shown = -1;
      int64_t left = -1;
      WhenModal([&](QWidget* d) {
        auto* me = qobject_cast<TMultiEditDlg*>(d);
        if (!me) return;
        shown = me->ChanelCmb->currentIndex();
        left = me->View().LeftTick;
        me->reject();
      });
      w.MultiEditMnu->trigger();
      QVERIFY2(shown == c.channel, c.name);
      if (c.newSong) QVERIFY2(left == 0, c.name);
    }
    // Drums on channel 10 come first in the song, the tune on channel 13:
    // the tune is shown.
    TSongEngine drums;
    SongBuilder().note(0, 36, 100, 120, 9).note(1536, 67, 90, 192, 12).build(drums);
    QCOMPARE(TMultiEditDlg::OpeningChannel(drums, -1, 0), 12);
  }

  // The note group shows the selected note and follows it through a drag
  // and a gate time change; the roll highlights it.
  void selectedNoteFollowsDragsAndGateChanges() {
    Shell s(FourBars(), *this);
    TMultiEditDlg& d = *s.dlg;
    d.GridCmb->setCurrentIndex(static_cast<int>(pianoroll::Grid::Quarter));
    d.PoziomBtn->click();
    // The note at bar 2 (tick 1920, x 480).
    QTest::mouseClick(d.Ekran, Qt::LeftButton, {}, QPoint(482, RowOf(60)));
    QVERIFY(d.SelectedNote() >= 0);
    QCOMPARE(d.PitchLbl->text(), QString("C3 [60]"));
    QCOMPARE(d.GateTimeLbl->text(), QString("480"));
    const QImage before = d.Ekran->grab().toImage();
    // Dragged a beat later: still selected, at its new place.
    QTest::mousePress(d.Ekran, Qt::LeftButton, {}, QPoint(482, RowOf(60)));
    QTest::mouseMove(d.Ekran, QPoint(602, RowOf(60)));
    QTest::mouseRelease(d.Ekran, Qt::LeftButton, {}, QPoint(602, RowOf(60)));
    const int note = d.SelectedNote();
    QVERIFY(note >= 0);
    QCOMPARE(cell::AbsoluteTicks(s.song().SongEvents)[static_cast<size_t>(note)], int64_t{2400});
    // Then up a fifth by a vertical drag.
    d.PionBtn->click();
    QTest::mousePress(d.Ekran, Qt::LeftButton, {}, QPoint(602, RowOf(60)));
    QTest::mouseMove(d.Ekran, QPoint(602, RowOf(67)));
    QTest::mouseRelease(d.Ekran, Qt::LeftButton, {}, QPoint(602, RowOf(67)));
    QCOMPARE(d.PitchLbl->text(), QString("G3 [67]"));
    // A gate change made elsewhere reaches the panel.
    const int on = d.SelectedNote();
    QVERIFY(on >= 0);
    const int off = NoteOffAfter(s.song().SongEvents, on);
    QVERIFY(off > on);
    QVERIFY(s.w.Session.ChangeStructure([off](TSongEngine& song) { return song.MoveEvent(off, -240) >= 0; }));
    QCOMPARE(d.GateTimeLbl->text(), QString("240"));
    QVERIFY(d.Ekran->grab().toImage() != before);
    // A note that is gone leaves the panel empty.
    s.w.Session.ChangeStructure([on](TSongEngine& song) { return song.DeleteNote(on); });
    QCOMPARE(d.SelectedNote(), -1);
    QCOMPARE(d.PitchLbl->text(), QString("-"));
  }

  // The window's keys reach it while a range field has the focus; a click
  // on the roll takes the focus.
  void windowKeysPassTheRangeFields() {
    Shell s(FourBars(), *this);
    TMultiEditDlg& d = *s.dlg;
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.OdTaktMsk->setFocus();
    QVERIFY(d.OdTaktMsk->hasFocus());
    const TEventList before = s.song().SongEvents;
    QTest::keyClick(d.OdTaktMsk, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(d.OdTaktMsk->text(), QString("002-01"));
    QCOMPARE(d.DoTaktMsk->text(), QString("999-01"));
    const int octave = d.View().Octave;
    QTest::keyClick(d.OdTaktMsk, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(d.View().Octave, octave - 1);
    QTest::keyClick(d.OdTaktMsk, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(d.View().Octave, octave);
    // Commands that ask first: each opens its dialog or question.
    struct Case {
      const char* name;
      Qt::Key key;
      QWidget* dialog;  // null: a question box
    } cases[] = {
        {"Ctrl+C copy", Qt::Key_C, d.RangeDataDlg},
        {"Ctrl+Del delete", Qt::Key_Delete, d.RangeDataDlg},
        {"Ctrl+Ins copy range", Qt::Key_Insert, d.ValuePromptDlg()},
        {"Ctrl+X cut range", Qt::Key_X, nullptr},
    };
    answer_ = QMessageBox::No;
    for (const Case& c : cases) {
      boxes_.clear();
      d.DoTaktMsk->setFocus();
      QWidget* opened = nullptr;
      if (c.dialog) WhenModal([&opened](QWidget* m) { opened = m; });
      QTest::keyClick(d.DoTaktMsk, c.key, Qt::ControlModifier);
      if (c.dialog) QVERIFY2(opened == c.dialog, c.name);
      else QVERIFY2(boxes_.size() == 1, c.name);
    }
    QCOMPARE(s.song().SongEvents, before);
    // Ctrl+Z with a field focused undoes the window's last edit.
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.OdTaktMsk->setFocus();
    QTest::mouseClick(d.Ekran, Qt::RightButton, {}, QPoint(250, RowOf(64)));
    QVERIFY(d.Ekran->hasFocus());
    QVERIFY(s.song().SongEvents != before);
    d.OdTaktMsk->setFocus();
    QTest::keyClick(d.OdTaktMsk, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.song().SongEvents, before);
    // Ctrl+Y puts it back (Edit > Redo from inside the window).
    QTest::keyClick(d.OdTaktMsk, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(s.song().SongEvents != before);
    QCOMPARE(d.OdTaktMsk->text(), QString("002-01"));
  }

  // Edit > Undo and Redo inside the windows; a window's own Undo takes its
  // step back, and the steps are named by what they did.
  void undoKeysInsideTheWindows() {
    Shell s(FourBars(), *this);
    TMultiEditDlg& d = *s.dlg;
    const TEventList original = s.song().SongEvents;
    QTest::mouseClick(d.Ekran, Qt::RightButton, {}, QPoint(250, RowOf(64)));
    const TEventList drawn = s.song().SongEvents;
    QCOMPARE(s.w.HistoryUndoMnu->text(), QString("Undo Insert note"));
    d.CofnijBtn->click();
    QCOMPARE(s.song().SongEvents, original);
    // The window's Undo took its step back: Edit > Undo has nothing that
    // would put the note back, Redo has.
    QVERIFY(!s.w.HistoryUndoMnu->isEnabled());
    QCOMPARE(s.w.HistoryRedoMnu->text(), QString("Redo Insert note"));
    s.w.HistoryRedoMnu->trigger();
    QCOMPARE(s.song().SongEvents, drawn);
    d.hide();

    // Ctrl+Z and Ctrl+Y inside another window reach Edit > Undo and Redo.
    QDialog* other = s.w.VocalHarmonyDlg;
    QVERIFY(other);
    other->show();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));
    QTest::keyClick(other, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.song().SongEvents, original);
    QTest::keyClick(other, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(s.song().SongEvents, drawn);
    other->hide();
  }

  // The window as it opens on a song named by SOLFEX_SHOT_SONG, pictured
  // into SOLFEX_SHOT_DIR, for a look by eye.
  void openingPicture() {
    const QString song = qEnvironmentVariable("SOLFEX_SHOT_SONG"), dir = qEnvironmentVariable("SOLFEX_SHOT_DIR");
    if (song.isEmpty() || dir.isEmpty()) QSKIP("SOLFEX_SHOT_SONG and SOLFEX_SHOT_DIR name the song and the folder");
    TMainWindow w;
    AnswerBoxes(w, QMessageBox::Ok);
    QVERIFY(w.OpenFile(song));
    bool saved = false;
    WhenModal([&](QWidget* d) {
      d->resize(1100, d->height());
      QTest::qWait(50);
      saved = d->grab().save(QDir(dir).filePath("multieditor_opening.png"));
    });
    w.MultiEditMnu->trigger();
    QVERIFY(saved);
  }

  // A picture of the dialog, for a look by eye.
  void dataEntryDialogPicture() {
    Shell s(FourBars(), *this);
    TRangeDataDlg& g = *s.dlg->RangeDataDlg;
    for (int mode : {TRangeDataDlg::kCopy, TRangeDataDlg::kGateTime, TRangeDataDlg::kTranspose, TRangeDataDlg::kDelete, TRangeDataDlg::kQuantize}) {
      g.Mode = mode;
      g.CallerChannel = 0;
      g.Load();
      g.show();
      g.adjustSize();
      QVERIFY(g.grab().toImage().save(QDir::temp().filePath(QString("getdane_%1.png").arg(mode))));
      g.hide();
    }
  }
};

QTEST_MAIN(MultiEditEditingTest)
#include "MultiEditEditingTest.moc"
