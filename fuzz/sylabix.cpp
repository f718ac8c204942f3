// Both exports on arbitrary lines with buffers from none to plenty: a call
// must never write past the buffer it was given, nor touch it when it fails.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "sylabix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the buffer size, the rest is the line (up to a NUL).
  const uint8_t pick = data[0];
  const std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
  const uint16_t sizes[] = {static_cast<uint16_t>(pick % 16), static_cast<uint16_t>(line.size() + pick % 8),
                            512, 65535};
  for (auto split : {_Alhedo235, _Alhedo335}) {
    for (uint16_t bufferSize : sizes) {
      // Exactly the buffer's size, so the address sanitizer sees any overrun.
      std::vector<char> buffer(bufferSize, '\x7F');
      char* p = buffer.data();
      char* const before = p;
      const int32_t r = split(line.c_str(), &p, bufferSize);
      if (p != before) __builtin_trap();
      if (r == -1) {
        const size_t len = std::strlen(buffer.data());
        if (len >= bufferSize) __builtin_trap();
      } else {
        if (r != 0) __builtin_trap();
        for (char c : buffer)
          if (c != '\x7F') __builtin_trap();
      }
    }
  }
  return 0;
}
