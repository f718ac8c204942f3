// The round of a batch over many songs, shared by the command-line tool and
// the windows: the songs are worked on by several threads at once, taken in
// their order, and each finished song is handed back on the calling thread in
// the songs' order.  Once `stop` is set no further song starts; the songs in
// hand finish (a save in progress is never cut).
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace songround {

namespace fs = std::filesystem;

inline std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

inline bool IsSongFile(const fs::path& p) {
  const std::string ext = Lower(p.extension().string());
  return ext == ".mid" || ext == ".kar" || ext == ".sty" || ext == ".prs" || ext == ".sst";
}

// Where a song goes in the output folder: a song found inside a given folder
// keeps its place below that folder, so that equal names in two subfolders
// do not overwrite each other.
inline std::string OutputPath(const fs::path& outDir, const fs::path& input, const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    std::error_code ec;
    if (!fs::is_directory(a, ec)) continue;
    const fs::path rel = input.lexically_relative(fs::path(a));
    if (!rel.empty() && *rel.begin() != "..") {
      fs::create_directories((outDir / rel).parent_path(), ec);
      return (outDir / rel).string();
    }
  }
  return (outDir / input.filename()).string();
}

// The songs of the arguments, in order; a folder's sorted by name.
inline std::vector<fs::path> SongInputs(const std::vector<std::string>& args, bool recursive) {
  std::vector<fs::path> inputs;
  for (const std::string& a : args) {
    std::error_code ec;
    if (!fs::is_directory(a, ec)) {
      inputs.emplace_back(a);
      continue;
    }
    std::vector<fs::path> found;
    auto take = [&found](const fs::directory_entry& entry) {
      std::error_code fileEc;
      if (entry.is_regular_file(fileEc) && IsSongFile(entry.path())) found.push_back(entry.path());
    };
    if (recursive) {
      for (const auto& entry : fs::recursive_directory_iterator(a, fs::directory_options::skip_permission_denied, ec))
        take(entry);
    } else {
      for (const auto& entry : fs::directory_iterator(a, ec)) take(entry);
    }
    std::sort(found.begin(), found.end());
    inputs.insert(inputs.end(), found.begin(), found.end());
  }
  return inputs;
}


inline unsigned DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? cores : 1;
}

// Calls work(i) for songs 0 .. total-1 on `jobs` threads (0: one per core).
// On the calling thread: finished(i) for every song worked on, in order, and
// waiting(i) about every 250 ms while song i is still being worked on.
// `work` must not throw.  Returns how many songs were worked on: all of them,
// or after a stop the first K (the songs are started in order).
inline size_t Run(size_t total, unsigned jobs, const std::atomic<bool>& stop, const std::function<void(size_t)>& work,
                  const std::function<void(size_t)>& finished, const std::function<void(size_t)>& waiting) {
  std::vector<char> done(total, 0);
  std::mutex mutex;
  std::condition_variable changed;
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (;;) {
      if (stop.load()) break;
      const size_t i = next.fetch_add(1);
      if (i >= total) break;
      work(i);
      {
        std::lock_guard lock(mutex);
        done[i] = 1;
      }
      changed.notify_one();
    }
    {
      std::lock_guard lock(mutex);
    }
    changed.notify_one();
  };
  const size_t wanted = jobs ? jobs : DefaultJobs();
  const unsigned threadCount = static_cast<unsigned>(std::max<size_t>(1, std::min(wanted, total)));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < threadCount && total > 0; ++t) threads.emplace_back(worker);
  size_t handed = 0;
  {
    std::unique_lock lock(mutex);
    for (;;) {
      while (handed < total && done[handed]) {
        lock.unlock();
        finished(handed++);
        lock.lock();
      }
      if (handed == total) break;
      const size_t started = std::min(next.load(), total);
      if (stop.load() && started <= handed) break;
      lock.unlock();
      waiting(handed);
      lock.lock();
      if (handed < total && !done[handed]) changed.wait_for(lock, std::chrono::milliseconds(250));
    }
  }
  for (std::thread& t : threads) t.join();
  // Songs finished after the last look (only when stopped).
  for (; handed < total && done[handed]; ++handed) finished(handed);
  return handed;
}

}  // namespace songround
