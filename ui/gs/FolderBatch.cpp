/*
 * Runs validation or Super Revoice over every song under a folder. Start lists the songs, gives
 * each a slot in lines_ and ok_, loads the revoice map once, and starts a controlling thread that
 * hands the songs to songround::Run with job_.Jobs workers. Each worker runs WorkOn with its own
 * session and engine and writes only its own song's slots. A second callback moves each song's
 * lines into report_ and its failure into failed_, then reports Progress. When Run returns,
 * Finished is queued to the object's thread, which first joins the controlling thread.
 */
#include "FolderBatch.h"

#include <QFile>
#include <exception>

#include "MessageSource.h"
#include "SongEngine.h"
#include "SongRound.h"
#include "SongSession.h"
#include "files/IniFile.h"
#include "smf/SongOpen.h"

TFolderBatch::TFolderBatch(QObject* parent) : QObject(parent) {}


TFolderBatch::~TFolderBatch() {
  // Stops handing out new songs, then waits for the songs in hand to finish.
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
}

bool TFolderBatch::Start(TJob job) {
  // Refused while a batch is unjoined; thread_ is joined only just before Finished, so Running
  // stays true until then.
  if (thread_.joinable()) return false;
  job_ = std::move(job);
  inputs_ = songround::SongInputs({job_.From}, true);
  if (inputs_.empty()) return false;
  stop_.store(false);
  // One slot per song, so workers write separate elements; ok_ is a vector of char, not of bool,
  // because vector<bool> packs elements into shared bits.
  lines_.assign(inputs_.size(), {});
  ok_.assign(inputs_.size(), 0);
  report_.clear();
  failed_.clear();
  std::error_code ec;
  // Errors are ignored here; a folder that cannot be made shows up as failed saves.
  std::filesystem::create_directories(job_.To, ec);
  // The map is read once and shared, read only, by the song threads.
  map_ = std::make_unique<TIniFile>();
  // For validation the map stays empty and is never read.
  if (job_.Kind == TKind::Revoice) map_->Load(job_.MapFile);
  thread_ = std::thread([this] {
    const int total = static_cast<int>(inputs_.size());
    auto name = [this](size_t i) { return QFile::decodeName(inputs_[i].string().c_str()); };
    const size_t done = songround::Run(
        inputs_.size(), job_.Jobs, stop_,
        [this](size_t i) {
          try {
            // An exception from one song becomes a line of its report and a failure, and the batch
            // goes on.
            ok_[i] = WorkOn(i, lines_[i]) ? 1 : 0;
          } catch (const std::exception& e) {
            lines_[i].push_back(std::string("  ") + e.what());
            ok_[i] = 0;
          }
        },
        [&](size_t i) {
          for (std::string& line : lines_[i]) report_.push_back(std::move(line));
          lines_[i].clear();
          if (!ok_[i]) failed_.push_back(inputs_[i].string());
          // i + 1 songs are done and the next one is named as in hand; after the last song its own
          // name is repeated.
          emit Progress(static_cast<int>(i + 1), total, i + 1 < inputs_.size() ? name(i + 1) : name(i));
        },
        [&](size_t i) { emit Progress(static_cast<int>(i), total, name(i)); });
    // Fewer songs done than listed means Cancel or the destructor stopped the batch.
    const bool stopped = done < inputs_.size();
    QMetaObject::invokeMethod(
        this,
        [this, done, total, stopped] {
          // The controlling thread ends right after queueing this call, so the join waits only
          // briefly.
          if (thread_.joinable()) thread_.join();
          emit Finished(static_cast<int>(done), total, stopped);
        },
        Qt::QueuedConnection);
  });
  return true;
}

bool TFolderBatch::Prepare(TSongEngine& engine, std::vector<std::string>& lines) const {
  engine.SetMessageSource(job_.Messages);
  engine.LoadMessages(job_.LanguageBase);
  engine.Options = job_.Options;
  engine.DefaultCopyright = job_.DefaultCopyright;
  if (!job_.DictionaryErrorFormat.empty()) engine.DictionaryErrorFormat = job_.DictionaryErrorFormat;
  if (!job_.RevoiceChangedFormat.empty()) engine.RevoiceChangedFormat = job_.RevoiceChangedFormat;
  // Validation needs the dictionary; without it the song fails with message 172 before it is
  // opened.
  const bool validate = job_.Kind == TKind::Validate || job_.ValidateFirst;
  if (!validate || engine.DictionaryPresent) return true;
  lines.push_back("  " + engine.Msg(172));
  return false;
}

bool TFolderBatch::WorkOn(size_t index, std::vector<std::string>& lines) const {
  const std::filesystem::path& input = inputs_[index];
  // Each song's report starts with its path and a colon; all lines after it are indented by two
  // spaces.
  lines.push_back(input.string() + ":");
  TSongSession session;
  TSongEngine& engine = session.Song();
  if (!Prepare(engine, lines)) return false;
  OpenSongFile(engine, input.string());
  // A song that cannot be opened as valid is neither changed nor saved, but its report lines are
  // kept.
  bool ok = engine.IsValid;
  if (ok) {
    const bool validate = job_.Kind == TKind::Validate || job_.ValidateFirst;
    if (validate) engine.Report.push_back(job_.ValidationBegins);
    // The work runs as one session command; ok carries the validation result out of it, and
    // revoicing happens only after it passes.
    session.RunCommand([&](TSongEngine& s) {
      if (validate) ok = s.RunValidation();
      if (validate && ok) s.Report.push_back(job_.ValidationDone);
      if (ok && job_.Kind == TKind::Revoice) s.SuperRevoice(*map_);
      return true;
    });
  }
  for (const std::string& line : engine.Report) lines.push_back("  " + line);
  if (!ok) return false;
  // The result's path below To mirrors the song's place below From.
  const std::string target = songround::OutputPath(job_.To, input, {job_.From});
  const bool saved = engine.SaveSmf(target);
  // The last report line is read after SaveSmf.
  lines.push_back("  " + engine.Report.back());
  return saved;
}
