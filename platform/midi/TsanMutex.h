// std::mutex has no destructor on glibc, so ThreadSanitizer never learns that
// a mutex is gone and mistakes a new one at the same address for the old one
// (false lock-order reports).  Objects holding mutexes tell it on destruction.
#pragma once

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
inline void ForgetMutex(void* mutex) { __tsan_mutex_destroy(mutex, 0); }
#else
inline void ForgetMutex(void*) {}
#endif
