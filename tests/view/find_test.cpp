/*
 * Tests Find: the query parsers, search_genomes under every key on one fixed page, the text of the
 * reports, sequence matches on both strands, failed searches leaving earlier results alone,
 * description search selecting rows, next_match stepping round hits and matches, and has_seqid.
 * FindPage builds the row that each Find test searches, and hit_starts reads the row's m_hits back
 * as annotation starts. Each search replaces the row's hits and sets m_selected according to
 * whether any were found.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "row_builder.h"
#include "search_rows.h"
#include "status_titles.h"
#include "tests/support/thrown.h"
#include "view/genome/genome_page.h"
#include "view/search/find_key.h"
#include "view/search/find_queries.h"

namespace {

// Every report ends with this rule of 142 dashes.
const std::string RULE = std::string(142, '-') + "\n";

// One row of 1000 random bases, its organism named, with dnaA over 100 to
// 199 (GI 4242, product "chromosomal replication initiator"), a complement
// gene tagged b0002 over 300 to 399 with a note, and a misc feature
// without a name.
struct FindPage {
    GenomePage page;
    Genome* row;

    FindPage()
    {
        // The planted bases lie at 500, in the space between the complement gene and the misc
        // feature.
        const std::string bases = plant(plain_bases(1000), 500, "GATTACAGGCCTTAAGG");
        row = &RowBuilder(bases.c_str())
                   .annotation(GENE, 100, 199).gene("dnaA")
                   .annotation(CDS, 300, 399, 1)
                   .annotation(MISC, 600, 650)
                   .add_to(page);
        name_row(*row, "Escherichia coli", "gb|U00096.3|");
        row->m_record.taxa[TAXON_LINEAGE] = "Bacteria; Proteobacteria";
        for (GeneAnnotation& a : row->m_record.annotations) {
            if (a.gene_start == 100) {
                a.ids = SeqIdChain::parse("gi|4242");
                a.info[INFO_PRODUCT] = "chromosomal replication initiator";
            }
            if (a.gene_start == 300) {
                a.info[INFO_LOCUS_TAG] = "b0002";
                a.info[INFO_NOTE] = "Bifunctional Enzyme";
            }
        }
    }

    // The start of each annotation the row's Find hit, in hit order.
    std::vector<uint32_t> hit_starts() const
    {
        std::vector<uint32_t> starts;
        // m_hits holds iterators into the row's annotation list.
        for (AnnotationList::iterator a : row->m_hits)
            starts.push_back(a->gene_start);
        return starts;
    }
};

std::vector<std::string> texts(const std::list<DNA3Seq>& pieces)
{
    std::vector<std::string> out;
    for (const DNA3Seq& p : pieces)
        out.push_back(p.to_string());
    return out;
}

} // namespace

TEST(FindQueries, ParsersReadTheQueryText)
{
    // Names are lowercased and spaces are removed.
    EXPECT_EQ(parse_name_query(" Dna A\t"), "dnaa");
    EXPECT_EQ(split_keywords("  Replication\tINITIATOR  x "),
              (std::list<std::string>{"replication", "initiator", "x"}));
    EXPECT_TRUE(split_keywords(" \n").empty());

    const struct {
        const char* text;
        int32_t value;
    } integers[] = {{"", 0}, {"abc", 0}, {"  42xyz", 42}, {"+7", 7}, {"99999999999", INT32_MAX}};
    for (const auto& c : integers)
        EXPECT_EQ(parse_integer_query(c.text), c.value) << c.text;
    EXPECT_EQ(thrown_message([] { parse_integer_query("-5"); }), "Negative integers not allowed");

    const struct {
        const char* text;
        std::vector<std::string> pieces;
    } dna[] = {
        {"acgt", {"ACGT"}},
        {"ACGT-TTGA", {"ACGT", "TCAA"}},
        {"-TTGA + AC GT", {"TCAA", "ACGT"}},
        {"AC+-GG", {"AC", "CC"}},
        {"++", {}},
        {"", {}},
    };
    for (const auto& c : dna)
        EXPECT_EQ(texts(parse_dna_query(c.text)), c.pieces) << c.text;
    // Any letter outside A, C, G and T, U included, or any other symbol, makes the parser throw.
    for (const char* bad : {"ACGN", "AC-GU", "A*"})
        EXPECT_EQ(thrown_message([&] { parse_dna_query(bad); }),
                  "Non-{A,T,G,C} base encountered in search sequence") << bad;
}

TEST(Find, EveryKeyFindsItsAnnotations)
{
    const struct {
        int key;
        const char* query;
        std::vector<uint32_t> starts;
    } cases[] = {
        {FIND_NAME, "Dna A", {100}},
        {FIND_NAME, "b000", {300}},
        {FIND_NAME, "  ", {300, 100}},   // every named annotation, in the engine's order
        {FIND_GI, "4242", {100}},
        {FIND_GI, "4243", {}},
        {FIND_POSITION, "150", {100}},
        {FIND_POSITION, "620", {600}},
        {FIND_POSITION, "abc", {}},   // base 0 lies in a space through the origin
        {FIND_KEYWORDS, "Replication initiator", {100}},
        {FIND_KEYWORDS, "enzyme", {300}},
        {FIND_KEYWORDS, "enzyme replication", {}},
        {FIND_SEQUENCE, "GATTACA", {400}},   // at 500, in the space between 399 and 600
        {FIND_SEQUENCE, "", {}},
    };
    for (const auto& c : cases) {
        FindPage find;
        const std::string report = find.page.search_genomes(c.key, c.query);
        EXPECT_EQ(find.hit_starts(), c.starts) << c.key << " " << c.query;
        // Only the no-match report is checked whole: the organism and id line, the marker, then
        // the rule.
        if (c.starts.empty()) {
            EXPECT_EQ(report, "Escherichia coli(gb|U00096.3|)\n** No matches found **\n" + RULE);
        }
        // A row is selected exactly when the search left it hits.
        EXPECT_EQ(find.row->m_selected, find.row->m_hits.empty() ? 0 : 1) << c.key << " " << c.query;
    }
}

TEST(Find, NameReportDescribesEachHit)
{
    FindPage find;
    // Length is stop - start + 1: 199 - 100 + 1 = 100.
    EXPECT_EQ(find.page.search_genomes(FIND_NAME, "dnaa"),
              "Escherichia coli(gb|U00096.3|)\n"
              "GENE: dnaA gi|4242 [100..199]\n"
              "Length = 100 bases\n"
              "Product = chromosomal replication initiator\n"
              "\n"
              + RULE);
}

TEST(Find, SequenceSearchKeepsMatchesOnBothStrands)
{
    FindPage find;
    StatusTitles titles;
    // GATTACA at 500 and, through its second piece, TTAAGG at 510; the
    // reverse complement of the whole query finds nothing.
    find.page.search_genomes(FIND_SEQUENCE, "GATTACA+CCTTAAGG");
    ASSERT_EQ(find.row->m_matches.size(), 1u);
    EXPECT_EQ(find.row->m_matches.front().start, 500u);
    // The two pieces give one match from 500 to 516, the 17 planted bases.
    EXPECT_EQ(find.row->m_matches.front().stop, 516u);
    // The reverse complement of this query is the planted 17 bases, so the match is again at 500.
    find.page.search_genomes(FIND_SEQUENCE, "-CCTTAAGGCCTGTAATC");
    ASSERT_EQ(find.row->m_matches.size(), 1u);
    EXPECT_EQ(find.row->m_matches.front().start, 500u);
    // StatusTitles records the status titles set during the searches.
    EXPECT_EQ(titles.last(), "Finished searching");
}

TEST(Find, ParserFailuresChangeNothing)
{
    FindPage find;
    // The dnaA hit found here must survive the failed searches below.
    find.page.search_genomes(FIND_NAME, "dnaa");
    StatusTitles titles;
    EXPECT_EQ(thrown_message([&] { find.page.search_genomes(FIND_GI, "-5"); }), "Negative integers not allowed");
    EXPECT_EQ(thrown_message([&] { find.page.search_genomes(FIND_SEQUENCE, "ACGTN"); }),
              "Non-{A,T,G,C} base encountered in search sequence");
    // Key 6 is no known search key.
    EXPECT_EQ(thrown_message([&] { find.page.search_genomes(6, "x"); }),
              "GenomePage::search_genomes: Unknown search key");
    EXPECT_EQ(find.hit_starts(), std::vector<uint32_t>{100});
    EXPECT_EQ(find.row->m_selected, 1);
    EXPECT_EQ(titles.last(), "Search stopped");
}

TEST(Find, DescriptionSelectsAndNamesTheVisibleRows)
{
    FindPage find;
    Genome& other = RowBuilder(200).add_to(find.page);
    name_row(other, "Bacillus subtilis", "gb|AL009126.3|");
    Genome& hidden = RowBuilder(200).hidden().add_to(find.page);
    name_row(hidden, "Escherichia albertii", "");
    find.page.search_genomes(FIND_NAME, "dnaa");

    // The words are matched regardless of case against the organism and lineage of visible rows
    // only. The hidden row is skipped even though its name contains Escherichia, and the earlier
    // name hits stay in place.
    EXPECT_EQ(find.page.search_genomes(FIND_DESCRIPTION, "ESCHERICHIA proteobacteria"),
              "Found Genome: Escherichia coli(gb|U00096.3|)\n");
    EXPECT_EQ(find.row->m_selected, 1);
    EXPECT_EQ(other.m_selected, 0);
    EXPECT_EQ(hidden.m_selected, 0);
    EXPECT_EQ(find.hit_starts(), std::vector<uint32_t>{100});   // results stay

    // An empty description finds every visible row.
    EXPECT_EQ(find.page.search_genomes(FIND_DESCRIPTION, ""),
              "Found Genome: Escherichia coli(gb|U00096.3|)\nFound Genome: Bacillus subtilis(gb|AL009126.3|)\n");
}

TEST(NextMatch, StepsRoundTheRowsResults)
{
    GenomePage page;
    Genome& row = RowBuilder(1000).annotation(GENE, 100, 199).annotation(GENE, 300, 399)
                      .annotation(GENE, 500, 599).add_to(page);
    row.m_draw_mode = ANNOTATIONS;
    for (auto a = row.m_record.annotations.begin(); a != row.m_record.annotations.end(); ++a)
        if (a->type == GENE)
            row.m_hits.push_back(a);
    // end() marks no current hit, so the first step goes to the first hit.
    row.m_current_hit = row.m_hits.end();
    SearchMatch near, wrap;
    near.start = 120;
    near.stop = 140;
    wrap.start = 990;
    // A match whose start exceeds its stop runs through the origin.
    wrap.stop = 9;
    row.m_matches = {near, wrap};
    row.m_current_match = row.m_matches.end();

    // Zoomed out with three hits: the hits, round and round.
    std::vector<uint32_t> centres;
    for (int i = 0; i < 4; ++i) {
        page.next_match();
        centres.push_back(row.m_center);
    }
    // Each hit is centred on (start + stop) / 2, for example (100 + 199) / 2 = 149, and the fourth
    // step wraps back to the first hit.
    EXPECT_EQ(centres, (std::vector<uint32_t>{149, 349, 549, 149}));
    for (const GeneAnnotation& a : row.m_record.annotations)
        EXPECT_EQ(a.selected, a.gene_start == 100 ? 1 : 0);

    // At base level: the matches, the one through the origin centred on 999.
    row.m_draw_mode = BASES;
    centres.clear();
    for (int i = 0; i < 3; ++i) {
        page.next_match();
        centres.push_back(row.m_center);
    }
    // The match through the origin spans 990 to 1009 unwrapped, so its centre (990 + 1009) / 2 is
    // 999.
    EXPECT_EQ(centres, (std::vector<uint32_t>{130, 999, 130}));

    // Hidden rows keep their place.
    row.m_visible = 0;
    page.next_match();
    EXPECT_EQ(row.m_center, 130u);
}

TEST(NextMatch, OneMatchCentresOnItEveryTime)
{
    GenomePage page;
    Genome& row = RowBuilder(1000).add_to(page);
    SearchMatch m;
    m.start = 10;
    m.stop = 20;
    row.m_matches = {m};
    row.m_current_match = row.m_matches.end();
    for (int i = 0; i < 3; ++i) {
        // The centre is reset before each call, so the test shows that a single match is centred
        // again, on (10 + 20) / 2 = 15, every time.
        row.m_center = 0;
        row.next_match();
        EXPECT_EQ(row.m_center, 15u);
    }
}

TEST(Find, HasSeqidFindsTheFirstMatchingAnnotation)
{
    FindPage find;
    const SeqIdChain gi = SeqIdChain::parse("gi|4242");
    // has_seqid returns the first annotation carrying the id, or end() when none carries it.
    const AnnotationList::iterator found = find.row->has_seqid(gi.get());
    ASSERT_NE(found, find.row->m_record.annotations.end());
    EXPECT_EQ(found->gene_start, 100u);
    GenomePage empty_page;
    Genome& empty = RowBuilder(100).add_to(empty_page);
    empty.m_record.annotations.clear();
    EXPECT_EQ(empty.has_seqid(gi.get()), empty.m_record.annotations.end());
}
