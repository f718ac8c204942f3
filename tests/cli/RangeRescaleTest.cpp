// solfex range ... rescale: one controller's values of a channel brought to a
// new range in a song file.
#include <gtest/gtest.h>

#include "SongEngine.h"
#include "Shell.h"
#include "SongBuilder.h"
#include "TempDir.h"

namespace {

// Values (the data byte e[3]) of controller 11 on the given channel, counted from 0, in event
// order.
std::vector<int> ExpressionValues(const std::string& path, int channel) {
  TSongEngine engine;
  engine.LoadSmf(path);
  EXPECT_TRUE(engine.IsValid) << path;
  std::vector<int> out;
  for (const TEventTab& e : engine.SongEvents)
    if (cell::Is(e, cell::Kind::Controller) && cell::Channel(e) == channel && cell::Key(e) == 11) out.push_back(e[3]);
  return out;
}

TEST(RangeRescale, BringsTheLaneToTheNewRange) {
  // The song holds 20, 60 and 100 on channel 3, and the lane's own range 20-100 is mapped linearly
  // onto the new one: for 0-40 the values become 0, 20 and 40, and for 10-90 they become 10, 50
  // and 90.
  struct Case {
    const char* name;
    std::string args;
    int status;
    std::vector<int> values;  // empty: no file written
  };
  const Case cases[] = {
      {"scaled", "rescale 0-40 --controller 11 --channel 3", 0, {0, 20, 40}},
      {"moved", "rescale 10-90 --controller 11 --channel 3", 0, {10, 50, 90}},
      {"no such controller on the channel", "rescale 0-40 --controller 11 --channel 4", 1, {}},
      {"reversed range", "rescale 40-0 --controller 11 --channel 3", 2, {}},
      {"value out of range", "rescale 0-128 --controller 11 --channel 3", 2, {}},
      {"controller missing", "rescale 0-40 --channel 3", 2, {}},
      {"range missing", "rescale --controller 11", 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string song =
        dir.file("in.mid", SongBuilder().cc(0, 11, 20, 2).cc(480, 11, 60, 2).cc(960, 11, 100, 2).note(0, 60, 100, 960, 2).smf0());
    const std::string out = dir.path("out.mid");
    const ShellRun run = Shell(SolfexExe() + " range " + song + " " + c.args + " -o " + out);
    EXPECT_EQ(run.status, c.status) << run.output;
    if (c.values.empty()) {
      EXPECT_FALSE(std::filesystem::exists(out));
      continue;
    }
    // Read back on index 2, the channel the cases rescale.
    EXPECT_EQ(ExpressionValues(out, 2), c.values);
  }
}

}  // namespace
