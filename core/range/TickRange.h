// The working range of every range tool (the karaoke page, the multi-editor,
// `solfex range`, `solfex lyrics`): from its first tick up to, not including,
// its last, so that a range "002-01 thru 003-01" holds bar 2 and nothing of
// bar 3, and ranges that meet never share an event.
#pragma once

#include <cstdint>

inline bool InTickRange(int64_t tick, int64_t from, int64_t to) { return tick >= from && tick < to; }
