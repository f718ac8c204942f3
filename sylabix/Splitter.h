// The one splitting routine; each language unit hands it its tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

namespace sylabix {

enum : uint8_t {
  kVowel = 1,
  kConsonant = 2,     // for the consonant-pair rule
  kSeparator = 4,     // a separator byte that is not a vowel
};

struct Digraph {
  unsigned char first, second;
};

struct Language {
  std::array<uint8_t, 256> flags;
  const Digraph* digraphs;  // in the order they are applied
  size_t digraphCount;
  bool silentFinalE;
};

// Capital of a small letter: ASCII by upper-casing, Polish letters by their
// code page 1250 pair; any other byte is its own capital.
constexpr unsigned char Capital(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  constexpr unsigned char pairs[][2] = {{0xB9, 0xA5}, {0xE6, 0xC6}, {0xEA, 0xCA},
                                        {0xB3, 0xA3}, {0xF1, 0xD1}, {0xF3, 0xD3},
                                        {0x9C, 0x8C}, {0x9F, 0x8F}, {0xBF, 0xAF}};
  for (const auto& p : pairs)
    if (p[0] == c) return p[1];
  return c;
}

// Letters are given in small letters; both cases are marked.  Separator
// bytes are the ranges [lo, hi] given in `separators`.
constexpr std::array<uint8_t, 256> MakeFlags(std::string_view vowels, std::string_view consonants,
                                             std::initializer_list<std::pair<int, int>> separators) {
  std::array<uint8_t, 256> f{};
  for (auto [lo, hi] : separators)
    for (int b = lo; b <= hi; ++b) f[b] |= kSeparator;
  for (char c : vowels) {
    const auto u = static_cast<unsigned char>(c);
    f[u] = kVowel;
    f[Capital(u)] = kVowel;
  }
  for (char c : consonants) {
    const auto u = static_cast<unsigned char>(c);
    f[u] |= kConsonant;
    f[Capital(u)] |= kConsonant;
  }
  return f;
}

int32_t Split(const Language& lang, const char* line, char** buffer, uint16_t size);

}  // namespace sylabix
