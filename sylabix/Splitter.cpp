// Syllable marking.  Break marks are kept as the positions of the characters
// they stand before: marks never meet (two marks always have a vowel between
// them, and each moves at most one place), so a position per mark is enough and
// the passes never insert into the text until it is written out.
#include "Splitter.h"

#include <cstring>
#include <vector>

namespace sylabix {
namespace {

// A buffer on the stack for ordinary lines, on the heap for long ones.
template <typename T, size_t N>
class WorkBuffer {
 public:
  explicit WorkBuffer(size_t n) : data_(local_) {
    if (n > N) {
      heap_.resize(n);
      data_ = heap_.data();
    }
  }
  T* data() { return data_; }

 private:
  T local_[N];
  std::vector<T> heap_;
  T* data_;
};

// Letters that cannot be a word of their own: the ASCII consonants without Y.
bool TiesToNextWord(char c) {
  const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  return u >= 'B' && u <= 'Z' && u != 'E' && u != 'I' && u != 'O' && u != 'U' && u != 'Y';
}

bool EndsWord(char c) { return c == ' ' || c == ',' || c == '.' || c == ':' || c == ';'; }

}  // namespace

int32_t Split(const Language& lang, const char* line, char** buffer, uint16_t size) {
  // A missing line or buffer is a failed call, not a crash.
  if (line == nullptr || buffer == nullptr || *buffer == nullptr) return 0;
  const auto* s = reinterpret_cast<const unsigned char*>(line);
  const size_t n = std::strlen(line);
  // Hyphens only add to the line, so a line that long can never fit.
  if (n >= size) return 0;
  const auto& f = lang.flags;

  // Vowel units and break marks, walking from the last character: in each word
  // every vowel unit but the last is followed by a mark.  A run of vowels counts
  // once, at its last vowel, so the mark lands after the whole run.  Marks come
  // out in descending order.
  WorkBuffer<uint16_t, 256> markBuf(n / 2 + 1);
  uint16_t* marks = markBuf.data();
  size_t count = 0;
  int vowelUnits = 0;
  for (size_t i = n; i-- > 0;) {
    const uint8_t c = f[s[i]];
    if (c & kVowel) {
      const bool nextIsVowel = i + 1 < n && (f[s[i + 1]] & kVowel);
      if (nextIsVowel) continue;
      if (lang.silentFinalE && (s[i] | 0x20) == 'e' && (i == 0 || !(f[s[i - 1]] & kVowel)) &&
          (i + 1 == n || (f[s[i + 1]] & kSeparator)))
        continue;  // a lone final "e" is a letter like any consonant
      if (++vowelUnits > 1) marks[count++] = static_cast<uint16_t>(i + 1);
    } else if (c & kSeparator) {
      vowelUnits = 0;
    }
  }

  for (size_t k = 0; k < count; ++k) {
    size_t m = marks[k];
    // Of two consonants after the break the first goes to the left syllable.
    if (m + 1 < n && (f[s[m]] & kConsonant) && (f[s[m + 1]] & kConsonant)) ++m;
    // A digraph is one sound: a break inside it moves before it.
    for (size_t d = 0; d < lang.digraphCount; ++d)
      if (m >= 1 && m < n && s[m - 1] == lang.digraphs[d].first && s[m] == lang.digraphs[d].second) --m;
    marks[k] = static_cast<uint16_t>(m);
  }

  const size_t total = n + count;
  if (total >= size) return 0;

  // Written aside first: the caller may hand the line's own storage as buffer.
  WorkBuffer<char, 1024> outBuf(total + 1);
  char* out = outBuf.data();
  size_t o = 0;
  size_t next = count;  // marks[next - 1] is the lowest position not yet written
  for (size_t i = 0; i < n; ++i) {
    while (next > 0 && marks[next - 1] == i) {
      out[o++] = '-';
      --next;
    }
    out[o++] = line[i];
  }
  while (next > 0) {
    out[o++] = '-';
    --next;
  }
  out[o] = '\0';

  // A one-letter consonant word is tied to the next word.  After a tie (or a
  // consonant that could have tied) the letter and the character before it are
  // skipped, so of two lone consonants in a row only the later one is tied.
  for (ptrdiff_t p = static_cast<ptrdiff_t>(total) - 1; p >= 1;) {
    if (out[p] != ' ') {
      p -= 1;
    } else if (!TiesToNextWord(out[p - 1])) {
      p -= 2;
    } else {
      if (p == 1 || EndsWord(out[p - 2])) out[p] = '_';
      p -= 3;
    }
  }

  // The variable keeps its value: the result is in the buffer it points to.
  std::memcpy(*buffer, out, total + 1);
  return -1;
}

}  // namespace sylabix
