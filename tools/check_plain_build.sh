#!/usr/bin/env bash
# The cheap half of "a plain Release build of everything builds", run by ./test
# beside its sanitizer build instead of a second whole build:
#  - the Release configuration with the tests and benchmarks configures;
#  - no object of the sanitizer build calls a function that only a sanitizer
#    runtime has (__sanitizer_*, __lsan_*, the public __asan_* calls) other
#    than through a weak declaration: such a call links only in a sanitizer
#    build, and breaks every plain one.
#   tools/check_plain_build.sh SANITIZER_BUILD_DIR [RELEASE_BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
objects=${1:?sanitizer build folder}
release=${2:-build-rel}
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSOLFEX_TESTS=ON -DSOLFEX_BENCH=ON >/dev/null ||
  { echo "the Release configuration fails"; exit 1; }
# The public interface of the runtimes; the compiler's own instrumentation
# (__asan_poison_stack_memory, __sanitizer_cov_*, ...) is not a call of ours.
runtime_only='^(__sanitizer_|__lsan_|__asan_(poison_memory_region|unpoison_memory_region|address_is_poisoned|region_is_poisoned|describe_address|set_error_report_callback|get_report_|print_accumulated_stats))'
found=$(find "$objects" -name '*.o' -print0 |
  xargs -0 -r nm -u -A 2>/dev/null |
  awk -v re="$runtime_only" '$2 == "U" && $3 ~ re && $3 !~ /^__sanitizer_(cov_|annotate_|ptr_)/ { sub(/:$/, "", $1); print $1 ": " $3 }' |
  sort -u)
if [ -n "$found" ]; then
  echo "calls that link only in a sanitizer build (declare them weak and test for null):"
  echo "$found"
  exit 1
fi
echo "plain build check: the Release configuration configures, no call needs a sanitizer runtime"
