/*
 * FormatList reads the format string once, left to right. Plain text and %% are copied as they
 * are. Each conversion has its flags, width, precision and length modifiers parsed, and takes the
 * next argument from the list. A number printed by a numeric conversion goes through snprintf with
 * a rebuilt 64-bit spec. Text, and %s, go through Pad. An unknown conversion is copied as written,
 * and a conversion with no argument left prints nothing.
 */
#include "Format.h"

#include <algorithm>
#include <cstdio>

namespace {
bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// With no width (-1) or a width no wider than the text, fill is 0; otherwise spaces go before the
// text, or after it when left is set.
void Pad(std::string& out, std::string_view s, int width, bool left) {
  const int fill = width > static_cast<int>(s.size()) ? width - static_cast<int>(s.size()) : 0;
  if (!left) out.append(static_cast<size_t>(fill), ' ');
  out.append(s);
  if (left) out.append(static_cast<size_t>(fill), ' ');
}
}  // namespace

std::string FormatList(std::string_view fmt, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(fmt.size() + 16);
  auto next = args.begin();
  // Returns null once the arguments run out, so later conversions print nothing; a '*' width or
  // precision also takes an argument, before the value's own.
  auto take = [&]() -> const FormatArg* { return next == args.end() ? nullptr : &*next++; };
  size_t i = 0;
  while (i < fmt.size()) {
    const char c = fmt[i];
    if (c != '%') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < fmt.size() && fmt[i + 1] == '%') {
      out.push_back('%');
      i += 2;
      continue;
    }
    // %[flags][width][.precision][length]conversion
    size_t j = i + 1;
    std::string flags;
    while (j < fmt.size() && IsFlag(fmt[j])) flags.push_back(fmt[j++]);
    // With '*', a text argument or none gives 0. Digits are clamped at 4096, so "%99999d" gets
    // width 4096 instead of overflowing int.
    auto number = [&](int& value) {
      if (j < fmt.size() && fmt[j] == '*') {
        const FormatArg* a = take();
        value = a && !a->IsText() ? static_cast<int>(a->Number()) : 0;
        ++j;
        return;
      }
      value = 0;
      while (j < fmt.size() && IsDigit(fmt[j])) value = std::min(value * 10 + (fmt[j++] - '0'), 4096);
    };
    int width = -1, precision = -1;
    if (j < fmt.size() && (IsDigit(fmt[j]) || fmt[j] == '*')) number(width);
    if (j < fmt.size() && fmt[j] == '.') {
      ++j;
      number(precision);
    }
    while (j < fmt.size() && (fmt[j] == 'l' || fmt[j] == 'h' || fmt[j] == 'z' || fmt[j] == 'j' || fmt[j] == 't')) ++j;
    if (j >= fmt.size()) {  // a lone '%' at the end stays as written
      out.append(fmt.substr(i));
      break;
    }
    const char conv = fmt[j];
    const std::string_view conversion = fmt.substr(i, j + 1 - i);
    i = j + 1;
    const bool left = flags.find('-') != std::string::npos;
    if (width > 4096) width = 4096;
    // A negative width from '*', such as -5, becomes 5; -1 still means no width.
    if (width < 0 && width != -1) width = -width;
    switch (conv) {
      case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c': {
        const FormatArg* a = take();
        if (!a) break;
        if (a->IsText()) {
          Pad(out, a->Text(), width, left);
          break;
        }
        // Rebuild the conversion with a 64-bit argument.
        std::string f(1, '%');
        f.append(flags);
        if (width >= 0) f.append(std::to_string(width));
        if (precision >= 0) {
          f.push_back('.');
          f.append(std::to_string(std::min(precision, 4096)));
        }
        // The "ll" makes snprintf read the long long or unsigned long long passed below; %c takes
        // a plain int.
        if (conv != 'c') f.append("ll");
        f.push_back(conv);
        // Width and precision are at most 4096, so the buffer holds the padded number plus sign
        // and prefix.
        char buf[4200];
        int n;
        if (conv == 'c')
          n = std::snprintf(buf, sizeof buf, f.c_str(), static_cast<int>(a->Number()));
        else if (conv == 'd' || conv == 'i')
          n = std::snprintf(buf, sizeof buf, f.c_str(), static_cast<long long>(a->Number()));
        else
          n = std::snprintf(buf, sizeof buf, f.c_str(), static_cast<unsigned long long>(a->Number()));
        // snprintf returns the length it would have written, so n is capped to what the buffer
        // holds.
        if (n > 0) out.append(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
        break;
      }
      case 's': {
        const FormatArg* a = take();
        if (!a) break;
        if (a->IsText()) {
          std::string_view s = a->Text();
          // Precision truncates text: "%.3s" with "abcdef" gives "abc".
          if (precision >= 0 && static_cast<size_t>(precision) < s.size()) s = s.substr(0, precision);
          Pad(out, s, width, left);
        } else {
          Pad(out, std::to_string(a->Number()), width, left);
        }
        break;
      }
      default:
        out.append(conversion);  // not a conversion we know: keep the text
        break;
    }
  }
  return out;
}
