// Polish: nine vowels with ą ę ó, the Polish consonants take part in the
// consonant-pair rule, seven digraphs.
#include "Splitter.h"
#include "sylabix.h"

namespace {
using namespace sylabix;

constexpr Digraph kDigraphs[] = {
    {'r', 'z'}, {'s', 'z'}, {'c', 'z'}, {'c', 'h'}, {'d', 0x9F /* ź */}, {'d', 0xBF /* ż */}, {'d', 'z'}};

constexpr Language kPolish{
    MakeFlags("aeiouy\xB9\xEA\xF3",                                    // ą ę ó
              "zxcvbnmlkjhgfdsqwrtp\xE6\xB3\xF1\x9C\x9F\xBF",          // ć ł ń ś ź ż
              {{4, 13}, {32, 64}}),
    kDigraphs, std::size(kDigraphs), false};
}  // namespace

extern "C" int32_t _Alhedo235(const char* line, char** buffer, uint16_t size) {
  return Split(kPolish, line, buffer, size);
}
