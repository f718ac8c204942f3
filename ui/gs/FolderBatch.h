// "Validation SMF" or Super Revoice over a folder of songs, as the window's
// batch work: the songs of the folder and its subfolders are worked on by
// several threads at once, away from the window's thread, each result saved
// below the output folder in the song's own place.  Cancel lets the songs in
// hand finish (each file is saved whole or not at all) and starts no other.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "validation/ValidationOptions.h"

class MessageSource;
class TIniFile;
class TSongEngine;

class TFolderBatch : public QObject {
  Q_OBJECT
 public:
  enum class TKind { Validate, Revoice };
  struct TJob {
    TKind Kind = TKind::Validate;
    std::string From, To;  // the songs' folder, the results' folder (local paths)
    unsigned Jobs = 0;     // songs at once; 0: one per core
    TValidationOptions Options;
    bool ValidateFirst = true;  // Super Revoice: validation first
    std::string DefaultCopyright;
    std::string MapFile;  // Super Revoice: the map
    const MessageSource* Messages = nullptr;
    int LanguageBase = 2000;
    // The window's report lines and formats in its language.
    std::string ValidationBegins, ValidationDone, DictionaryErrorFormat, RevoiceChangedFormat;
  };

  explicit TFolderBatch(QObject* parent = nullptr);
  ~TFolderBatch() override;  // stops the batch and waits for the songs in hand
  TFolderBatch(const TFolderBatch&) = delete;
  TFolderBatch& operator=(const TFolderBatch&) = delete;

  // Lists the songs and starts; false (nothing started) when there are none.
  bool Start(TJob job);
  void Cancel() { stop_.store(true); }
  bool Running() const { return thread_.joinable(); }
  size_t Total() const { return inputs_.size(); }
  // After Finished: each song's report lines ("song:" then its lines), in
  // the songs' order, and the songs that could not be worked on or saved.
  const std::vector<std::string>& Report() const { return report_; }
  const std::vector<std::string>& Failed() const { return failed_; }

 signals:
  // `done` songs of `total` finished; `song` is the one now in hand.
  void Progress(int done, int total, const QString& song);
  // Emitted on the window's thread once the batch's threads have ended.
  void Finished(int done, int total, bool stopped);

 private:
  bool WorkOn(size_t index, std::vector<std::string>& lines) const;
  bool Prepare(TSongEngine& engine, std::vector<std::string>& lines) const;

  TJob job_;
  std::vector<std::filesystem::path> inputs_;
  std::vector<std::vector<std::string>> lines_;
  std::unique_ptr<TIniFile> map_;
  std::vector<char> ok_;
  std::vector<std::string> report_, failed_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
