// Splitting a whole lyric text of 100,000 lines, one library call per line as
// the karaoke page makes them.  Goal: at least 20 MB/s per language.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "text/Cp1250.h"
#include "sylabix.h"

namespace {

using SplitFn = int32_t (*)(const char*, char**, uint16_t);

// Converts each word to Cp1250 once, then builds 100,000 lines from them with a fixed seed, so
// every run splits the same text. Each line has 3 + rng() % 8 words, that is 3 to 10, joined by a
// space or, about one time in eight, by ", ".
std::vector<std::string> LyricText(const std::vector<const char*>& words) {
  std::vector<std::string> cpWords;
  for (const char* w : words) {
    std::string cp;
    Utf8ToCp1250(w, cp);
    cpWords.push_back(cp);
  }
  std::mt19937 rng(2026);
  std::vector<std::string> lines(100000);
  for (std::string& line : lines) {
    const int n = 3 + static_cast<int>(rng() % 8);
    for (int i = 0; i < n; ++i) {
      if (i) line += (rng() % 8 == 0) ? ", " : " ";
      line += cpWords[rng() % cpWords.size()];
    }
  }
  return lines;
}

void SplitText(benchmark::State& state, SplitFn split, const std::vector<std::string>& lines) {
  size_t bytes = 0;
  // Each line counts one byte more than its characters, for its terminating NUL: a line of 20
  // characters adds 21, and the MB/s figure includes those bytes.
  for (const std::string& l : lines) bytes += l.size() + 1;
  char buffer[512];
  for (auto _ : state) {
    for (const std::string& l : lines) {
      // p is set back to the start of the 512-byte buffer before every call, because the call gets
      // its address; each line therefore starts with the whole buffer.
      char* p = buffer;
      benchmark::DoNotOptimize(split(l.c_str(), &p, sizeof buffer));
    }
    // Once per pass over all the lines, so that writes into the buffer count as used and are not
    // dropped.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["lines"] = static_cast<double>(lines.size());
}

void BM_SplitPolish(benchmark::State& state) {
  // Static, so the text is built on the first run only and never inside the timed loop.
  static const std::vector<std::string> lines =
      LyricText({"dzień", "dobry", "morze", "siostra", "jeździć", "wiedźma", "szkoła", "w", "i",
                 "kocham", "cię", "przyjaciel", "zawsze", "gwiazdy", "na", "niebie", "śpiewam",
                 "piosenkę", "dżdżownica", "z", "tobą", "księżyc", "świeci", "nad", "łąką"});
  SplitText(state, _Alhedo235, lines);
}

void BM_SplitEnglish(benchmark::State& state) {
  static const std::vector<std::string> lines =
      LyricText({"hello", "world", "beautiful", "summer", "mother", "water", "make", "little",
                 "maybe", "the", "end", "agree", "love", "forever", "tonight", "dancing", "in",
                 "a", "heart", "of", "gold", "yesterday", "sunshine", "baby", "together"});
  SplitText(state, _Alhedo335, lines);
}

}  // namespace

BENCHMARK(BM_SplitPolish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
