/*
 * Tests the text block that write_primer_info writes for two primers at salt 0.2 and strand
 * concentration 1e-7. The block has a heading, the two primer lines when show is set, GC, dimer Tm
 * and hairpin Tm lines, and a closing row of 142 hyphens. The cases check the exact text, readings
 * of zero when no duplex forms, and the engine's length limit.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/primer_report.h"
#include "tests/support/thrown.h"

namespace {

// getline drops the final newline, so a trailing one adds no empty line.
std::vector<std::string> lines_of(const std::string& block)
{
    std::vector<std::string> lines;
    std::istringstream in(block);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// show defaults to 0, giving the short form.
std::string report(const std::string& a, const std::string& b, int show = 0)
{
    return write_primer_info(DNA3Seq(a), DNA3Seq(b), 0.2f, 1e-7f, show);
}

} // namespace

TEST(PrimerReport, LinesOfTheBlock)
{
    const std::string p1 = "ACGTTGCAATGCCGTA", p2 = "TACGGCATTGCAACGT";
    const std::string hyphens(142, '-');
    EXPECT_EQ(report(p1, p2, 1),
              "****** Primer info ****** \n"
              "Primer 1 = ACGTTGCAATGCCGTA\n"
              "Primer 2 = TACGGCATTGCAACGT\n"
              "Primer 1 %G+C = 50\n"
              "Primer 2 %G+C = 50\n"
              "Primer 1 / Primer 2 dimer Tm = 56.0875\n"
              "Primer 1 hairpin Tm = 6.86563\n"
              "Primer 2 hairpin Tm = 0\n" + hyphens + "\n");
    // Without show the two "Primer N =" lines are gone, which leaves seven lines: heading, two GC
    // lines, dimer, two hairpin lines and the hyphens.
    const std::vector<std::string> short_form = lines_of(report(p1, p2, 0));
    ASSERT_EQ(short_form.size(), 7u);
    EXPECT_EQ(short_form[1], "Primer 1 %G+C = 50");
    EXPECT_EQ(short_form[6], hyphens);
}

TEST(PrimerReport, NoDuplexReadsAsZero)
{
    // All-A primers can neither pair with each other nor fold, so the dimer and hairpin lines read
    // 0. GCGCGAAAAA has 5 G or C out of 10 (50) and AAAAAAAGGC has 3 (30).
    const std::vector<std::string> lines = lines_of(report("AAAAAAAAAA", "AAAAAAAAAA"));
    EXPECT_EQ(lines[1], "Primer 1 %G+C = 0");
    EXPECT_EQ(lines[3], "Primer 1 / Primer 2 dimer Tm = 0");
    EXPECT_EQ(lines[4], "Primer 1 hairpin Tm = 0");
    EXPECT_EQ(lines[5], "Primer 2 hairpin Tm = 0");
    EXPECT_EQ(lines_of(report("GCGCGAAAAA", "AAAAAAAGGC"))[1], "Primer 1 %G+C = 50");
    EXPECT_EQ(lines_of(report("GCGCGAAAAA", "AAAAAAAGGC"))[2], "Primer 2 %G+C = 30");
}

// The searches take oligos of 10 to 100 bases; all of them get a block.
TEST(PrimerReport, OligosUpToTheSearchLimit)
{
    std::string a(100, 'A'), b(100, 'C');
    for (size_t i = 0; i < a.size(); i += 3)
        a[i] = 'G';
    EXPECT_EQ(lines_of(report(a, b)).size(), 7u);
    EXPECT_EQ(lines_of(report(std::string(75, 'G'), std::string(20, 'C'))).size(), 7u);
    // Oligos of 101 bases pass the engine's maximum, and its message comes through with its
    // prefix.
    EXPECT_EQ(thrown_message([&] { report(a + "T", b + "T"); }),
              "nuc_cruc:NucCruc::Tm: Input sequence is greater than maximum length");
}
