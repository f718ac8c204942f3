// English: six vowels, the ASCII consonants, three digraphs, and a single
// final "e" that makes no syllable of its own (make, little).
#include "Splitter.h"
#include "sylabix.h"

namespace {
using namespace sylabix;

constexpr Digraph kDigraphs[] = {{'t', 'h'}, {'s', 'h'}, {'c', 'h'}};

constexpr Language kEnglish{MakeFlags("aeiouy", "zxcvbnmlkjhgfdsqwrtp", {{4, 64}}), kDigraphs,
                            std::size(kDigraphs), true};
}  // namespace

extern "C" int32_t _Alhedo335(const char* line, char** buffer, uint16_t size) {
  return Split(kEnglish, line, buffer, size);
}
