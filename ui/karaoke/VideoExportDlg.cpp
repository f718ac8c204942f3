/*
 * Dialog that collects video export choices, renders the song to an MP4 on a worker thread and
 * reports its progress. The constructor restores the size, fps, colour, picture and pitch-bar
 * choices from QSettings. showEvent copies key, tempo and melody from the player strip. Start
 * copies the song, builds the options and painter, and launches the thread, which publishes frame
 * counts through atomics and its outcome under resultMutex_ before setting done_. Poll runs every
 * 100 ms on the GUI thread and updates the bar; once done_ is set it joins the thread and reports.
 * Cancel, closing the window and the destructor all set cancel_, which TVideoExport::Run receives.
 */
#include "VideoExportDlg.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "MainWindowLink.h"
#include "text/Lyrics.h"
#include "MessageIds.h"
#include "PlayerStrip.h"
#include "karaoke/KaraokeCheck.h"

namespace {
// Each entry is "WxH"; Start splits the chosen one on 'x' to get the width and height.
const char* const kSizes[] = {"640x360", "1280x720", "1920x1080"};

// The text is black on light colours (lightness above 128) and white on dark ones, so the colour
// name stays readable.
void ShowColour(QPushButton* button, const QColor& colour) {
  button->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                            .arg(colour.name(), colour.lightness() > 128 ? "black" : "white"));
  button->setText(colour.name());
}

// Rounds up to whole seconds: 1001 ms gives 2 s, shown as "0:02"; 59500 ms gives "1:00".
QString Clock(int64_t ms) {
  const int64_t s = (ms + 999) / 1000;
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}
}  // namespace

TVideoExportDlg::TVideoExportDlg(TMainWindowLink& main, PainterFactory makePainter, QWidget* parent)
    : QDialog(parent), main_(main), makePainter_(std::move(makePainter)) {
  setObjectName("VideoExportDlg");
  setWindowTitle(Text(msg::ExportVideoCaption));
  QSettings s("Brannik", "Solfex GS");
  s.beginGroup("VideoExport");

  SizeCmb = new QComboBox(this);
  SizeCmb->setObjectName("SizeCmb");
  for (const char* size : kSizes) SizeCmb->addItem(QString::fromLatin1(size));
  SizeCmb->setCurrentText(s.value("Size", "1280x720").toString());
  FpsEdt = new QSpinBox(this);
  FpsEdt->setObjectName("FpsEdt");
  FpsEdt->setRange(10, 60);
  FpsEdt->setValue(s.value("Fps", 30).toInt());
  KeyEdt = new QSpinBox(this);
  KeyEdt->setObjectName("KeyEdt");
  KeyEdt->setRange(TPlaybackSettings::kMinKey, TPlaybackSettings::kMaxKey);
  TempoEdt = new QSpinBox(this);
  TempoEdt->setObjectName("TempoEdt");
  TempoEdt->setRange(TPlaybackSettings::kMinTempo, TPlaybackSettings::kMaxTempo);
  TempoEdt->setValue(100);
  TempoEdt->setSuffix(QStringLiteral(" %"));
  MelodyCmb = new QComboBox(this);
  MelodyCmb->setObjectName("MelodyCmb");
  // Four consecutive messages starting at MelodyOff. Start casts the chosen index to MelodyLevel.
  for (int i = 0; i < 4; ++i) MelodyCmb->addItem(main_.Msg(msg::MelodyOff + i));
  MelodyCmb->setCurrentIndex(static_cast<int>(MelodyLevel::Normal));
  PitchBarsCmb = new QComboBox(this);
  PitchBarsCmb->setObjectName("PitchBarsCmb");
  PitchBarsCmb->addItems({main_.Msg(msg::MelodyOff), main_.Msg(msg::PitchBarsAbove), main_.Msg(msg::PitchBarsAbove + 1)});
  // The stored index is clamped to the combo's three entries, so a bad stored value cannot select
  // nothing.
  PitchBarsCmb->setCurrentIndex(std::clamp(s.value("PitchBars", 2).toInt(), 0, 2));
  background_ = QColor(s.value("Background", "#10143c").toString());
  // Falls back to the built-in dark blue when the stored name does not parse as a colour.
  if (!background_.isValid()) background_ = QColor(0x10, 0x14, 0x3C);
  ColourBtn = new QPushButton(this);
  ColourBtn->setObjectName("ColourBtn");
  ShowColour(ColourBtn, background_);
  PictureEdt = new QLineEdit(s.value("Picture").toString(), this);
  PictureEdt->setObjectName("PictureEdt");
  PictureBtn = new QPushButton(QStringLiteral("..."), this);
  PictureBtn->setObjectName("PictureBtn");
  TargetEdt = new QLineEdit(this);
  TargetEdt->setObjectName("TargetEdt");
  TargetEdt->setMinimumWidth(320);
  TargetBtn = new QPushButton(QStringLiteral("..."), this);
  TargetBtn->setObjectName("TargetBtn");
  ExportBar = new QProgressBar(this);
  ExportBar->setObjectName("ExportBar");
  ExportBar->setRange(0, 1000);
  ExportBar->setValue(0);
  TimeLeftLbl = new QLabel(this);
  TimeLeftLbl->setObjectName("TimeLeftLbl");
  ExportBtn = new QPushButton(Text(msg::ExportVideoButton), this);
  ExportBtn->setObjectName("ExportBtn");
  ExportBtn->setDefault(true);
  CancelBtn = new QPushButton(Text(msg::CloseCaption), this);
  CancelBtn->setObjectName("CancelBtn");

  auto row = [this](QWidget* a, QWidget* b) {
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(a, 1);
    if (b) h->addWidget(b);
    return w;
  };
  auto* form = new QFormLayout;
  form->addRow(Text(msg::VideoSizeLabel), SizeCmb);
  form->addRow(Text(msg::VideoFpsLabel), FpsEdt);
  form->addRow(main_.Msg(msg::PlayKeyLabel), KeyEdt);
  form->addRow(main_.Msg(msg::PlayTempoLabel), TempoEdt);
  form->addRow(main_.Msg(msg::MelodyLabel), MelodyCmb);
  form->addRow(main_.Msg(msg::PitchBars) + QLatin1Char(':'), PitchBarsCmb);
  form->addRow(Text(msg::VideoColourLabel), ColourBtn);
  form->addRow(Text(msg::VideoPictureLabel), row(PictureEdt, PictureBtn));
  form->addRow(Text(msg::VideoFileLabel), row(TargetEdt, TargetBtn));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(TimeLeftLbl, 1);
  buttons->addWidget(ExportBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(ExportBar);
  layout->addLayout(buttons);

  connect(ColourBtn, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(background_, this);
    if (!c.isValid()) return;
    background_ = c;
    ShowColour(ColourBtn, c);
  });
  connect(PictureBtn, &QPushButton::clicked, this, [this] {
    const QString path = AskBackground ? AskBackground()
                                       : QFileDialog::getOpenFileName(this, Text(msg::VideoPictureLabel),
                                                                      PictureEdt->text(),
                                                                      QStringLiteral("*.png *.jpg *.jpeg *.bmp"));
    // Only a null path is ignored. An empty but non-null string returned by AskBackground clears
    // the picture field.
    if (!path.isNull()) PictureEdt->setText(path);
  });
  connect(TargetBtn, &QPushButton::clicked, this, [this] {
    const QString path = AskTarget ? AskTarget()
                                   : QFileDialog::getSaveFileName(this, Text(msg::ExportVideoCaption),
                                                                  TargetEdt->text(), QStringLiteral("MP4 (*.mp4)"));
    // Adds .mp4 unless the name already ends with it in any case: "clip" becomes "clip.mp4", while
    // "A.MP4" is kept as is.
    if (!path.isEmpty()) TargetEdt->setText(path.endsWith(".mp4", Qt::CaseInsensitive) ? path : path + ".mp4");
  });
  connect(ExportBtn, &QPushButton::clicked, this, [this] { Start(); });
  connect(CancelBtn, &QPushButton::clicked, this, &TVideoExportDlg::reject);
  // Started only by Start and stopped by Poll once the worker reports done.
  poll_ = new QTimer(this);
  poll_->setInterval(100);
  connect(poll_, &QTimer::timeout, this, &TVideoExportDlg::Poll);
}

// The worker captures this, so cancel_ is set and the thread joined before any member it touches
// is destroyed.
TVideoExportDlg::~TVideoExportDlg() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

QString TVideoExportDlg::Text(int id) const { return main_.Msg(id); }

void TVideoExportDlg::SaveChoices() const {
  QSettings s("Brannik", "Solfex GS");
  s.beginGroup("VideoExport");
  s.setValue("Size", SizeCmb->currentText());
  s.setValue("Fps", FpsEdt->value());
  s.setValue("Background", background_.name());
  s.setValue("Picture", PictureEdt->text());
  s.setValue("PitchBars", PitchBarsCmb->currentIndex());
}

bool TVideoExportDlg::Start() {
  // Refuses while an export runs or when the song engine is not valid. The button's lambda ignores
  // the result.
  if (Running() || !main_.SongEngine.IsValid) return false;
  const QString target = TargetEdt->text().trimmed();
  if (target.isEmpty()) {
    main_.Box(Text(msg::VideoNoFile), main_.Msg(msg::Info));
    return false;
  }
  // The player is stopped first: the synth and the song are the export's now.
  if (main_.IsPlaying()) main_.StopAndWait();
  // Only size, fps, colour, picture and pitch bars are saved. Key, tempo and melody come from the
  // player on each show.
  SaveChoices();
  VideoExportOptions options;
  const QStringList size = SizeCmb->currentText().split('x');
  options.width = size.value(0).toInt();
  options.height = size.value(1).toInt();
  options.fps = FpsEdt->value();
  options.background = background_;
  options.backgroundImage = PictureEdt->text().trimmed();
  options.soundFont = main_.Settings.SoundFont.toStdString();
  options.playback.Key = KeyEdt->value();
  options.playback.TempoPercent = TempoEdt->value();
  options.playback.Melody = static_cast<MelodyLevel>(MelodyCmb->currentIndex());
  options.pitchBars = PitchBarsCmb->currentIndex();
  if (options.playback.Melody != MelodyLevel::Normal)
    options.playback.MelodyChannel = karaoke::CheckKaraoke(main_.SongEngine).MelodyChannel;
  // The export's own copy: the song may be edited while it runs.
  TEventList events = main_.SongEngine.SongEvents;
  const int division = main_.SongEngine.Division;
  TVideoExport::FramePainter paint = makePainter_(options);
  // Worked out now so the final message can warn that the video has no lyrics.
  noLyrics_ = lyrics::BuildLyricLines(main_.SongEngine).empty();
  // These are reset before the thread starts, so Poll cannot see the last run's done_ or frame
  // counts.
  cancel_ = false;
  done_ = false;
  framesDone_ = 0;
  framesTotal_ = 0;
  startedMs_ = QDateTime::currentMSecsSinceEpoch();
  SetBusy(true);
  const std::string path = QFile::encodeName(target).toStdString();
  // The thread owns its own events, options, painter and path. Through this it only writes the
  // atomics and the results guarded by resultMutex_.
  worker_ = std::thread([this, events = std::move(events), division, options, paint, path] {
    VideoExportResult result;
    std::string error;
    const bool ok = TVideoExport::Run(
        events, division, options, paint, path,
        [this](int64_t done, int64_t total) {
          framesDone_ = done;
          framesTotal_ = total;
        },
        &cancel_, result, error);
    {
      // Poll reads these on the GUI thread under the same lock. done_ is set only after the lock
      // is released, so Poll never reads a result before it is stored.
      std::lock_guard<std::mutex> lock(resultMutex_);
      ok_ = ok;
      error_ = error;
      result_ = result;
    }
    done_ = true;
  });
  poll_->start();
  return true;
}

void TVideoExportDlg::Poll() {
  const int64_t total = framesTotal_.load(), done = framesDone_.load();
  if (total > 0) {
    // The bar runs from 0 to 1000: 250 of 1000 frames gives 250.
    ExportBar->setValue(static_cast<int>(done * 1000 / total));
    const int64_t elapsed = QDateTime::currentMSecsSinceEpoch() - startedMs_;
    if (done > 0)
      TimeLeftLbl->setText(Text(msg::VideoTimeLeft).arg(Clock(elapsed * (total - done) / done)));
  }
  if (!done_) return;
  poll_->stop();
  // done_ is the thread's last step, so this join returns almost at once.
  worker_.join();
  SetBusy(false);
  bool ok;
  QString message;
  {
    std::lock_guard<std::mutex> lock(resultMutex_);
    ok = ok_;
    if (ok) {
      message = Text(msg::VideoDone)
                    .arg(TargetEdt->text())
                    .arg(result_.frames)
                    .arg(result_.videoSeconds, 0, 'f', 1);
      if (noLyrics_) message += '\n' + Text(msg::VideoNoLyrics);
    } else {
      message = Text(msg::VideoFailed).arg(QString::fromStdString(error_));
    }
  }
  // A failed or cancelled export empties the bar; a successful one fills it.
  ExportBar->setValue(ok ? 1000 : 0);
  TimeLeftLbl->clear();
  // Finished is called before the message box, which blocks while it is shown.
  if (Finished) Finished(ok, message);
  main_.Box(message, main_.Msg(msg::Info));
}

void TVideoExportDlg::SetBusy(bool busy) {
  // CancelBtn is left out so it stays enabled; while busy it becomes the cancel button.
  for (QWidget* w : std::initializer_list<QWidget*>{SizeCmb, FpsEdt, KeyEdt, TempoEdt, MelodyCmb, PitchBarsCmb, ColourBtn, PictureEdt, PictureBtn, TargetEdt,
                                                     TargetBtn, ExportBtn})
    w->setEnabled(!busy);
  CancelBtn->setText(busy ? Text(msg::CancelCaption) : Text(msg::CloseCaption));
}

void TVideoExportDlg::showEvent(QShowEvent* event) {
  // What the player plays now, unless an export is under way.
  if (main_.PlayerStrip && !Running()) {
    const TSettings::TSongPlayback p = main_.PlayerStrip->Playback();
    KeyEdt->setValue(p.Key);
    TempoEdt->setValue(p.TempoPercent);
    MelodyCmb->setCurrentIndex(p.Melody);
  }
  QDialog::showEvent(event);
}

void TVideoExportDlg::reject() {
  // Escape and the cancel button both come here. While an export runs they only ask the worker to
  // stop, and Poll later reports the outcome.
  if (Running()) {
    // Cancel stops the export; the dialog stays to tell so.
    cancel_ = true;
    return;
  }
  QDialog::reject();
}

void TVideoExportDlg::closeEvent(QCloseEvent* event) {
  // Closing the window while an export runs behaves like cancel: the event is ignored and the
  // dialog stays open until Poll has reported.
  if (Running()) {
    cancel_ = true;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
