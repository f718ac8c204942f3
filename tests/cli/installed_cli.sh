#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the installed
# solfex finds its translations and data files in share/solfexgs: report lines
# in words, not placeholders, and a dictionary for validation.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
song="$prefix/share/solfexgs/demo.mid"
fail() { echo "FAIL: $*"; echo "$out"; exit 1; }

out=$("$prefix/bin/solfex" info "$song" 2>&1) || fail "info exited $?"
grep -q "the midi file was opened: demo.mid" <<<"$out" || fail "info has no report line"
grep -q "RdzenClass\|MidiClass\|GSclass" <<<"$out" && fail "info shows placeholders"

out=$("$prefix/bin/solfex" --lang pl info "$song" 2>&1) || fail "info --lang pl exited $?"
grep -q "plik midi" <<<"$out" || fail "no Polish report line"

out=$("$prefix/bin/solfex" validate "$song" -o "$prefix/out.mid" 2>&1) || fail "validate exited $?"
grep -q "GSclass" <<<"$out" && fail "validate found no dictionary"
grep -q "validation SMF was done" <<<"$out" || fail "validate did not finish"
echo "installed solfex finds its files"
