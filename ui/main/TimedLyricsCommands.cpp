// File > Import lyrics and Export lyrics, Tools > Karaoke convention and the
// karaoke page's Shift timing: the timed lyrics of core/karaoke/TimedLyrics.h,
// every change one step of the song session.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

#include "files/AtomicFile.h"
#include "KaraokePage.h"
#include "MainWindow.h"
#include "SingerView.h"
#include "MessageIds.h"
#include "text/SongText.h"
#include "TextEncodingOffer.h"
#include "TimedLyricsDlg.h"
#include "karaoke/TimedLyrics.h"

namespace {

// Encodes the path into the file system's local 8-bit form, for the std::string file functions.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The fault's own message is looked up first, and FaultText then fills in the details carried by
// the read result.
QString FaultMessage(const TMainWindow& w, const timedlyrics::TReadResult& r) {
  return QString::fromStdString(timedlyrics::FaultText(w.Msg(timedlyrics::MessageOf(r.Fault)).toStdString(), r));
}

// Each "%d" is replaced from left to right by the next number; surplus numbers are ignored and
// surplus markers stay. Example: "%d placed, %d snapped" with {3, 1} gives "3 placed, 1 snapped".
QString Filled(QString text, std::initializer_list<long long> numbers) {
  for (long long n : numbers) {
    const int at = text.indexOf(QStringLiteral("%d"));
    if (at < 0) break;
    text.replace(at, 2, QString::number(n));
  }
  return text;
}

// The ASS subtitles look as the singer's view does: its font and colours.
timedlyrics::TSingerLook SingerLookFromSettings() {
  const TSingerSettings view = TSingerView::LoadSettings();
  timedlyrics::TSingerLook look;
  // An empty family keeps TSingerLook's default font.
  if (!view.FontFamily.isEmpty()) look.Font = view.FontFamily.toStdString();
  // rgb() carries alpha in its top byte, which the mask drops: opaque red 0xFFFF0000 becomes
  // 0xFF0000.
  auto rgb = [](const QColor& c) { return static_cast<uint32_t>(c.rgb()) & 0xFFFFFF; };
  look.SungRgb = rgb(view.Sung);
  look.UnsungRgb = rgb(view.ToSing);
  look.BackgroundRgb = rgb(view.Background);
  return look;
}

}  // namespace

void TMainWindow::ConnectTimedLyrics() {
  QMenu* file = PlikMnu->menu();
  const QList<QAction*> items = file->actions();
  const qsizetype lrcAt = items.indexOf(EksportLrcMnu);
  // If EksportLrcMnu is missing or is the menu's last item, before is null and insertAction
  // appends both items at the end.
  QAction* before = lrcAt >= 0 && lrcAt + 1 < items.size() ? items[lrcAt + 1] : nullptr;
  ImportLyricsMnu = new QAction(Msg(msg::ImportLyrics), this);
  ImportLyricsMnu->setObjectName("ImportLyricsMnu");
  ExportLyricsMnu = new QAction(Msg(msg::ExportLyrics), this);
  ExportLyricsMnu->setObjectName("ExportLyricsMnu");
  file->insertAction(before, ImportLyricsMnu);
  file->insertAction(before, ExportLyricsMnu);
  connect(ImportLyricsMnu, &QAction::triggered, this, &TMainWindow::ImportLyrics);
  connect(ExportLyricsMnu, &QAction::triggered, this, &TMainWindow::ExportLyrics);

  QMenu* convention = new QMenu(Msg(msg::KaraokeConvention), this);
  KaraokeConventionMnu = convention->menuAction();
  KaraokeConventionMnu->setObjectName("KaraokeConventionMnu");
  auto* group = new QActionGroup(this);
  SoftKaraokeMnu = convention->addAction(Msg(msg::ConventionSoft));
  SoftKaraokeMnu->setObjectName("SoftKaraokeMnu");
  Rp017Mnu = convention->addAction(Msg(msg::ConventionRp017));
  Rp017Mnu->setObjectName("Rp017Mnu");
  for (QAction* a : {SoftKaraokeMnu, Rp017Mnu}) {
    a->setCheckable(true);
    group->addAction(a);
  }
  NarzedziaMnu->menu()->addMenu(convention);
  // The checks are read from the song each time the menu opens, because Undo or another song can
  // change the convention in between; with no valid song, Rp017 shows checked.
  connect(convention, &QMenu::aboutToShow, this, [this] {
    const bool soft = SongEngine.IsValid && timedlyrics::SongConvention(SongEngine) == timedlyrics::TConvention::Soft;
    SoftKaraokeMnu->setChecked(soft);
    Rp017Mnu->setChecked(!soft);
  });
  connect(SoftKaraokeMnu, &QAction::triggered, this, [this] { SetKaraokeConvention(true); });
  connect(Rp017Mnu, &QAction::triggered, this, [this] { SetKaraokeConvention(false); });

  if (KaraokePage && KaraokePage->ShiftTimingBtn) {
    KaraokePage->ShiftTimingBtn->setText(Msg(msg::ShiftTiming));
    KaraokePage->ShiftTimingBtn->setToolTip(Msg(msg::ShiftTimingHint));
    connect(KaraokePage->ShiftTimingBtn, &QToolButton::clicked, this, &TMainWindow::ShiftTiming);
  }
}

// The dialog can be driven through RunImportLyricsDlg instead of exec. The folder is remembered
// before the file is opened, so it is kept even when reading fails.
bool TMainWindow::ImportLyrics() {
  if (!SongEngine.IsValid) return false;
  TImportLyricsDlg dlg([this](int n) { return Msg(n); }, Folder(TFolderKind::Lyrics), this);
  const bool accepted = RunImportLyricsDlg ? RunImportLyricsDlg(dlg) : dlg.exec() == QDialog::Accepted;
  if (!accepted || dlg.PlikEdit->text().isEmpty()) return false;
  RememberFolder(TFolderKind::Lyrics, dlg.PlikEdit->text());
  QFile f(dlg.PlikEdit->text());
  if (!f.open(QIODevice::ReadOnly)) {
    Box(Msg(msg::OpenError), Msg(msg::Info));
    return false;
  }
  // One byte past the limit is enough to refuse the file as too large.
  const QByteArray bytes = f.read(static_cast<qint64>(timedlyrics::kMaxFileBytes) + 1);
  const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
  timedlyrics::TReadResult read = timedlyrics::ReadTimedLyricsFile(text);
  // An UltraStar duet: the voice chosen in the dialog.
  if (read.Fault == timedlyrics::TFault::Duet) {
    timedlyrics::TReadOptions voice;
    // The combo's first item is voice 1.
    voice.Voice = dlg.VoiceCmb->currentIndex() + 1;
    read = timedlyrics::ReadTimedLyricsFile(text, voice);
  }
  // Words the song's encoding cannot hold: its words may go to UTF-8 first,
  // in the same step as the import.
  bool toUtf8 = false;
  // A CharNotStorable fault that the user agrees to convert lets the import go on with toUtf8 set.
  // A refusal, or any other fault, replaces read so that its message is shown below.
  if (read.Ok()) {
    timedlyrics::TReadResult fits = timedlyrics::CheckAgainstSong(SongEngine, read.Lyrics);
    if (fits.Fault == timedlyrics::TFault::CharNotStorable && AskUtf8Conversion(*this, fits.Detail))
      toUtf8 = true;
    else if (!fits.Ok())
      read = std::move(fits);
  }
  if (!read.Ok()) {
    Box(FaultMessage(*this, read), Msg(msg::Info));
    return false;
  }
  // Existing syllables are replaced only after a Yes; No returns with the song unchanged.
  if (timedlyrics::HasSyllables(SongEngine) &&
      Box(Msg(msg::ReplaceLyrics), Msg(msg::Confirm), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return false;
  timedlyrics::TImportOptions options;
  options.Snap = dlg.SnapChk->isChecked();
  options.SnapToleranceMs = dlg.ToleranceSpn->value();
  // The melody channel matters only for snapping, so it is set only then.
  if (KaraokePage && options.Snap) options.MelodyChannel = KaraokePage->ShownChannel();
  timedlyrics::TImportResult r;
  {
    // The named object lives only for this block, so the name covers just this change and not the
    // message boxes after it.
    const TNamedChanges named(Session, ChangeName(Msg(msg::ImportLyrics)).toStdString());
    Session.ChangeStructure(
        [&](TSongEngine& s) {
          if (!toUtf8) {
            r = timedlyrics::ImportTimedLyrics(s, read.Lyrics, options);
            return r.Check.Ok();
          }
          // A refused import leaves the words as they were, unconverted.
          const TTextReading was = s.TextReading();
          TEventList saved = s.SongEvents;
          ConvertSongText(s, TTextEncoding::Utf8);
          r = timedlyrics::ImportTimedLyrics(s, read.Lyrics, options);
          if (r.Check.Ok()) return true;
          // Whatever the conversion altered is undone by restoring the saved events and reading;
          // returning false reports that nothing changed.
          s.TouchAll();
          s.SongEvents = std::move(saved);
          s.SetTextReading(was);
          return false;
        },
        EditUndo::Snapshot);
  }
  if (!r.Check.Ok()) {
    Box(FaultMessage(*this, r.Check), Msg(msg::Info));
    return false;
  }
  RefreshPage();
  // The counts fill the message's markers in this order: placed, snapped, replaced.
  Box(Filled(Msg(msg::LyricsImportedReplaced), {r.Placed, r.Snapped, r.Replaced}), Msg(msg::Info));
  return true;
}

bool TMainWindow::ExportLyrics() {
  if (!SongEngine.IsValid) return false;
  if (!timedlyrics::HasSyllables(SongEngine)) {
    Box(Msg(msg::SongHasNoLyrics), Msg(msg::Info));
    return false;
  }
  const QString lrc = Msg(msg::EnhancedLrcFilter), ultra = Msg(msg::UltraStarFilter), ass = Msg(msg::AssFilter);
  // The suggestion takes the song file's name without its last suffix, or "lyrics" for a song
  // never saved, with .txt and the UltraStar filter preselected.
  QString base = Folder(TFolderKind::Lyrics) + '/' +
                 (lastSavePath_.isEmpty() ? QStringLiteral("lyrics") : QFileInfo(lastSavePath_).completeBaseName());
  QString filter = ultra;
  // With AskLyricsTarget the dialog is skipped and filter stays UltraStar, so a path without a
  // suffix is exported as UltraStar.
  const QString path = AskLyricsTarget ? AskLyricsTarget()
                                       : QFileDialog::getSaveFileName(this, Msg(msg::ExportLyrics), base + QStringLiteral(".txt"),
                                                                      lrc + QStringLiteral(";;") + ultra + QStringLiteral(";;") + ass,
                                                                      &filter);
  if (path.isEmpty()) return false;
  RememberFolder(TFolderKind::Lyrics, path);
  // The file's ending picks the format; without one, the filter chosen.
  const QString suffix = QFileInfo(path).suffix().toLower();
  std::string text;
  // "x.ass" gives ASS whatever the filter; "x" with the LRC filter gives LRC; "x.txt", or any
  // other suffix, gives UltraStar.
  if (suffix == QStringLiteral("ass") || (suffix.isEmpty() && filter == ass))
    text = timedlyrics::LyricsToAss(SongEngine, SingerLookFromSettings());
  else if (suffix == QStringLiteral("lrc") || (suffix.isEmpty() && filter == lrc))
    text = lyrics::LyricsToLrc(SongEngine);
  else
    text = timedlyrics::LyricsToUltraStar(SongEngine);
  // The text is written through the atomic writer, and a failure names the target path.
  if (WriteFileAtomically(LocalPath(path), text.data(), text.size()) != AtomicWriteResult::Ok) {
    Box(Msg(msg::CannotWriteFile).replace(QStringLiteral("%s"), path), Msg(msg::Info));
    return false;
  }
  return true;
}

bool TMainWindow::SetKaraokeConvention(bool soft) {
  if (!SongEngine.IsValid) return false;
  const auto target = soft ? timedlyrics::TConvention::Soft : timedlyrics::TConvention::Rp017;
  int rewritten = 0;
  {
    const TNamedChanges named(Session, ChangeName(Msg(msg::KaraokeConvention)).toStdString());
    // The step counts as a change only when at least one syllable was rewritten; the status
    // message shows the count for five seconds, even when it is 0.
    Session.ChangeStructure([&](TSongEngine& s) { return (rewritten = timedlyrics::ConvertConvention(s, target)) > 0; },
                            EditUndo::Snapshot);
  }
  statusBar()->showMessage(Filled(Msg(msg::SyllablesRewritten), {rewritten}), 5000);
  RefreshPage();
  return rewritten > 0;
}

bool TMainWindow::ShiftTiming() {
  if (!SongEngine.IsValid || !KaraokePage) return false;
  // From the selected syllable on; with none selected, every syllable.
  int64_t from = 0;
  // With no syllable selected the dialog shows the bar and beat of tick 0, matching from = 0.
  QString shown = SongEngine.TickToBarBeatText(0).c_str();
  const int k = KaraokePage->CurrentLyric;
  // CurrentLyric is checked against LyricLines because it can be -1 or left over from an earlier
  // page state.
  if (k >= 0 && k < static_cast<int>(KaraokePage->LyricLines.size())) {
    const lyrics::TLyricLine& line = KaraokePage->LyricLines[static_cast<size_t>(k)];
    from = line.Tick;
    shown = QString::fromStdString(SongEngine.TickToBarBeatText(from)) + QStringLiteral("  \"") +
            QString::fromStdString(SongTextToUtf8(SongEngine, line.Text)) + QStringLiteral("\"");
  }
  TShiftTimingDlg dlg([this](int n) { return Msg(n); }, shown, this);
  const bool accepted = RunShiftTimingDlg ? RunShiftTimingDlg(dlg) : dlg.exec() == QDialog::Accepted;
  const int amount = dlg.ShiftAmountSpn->value();
  if (!accepted || amount == 0) return false;
  // Unit item 0 shifts by milliseconds; any other item shifts by ticks.
  const bool ms = dlg.ShiftUnitCmb->currentIndex() == 0;
  int moved = 0;
  {
    const TNamedChanges named(Session, ChangeName(Msg(msg::ShiftTiming)).toStdString());
    Session.ChangeStructure(
        [&](TSongEngine& s) {
          // The step counts as a change only if some syllable moved, and the returned value
          // reports the same.
          moved = ms ? timedlyrics::ShiftSyllablesMs(s, from, amount) : timedlyrics::ShiftSyllablesTicks(s, from, amount);
          return moved > 0;
        },
        EditUndo::Snapshot);
  }
  statusBar()->showMessage(Filled(Msg(msg::SyllablesShifted), {moved}), 5000);
  RefreshPage();
  return moved > 0;
}
