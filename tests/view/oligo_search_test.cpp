/*
 * Tests the oligo searches of a GenomePage (PCR primer pairs, probes and ligation primer pairs)
 * and the per-row reports built from stored matches. Failures throw a message that thrown_message
 * captures. In the cases shown, a parameter error leaves rows and status titles untouched, while a
 * primer-length error posts "Search stopped". A search that succeeds returns a text report, stores
 * SearchMatch entries in each row's m_matches, selects the visible rows with hits, and posts
 * progress titles that StatusTitles records. A primer with degenerate bases is searched as each of
 * its concrete sequences in turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "row_builder.h"
#include "search_rows.h"
#include "status_titles.h"
#include "tests/support/thrown.h"
#include "view/genome/genome_page.h"

namespace {

// The separator that closes every report block: 142 dashes and a newline.
const std::string RULE = std::string(142, '-') + "\n";

// The header block that starts the PCR report for the standard pair.
const std::string PAIR_BLOCK = "****** Primer info ****** \n"
                               "Primer 1 %G+C = 50\n"
                               "Primer 2 %G+C = 42.1053\n"
                               "Primer 1 / Primer 2 dimer Tm = 0\n"
                               "Primer 1 hairpin Tm = 0\n"
                               "Primer 2 hairpin Tm = 0\n" + RULE;

// 27F at 40 and 1492R's site at 200 on 300 random bases: one amplicon of
// 179 bases, 40 to 218.
std::string pcr_bases()
{
    // The reverse complement of 1492R puts its site on the forward strand, so the amplicon ends at
    // 200 + 19 - 1 = 218 and spans 218 - 40 + 1 = 179 bases.
    return plant(plant(plain_bases(300), 40, PRIMER_27F), 200, reverse_complement(PRIMER_1492R));
}

Genome& pcr_row(GenomePage& page)
{
    // The CDS over 10..99 overlaps the amplicon, and name_row sets the name that heads the row's
    // report block.
    Genome& row = RowBuilder(pcr_bases().c_str()).annotation(CDS, 10, 99).gene("abcA").add_to(page);
    name_row(row, "Testus", "gb|X12345.1|");
    return row;
}

std::string pcr(GenomePage& page, const std::string& p1 = PRIMER_27F,
                const std::string& p2 = PRIMER_1492R, float tm = 45, int min_length = 100)
{
    // Passes [Na+] 0.2 and [Strand] 1e-7 (named as in the error messages), three exact-match
    // bases, and a maximum amplicon of 3000.
    return page.search_pcr_primers(p1, p2, 0.2f, 1e-7f, tm, 3, min_length, 3000);
}

std::string names_of_selected(const GenomePage& page)
{
    // One digit per row in page order, 1 where the row is selected.
    std::string names;
    for (const Genome& row : page.m_genomes)
        names += row.m_selected ? "1" : "0";
    return names;
}

} // namespace

TEST(OligoSearch, ParametersAreCheckedInOrderBeforeAnythingChanges)
{
    const std::string p1 = PRIMER_27F, p2 = PRIMER_1492R;
    const struct {
        std::function<std::string(GenomePage&)> search;
        const char* message;
    } cases[] = {
        {[&](GenomePage& p) { return p.search_pcr_primers(p1, p2, 0, 0, 0, 101, 5, -1); },
         "[Na+] must be greater than 0"},
        {[&](GenomePage& p) { return p.search_pcr_primers(p1, p2, 0.2f, -1, 0, 101, 5, -1); },
         "[Strand] must be greater than 0"},
        {[&](GenomePage& p) { return p.search_pcr_primers(p1, p2, 0.2f, 1e-7f, 0, 101, 5, -1); },
         "Tm threshold be greater than 0"},
        {[&](GenomePage& p) { return p.search_pcr_primers(p1, p2, 0.2f, 1e-7f, 45, 101, 5, -1); },
         "Number of exact match bases is too large!"},
        {[&](GenomePage& p) { return p.search_pcr_primers(p1, p2, 0.2f, 1e-7f, 45, 100, 5, -1); },
         "Max amplicon length < 0"},
        {[&](GenomePage& p) { return p.search_pcr_primers(p1, p2, 0.2f, 1e-7f, 45, 100, 6, 5); },
         "Min amplicon length > Max amplicon length!"},
        {[&](GenomePage& p) { return p.search_probes(p1, 0.2f, 1e-7f, -45); }, "Tm threshold be greater than 0"},
        {[&](GenomePage& p) { return p.search_ligation_primers(p1, p2, 0.2f, 1e-7f, 45, 101); },
         "Number of exact match bases is too large!"},
        {[&](GenomePage& p) { return p.search_ligation_primers(p1, p2, 0, 1e-7f, 45, 101); },
         "[Na+] must be greater than 0"},
    };
    // Each case keeps every earlier argument valid and breaks one more, so the message shows the
    // order of the checks. 100 exact-match bases pass and 101 fail; a negative maximum is caught
    // before min 6 > max 5 is compared; for ligation, [Na+] is checked before the exact-match
    // count.
    for (const auto& c : cases) {
        GenomePage page;
        Genome& row = RowBuilder(pcr_bases().c_str()).selected().add_to(page);
        StatusTitles titles;
        EXPECT_EQ(thrown_message([&] { c.search(page); }), c.message);
        EXPECT_EQ(row.m_selected, 1) << c.message;
        EXPECT_EQ(titles.last(), "");
    }
}

TEST(OligoSearch, OligoLengthsAreCheckedPairByPair)
{
    // Ten and a hundred bases are the accepted primer lengths. Spaces are not counted, so "ACGT
    // ACGT A" is nine bases and too short.
    const std::string ten(10, 'A'), hundred(100, 'C');
    const struct {
        std::string p1, p2;
        const char* message;
    } cases[] = {
        {ten, hundred, ""},
        {"", hundred, "primer 1 length is less than the minimum allowed primer length"},
        {ten, "ACGT ACGT A", "primer 2 length is less than the minimum allowed primer length"},
        {hundred + "A", ten, "primer 1 length is greater than the maximum allowed primer length"},
        {ten, hundred + "G", "primer 2 length is greater than the maximum allowed primer length"},
    };
    for (const auto& c : cases) {
        GenomePage page;
        pcr_row(page);
        StatusTitles titles;
        EXPECT_EQ(thrown_message([&] { pcr(page, c.p1, c.p2); }), c.message) << c.p1 << " " << c.p2;
        // A length error posts "Search stopped"; the accepted pair runs on to "Finished
        // searching".
        EXPECT_EQ(titles.last(), *c.message ? "Search stopped" : "Finished searching") << c.p1 << " " << c.p2;
        EXPECT_EQ(thrown_message([&] { page.search_ligation_primers(c.p1, c.p2, 0.2f, 1e-7f, 45, 3); }),
                  c.message);
    }
    GenomePage page;
    pcr_row(page);
    // Probes are likewise rejected at nine bases and at 101.
    EXPECT_EQ(thrown_message([&] { page.search_probes("ACGTACGTA", 0.2f, 1e-7f, 45); }),
              "The probe length is less than the minimum allowed probe length");
    EXPECT_EQ(thrown_message([&] { page.search_probes(std::string(101, 'T'), 0.2f, 1e-7f, 45); }),
              "The probe length is greater than the maximum allowed probe length");
}

TEST(OligoSearch, PrimerPairOnASmallRowGivesTheReportAndArrangesTheRows)
{
    GenomePage page;
    page.m_draw_mode = BASES;   // the rows step through their matches
    // A first row of other bases with a selected annotation. The report shows it as "()" with no
    // amplicons, and its annotation selection is cleared.
    RowBuilder(plain_bases(300, 3).c_str()).annotation(GENE, 0, 50).annotation_selected().add_to(page);
    Genome& row = pcr_row(page);
    StatusTitles titles;
    const std::string report = pcr(page);
    EXPECT_EQ(report, PAIR_BLOCK + "()\n** No PCR amplicons found **\n" + RULE
                          + "Testus(gb|X12345.1|)\n"
                            "From 40 to 218; amplicon = 179 bases\n"
                            "Primer 1: Tm = 58.9186 C; 3' match = 20 bases; exact matches = 20/20\n"
                            "Primer 2: Tm = 54.1836 C; 3' match = 19 bases; exact matches = 19/19\n"
                          + RULE);
    // The row with hits is selected and moved to the bottom, centred on its
    // match with the annotations there selected; the other row's
    // annotation selection was cleared.
    EXPECT_EQ(&page.m_genomes.front(), &row);
    EXPECT_EQ(names_of_selected(page), "10");
    // The centre is the amplicon's midpoint: 40 + 179 / 2 = 129 in integer division.
    EXPECT_EQ(row.m_center, 129u);
    for (const GeneAnnotation& a : row.m_record.annotations)
        EXPECT_EQ(a.selected, a.gene_stop >= 40 && a.gene_start <= 218 ? 1 : 0) << a.gene_start;
    for (const GeneAnnotation& a : page.m_genomes.back().m_record.annotations)
        EXPECT_EQ(a.selected, 0);
    EXPECT_TRUE(titles.shown("Starting primer search ..."));
    EXPECT_TRUE(titles.shown("Searching Testus(gb|X12345.1|)"));
    EXPECT_TRUE(titles.shown("Arranging matches ..."));
    EXPECT_EQ(titles.last(), "Finished searching");
}

TEST(OligoSearch, AmpliconThroughTheOriginOfACircularRow)
{
    GenomePage page;
    const std::string bases =
        plant(plant(plain_bases(300), 280, PRIMER_27F), 100, reverse_complement(PRIMER_1492R));
    // On 300 bases, the amplicon runs from 280 through the origin to 118: 20 + 119 = 139 bases.
    // The centre is 280 + 139 / 2, taken modulo 300.
    Genome& row = RowBuilder(bases.c_str()).add_to(page);
    EXPECT_EQ(pcr(page), PAIR_BLOCK + "()\n"
                                      "From 280 to 118; amplicon = 139 bases\n"
                                      "Primer 1: Tm = 58.9186 C; 3' match = 20 bases; exact matches = 20/20\n"
                                      "Primer 2: Tm = 54.1836 C; 3' match = 19 bases; exact matches = 19/19\n"
                             + RULE);
    // Centred halfway round through the origin.
    EXPECT_EQ(row.m_center, (280u + 69u) % 300u);
}

TEST(OligoSearch, DegeneratePrimerIsSearchedAsEachOfItsPairs)
{
    GenomePage page;
    Genome& row = pcr_row(page);
    // R gives two concrete primers, so two pairs are searched and the row keeps one match per
    // pair.
    const std::string report = pcr(page, "AGAGTTTGATCRTGGCTCAG");
    // G before A, each pair's block naming both primers; the second pair's
    // row block lists the first pair's match too.
    const size_t g = report.find("Primer 1 = AGAGTTTGATCGTGGCTCAG\nPrimer 2 = GGTTACCTTGTTACGACTT\n");
    const size_t a = report.find("Primer 1 = AGAGTTTGATCATGGCTCAG\nPrimer 2 = GGTTACCTTGTTACGACTT\n");
    ASSERT_NE(g, std::string::npos);
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(g, a);
    EXPECT_EQ(row.m_matches.size(), 2u);
    const std::string second = report.substr(a);
    EXPECT_NE(second.find("Tm = 53.3665 C"), std::string::npos);
    EXPECT_NE(second.find("Tm = 53.3561 C"), std::string::npos);
}

TEST(OligoSearch, TooManyDegenerateBasesFailWithoutFinishing)
{
    GenomePage page;
    pcr_row(page);
    StatusTitles titles;
    // Nine N give 4^9 = 262144 sequences, over the limit. X is no base code. Neither error reaches
    // "Finished searching".
    EXPECT_EQ(thrown_message([&] { pcr(page, "NNNNNNNNN" + std::string(PRIMER_27F)); }),
              "Too many degenerate bases in oligo (more than 65536 sequences)");
    EXPECT_EQ(thrown_message([&] { page.search_probes("ACGTACGTXACGT", 0.2f, 1e-7f, 45); }),
              "Unknown base!");
    EXPECT_FALSE(titles.shown("Finished searching"));
}

TEST(OligoSearch, PageWithoutRowsReportsThePairOnly)
{
    GenomePage page;
    StatusTitles titles;
    // With no rows, the report is only the header block of the pair.
    EXPECT_EQ(pcr(page), PAIR_BLOCK);
    EXPECT_EQ(titles.last(), "Finished searching");
}

TEST(OligoSearch, HiddenRowsAreSearchedButNeverSelected)
{
    GenomePage page;
    Genome& hidden = RowBuilder(pcr_bases().c_str()).annotation(CDS, 10, 99).hidden().add_to(page);
    // The hidden row gets its match but is not selected.
    pcr(page);
    EXPECT_EQ(hidden.m_matches.size(), 1u);
    EXPECT_EQ(hidden.m_selected, 0);
}

TEST(OligoSearch, MinimumLengthBelowZeroTakesEveryLength)
{
    GenomePage page;
    Genome& row = pcr_row(page);
    // A negative minimum accepts the 179-base amplicon as any length would be.
    pcr(page, PRIMER_27F, PRIMER_1492R, 45, -5);
    EXPECT_EQ(row.m_matches.size(), 1u);
}

TEST(OligoSearch, ProbeAndLigationReports)
{
    GenomePage page;
    pcr_row(page);
    // A probe report gives the 20-base site 40..59 with its Tm and no amplicon line.
    EXPECT_EQ(page.search_probes(PRIMER_27F, 0.2f, 1e-7f, 45),
              "Testus(gb|X12345.1|)\nFrom 40 to 59; Tm = 58.9186; exact matches = 20/20\n" + RULE);

    const std::string arm_1 = "ACGTTGCAAGGCTTAGCCAT", arm_2 = "GATCCATGGTACCAGTCAAG";
    GenomePage ligation;
    RowBuilder(plant(plant(plain_bases(300), 100, arm_1), 120, arm_2).c_str())
        .annotation(GENE, 90, 150)
        .add_to(ligation);
    // arm_1 fills 100..119 and arm_2 fills 120..139, so the product is 100..139, 40 bases. The
    // part after the first rule is the row block.
    const std::string report = ligation.search_ligation_primers(arm_1, arm_2, 0.2f, 1e-7f, 45, 3);
    EXPECT_EQ(report.substr(report.find(RULE) + RULE.size()),
              "()\n"
              "From 100 to 139; amplicon = 40 bases\n"
              "Primer 1 Tm = 62.6079 C, 3' match = 20 bases;exact matches = 20/20\n"
              "Primer 2 Tm = 57.1994 C, 5' match = 20 bases;exact matches = 20/20\n"
              + RULE);
}

TEST(OligoSearch, ProbesAccumulateMatchesAndLigationPairsReplaceThem)
{
    GenomePage page;
    Genome& row = pcr_row(page);
    // The trailing newline does not stop the probe from matching.
    page.search_probes(std::string(PRIMER_27F) + "\n" , 0.2f, 1e-7f, 45);
    EXPECT_EQ(row.m_matches.size(), 1u);
    // R stands for two probes; each keeps its match.
    page.search_probes("AGAGTTTGATCRTGGCTCAG", 0.2f, 1e-7f, 45);
    // Probe searches add to the row's matches across calls.
    EXPECT_EQ(row.m_matches.size(), 2u);

    const std::string arm_1 = "ACGTTGCAAGGCTTAGCCAT", arm_2 = "GATCCATGGTACCAGTCAAG";
    GenomePage ligation;
    Genome& lig_row = RowBuilder(plant(plant(plain_bases(300), 100, arm_1), 120, arm_2).c_str())
                          .annotation(GENE, 90, 150)
                          .add_to(ligation);
    // The first arm stands for ACGTTG... and ACGTTA...: the row ends with
    // the second pair's results only.
    ligation.search_ligation_primers("ACGTTRCAAGGCTTAGCCAT", arm_2, 0.2f, 1e-7f, 45, 3);
    // Ligation results replace earlier ones, so only the second variant's match is left, with a Tm
    // below the exact arm's 62.6079.
    EXPECT_EQ(lig_row.m_matches.size(), 1u);
    EXPECT_LT(lig_row.m_matches.front().tm_a, 62.6f);
}

TEST(SearchReport, AmpliconLengthsRoundTheCircle)
{
    const struct {
        uint32_t start, stop;
        const char* line;
    } cases[] = {
        {10, 19, "From 10 to 19; amplicon = 10 bases\n"},
        {990, 9, "From 990 to 9; amplicon = 20 bases\n"},
        {0, 999, "From 0 to 999; amplicon = 1000 bases\n"},
        {500, 499, "From 500 to 499; amplicon = 1000 bases\n"},
    };
    // Length is stop - start + 1, or wraps through the origin when stop is below start: 990..9 is
    // 10 + 10 = 20, and 500..499 is the whole 1000.
    for (const auto& c : cases) {
        GenomePage page;
        Genome& row = RowBuilder(1000).add_to(page);
        SearchMatch m;
        m.start = c.start;
        m.stop = c.stop;
        row.m_matches.push_back(m);
        // An m_hits entry is kept alongside each match.
        row.m_hits.push_back(row.m_record.annotations.begin());
        EXPECT_NE(row.pcr_report().find(c.line), std::string::npos) << c.line;
        EXPECT_NE(row.ligation_report().find(c.line), std::string::npos) << c.line;
    }
}

TEST(SearchReport, RowWithoutHitsHasThreeLines)
{
    GenomePage page;
    Genome& row = RowBuilder(100).add_to(page);
    name_row(row, "Escherichia coli", "gb|U00096.3|");
    // Each report kind without hits is the row name, its own no-result line, and the rule.
    EXPECT_EQ(row.find_report(), "Escherichia coli(gb|U00096.3|)\n** No matches found **\n" + RULE);
    EXPECT_EQ(row.probe_report(), "Escherichia coli(gb|U00096.3|)\n** No binding partners found **\n" + RULE);
    EXPECT_EQ(row.ligation_report(), "Escherichia coli(gb|U00096.3|)\n** No MOL PCR amplicons found **\n" + RULE);
}
