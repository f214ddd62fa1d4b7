/*
 * Checks GenomePage's row commands on pages built from one-letter rows: reordering, hiding and
 * showing, selecting, deleting, complementing and clearing selection. fill adds rows in the order
 * of a name string and selects those listed. selected_names reads the selected rows back from each
 * row's first annotation. Commands return 1 when they act. Without a selection they return 0, show
 * a status title and leave order and sort keys as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "row_builder.h"
#include "status_titles.h"
#include "view/genome/genome_page.h"

namespace {

// A page of named rows, bottom first; the rows whose names are in
// selected are selected.
void fill(GenomePage& page, const std::string& names, const std::string& selected)
{
    // Each character becomes one row, selected when its letter is also in selected; "ABC" with "B"
    // selects the middle row.
    for (char name : names) {
        RowBuilder row = named(std::string(1, name));
        if (selected.find(name) != std::string::npos)
            row.selected();
        row.add_to(page);
    }
}

std::string selected_names(const GenomePage& page)
{
    std::string names;
    // Letters are joined with no separator, so the string's size is the number of selected rows.
    for (const Genome& row : page.m_genomes)
        if (row.m_selected != 0)
            names += row.m_record.annotations.front().info[INFO_GENE];
    return names;
}

} // namespace

TEST(PageRowOrder, CommandsMoveTheSelectedRows)
{
    // Rows are listed in m_genomes order, before and after. shift_down moves a selected row one
    // place toward the front and shift_up one toward the back. A row at an end wraps: A shifted
    // down in "ABC" gives "B C A", and C shifted up gives "C A B". shift_to_bottom moves the
    // selected rows to the front in their order, so "ABCD" with CD gives "C D A B".
    const struct {
        const char* rows;
        const char* selected;
        int (GenomePage::*command)();
        const char* after;
    } cases[] = {
        {"ABC", "B", &GenomePage::shift_down, "B A C"},
        {"ABC", "B", &GenomePage::shift_up, "A C B"},
        {"ABC", "AB", &GenomePage::shift_down, "B C A"},
        {"ABC", "AB", &GenomePage::shift_up, "A C B"},
        {"ABCD", "BC", &GenomePage::shift_down, "B A C D"},
        {"ABCD", "BC", &GenomePage::shift_up, "A B D C"},
        {"ABC", "C", &GenomePage::shift_up, "C A B"},
        {"ABC", "A", &GenomePage::shift_down, "B C A"},
        {"ABC", "AC", &GenomePage::shift_to_bottom, "A C B"},
        {"ABCD", "CD", &GenomePage::shift_to_bottom, "C D A B"},
    };
    for (const auto& c : cases) {
        GenomePage page;
        fill(page, c.rows, c.selected);
        EXPECT_EQ((page.*c.command)(), 1);
        EXPECT_EQ(row_names(page), c.after) << c.rows << " with " << c.selected << " selected";
        // Every moved row stays selected.
        EXPECT_EQ(selected_names(page).size(), std::string(c.selected).size());
    }
}

TEST(PageRowCommands, WithoutSelectionTheyShowWhyAndDoNothing)
{
    const struct {
        int (GenomePage::*command)();
        const char* message;
    } cases[] = {
        {&GenomePage::hide_genomes, "Please select at least one genome to hide"},
        {&GenomePage::hide_annotations, "Please select at least one genome to hide annotation"},
        {&GenomePage::show_annotations, "Please select at least one genome to show annotation"},
        {&GenomePage::delete_genomes, "Please select at least one genome for deletion"},
        {&GenomePage::delete_annotations, "Please select at least one annotation for deletion"},
        {&GenomePage::shift_down, "Please select at least one genome to shift down"},
        {&GenomePage::shift_up, "Please select at least one genome to shift up"},
        {&GenomePage::shift_to_bottom, "Please select at least one genome to shift to the bottom"},
        {&GenomePage::complement_genomes, "Please select at least one genome to take the complement of"},
    };
    for (const auto& c : cases) {
        GenomePage page;
        fill(page, "BA", "");
        // The front row's sort key of 7 is checked below to stay as set, along with the order.
        page.m_genomes.front().m_sort_key = 7;
        StatusTitles titles;
        EXPECT_EQ((page.*c.command)(), 0) << c.message;
        EXPECT_EQ(titles.last(), c.message);
        EXPECT_EQ(row_names(page), "B A") << c.message;
        EXPECT_EQ(page.m_genomes.front().m_sort_key, 7.0f) << "no sort: " << c.message;
    }
}

TEST(PageRowCommands, HideAndShowRowsResetTheWindow)
{
    GenomePage page;
    fill(page, "ABC", "B");
    page.m_genomes.front().m_record.annotations.front().selected = 1;
    page.m_genomes.back().m_record.annotations.front().selected = 1;
    page.m_bottom = 0.5f;
    // Hiding B leaves two visible rows: bottom goes from 0.5 back to 0 and top becomes 2.0, while
    // m_rows_in_view reads 5.
    EXPECT_EQ(page.hide_genomes(), 1);
    EXPECT_EQ(page.m_bottom, 0.0f);
    EXPECT_EQ(page.m_top, 2.0f);
    EXPECT_EQ(page.m_rows_in_view, 5u);
    const Genome& b = *std::next(page.m_genomes.begin());
    EXPECT_EQ(b.m_visible, 0);
    // A hidden row loses its selection too.
    EXPECT_EQ(b.m_selected, 0);

    page.m_bottom = 0.5f;
    // show_all_genomes returns 1 only when it shows a hidden row. The repeat call and the call on
    // an empty page return 0 and leave the window alone.
    EXPECT_EQ(page.show_all_genomes(), 1);
    EXPECT_EQ(page.m_top, 3.0f);
    page.m_bottom = 0.5f;
    EXPECT_EQ(page.show_all_genomes(), 0);
    EXPECT_EQ(page.m_bottom, 0.5f) << "nothing was hidden: the window stays";
    EXPECT_EQ(GenomePage().show_all_genomes(), 0);

    EXPECT_EQ(page.select_visible(), 1);
    EXPECT_EQ(selected_names(page), "ABC");
    // Once A is hidden, select_visible skips it, giving "BC".
    page.m_genomes.front().m_visible = 0;
    page.clear_selection(0);
    page.select_visible();
    EXPECT_EQ(selected_names(page), "BC");
}

TEST(PageRowCommands, ClearSelectionKeepsOrEmptiesTheTranslationBuffer)
{
    // Both values of the flag. 0 keeps the one base and row queued for translation, and 1 empties
    // both lists. Either way all row and annotation selections are cleared and the title becomes
    // "Ready".
    for (const int clear_translation : {0, 1}) {
        GenomePage page;
        fill(page, "AB", "AB");
        page.m_genomes.back().m_record.annotations.front().selected = 1;
        page.m_translation_bases.push_back(5);
        page.m_translation_rows.push_back(page.m_genomes.back().serial());
        StatusTitles titles;
        EXPECT_EQ(page.clear_selection(clear_translation), 1);
        EXPECT_EQ(titles.last(), "Ready");
        EXPECT_EQ(selected_names(page), "");
        EXPECT_EQ(page.m_genomes.back().m_record.annotations.front().selected, 0);
        EXPECT_EQ(page.m_translation_bases.size(), clear_translation ? 0u : 1u);
        EXPECT_EQ(page.m_translation_rows.size(), clear_translation ? 0u : 1u);
    }
}

TEST(PageRowCommands, AnnotationsShownOrHiddenPerRow)
{
    GenomePage page;
    fill(page, "AB", "B");
    // Only the selected row B, at the back, stops showing annotations; A keeps 1.
    EXPECT_EQ(page.hide_annotations(), 1);
    EXPECT_EQ(page.m_genomes.front().m_show_annotations, 1);
    EXPECT_EQ(page.m_genomes.back().m_show_annotations, 0);
    EXPECT_EQ(page.show_annotations(), 1);
    EXPECT_EQ(page.m_genomes.back().m_show_annotations, 1);
}

TEST(PageRowCommands, DeletedRowsAreNoLongerFound)
{
    GenomePage page;
    fill(page, "ABCD", "BD");
    // B's serial is queued as a translation row; once B is deleted, find_row no longer finds it
    // and returns end().
    const uint64_t b = std::next(page.m_genomes.begin())->serial();
    page.m_translation_rows.push_back(b);
    page.m_rows_in_view = 3;
    page.m_bottom = 1;
    EXPECT_EQ(page.delete_genomes(), 1);
    EXPECT_EQ(row_names(page), "A C");
    EXPECT_TRUE(page.find_row(page.m_translation_rows.back()) == page.m_genomes.end());
    // Two rows remain, and the window goes from bottom 1 to bottom 0 with top 2.
    EXPECT_EQ(page.m_bottom, 0.0f);
    EXPECT_EQ(page.m_top, 2.0f);
}

TEST(PageRowCommands, DeleteAnnotationsOfTheSelectedRows)
{
    GenomePage page;
    // First row: row and annotation selected. Second: annotation only. Third: row only. Only the
    // first loses its GENE annotation.
    RowBuilder(100).annotation(GENE, 0, 9).annotation_selected().selected().add_to(page);
    RowBuilder(100).annotation(GENE, 0, 9).annotation_selected().add_to(page);
    RowBuilder(100).annotation(GENE, 0, 9).selected().add_to(page);
    EXPECT_EQ(page.delete_annotations(), 1);
    auto row = page.m_genomes.begin();
    EXPECT_NE(row->m_record.annotations.front().type, GENE);
    EXPECT_EQ((++row)->m_record.annotations.front().type, GENE) << "not selected: kept";

    StatusTitles titles;
    // No annotation left is both selected and on a selected row, so the second call refuses.
    EXPECT_EQ(page.delete_annotations(), 0);
    EXPECT_EQ(titles.last(), "Please select at least one annotation for deletion");
}

TEST(PageRowCommands, ComplementTwiceRestoresTheSelectedRows)
{
    GenomePage page;
    // AACCGGTTAC reversed is CATTGGCCAA, and complemented that is GTAACCGGTT. Only selected rows
    // get the reverse complement, and a second call undoes it.
    RowBuilder("AACCGGTTAC").selected().add_to(page);
    RowBuilder("AAAAAAAAAC").add_to(page);
    EXPECT_EQ(page.complement_genomes(), 1);
    EXPECT_EQ(page.m_genomes.front().m_record.seq.to_string(), "GTAACCGGTT");
    EXPECT_EQ(page.m_genomes.back().m_record.seq.to_string(), "AAAAAAAAAC");
    page.complement_genomes();
    EXPECT_EQ(page.m_genomes.front().m_record.seq.to_string(), "AACCGGTTAC");
}
