// The batch round of the commands that work through songs or folders of
// songs (validate, revoice): the song files of the arguments (folders by
// their song files, with -r also those of the folders inside), one song
// session each, the report lines, and the result saved to -o OUT (a file
// for one song, else a folder where each song keeps its place) or over the
// song with --in-place.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "SongEngine.h"
#include "smf/SongOpen.h"
#include "SongSession.h"

namespace songbatch {

namespace fs = std::filesystem;

struct Batch {
  std::string Name;  // the command, for its messages
  std::string Out;
  bool HaveOut = false;
  bool InPlace = false;
  bool Force = false;
  bool Recursive = false;
};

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

// Runs `work` on every song; `prepare` readies the engine before the song is
// opened.  Either returns false for a song that failed (its lines printed).
// The exit status: 0 every song done, 1 some failed.
inline int Run(const Batch& b, const std::vector<std::string>& args, const std::function<bool(TSongEngine&)>& prepare,
               const std::function<bool(TSongSession&, TSongEngine&)>& work) {
  const std::vector<fs::path> inputs = SongInputs(args, b.Recursive);
  // One input may go to an output file; several go into an output folder.
  bool outIsDir = false;
  if (b.HaveOut) {
    std::error_code ec;
    outIsDir = inputs.size() != 1 || fs::is_directory(b.Out, ec) || (!b.Out.empty() && b.Out.back() == '/');
    if (outIsDir) {
      fs::create_directories(b.Out, ec);
      if (!fs::is_directory(b.Out, ec)) {
        std::cerr << "solfex " << b.Name << ": cannot create the folder " << b.Out << "\n";
        return 1;
      }
    }
  }
  int failed = 0;
  for (const fs::path& input : inputs) {
    TSongSession session;
    TSongEngine& engine = session.Song();
    std::cout << input.string() << ":\n";
    if (!prepare(engine)) {
      ++failed;
      continue;
    }
    OpenSongFile(engine, input.string());
    const bool ok = engine.IsValid && work(session, engine);
    for (const std::string& line : engine.Report) std::cout << "  " << line << '\n';
    if (!ok) {
      ++failed;
      continue;
    }
    std::string target;
    if (b.InPlace) target = input.string();
    if (b.HaveOut) target = outIsDir ? OutputPath(fs::path(b.Out), input, args) : b.Out;
    std::error_code same;
    if (!target.empty() && engine.TrackErrors && !b.Force && fs::equivalent(target, input, same)) {
      // The file holds more than could be read: writing over it would lose that.
      std::cout << "  not saved over the file: some of its tracks could not be read whole (--force saves anyway)\n";
      ++failed;
      continue;
    }
    if (!target.empty()) {
      const bool saved = engine.SaveSmf(target);
      std::cout << "  " << engine.Report.back() << '\n';
      if (!saved) ++failed;
    }
  }
  if (inputs.empty()) std::cout << "no song files found\n";
  return failed > 0 ? 1 : 0;
}

}  // namespace songbatch
