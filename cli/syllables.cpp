// solfex syllables: the syllable splitter library from the shell.  The
// terminal speaks UTF-8, the library code page 1250: convert on both sides.
#include <cstdio>
#include <iostream>
#include <string>

#include "Command.h"
#include "text/Cp1250.h"
#include "MessageSource.h"
#include "sylabix.h"

namespace {

using SplitFn = int32_t (*)(const char*, char**, uint16_t);

// The largest buffer the library takes: results up to 65534 characters.
constexpr uint16_t kBufferSize = 65535;

// Why a line cannot be converted: the character by name and code point, or
// the bytes that are not UTF-8 at all.
std::string Unconvertible(const std::string& bad) {
  size_t pos = 0;
  char32_t cp = 0;
  char hex[16];
  if (DecodeUtf8(bad, pos, cp) && pos == bad.size()) {
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
    return "\"" + bad + "\" (" + hex + ") cannot be written in code page 1250";
  }
  std::string text = "the bytes";
  for (unsigned char b : bad) {
    std::snprintf(hex, sizeof hex, " 0x%02X", b);
    text += hex;
  }
  return text + " are not UTF-8";
}

// Splits one line and prints it; 0, or the exit status of the failure.
int SplitLine(SplitFn split, const std::string& utf8, const std::string& where) {
  std::string cp, bad;
  if (!Utf8ToCp1250(utf8, cp, &bad)) {
    std::cerr << "solfex syllables: " << where << ": " << Unconvertible(bad) << '\n';
    return 2;
  }
  if (cp.find('\0') != std::string::npos) {
    std::cerr << "solfex syllables: " << where << ": holds a NUL character\n";
    return 2;
  }
  std::string buffer(kBufferSize, '\0');
  char* p = buffer.data();
  if (split(cp.c_str(), &p, kBufferSize) != -1) {
    std::cerr << "solfex syllables: " << where << ": the split line would be longer than "
              << kBufferSize - 1 << " characters\n";
    return 1;
  }
  std::cout << Cp1250ToUtf8(buffer.c_str()) << '\n';
  return 0;
}

int Syllables(const std::vector<std::string>& argsIn, CliContext& ctx) {
  std::vector<std::string> args = argsIn;
  SplitFn split = nullptr;
  if (ctx.languageBase == language::Polish) split = _Alhedo235;
  if (ctx.languageBase == language::English) split = _Alhedo335;
  if (split == nullptr) return cli::UsageError("syllables", "splits Polish (--lang pl) and English (--lang en) only");

  // "--" ends the options, so a text may start with a dash.
  std::vector<std::string> texts;
  bool options = true;
  for (const std::string& a : args) {
    if (options && a == "--") {
      options = false;
    } else if (options && a.size() > 1 && a[0] == '-' && a[1] == '-') {
      return cli::UsageError("syllables", "unknown option '" + a + "'");
    } else {
      texts.push_back(a);
    }
  }

  if (!texts.empty()) {
    for (size_t i = 0; i < texts.size(); ++i)
      if (int status = SplitLine(split, texts[i], "argument " + std::to_string(i + 1))) return status;
    return 0;
  }
  std::string line;
  for (size_t n = 1; std::getline(std::cin, line); ++n)
    if (int status = SplitLine(split, line, "line " + std::to_string(n))) return status;
  return 0;
}

CommandRegistration reg{
    "syllables", "split lyric lines into syllables (Polish or English)",
    "Usage: solfex syllables [--lang pl|en] [--] [TEXT...]\n"
    "\n"
    "Splits each TEXT, or without one each line of standard input, into\n"
    "syllables and prints it: a \"-\" marks each break inside a word, and the\n"
    "space after a one-letter consonant word becomes \"_\" (w dom -> w_dom).\n"
    "Text is UTF-8; every character must exist in code page 1250, the code page\n"
    "of the lyrics in a song.\n"
    "\n"
    "  --lang pl|en  Polish or English rules (English by default)\n"
    "\n"
    "Exit status: 0 done, 1 a line too long to split (over 65534 characters\n"
    "with its breaks), 2 a usage error or a character outside code page 1250.\n"
    "\n"
    "Example:\n"
    "  echo 'dzień dobry' | solfex syllables --lang pl   prints  dzień dob-ry\n",
    Syllables};

}  // namespace
