// The MIDI outputs: what a song event becomes on the wire, port names, and a
// machine without sound.
#include <gtest/gtest.h>

#include <chrono>

#include "FluidSynthOut.h"
#include "MidiDevices.h"
#include "RecordingMidiOut.h"
#include "RtMidiOut.h"

// FluidSynth runs OpenMP threads that ThreadSanitizer cannot see into; its
// reports there are about that library, not about the player.
#if defined(__SANITIZE_THREAD__)
#define SKIP_UNDER_TSAN() GTEST_SKIP() << "FluidSynth is not instrumented for ThreadSanitizer"
#else
// Without ThreadSanitizer the macro expands to nothing, and the FluidSynth tests run.
#define SKIP_UNDER_TSAN() (void)0
#endif

// The first cell of an event is never sent. Sysex (240) goes out as 0xF0 and drops its length
// cell, sending only the bytes actually present. Meta events and channel messages missing a data
// byte send nothing, and SendEvent returns false.
TEST(MidiOut, SongEventsBecomeWireMessages) {
  struct Case {
    const char* name;
    std::vector<int32_t> event;
    std::vector<uint8_t> wire;  // empty: nothing sent
  };
  const Case cases[] = {
      {"note on", {0, 0x91, 60, 100}, {0x91, 60, 100}},
      {"program change, one data byte", {0, 0xC3, 5}, {0xC3, 5}},
      {"channel aftertouch", {0, 0xD0, 9}, {0xD0, 9}},
      {"pitch bend", {0, 0xE2, 0, 64}, {0xE2, 0, 64}},
      {"sysex with its length cell", {0, 240, 4, 0x41, 0x10, 0x42, 0xF7}, {0xF0, 0x41, 0x10, 0x42, 0xF7}},
      {"sysex claiming more bytes than it has", {0, 240, 40, 0x7E, 0xF7}, {0xF0, 0x7E, 0xF7}},
      {"truncated channel message", {0, 0xB0, 7}, {}},
      {"meta event", {0, 0xFF51, 3, 7, 161, 32}, {}},
      {"end of track", {0, 0xFF2F, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingMidiOut out;
    EXPECT_EQ(out.SendEvent(c.event), !c.wire.empty());
    const auto msgs = out.Messages();
    if (c.wire.empty()) {
      EXPECT_TRUE(msgs.empty());
    } else {
      ASSERT_EQ(msgs.size(), 1u);
      EXPECT_EQ(msgs[0].bytes, c.wire);
    }
  }
}

// Only a trailing client:port pair of numbers is removed. "Port 12" has no colon pair and "Weird
// 1:" has no number after its colon, so both stay as they are.
TEST(MidiOut, PortNamesDropTheBootDependentNumbers) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-0"},
      {"SC-88Pro:SC-88Pro MIDI 1 24:0", "SC-88Pro:SC-88Pro MIDI 1"},
      {"GS", "GS"},
      {"Port 12", "Port 12"},
      {"Weird 1:", "Weird 1:"},
  };
  for (const Case& c : cases) EXPECT_EQ(StablePortName(c.in), c.out) << c.in;
}

// Even on a machine with no ports the list holds at least the built-in synth, and it comes last.
TEST(MidiOut, TheBuiltInSynthIsAlwaysListed) {
  const MidiDeviceList list = ListMidiOutputs();
  ASSERT_FALSE(list.names.empty());
  EXPECT_EQ(list.names.back(), BuiltInSynthName());
}

// Each failure must come back as a null synth with a message, within 10 seconds.
TEST(FluidSynth, MissingSoundOutputOrSoundfontIsReportedNotFatal) {
  SKIP_UNDER_TSAN();
  struct Case {
    const char* name;
    FluidSynthOptions options;
  };
  FluidSynthOptions badDriver;
  badDriver.audioDriver = "no-such-driver";
  FluidSynthOptions badFont;
  badFont.soundFont = "/nonexistent/none.sf2";
  // Not live, so no audio driver is opened and only the missing soundfont can fail.
  badFont.live = false;
  for (const Case& c : {Case{"audio driver fails", badDriver}, Case{"named soundfont missing", badFont}}) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    auto synth = FluidSynthOut::Create(c.options, error);
    EXPECT_EQ(synth, nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  }
  std::string error;
  OpenMidiOptions opts;
  opts.synth = badDriver;
  // "GS" is not a port here: the built-in synth is tried and its failure reported.
  auto out = OpenMidiOutput("GS-not-connected", opts, error);
  EXPECT_EQ(out, nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(FluidSynth, RendersSoundOfAGsResetAndANote) {
  SKIP_UNDER_TSAN();
  const std::string font = FluidSynthOut::FindSoundFont("");
  if (font.empty()) GTEST_SKIP() << "no soundfont installed";
  FluidSynthOptions o;
  o.live = false;
  std::string error;
  auto synth = FluidSynthOut::Create(o, error);
  ASSERT_NE(synth, nullptr) << error;
  std::vector<int16_t> pcm;
  // Before any message, the output must be silence apart from a little dither.
  synth->Render(441, pcm);
  int peakBefore = 0;
  for (int16_t s : pcm) peakBefore = std::max(peakBefore, std::abs(static_cast<int>(s)));
  EXPECT_LE(peakBefore, 2);  // dither at most
  synth->Long({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7});  // GS reset
  synth->Short(0x90, 60, 110);
  pcm.clear();
  synth->Render(4410, pcm);
  int peak = 0;
  for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 100);
}
