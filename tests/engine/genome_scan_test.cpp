/*
 * Checks GenomeScan's position arithmetic on linear and circular records, and the helpers that
 * turn record positions into scan codes and push them into an engine's target ring. A linear scan
 * pads the record by the window length on both sides and clamps positions back into it, while a
 * circular scan wraps them modulo the record length.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/genome_scan.h"
#include "search_fixtures.h"

TEST(GenomeScan, PositionsOnALineAndOnACircle)
{
    // With 100 bases and window 20, positions run from -20 to 119, so a window can hang off either
    // end by the full window length; start_at and stop_at clamp such positions to 0 and 99.
    const GenomeScan line(record_of(std::string(100, 'A'), 0), 20);
    EXPECT_EQ(line.first, -20);
    EXPECT_EQ(line.last, 119);
    EXPECT_EQ(line.last_window_end(12), 119);
    EXPECT_EQ(line.start_at(-5), 0u);
    EXPECT_EQ(line.stop_at(104), 99u);
    // Start 0 and stop 99 cover all 100 bases; the count must not wrap to 0.
    EXPECT_EQ(line.span(0, 99), 100u);   // the whole line, not 0

    // On a circle nothing is padded, and the last tested window starts at base 99, so a 12-base
    // window ends at 99 + 11 = 110.
    const GenomeScan circle(record_of(std::string(100, 'A'), 1), 20);
    EXPECT_EQ(circle.first, 0);
    EXPECT_EQ(circle.last, 118);
    // Each window start once: the 12-base window that starts at the last
    // base is the last one tested.
    EXPECT_EQ(circle.last_window_end(12), 110);
    // Positions past the end wrap, so 105 becomes 5 and 100 becomes 0.
    EXPECT_EQ(circle.start_at(105), 5u);
    EXPECT_EQ(circle.stop_at(100), 0u);
    // From 90 through the origin to 9 spans 10 + 10 = 20 bases; a stop one base before the start
    // spans the whole circle.
    EXPECT_EQ(circle.span(90, 9), 20u);
    EXPECT_EQ(circle.span(10, 9), 100u);
}

TEST(GenomeScan, CodesAndFeeds)
{
    // With window 3, positions -1 and 5 fall in the padding; the lowercase g still codes as
    // BASE_G, and both N and '-' give SCAN_BREAK.
    const GenomeRecord rec = record_of("ACgN-", 0);
    const GenomeScan scan(rec, 3);
    const unsigned char expected[] = {SCAN_PAD, BASE_A, BASE_C, BASE_G, SCAN_BREAK, SCAN_BREAK,
                                      SCAN_PAD};
    for (int64_t j = -1; j <= 5; ++j)
        EXPECT_EQ(scan_code(rec, scan, j), expected[j + 1]) << j;
    // On a circular record, position -1 wraps to the last base.
    EXPECT_EQ(scan_code(record_of("ACG", 1), GenomeScan(record_of("ACG", 1), 3), -1), BASE_G);

    NucCruc forward(NN_UNIFIED), reverse(NN_UNIFIED);
    for (unsigned char code : {SCAN_PAD, (unsigned char)BASE_A, (unsigned char)BASE_C}) {
        feed_forward(forward, code);
        feed_reverse(reverse, code);
    }
    // The forward feed appends complements, the reverse one prepends bases.
    EXPECT_EQ(forward.target_buffer.at(0), NUC_GAP);
    EXPECT_EQ(forward.target_buffer.at(1), NUC_T);
    EXPECT_EQ(forward.target_buffer.at(2), NUC_G);
    EXPECT_EQ(reverse.target_buffer.at(0), NUC_C);
    EXPECT_EQ(reverse.target_buffer.at(2), NUC_GAP);
    feed_forward(forward, SCAN_BREAK);
    EXPECT_EQ(forward.target_buffer.size(), 0u);
}
