/*
 * Checks CodeRing, a fixed-size ring of codes that marks its contents by head and tail slot
 * indices. Tests set head and tail directly so that the contents wrap past the last slot. Forward
 * cursors walk from head up to tail. Reverse cursors start at the slot before tail and go back to
 * head, then sit at the capacity as their end mark. Size is counted from head to tail round the
 * ring, so a ring pushed to all its slots reads as empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/code_ring.h"

namespace {

// 128 slots, 0..127; a reverse cursor past the head shows index 128.
typedef CodeRing<128> Ring;

// Steps taken beyond the end show where a cursor stays once it is done.
template <class Cursor>
std::vector<int> indices(Cursor from, int steps)
{
    std::vector<int> seen;
    for (int i = 0; i < steps; ++i, ++from)
        seen.push_back(from.index);
    return seen;
}

std::vector<unsigned> forward_codes(const Ring& r)
{
    std::vector<unsigned> codes;
    for (auto it = r.begin(); it != r.end(); ++it)
        codes.push_back(*it);
    return codes;
}

std::vector<unsigned> backward_codes(const Ring& r)
{
    std::vector<unsigned> codes;
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        codes.push_back(*it);
    return codes;
}

} // namespace

TEST(CodeRing, PushFrontOnEmptyWrapsToTheLastSlot)
{
    Ring r;
    // On an empty ring at slot 0, push_front moves head back round to 127 while tail stays at 0.
    r.push_front(2);
    EXPECT_EQ(r.head, 127);
    EXPECT_EQ(r.tail, 0);
    EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(r.rbegin().index, 127);
    EXPECT_EQ(backward_codes(r), std::vector<unsigned>{2});
    r.pop_back();
    EXPECT_EQ(r.tail, 127);
    EXPECT_EQ(r.size(), 0u);
}

TEST(CodeRing, ContentsSurviveWrappingRoundTheEnd)
{
    Ring r;
    // Five pushes from slot 126 fill 126, 127, 0, 1 and 2, leaving tail at 3.
    r.head = r.tail = 126;
    for (unsigned c : {0, 1, 2, 3, 4})
        r.push_back(c);
    EXPECT_EQ(r.tail, 3);
    EXPECT_EQ(r.size(), 5u);
    EXPECT_EQ(forward_codes(r), (std::vector<unsigned>{0, 1, 2, 3, 4}));
    EXPECT_EQ(backward_codes(r), (std::vector<unsigned>{4, 3, 2, 1, 0}));
    EXPECT_EQ(r.at(2), 2);
    EXPECT_EQ(r.front(), 0);
    EXPECT_EQ(r.back(), 4);
    r.pop_front();
    r.pop_front();
    r.push_front(9);
    EXPECT_EQ(forward_codes(r), (std::vector<unsigned>{9, 2, 3, 4}));
    r.clear();
    EXPECT_EQ(r.head, 0);
    EXPECT_EQ(r.tail, 0);
}

TEST(CodeRing, ForwardCursorStopsAtTheTail)
{
    Ring r;
    r.head = r.tail = 126;
    r.push_back(1);
    r.push_back(1);
    r.push_back(1);
    // Three pushes fill 126, 127 and 0; the cursor reaches tail at 1 and stays there.
    EXPECT_EQ(indices(r.begin(), 5), (std::vector<int>{126, 127, 0, 1, 1}));
}

TEST(CodeRing, ReverseCursorStopsPastTheHead)
{
    Ring r;
    r.head = 126;
    r.tail = 2;   // codes in 126, 127, 0, 1
    // After slot 126 the cursor is past the head and stays at 128.
    EXPECT_EQ(indices(r.rbegin(), 6), (std::vector<int>{1, 0, 127, 126, 128, 128}));
    r.head = 0;
    r.tail = 2;
    EXPECT_EQ(indices(r.rbegin(), 4), (std::vector<int>{1, 0, 128, 128}));
    r.head = 5;
    // Tail 0 wraps to 127 for the last code.
    r.tail = 0;   // the last code is in slot 127
    EXPECT_EQ(r.rbegin().index, 127);
}

// An empty ring has no last code: its backward walk is over at once instead
// of reading every stale slot.
TEST(CodeRing, EmptyRingWalksNothingEitherWay)
{
    Ring r;
    r.head = r.tail = 40;
    EXPECT_TRUE(r.begin() == r.end());
    EXPECT_TRUE(r.rbegin() == r.rend());
    EXPECT_TRUE(backward_codes(r).empty());
}

TEST(CodeRing, FullRingReadsAsEmpty)
{
    CodeRing<64> r;
    for (int i = 0; i < 63; ++i)
        r.push_back(0);
    EXPECT_EQ(r.size(), 63u);
    // The 64th push brings tail round to head, so the count is 0: a ring of 64 slots holds at most
    // 63 codes.
    r.push_back(0);
    EXPECT_EQ(r.size(), 0u);
}
