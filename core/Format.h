// printf-style filling of message texts ("too much NoteOn ( %d ) - range: %s").
// The texts come from translation files, so a conversion that does not match
// its argument must not crash: a number given to %s is printed as a number, a
// text given to %d as the text, and a missing argument prints nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

class FormatArg {
 public:
  template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
  FormatArg(T v) : isText_(false), number_(static_cast<int64_t>(v)) {}
  FormatArg(const char* s) : isText_(true), text_(s ? s : "") {}
  FormatArg(const std::string& s) : isText_(true), text_(s) {}
  FormatArg(std::string_view s) : isText_(true), text_(s) {}

  bool IsText() const { return isText_; }
  int64_t Number() const { return number_; }
  std::string_view Text() const { return text_; }

 private:
  bool isText_;
  int64_t number_ = 0;
  std::string_view text_;
};

// Understands %d %i %u %x %X %o %c %s and %%, with flags, width and precision
// ("%03.3d", "%-10s", "%*d"); length modifiers (l, ll, h, z) are accepted and ignored.
std::string FormatList(std::string_view fmt, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view fmt, const Args&... args) {
  return FormatList(fmt, {FormatArg(args)...});
}
