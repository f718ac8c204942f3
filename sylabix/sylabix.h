/* sylabix: splits one lyric line into syllables.
 *
 * Text is code page 1250, NUL-terminated.  Each call writes the line back with
 * "-" at every syllable break and with the space after a lone consonant word
 * turned into "_" (so "w dom" stays together on one lyric event).
 *
 *   line    the input line
 *   buffer  the caller's variable holding a pointer to its output buffer
 *   size    the buffer's size in bytes
 *
 * Returns -1 when the result and its NUL were copied into the buffer (the
 * variable gets its own value back), 0 when the result is size characters long
 * or longer; then neither the buffer nor the variable is touched.  Calls keep
 * no state and may run on several threads at once. */
#ifndef SYLABIX_H
#define SYLABIX_H

#include <stdint.h>

#define SYLABIX_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Polish. */
SYLABIX_API int32_t _Alhedo235(const char* line, char** buffer, uint16_t size);
/* English: as Polish, plus a silent final "e". */
SYLABIX_API int32_t _Alhedo335(const char* line, char** buffer, uint16_t size);

#ifdef __cplusplus
}
#endif

#endif
