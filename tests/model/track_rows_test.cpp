/*
 * Checks TrackRows, which gives each annotation the lowest row whose last annotation ends before
 * the new one starts, opening a row when none fits. A fixed table pins the edge cases, and random
 * runs compare it with PlainRows, a direct walk over every row's end.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/annotation.h"
#include "model/track_rows.h"

namespace {

GeneAnnotation range(uint32_t start, uint32_t stop)
{
    GeneAnnotation a;
    a.gene_start = start;
    a.gene_stop = stop;
    return a;
}

// First fit by walking every row, as the rows are defined.
class PlainRows {
public:
    // A row fits only if its stored end is strictly below gene_start, so a range that starts on a
    // row's last base goes to a later row. When wraps() is true the loop is skipped and a new row
    // is always opened.
    int32_t place(const GeneAnnotation& a)
    {
        for (size_t n = 0; !a.wraps() && n < ends.size(); ++n) {
            if (ends[n] < a.gene_start) {
                ends[n] = a.gene_stop;
                return int32_t(n);
            }
        }
        ends.push_back(a.gene_stop);
        return int32_t(ends.size() - 1);
    }

private:
    std::vector<uint32_t> ends;
};

} // namespace

TEST(TrackRows, FirstFit)
{
    TrackRows rows;
    const struct {
        uint32_t start, stop;
        int32_t row;
    } steps[] = {
        {0, 99, 0},     {100, 199, 0},  // adjacent ranges share a row
        {150, 300, 1},  {199, 250, 2},  // touching the last base is an overlap
        {200, 210, 0},  {900, 50, 3},   // through the origin: always a new row
        {60, 70, 3},    {4000000000u, 4294967295u, 0}, {5, 6, 4},
    };
    for (const auto& s : steps)
        EXPECT_EQ(rows.place(range(s.start, s.stop)), s.row) << s.start << ".." << s.stop;
    EXPECT_EQ(rows.size(), 5u);
}

TEST(TrackRows, SameRowsAsWalkingEveryRow)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        TrackRows rows;
        PlainRows plain;
        uint32_t start = 0;
        const uint32_t spread = 1 + rng() % 5000;
        for (int n = 0; n < 2000; ++n) {
            start += rng() % 50;
            GeneAnnotation a = range(start, start + rng() % spread);
            // About one annotation in a hundred gets a start above its stop.
            if (rng() % 100 == 0)
                a = range(start + 10, start);
            ASSERT_EQ(rows.place(a), plain.place(a)) << "round " << round << " annotation " << n;
        }
    }
}
