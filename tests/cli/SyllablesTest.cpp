// solfex syllables as a user runs it: UTF-8 in and out, code page 1250 inside.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Shell.h"

namespace {

// Looked up once and put in place of the first $ of each command.
const std::string kExe = SolfexExe();

TEST(SyllablesCommand, SplitsArgumentsAndStandardInput) {
  struct Case {
    const char* command;
    const char* output;
  };
  // Each argument comes out on its own line. Options may come before the command, -- lets a word
  // start with a dash, a one-letter word is joined to the next with _, and empty input gives empty
  // output.
  const Case cases[] = {
      {"echo 'dzień dobry' | $ syllables --lang pl", "dzień dob-ry\n"},
      {"$ syllables --lang en 'hello world'", "hel-lo world\n"},
      {"$ --lang pl syllables 'kot, w dom' 'wiedźma'", "kot, w_dom\nwie-dźma\n"},
      {"printf 'make\\nmother' | $ syllables --lang en", "make\nmo-ther\n"},
      {"$ syllables --lang pl -- -mama", "-ma-ma\n"},
      {"$ syllables --lang pl < /dev/null", ""},
  };
  for (const Case& c : cases) {
    std::string command = c.command;
    command.replace(command.find('$'), 1, kExe);
    const ShellRun r = Shell(command);
    EXPECT_EQ(r.status, 0) << c.command << "\n" << r.output;
    EXPECT_EQ(r.output, c.output) << c.command;
  }
}

TEST(SyllablesCommand, RefusesWhatCodePage1250CannotHold) {
  struct Case {
    const char* command;
    const char* named;  // what the error must name
  };
  // Each error must name what it refuses: a code point that code page 1250 has no place for, a
  // byte that is not UTF-8, pl for an unsupported language, or an unknown option.
  const Case cases[] = {
      {"$ syllables --lang pl 'жук'", "U+0436"},
      {"printf 'dom\\n\\377\\n' | $ syllables --lang en", "0xFF"},
      {"$ --lang de syllables dom", "pl"},
      {"$ syllables --lang pl --fast dom", "--fast"},
  };
  for (const Case& c : cases) {
    std::string command = c.command;
    command.replace(command.find('$'), 1, kExe);
    const ShellRun r = Shell(command);
    EXPECT_EQ(r.status, 2) << c.command << "\n" << r.output;
    EXPECT_NE(r.output.find(c.named), std::string::npos) << c.command << "\n" << r.output;
  }
}

}  // namespace
