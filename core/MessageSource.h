// The engine's texts come from outside (translation files read by the UI or the
// command-line tool); the engine only asks for message n in a language.
#pragma once

#include <string>

class MessageSource {
 public:
  virtual ~MessageSource() = default;
  // Message `id` in the language of `languageBase` (1000 pl, 2000 en, 4000 de,
  // 5000 nl), UTF-8.  False when the language has no such message.
  virtual bool Lookup(int languageBase, int id, std::string& text) const = 0;
};

namespace language {
constexpr int Polish = 1000;
constexpr int English = 2000;
constexpr int German = 4000;
constexpr int Dutch = 5000;
// "pl", "en", "de", "nl" for a base; "en" for anything else.
inline const char* Code(int base) {
  switch (base) {
    case Polish: return "pl";
    case German: return "de";
    case Dutch: return "nl";
    default: return "en";
  }
}
// Base of a code, 0 when unknown.
inline int FromCode(const std::string& code) {
  if (code == "pl") return Polish;
  if (code == "en") return English;
  if (code == "de") return German;
  if (code == "nl") return Dutch;
  return 0;
}
}  // namespace language
