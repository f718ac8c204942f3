// The event record keeps short events inside itself and longer ones on the
// heap; whatever crosses that line must behave as std::vector<int32_t> does.
#include <gtest/gtest.h>

#include <random>
#include <type_traits>
#include <vector>

#include "SongContainer.h"

namespace {

using Cells = std::vector<int32_t>;

Cells AsCells(const TEventTab& e) { return Cells(e.begin(), e.end()); }

Cells Counting(size_t n, int32_t from) {
  Cells c(n);
  for (size_t i = 0; i < n; ++i) c[i] = from + static_cast<int32_t>(i);
  return c;
}

static_assert(std::is_nothrow_move_constructible_v<TEventTab>);
static_assert(std::is_nothrow_move_assignable_v<TEventTab>);

// Every edit, applied to an event and to a vector alike, sizes around the
// inline capacity chosen so that each edit crosses it both ways.
TEST(EventTab, EditsAgreeWithAVectorAcrossTheInlineLimit) {
  std::mt19937 rng(2024);
  const size_t limit = TEventTab::kInline;
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % (n + 1)); };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    Cells ref = Counting(pick(3 * limit), 100);
    TEventTab e(ref.begin(), ref.end());
    for (int step = 0; step < 40; ++step) {
      const int op = static_cast<int>(rng() % 13);
      SCOPED_TRACE(op);
      const int32_t v = static_cast<int32_t>(rng() % 1000);
      switch (op) {
        case 0: ref.push_back(v); e.push_back(v); break;
        case 1: if (!ref.empty()) { ref.pop_back(); e.pop_back(); } break;
        case 2: { const size_t n = pick(3 * limit); ref.resize(n, v); e.resize(n, v); break; }
        case 3: { const size_t at = pick(ref.size()); ref.insert(ref.begin() + at, v); e.insert(e.begin() + at, v); break; }
        case 4: {  // a run of the event's own cells inserted into itself
          const size_t from = pick(ref.size()), to = from + pick(ref.size() - from), at = pick(ref.size());
          const Cells run(ref.begin() + from, ref.begin() + to);
          ref.insert(ref.begin() + at, run.begin(), run.end());
          e.insert(e.begin() + at, e.begin() + from, e.begin() + to);
          break;
        }
        case 5: {
          const Cells more = Counting(pick(2 * limit), v);
          const size_t at = pick(ref.size());
          ref.insert(ref.begin() + at, more.begin(), more.end());
          e.insert(e.begin() + at, more.begin(), more.end());
          break;
        }
        case 6: {
          const size_t from = pick(ref.size()), to = from + pick(ref.size() - from);
          ref.erase(ref.begin() + from, ref.begin() + to);
          e.erase(e.begin() + from, e.begin() + to);
          break;
        }
        case 7: if (!ref.empty()) { const size_t at = pick(ref.size() - 1); ref.erase(ref.begin() + at); e.erase(e.begin() + at); } break;
        case 8: { const Cells c = Counting(pick(3 * limit), v); ref = c; e.assign(c.begin(), c.end()); break; }
        case 9: { TEventTab copy(e); e = TEventTab(); e = copy; copy.push_back(v); break; }  // copies are independent
        case 10: { TEventTab moved(std::move(e)); EXPECT_TRUE(e.empty()); e = std::move(moved); break; }
        case 11: e.shrink_to_fit(); break;
        case 12: { const size_t n = pick(3 * limit); ref.resize(n); e.resize(n); break; }
      }
      ASSERT_EQ(AsCells(e), ref);
      ASSERT_GE(e.capacity(), e.size());
    }
  }
}

TEST(EventTab, ComparesAsItsCells) {
  const Cells cases[] = {{}, {0, 0x90, 60, 100}, {0, 0x90, 60, 0}, {0, 0x90, 61}, Counting(9, 0), Counting(9, 1),
                         Counting(20, 0)};
  for (const Cells& a : cases)
    for (const Cells& b : cases) {
      const TEventTab x(a.begin(), a.end()), y(b.begin(), b.end());
      EXPECT_EQ(x == y, a == b);
      EXPECT_EQ(x < y, a < b);
    }
}

// Big lists come from a different allocator; growing across its threshold,
// copying and freeing must pair every block with its own release.
TEST(EventTab, ListsPastTheHugePageSizeGrowCopyAndShrink) {
  TEventList list;
  std::vector<Cells> ref;
  for (int i = 0; i < 150000; ++i) {
    const Cells c = Counting(static_cast<size_t>(i % 11), i);
    list.emplace_back(c.begin(), c.end());
    ref.push_back(c);
  }
  TEventList copy = list;
  list.erase(list.begin(), list.begin() + 140000);
  list.shrink_to_fit();
  ASSERT_EQ(copy.size(), ref.size());
  for (size_t i = 0; i < ref.size(); i += 997) ASSERT_EQ(AsCells(copy[i]), ref[i]) << i;
  ASSERT_EQ(AsCells(list[0]), ref[140000]);
}

}  // namespace
