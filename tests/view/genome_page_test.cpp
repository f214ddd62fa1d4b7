/*
 * Checks GenomePage without drawing anything. It covers the values of a new page and how add_row,
 * remove_row and set_rows derive the row count and the vertical window from the visible rows. It
 * also checks that rows are found by serial and that sort_rows orders them stably by key.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "row_builder.h"
#include "view/genome/genome_page.h"

TEST(GenomePage, NewPageHoldsTheInitialValues)
{
    const GenomePage page;
    EXPECT_TRUE(page.m_genomes.empty());
    EXPECT_EQ(page.m_zoom, 30000u);
    EXPECT_EQ(page.m_draw_mode, GENE_TRACK);
    EXPECT_EQ(page.m_scale_mode, ANNOTATION_SIZE_CENTRIC);
    EXPECT_EQ(page.m_rows_in_view, 5u);
    EXPECT_EQ(page.m_bottom, 0.0f);
    EXPECT_EQ(page.m_top, 1.0f);
    EXPECT_EQ(page.m_typed_number, -1);
    EXPECT_EQ(page.m_gc_window, 25u);
    EXPECT_EQ(page.m_tm_window, 17u);
    EXPECT_EQ(page.m_background_color[3], 0.0f);
    EXPECT_EQ(page.m_export_format, EXPORT_NONE);
    EXPECT_EQ(page.m_last_hbar, -1);
    EXPECT_EQ(page.m_glyph_advance[0], 1.0f);
    EXPECT_EQ(page.m_glyph_advance[GLYPH_COUNT - 1], 1.0f);
}

// Each case fills a page with visible and hidden rows and starts the window mid-row, at 0.5..1.5.
// It then runs one command through a member pointer. A result of 0 must leave the bottom alone,
// and 1 must reset it to 0 and set the top given.
TEST(GenomePage, RowPositionsOfTheVerticalWindow)
{
    const struct {
        const char* what;
        unsigned rows_in_view, visible, hidden;
        int (GenomePage::*command)();
        int result;
        unsigned rows_after;
        float top_after;
    } cases[] = {
        {"all visible rows in view", 5, 3, 0, &GenomePage::add_row, 0, 5, 1},
        {"a visible row out of view", 2, 3, 1, &GenomePage::add_row, 1, 3, 3},
        {"more positions than rows", 5, 3, 0, &GenomePage::remove_row, 1, 2, 2},
        {"fewer positions than rows", 3, 6, 0, &GenomePage::remove_row, 1, 2, 2},
        {"no visible row", 2, 0, 2, &GenomePage::remove_row, 1, 0, 1},
        {"one position", 1, 3, 0, &GenomePage::remove_row, 0, 1, 1},
    };
    for (const auto& c : cases) {
        GenomePage page;
        for (unsigned i = 0; i < c.visible; ++i)
            RowBuilder(100).add_to(page);
        for (unsigned i = 0; i < c.hidden; ++i)
            RowBuilder(100).hidden().add_to(page);
        page.m_rows_in_view = c.rows_in_view;
        page.m_bottom = 0.5f;
        page.m_top = 1.5f;
        EXPECT_EQ((page.*c.command)(), c.result) << c.what;
        EXPECT_EQ(page.m_rows_in_view, c.rows_after) << c.what;
        // A refused command must not move the window.
        if (c.result == 0) {
            EXPECT_EQ(page.m_bottom, 0.5f) << c.what;
            continue;
        }
        EXPECT_EQ(page.m_bottom, 0.0f) << c.what;
        EXPECT_EQ(page.m_top, c.top_after) << c.what;
    }
}

TEST(GenomePage, SetRowsFitsTheWindowToTheVisibleRows)
{
    GenomePage page;
    // With no rows, the top stays at 1.
    page.set_rows(8);
    EXPECT_EQ(page.m_top, 1.0f);
    for (int i = 0; i < 3; ++i)
        RowBuilder(100).add_to(page);
    RowBuilder(100).hidden().add_to(page);
    page.m_bottom = 2;
    // Eight positions but three visible rows: the top becomes 3, since the hidden row is not
    // counted, and the bottom goes back to 0.
    page.set_rows(8);
    EXPECT_EQ(page.m_rows_in_view, 8u);
    EXPECT_EQ(page.m_bottom, 0.0f);
    EXPECT_EQ(page.m_top, 3.0f);
    // With fewer positions than visible rows, the top follows the positions, at 2.
    page.set_rows(2);
    EXPECT_EQ(page.m_top, 2.0f);
}

TEST(GenomePage, RowsAreFoundBySerialWhileTheyLive)
{
    GenomePage page;
    const uint64_t a = named("a").add_to(page).serial();
    const uint64_t b = named("b").add_to(page).serial();
    const uint64_t c = named("c").add_to(page).serial();
    EXPECT_EQ(row_names(page), "a b c");
    EXPECT_EQ(page.find_row(b)->serial(), b);

    // After the removal, b's serial finds nothing, while the other rows keep their serials.
    page.remove_genome(page.find_row(b));
    EXPECT_TRUE(page.find_row(b) == page.m_genomes.end());
    EXPECT_EQ(page.find_row(c)->serial(), c);

    // A row made after the removal never takes the removed row's number.
    EXPECT_NE(named("d").add_to(page).serial(), b);
    EXPECT_EQ(page.find_row(a)->serial(), a);
}

TEST(GenomePage, SortingIsStableAndRelinksTheRows)
{
    GenomePage page;
    for (const char* name : {"a", "b", "c", "d", "e"})
        named(name).add_to(page);
    const Genome* c = &*std::next(page.m_genomes.begin(), 2);
    // Rows a..e get keys 2, 1, 2, 0 and 1. Equal keys keep their order, so b stays before e and a
    // before c.
    const float keys[] = {2, 1, 2, 0, 1};
    auto key = std::begin(keys);
    for (Genome& row : page.m_genomes)
        row.m_sort_key = *key++;
    page.sort_rows();
    EXPECT_EQ(row_names(page), "d b e a c");
    // c is still the same object, now last, so sorting moves the rows themselves.
    EXPECT_EQ(&page.m_genomes.back(), c);
}
