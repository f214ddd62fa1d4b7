/*
 * Checks that a row's annotation index, both the list of all entries and the gene-track list,
 * matches a plain walk over the annotation list after each kind of change. walked builds the
 * expected entries in list order, and expect_tracks_follow_the_list compares them with
 * row.tracks() for both tracks. Each case gets a fresh page and row, so no change carries over
 * into the next case. Cases that need primers or search matches set them up themselves, through
 * design_primers_on or search_genomes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/pcr_primer.h"
#include "row_builder.h"
#include "search_rows.h"
#include "tests/support/record_fixtures.h"
#include "view/genome/genome_page.h"
#include "view/search/find_key.h"

namespace {

// What the layers would find walking the list: each annotation's position
// and index, the gene track's members among them.
std::vector<TrackEntry> walked(AnnotationList& list, bool gene_track)
{
    std::vector<TrackEntry> entries;
    uint32_t name = 0;
    // name counts every annotation, including those the gene track skips, so an entry's name is
    // its index in the whole list and not its index in the track.
    for (auto a = list.begin(); a != list.end(); ++a, ++name)
        if (!gene_track || a->on_gene_track)
            entries.push_back({a, name});
    return entries;
}

void expect_tracks_follow_the_list(Genome& row, const std::string& change)
{
    for (bool gene_track : {false, true}) {
        const std::vector<TrackEntry> expected = walked(row.m_record.annotations, gene_track);
        const std::vector<TrackEntry>& indexed = gene_track ? row.tracks().gene_track() : row.tracks().all();
        ASSERT_EQ(indexed.size(), expected.size()) << change << (gene_track ? ", gene track" : "");
        for (size_t i = 0; i < expected.size(); ++i) {
            // Positions are compared as list iterators, so the index must point into the row's own
            // list and not at copies of the annotations.
            EXPECT_TRUE(indexed[i].position == expected[i].position) << change << " entry " << i;
            EXPECT_EQ(indexed[i].name, expected[i].name) << change << " entry " << i;
        }
    }
}

GeneAnnotation& first_of(Genome& row, int type)
{
    for (GeneAnnotation& a : row.m_record.annotations)
        if (a.type == type)
            return a;
    // Throws a string literal when the row has no annotation of the type; the cases only ask for
    // CDS and GENE, which the builder row has.
    throw "no annotation of the type";
}

void design_primers_on(Genome& row)
{
    PrimerDesignParams p;
    p.rule_mask = GC_CONTENT;
    p.primer_len = 20;
    p.run_limit = 5;
    p.na_conc = 0.2f;
    p.strand_conc = 1e-7f;
    p.gc_min = 0.4f;
    p.gc_max = 0.6f;
    p.min_tm = 50;
    p.max_dimer_tm = 40;
    row.compute_primers(p);
    // The row starts with five annotations, so more than twelve entries shows that primers were
    // added to the index.
    ASSERT_GT(row.tracks().all().size(), 12u) << "primers designed";
}

} // namespace

// Every operation that changes a row's annotations, their order or their
// tracks leaves the row's index as a walk over the list finds them.
TEST(AnnotationTracks, FollowEveryChangeOfTheAnnotations)
{
    // PRIMER_27F is planted once at 2500, so the matches case can assert that exactly one match is
    // annotated.
    const std::string bases = plant(plain_bases(3000), 2500, PRIMER_27F);
    const struct {
        const char* change;
        std::function<void(GenomePage&, Genome&)> act;
    } cases[] = {
        {"nothing", [](GenomePage&, Genome&) {}},
        {"scale mode", [](GenomePage&, Genome& row) { row.set_scale_mode(ANNOTATION_SIZE_CENTRIC); }},
        {"added", [](GenomePage&, Genome& row) { row.add_annotation(make_annotation(GENE, 40, 90)); }},
        {"edited off the gene track",
         [](GenomePage&, Genome& row) {
             // The edit works on a copy that keeps the serial; the original is then found by that
             // serial and replaced, which moves the CDS off the gene track.
             GeneAnnotation edited = first_of(row, CDS);
             edited.set_type(MISC);
             row.replace_annotation(edited, row.find_annotation(first_of(row, CDS).serial));
         }},
        {"deleted",
         [](GenomePage&, Genome& row) {
             // Deletion goes through selection, so only the first GENE annotation is removed.
             first_of(row, GENE).selected = 1;
             row.delete_selected_annotations();
         }},
        {"imported",
         [](GenomePage&, Genome& row) {
             Genome source(GENE_CENTRIC);
             source.m_record.annotations.push_back(make_annotation(CDS, 1700, 1900, 1));
             row.import_annotation(source);
         }},
        {"primers designed", [](GenomePage&, Genome& row) { design_primers_on(row); }},
        {"primers cleared",
         [](GenomePage&, Genome& row) {
             design_primers_on(row);
             row.clear_primers();
         }},
        {"matches annotated",
         [](GenomePage& page, Genome& row) {
             page.search_genomes(FIND_SEQUENCE, PRIMER_27F);
             ASSERT_EQ(row.annotate_matches(), 1);
         }},
        {"complemented", [](GenomePage&, Genome& row) { row.complement(); }},
    };
    for (const auto& c : cases) {
        GenomePage page;
        // The last annotation's start exceeds its stop, so the index is also checked with an
        // annotation that runs through the origin.
        Genome& row = RowBuilder(bases.c_str())
                          .annotation(CDS, 100, 999)
                          .annotation(GENE, 100, 999)
                          .annotation(MISC, 1200, 1300)
                          .annotation(RNA, 1500, 1600, 1)
                          .annotation(GENE, 2900, 60)
                          .add_to(page);
        // An ASSERT that fails inside act only returns from the lambda, so the track comparison
        // still runs and adds its own failures.
        c.act(page, row);
        expect_tracks_follow_the_list(row, c.change);
    }
}
