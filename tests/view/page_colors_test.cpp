/*
 * Drives GenomePage's colour commands on small pages built with RowBuilder and checks two things:
 * the colour arrays the commands write and the status title that StatusTitles captures. Each slot
 * setter is reached through a member-function pointer, so one table covers all twelve slots. The
 * background and custom-colour commands get their own tests. Channels arrive as bytes and are read
 * back as floats over 255, so 255 gives 1.0 and 51 gives 0.2.
 */
#include <gtest/gtest.h>

#include "row_builder.h"
#include "status_titles.h"
#include "view/genome/genome_page.h"

namespace {

// Shape shared by every set_*_color slot setter in the table below, so the loop can call each one
// as (page.*command)(r, g, b).
typedef void (GenomePage::*ColorCommand)(const unsigned char&, const unsigned char&, const unsigned char&);

} // namespace

TEST(PageColors, SlotCommandsColourTheSelectedRows)
{
    // Each case pairs a setter with the slot it must write and the title it must show when no row
    // is selected; that title also labels any failed check.
    const struct {
        ColorCommand command;
        ColorSlot slot;
        const char* message;
    } cases[] = {
        {&GenomePage::set_selection_color, ColorSlot::SELECTION,
         "Please select at least one genome to set the selection color"},
        {&GenomePage::set_text_color, ColorSlot::TEXT, "Please select at least one genome to set the text color"},
        {&GenomePage::set_gene_color, ColorSlot::GENE, "Please select at least one genome to set the gene color"},
        {&GenomePage::set_pseudo_gene_color, ColorSlot::PSEUDO_GENE,
         "Please select at least one genome to set the pseudo-gene color"},
        {&GenomePage::set_cds_color, ColorSlot::CDS, "Please select at least one genome to set the CDS color"},
        {&GenomePage::set_annotation_color, ColorSlot::ANNOTATION,
         "Please select at least one genome to set the annotation color"},
        {&GenomePage::set_primer_color, ColorSlot::PRIMER, "Please select at least one genome to set the primer color"},
        {&GenomePage::set_rna_color, ColorSlot::RNA, "Please select at least one genome to set the RNA color"},
        {&GenomePage::set_intergenic_color, ColorSlot::INTERGENIC,
         "Please select at least one genome to set the intergenic space color"},
        {&GenomePage::set_minus_strand_selection_color, ColorSlot::MINUS_STRAND_SELECTION,
         "Please select at least one genome to set the minus strand selection color"},
        {&GenomePage::set_plus_strand_selection_color, ColorSlot::PLUS_STRAND_SELECTION,
         "Please select at least one genome to set the plus strand selection color"},
        {&GenomePage::set_user_color, ColorSlot::USER, "Please select at least one genome to set the user color"},
    };
    for (const auto& c : cases) {
        // A fresh page for each case: the chosen row is selected and the other is not, so a setter
        // that touched every row would change other's green channel.
        GenomePage page;
        Genome& chosen = RowBuilder(100).selected().add_to(page);
        Genome& other = RowBuilder(100).add_to(page);
        const float untouched = other.color_of(c.slot)[1];
        // Alpha is set to a value the setter is never given, to show that only the three colour
        // channels are written.
        chosen.color_of(c.slot)[3] = 0.5f;
        StatusTitles titles;
        (page.*c.command)(255, 128, 0);
        // 255, 128 and 0 become 1.0, 128/255 (about 0.502) and 0.0.
        EXPECT_EQ(chosen.color_of(c.slot)[0], 1.0f) << c.message;
        EXPECT_EQ(chosen.color_of(c.slot)[1], 128.0f / 255.0f) << c.message;
        EXPECT_EQ(chosen.color_of(c.slot)[2], 0.0f) << c.message;
        EXPECT_EQ(chosen.color_of(c.slot)[3], 0.5f) << "alpha stays: " << c.message;
        EXPECT_EQ(other.color_of(c.slot)[1], untouched) << c.message;
        // A successful call leaves the title empty.
        EXPECT_EQ(titles.last(), "");

        // With its only selected row cleared, the setter must refuse: it shows the case's message
        // and leaves red at 1.0 from the first call rather than 1/255.
        chosen.m_selected = 0;
        (page.*c.command)(1, 2, 3);
        EXPECT_EQ(titles.last(), c.message);
        EXPECT_EQ(chosen.color_of(c.slot)[0], 1.0f) << c.message;
    }
}

TEST(PageColors, BackgroundGoesToEveryRowAndThePage)
{
    // set_background_color reaches hidden rows too; the page's copy keeps alpha 0 while the row's
    // has alpha 1, and 51, 102, 255 over 255 give exactly 0.2, 0.4, 1.0.
    GenomePage page;
    Genome& hidden = RowBuilder(100).hidden().add_to(page);
    StatusTitles titles;
    page.set_background_color(51, 102, 255);
    EXPECT_EQ(page.m_background_color[0], 0.2f);
    EXPECT_EQ(page.m_background_color[1], 0.4f);
    EXPECT_EQ(page.m_background_color[2], 1.0f);
    EXPECT_EQ(page.m_background_color[3], 0.0f);
    EXPECT_EQ(hidden.m_background_color[0], 0.2f);
    EXPECT_EQ(hidden.m_background_color[3], 1.0f);
    EXPECT_EQ(titles.last(), "");
}

TEST(PageColors, CustomColourNeedsASelectedAnnotation)
{
    GenomePage page;
    // The row is selected but its one GENE annotation over bases 0 to 9 is not, and that is not
    // enough for a custom colour.
    Genome& row = RowBuilder(100).annotation(GENE, 0, 9).selected().add_to(page);
    StatusTitles titles;
    page.set_custom_color(255, 0, 0);
    EXPECT_EQ(titles.last(), "Please select at least one annotation to apply custom color");

    // Empties the captured titles so the next check sees only what the second call shows.
    titles.clear();
    row.m_record.annotations.front().selected = 1;
    page.set_custom_color(255, 0, 0);
    EXPECT_EQ(titles.last(), "");
    // The annotation's colour array is checked for null before it is read; red 255 becomes 1.0.
    ASSERT_TRUE(row.m_record.annotations.front().color);
    EXPECT_EQ(row.m_record.annotations.front().color[0], 1.0f);
}
