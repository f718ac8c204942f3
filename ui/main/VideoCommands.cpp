// File > Export video: the window's export of the song as a karaoke video,
// drawn by the singer's view with its own settings.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <memory>

#include "MainWindow.h"
#include "SingerPainter.h"
#include "SingerView.h"
#include "VideoExportDlg.h"

void TMainWindow::ConnectVideoExport() {
  connect(EksportVideoMnu, &QAction::triggered, this, &TMainWindow::ExportVideo);
}

void TMainWindow::ExportVideo() {
  if (!SongEngine.IsValid) return;
  if (!VideoExportWnd) {
    VideoExportWnd = new TVideoExportDlg(
        *this,
        [this](const VideoExportOptions& options) {
          // The painter holds the song's view as it is now; the export draws it on its own thread.
          TSingerSettings settings = TSingerView::LoadSettings();
          settings.Background = VideoBackground(options);
          settings.PitchBars = options.pitchBars;
          settings.MelodyChannel = options.playback.MelodyChannel;
          auto painter = std::make_shared<TSingerPainter>(SongEngine, settings);
          painter->SetKeyShift(options.playback.Key);
          return TVideoExport::FramePainter(
              [painter](QPainter& p, const QRect& area, double ms) { painter->Paint(p, area, ms); });
        },
        this);
    // The folder of the last video chosen is where the next one is offered.
    connect(VideoExportWnd->TargetEdt, &QLineEdit::textChanged, this, [this] {
      const QFileInfo target(VideoExportWnd->TargetEdt->text());
      if (target.absoluteDir().exists()) RememberFolder(TFolderKind::Videos, target.absolutePath());
    });
  }
  if (VideoExportWnd->TargetEdt->text().isEmpty() && !lastSavePath_.isEmpty()) {
    const QFileInfo song(lastSavePath_);
    VideoExportWnd->TargetEdt->setText(Folder(TFolderKind::Videos) + '/' + song.completeBaseName() + QStringLiteral(".mp4"));
  }
  VideoExportWnd->show();
  VideoExportWnd->raise();
  VideoExportWnd->activateWindow();
}
