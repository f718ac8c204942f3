// The Super Revoice setup window driven through its controls: what it writes
// reaches the user's copy of the map and the pass; export and import; a
// write that fails; the levels it shows.
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>

#include "VoiceSelectDlg.h"
#include "files/IniFile.h"
#include "MainWindow.h"
#include "RevoiceSetupDlg.h"
#include "SongBuilder.h"
#include "WindowHarness.h"
#include "ValidationSettings.h"

namespace {

// A drag of a bar as the mouse does it: pressed, moved step by step, let go.
// `whileDown` runs before the bar is let go.
void Drag(QSlider* bar, int to, const std::function<void()>& whileDown = {}) {
  bar->setSliderDown(true);
  for (int v = bar->sliderPosition(); v != to; v += to > v ? 1 : -1) bar->setSliderPosition(v);
  bar->setSliderPosition(to);
  if (whileDown) whileDown();
  bar->setSliderDown(false);
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

int ComboIndexStartingWith(const QComboBox* box, const QString& start) {
  for (int i = 0; i < box->count(); ++i)
    if (box->itemText(i).startsWith(start)) return i;
  return -1;
}

// Takes away the superuser's right to write anywhere, so that a read-only
// folder refuses root as it refuses everybody else; restored on destruction.
class WithoutDacOverride {
 public:
  WithoutDacOverride() {
    if (::geteuid() != 0) return;
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutDacOverride() {
    if (dropped_) ::syscall(SYS_capset, &header_, saved_);
  }
  bool Works() const { return ::geteuid() != 0 || dropped_; }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
};

}  // namespace

class RevoiceSetupDlgTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  QStringList boxes_;
  QString userMap_;

  std::unique_ptr<TMainWindow> Window(const SongBuilder* song = nullptr) {
    auto w = NewWindow();
    AnswerBoxes(*w, [this](const QString& text) {
      boxes_ << text;
      return QMessageBox::Ok;
    });
    if (song) OpenSong(*w, dir_, song->smf0());
    return w;
  }
  QString ShippedMap(const TMainWindow& w) const {
    return QFile::decodeName((w.SongEngine.ProgramDir + "revoice.ini").c_str());
  }
  // Shows the window from its menu item, runs `act` in it and closes it.
  void InWindow(TMainWindow& w, const std::function<void(TRevoiceSetupDlg&)>& act) {
    bool ran = false;
    WhenModal([&](QDialog*) {
      ran = true;
      act(*w.SetRevoiceDlg);
      QTest::mouseClick(w.SetRevoiceDlg->ZamknijBtn, Qt::LeftButton);
    });
    QVERIFY(w.SetSuperRevMnu->isEnabled());
    w.SetSuperRevMnu->trigger();
    QVERIFY(ran);
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowTests(dir_));
    ResetSettings();
    userMap_ = QFile::decodeName(UserRevoiceMapFile().c_str());
  }
  void init() {
    boxes_.clear();
    QFile::remove(userMap_);
  }

  // A voice chosen for program 1 on level 1 with its volume bar at -20 is
  // the entry EC080019 in the user's copy, and F4 then replaces the voice.
  void mapEntryReachesTheFileAndThePass() {
    SongBuilder song;
    song.cc(0, 0, 0).cc(0, 32, 0).program(0, 0).cc(0, 7, 100).note(10, 60, 90, 10);
    auto w = Window(&song);
    const QByteArray shipped = Bytes(ShippedMap(*w));
    InWindow(*w, [&](TRevoiceSetupDlg& d) {
      QCOMPARE(d.windowTitle(), QStringLiteral("Super Revoice - setup"));
      d.GMFamilyCmb->setCurrentIndex(0);
      QCOMPARE(d.Voice1Edit->text(), QStringLiteral("Piano 1"));
      bool chosen = false;
      WhenModal([&](QDialog* dlg) {
        auto* chooser = qobject_cast<TVoiceSelectDlg*>(dlg);
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Voice selection, channel: 1 revoice setup"));
        chooser->PGCmb->setCurrentIndex(ComboIndexStartingWith(chooser->PGCmb, QStringLiteral("[26]")));
        chooser->MSBLSBCmb->setCurrentIndex(ComboIndexStartingWith(chooser->MSBLSBCmb, QStringLiteral("[8, 0]")));
        QTest::mouseClick(chooser->OkBtn, Qt::LeftButton);
        chosen = true;
      });
      QTest::mouseClick(d.Voice1Edit, Qt::LeftButton);
      QVERIFY(chosen);
      QCOMPARE(d.Voice1Edit->text(), QStringLiteral("12-str.Gt"));
      // The first change makes the user's copy from the shipped map; the
      // shipped file itself is never written.
      QVERIFY(QFile::exists(userMap_));
      // A drag writes nothing until the bar is let go.
      const QByteArray beforeDrag = Bytes(userMap_);
      Drag(d.Vol1Bar, -20, [&] {
        QCOMPARE(d.ValueLabel(d.Vol1Bar)->text(), QStringLiteral("-20%"));
        QCOMPARE(Bytes(userMap_), beforeDrag);
      });
      QCOMPARE(TIniFile(UserRevoiceMapFile()).ReadString("STOPIEN1", "000000"), std::string("EC080019"));
      // Volume step off, only Super Revoice: the volume shows the entry's factor alone.
      QTest::mouseClick(d.VolChck, Qt::LeftButton);
      QTest::mouseClick(d.OnlyRevoiceRadio, Qt::LeftButton, {}, QPoint(6, d.OnlyRevoiceRadio->height() / 2));
    });
    QCOMPARE(Bytes(ShippedMap(*w)), shipped);
    const TIniFile map(UserRevoiceMapFile());
    QCOMPARE(map.ReadString("GLOBAL", "VolChck"), std::string("0"));
    QCOMPARE(w->Settings.oSRV, 1);

    const size_t from = w->SongEngine.Report.size();
    w->SuperRevMnu->trigger();
    const std::vector<std::string> lines(w->SongEngine.Report.begin() + static_cast<long>(from),
                                         w->SongEngine.Report.end());
    QVERIFY(std::find(lines.begin(), lines.end(), "changed voice 0-0-0 to 8-0-25 on channel No. 1") != lines.end());
    QVERIFY(std::find(lines.begin(), lines.end(), w->Msg(972).toStdString()) == lines.end());
    std::vector<std::array<int, 2>> controls;
    for (const TEventTab& e : w->SongEngine.SongEvents) {
      if (cell::Is(e, cell::Kind::Controller) && (e[2] == 0 || e[2] == 7)) controls.push_back({e[2], e[3]});
      if (cell::Is(e, cell::Kind::Program)) controls.push_back({-1, e[2]});
    }
    QCOMPARE(controls, (std::vector<std::array<int, 2>>{{0, 8}, {-1, 25}, {7, 80}}));
    QVERIFY(boxes_.isEmpty());
  }

  // The shipped map keeps the kits its named drum slots stand for (a slot is
  // the kit's program + 1), instead of turning them into the standard kit.
  void namedDrumSlotsKeepTheirKits() {
    auto w = Window();
    InWindow(*w, [&](TRevoiceSetupDlg& d) {
      for (const char* kit : {"Brush Kit", "Dance Kit"}) {
        const int slot = d.DrumFamilyCmb->findText(QString::fromLatin1(kit), Qt::MatchEndsWith);
        QVERIFY2(slot >= 0, kit);
        d.DrumFamilyCmb->setCurrentIndex(slot);
        QCOMPARE(d.DrumEdit->toolTip(), QStringLiteral("0-0-%1").arg(slot));
      }
    });
    QVERIFY(!QFile::exists(userMap_));
  }

  // Raising the reverb minimum over the maximum takes the maximum along, on
  // screen while dragging, and the file gets one value with both when let go.
  void rangeKeepsItsOrderAndIsWrittenOnRelease() {
    auto w = Window();
    InWindow(*w, [&](TRevoiceSetupDlg& d) {
      QCOMPARE(std::pair(d.RevMinBar->value(), d.RevMaxBar->value()), std::pair(0x28, 0x50));
      Drag(d.RevMinBar, 0x60, [&] {
        QCOMPARE(d.RevMaxBar->value(), 0x60);
        QCOMPARE(d.ValueLabel(d.RevMaxBar)->text(), QStringLiteral("96"));
        QVERIFY(!QFile::exists(userMap_));
      });
      QCOMPARE(TIniFile(UserRevoiceMapFile()).ReadString("GLOBAL", "REVERB"), std::string("6060"));
      // Lowering the chorus maximum below the minimum takes the minimum down.
      d.ChoMaxBar->setFocus();
      d.ChoMaxBar->setValue(5);
      QCOMPARE(d.ChoMinBar->value(), 5);
      QCOMPARE(TIniFile(UserRevoiceMapFile()).ReadString("GLOBAL", "CHORUS"), std::string("0505"));
    });
  }

  // What the window exports, imported again, leaves the map byte for byte.
  void exportThenImportGivesTheSameFile() {
    auto w = Window();
    const QString srv = dir_.filePath("map.srv");
    InWindow(*w, [&](TRevoiceSetupDlg& d) {
      d.AskExportFile = [&] { return srv; };
      d.AskImportFile = [&] { return srv; };
      QTest::mouseClick(d.ExportBtn, Qt::LeftButton);
      QVERIFY(Bytes(srv).startsWith("[STOPIEN1]\r\n000000="));
      QTest::mouseClick(d.ImportBtn, Qt::LeftButton);
    });
    QVERIFY(boxes_.isEmpty());
    QCOMPARE(Bytes(userMap_), Bytes(ShippedMap(*w)));
  }

  // A file with only a drum map replaces the drum map and keeps the rest.
  void importKeepsTheSectionsTheFileLacks() {
    auto w = Window();
    const QString srv = dir_.filePath("drums.srv");
    WriteBytes(srv, "[DRUM]\r\n000000=00000018\r\n");
    const TIniFile shipped(QFile::encodeName(ShippedMap(*w)).toStdString());
    InWindow(*w, [&](TRevoiceSetupDlg& d) {
      d.DrumFamilyCmb->setCurrentIndex(0);
      d.AskImportFile = [&] { return srv; };
      QTest::mouseClick(d.ImportBtn, Qt::LeftButton);
      QCOMPARE(d.DrumEdit->text(), QStringLiteral("ELECTRONIC"));
    });
    const TIniFile map(UserRevoiceMapFile());
    QCOMPARE(map.ReadSection("DRUM"), std::vector<std::string>{"000000"});
    for (const char* section : {"STOPIEN1", "STOPIEN2", "GLOBAL"})
      QVERIFY2(map.ReadSectionValues(section) == shipped.ReadSectionValues(section), section);
    QVERIFY(boxes_.isEmpty());
  }

  // A write that fails is reported with its own message, the old file stays
  // and the window shows what it still holds.
  void failedWriteIsReportedAndKeepsTheOldFile() {
    struct Case {
      const char* name;
      std::function<void()> before, after;
    } cases[] = {
        {"full disk",
         [] {
           std::signal(SIGXFSZ, SIG_IGN);
           const rlimit small{512, RLIM_INFINITY};
           ::setrlimit(RLIMIT_FSIZE, &small);
         },
         [] {
           const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
           ::setrlimit(RLIMIT_FSIZE, &none);
         }},
        {"read-only folder",
         [&] { QFile::setPermissions(QFileInfo(userMap_).absolutePath(), QFile::ReadOwner | QFile::ExeOwner); },
         [&] {
           QFile::setPermissions(QFileInfo(userMap_).absolutePath(),
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
    };
    for (const Case& c : cases) {
      if (!WithoutDacOverride().Works()) QSKIP("a folder cannot be made read-only for this user");
      init();
      auto w = Window();
      QByteArray old;
      InWindow(*w, [&](TRevoiceSetupDlg& d) {
        QTest::mouseClick(d.RevChck, Qt::LeftButton);  // makes the user's copy
        old = Bytes(userMap_);
        QVERIFY(old.contains("RevChck=0"));
        const WithoutDacOverride dac;
        c.before();
        Drag(d.VolumeBar, 10);
        c.after();
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_.front(),
                 w->Msg(788).replace(QStringLiteral("%s"), QDir::toNativeSeparators(userMap_)));
        QCOMPARE(d.VolumeBar->value(), 0x5A);  // back to what the file holds
        QVERIFY(!d.RevChck->isChecked());
      });
      QVERIFY2(Bytes(userMap_) == old, c.name);
      QCOMPARE(QDir(QFileInfo(userMap_).absolutePath()).entryList({QStringLiteral("revoice.ini.*")}, QDir::Files),
               QStringList());
    }
  }

  // Without a VOLUME of its own the pass keeps the song's average, and the
  // window shows that; with no song to measure, its fallback 64.
  void volumeShownIsTheOneThePassUses() {
    SongBuilder song;
    song.cc(0, 7, 100).cc(0, 7, 81, 1).note(10, 60, 90, 10).note(10, 62, 90, 10, 1);
    struct Case {
      const char* name;
      bool withSong, withVolume;
      int shown;
    } cases[] = {
        {"the map's own", true, true, 0x5A},
        {"the song's average", true, false, 90},  // (100 + 81) / 2 = 90.5, halves to even
        {"no song", false, false, 64},
    };
    for (const Case& c : cases) {
      init();
      auto w = Window(c.withSong ? &song : nullptr);
      TIniFile map(QFile::encodeName(ShippedMap(*w)).toStdString());
      if (!c.withVolume) map.DeleteKey("GLOBAL", "VOLUME");
      QDir().mkpath(QFileInfo(userMap_).absolutePath());
      QVERIFY(map.SaveAs(UserRevoiceMapFile()));
      InWindow(*w, [&](TRevoiceSetupDlg& d) { QVERIFY2(d.VolumeBar->value() == c.shown, c.name); });
      // Showing writes nothing.
      QCOMPARE(TIniFile(UserRevoiceMapFile()).ValueExists("GLOBAL", "VOLUME"), c.withVolume);
    }
  }
};

QTEST_MAIN(RevoiceSetupDlgTest)
#include "RevoiceSetupDlgTest.moc"
