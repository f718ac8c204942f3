// File > Export video: the song with its lyrics as a video file, made off the
// window's thread with a progress bar, the time left and Cancel.
#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "VideoExport.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class TMainWindowLink;

class TVideoExportDlg : public QDialog {
  Q_OBJECT
 public:
  // makePainter draws the song as it is when the export starts, over the
  // export's background (its colour, or its picture when it has one).
  using PainterFactory = std::function<TVideoExport::FramePainter(const VideoExportOptions&)>;
  TVideoExportDlg(TMainWindowLink& main, PainterFactory makePainter, QWidget* parent);
  ~TVideoExportDlg() override;

  // Starts the export to OutputEdt's file; false when it cannot start.
  bool Start();
  bool Running() const { return worker_.joinable(); }
  // Tests: the file prompts' answers.
  std::function<QString()> AskTarget, AskBackground;
  // Told when an export ends (true when the file was made).
  std::function<void(bool ok, const QString& message)> Finished;

  // --- controls, each with its name as objectName ---------------------------
  QComboBox* SizeCmb = nullptr;
  QSpinBox* FpsEdt = nullptr;
  // Key, tempo and guide melody of the sound (the player's, when it is shown).
  QSpinBox *KeyEdt = nullptr, *TempoEdt = nullptr;
  QComboBox* MelodyCmb = nullptr;
  // The melody's pitch bars in the picture: off, above the lines, below them.
  QComboBox* PitchBarsCmb = nullptr;
  QPushButton *ColourBtn = nullptr, *PictureBtn = nullptr, *TargetBtn = nullptr;
  QLineEdit *PictureEdt = nullptr, *TargetEdt = nullptr;
  QProgressBar* ExportBar = nullptr;
  QLabel* TimeLeftLbl = nullptr;
  QPushButton *ExportBtn = nullptr, *CancelBtn = nullptr;

 protected:
  void reject() override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Poll();
  void SetBusy(bool busy);
  void SaveChoices() const;
  QString Text(int id) const;

  TMainWindowLink& main_;
  PainterFactory makePainter_;
  QColor background_;
  QTimer* poll_ = nullptr;
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  std::atomic<int64_t> framesDone_{0}, framesTotal_{0};
  std::mutex resultMutex_;
  bool ok_ = false;
  std::string error_;
  VideoExportResult result_;
  int64_t startedMs_ = 0;
  bool noLyrics_ = false;
};
