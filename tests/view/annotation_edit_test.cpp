/*
 * Tests how GenomePage turns the current selection into an AnnotationEdit and applies one back.
 * The edit carries the serial of the destination row and, with one annotation selected, a copy of
 * it with its serial; applying matches those serials against the page's current rows and
 * annotations, replacing in place, adding anew, or throwing a C-string message that thrown_message
 * catches.
 */
#include <gtest/gtest.h>

#include <string>

#include "row_builder.h"
#include "tests/support/thrown.h"
#include "view/genome/genome_page.h"

namespace {

const GeneAnnotation* find_gene(const Genome& row, const std::string& name)
{
    // Matches on the gene info string, so a test that renames the gene can check the old name is
    // gone.
    for (const GeneAnnotation& a : row.m_record.annotations)
        if (a.info[INFO_GENE] == name)
            return &a;
    return nullptr;
}

} // namespace

TEST(AnnotationEdit, WorkingRecordFollowsTheSelection)
{
    GenomePage page;
    // An empty page has no row to target.
    EXPECT_EQ(page.selected_annotation().has_genome, 0);

    Genome& a = RowBuilder(100).annotation(GENE, 10, 19).gene("one").annotation_selected().selected().add_to(page);
    AnnotationEdit edit = page.selected_annotation();
    EXPECT_EQ(edit.has_genome, 1);
    EXPECT_EQ(edit.has_annotation, 1);
    EXPECT_EQ(edit.genome, a.serial());
    EXPECT_EQ(edit.annotation.info[INFO_GENE], "one");
    EXPECT_EQ(edit.annotation_serial, find_gene(a, "one")->serial);

    // Two selected annotations: a new one for the row.
    a.m_record.annotations.back().selected = 1;
    edit = page.selected_annotation();
    EXPECT_EQ(edit.has_genome, 1);
    EXPECT_EQ(edit.has_annotation, 0);
    EXPECT_EQ(edit.annotation.type, INTERGENIC);

    // Two selected rows: a new one for the upper.
    Genome& b = RowBuilder(100).selected().add_to(page);
    edit = page.selected_annotation();
    EXPECT_EQ(edit.genome, b.serial());
    EXPECT_EQ(edit.has_annotation, 0);
}

TEST(AnnotationEdit, ApplyingReplacesAddsOrRefuses)
{
    GenomePage page;
    Genome& row = RowBuilder(1000).annotation(GENE, 500, 599).gene("old").annotation_selected().selected()
                      .add_to(page);
    AnnotationEdit edit = page.selected_annotation();
    edit.annotation.info[INFO_GENE] = "new";
    edit.annotation.gene_start = 10;
    edit.annotation.gene_stop = 50;
    page.apply_annotation_edit(edit);
    ASSERT_EQ(find_gene(row, "old"), nullptr);
    const GeneAnnotation* edited = find_gene(row, "new");
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->serial, edit.annotation_serial);   // the same annotation, in place
    EXPECT_EQ(edited->selected, 1);
    // Re-sorted: the edited gene now comes after the space before it.
    EXPECT_EQ(&*std::next(row.m_record.annotations.begin()), edited);

    // The annotation deleted meanwhile: the edit comes back as a new one.
    edit.annotation.info[INFO_GENE] = "again";
    // Deleting the selected annotation leaves the edit's serial matching nothing, so applying it
    // falls back to adding.
    row.delete_selected_annotations();
    page.apply_annotation_edit(edit);
    EXPECT_NE(find_gene(row, "again"), nullptr);

    // A new annotation keeps the intergenic spaces it overlaps.
    AnnotationEdit fresh;
    fresh.genome = row.serial();
    fresh.has_genome = 1;
    fresh.annotation.type = USER;
    fresh.annotation.gene_start = 700;
    fresh.annotation.gene_stop = 710;
    // Exactly one more entry afterwards shows no intergenic space was split or removed.
    const size_t before = row.m_record.annotations.size();
    page.apply_annotation_edit(fresh);
    EXPECT_EQ(row.m_record.annotations.size(), before + 1);

    AnnotationEdit nowhere;
    // An edit with no genome set is refused with this message.
    EXPECT_EQ(thrown_message([&] { page.apply_annotation_edit(nowhere); }), "Invalid genome for annotation");
}

TEST(AnnotationEdit, DestinationRowDeletedMeanwhile)
{
    GenomePage page;
    RowBuilder(100).annotation(GENE, 10, 19).annotation_selected().selected().add_to(page);
    Genome& other = RowBuilder(100).add_to(page);
    const AnnotationEdit edit = page.selected_annotation();
    // Only the unselected row remains afterwards, as the size check below shows.
    page.delete_genomes();
    EXPECT_EQ(thrown_message([&] { page.apply_annotation_edit(edit); }),
              "Could not find destination genome for annotation");
    // The refused apply leaves the remaining row untouched, with its single annotation.
    EXPECT_EQ(page.m_genomes.size(), 1u);
    EXPECT_EQ(other.m_record.annotations.size(), 1u);
}
