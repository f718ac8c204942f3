// Reading the text of a bar-beat field, "005-01", as the karaoke page, the
// lyric tools and `solfex range` take it.
#pragma once

#include <cstdint>
#include <string_view>

struct TBarBeatText {
  int64_t Bar = 0;    // 0 when there is no digit
  int64_t Beat = 1;   // 1 when there is no '-' or no number after it
  bool Exact = false; // digits only, and after a '-' one or two digits only
};

// The bar is the digits before the '-' (spaces skipped, up to the first
// other character, at most 1000000); the beat the two characters after it
// when they hold digits and spaces only, else 1.
inline TBarBeatText ParseBarBeatText(std::string_view text) {
  TBarBeatText r;
  const size_t dash = text.find('-');
  const std::string_view barText = text.substr(0, dash);
  bool barDigits = !barText.empty();
  for (char c : barText) {
    if (c >= '0' && c <= '9') {
      r.Bar = r.Bar * 10 + (c - '0');
      if (r.Bar > 1000000) r.Bar = 1000000;
    } else {
      barDigits = false;
      if (c != ' ') break;
    }
  }
  if (dash == std::string_view::npos) {
    r.Exact = barDigits;
    return r;
  }
  const std::string_view beatText = text.substr(dash + 1);
  const std::string_view two = beatText.substr(0, 2);
  int64_t v = 0;
  bool digit = false, number = true;
  for (char c : two) {
    if (c >= '0' && c <= '9') v = v * 10 + (c - '0'), digit = true;
    else if (c != ' ') number = false;
  }
  if (number && digit) r.Beat = v;
  bool beatDigits = !beatText.empty() && beatText.size() <= 2;
  for (char c : beatText) beatDigits = beatDigits && c >= '0' && c <= '9';
  r.Exact = barDigits && beatDigits;
  return r;
}
