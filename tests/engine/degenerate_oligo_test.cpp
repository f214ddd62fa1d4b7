/*
 * Checks expand_degenerate_oligo, which turns an oligo written in ambiguity codes into every plain
 * ACGT sequence it stands for. Letters are read in either case, and anything outside the codes
 * throws "Unknown base!". More than 65536 results throws instead of expanding. The results come in
 * a fixed order in which the first position changes fastest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/degenerate_oligo.h"
#include "tests/support/thrown.h"

namespace {

std::vector<std::string> texts(const std::vector<DNA3Seq>& seqs)
{
    std::vector<std::string> out;
    for (const DNA3Seq& s : seqs)
        out.push_back(s.to_string());
    return out;
}

} // namespace

// Each code yields its bases in a fixed order, N as A, T, G, C; RY gives GT and AT with Y's T,
// then GC and AC with its C.
TEST(DegenerateOligo, FirstPositionVariesFastest)
{
    const struct { const char* oligo; std::vector<std::string> expected; } cases[] = {
        {"ACGT", {"ACGT"}},
        {"acgt", {"ACGT"}},
        {"", {""}},
        {"RY", {"GT", "AT", "GC", "AC"}},
        {"yR", {"TG", "CG", "TA", "CA"}},
        {"AKA", {"AGA", "ATA"}},
        {"M", {"A", "C"}},
        {"S", {"G", "C"}},
        {"W", {"A", "T"}},
        {"B", {"G", "T", "C"}},
        {"D", {"G", "A", "T"}},
        {"H", {"A", "C", "T"}},
        {"V", {"G", "C", "A"}},
        {"N", {"A", "T", "G", "C"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(expand_degenerate_oligo(c.oligo)), c.expected) << c.oligo;

    // NN gives 4 × 4 = 16: the first position runs A, T, G, C before the second moves from A to T.
    const std::vector<std::string> nn = texts(expand_degenerate_oligo("NN"));
    ASSERT_EQ(nn.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(nn.begin(), nn.begin() + 5),
              (std::vector<std::string>{"AA", "TA", "GA", "CA", "AT"}));
    EXPECT_EQ(nn.back(), "CC");
}

TEST(DegenerateOligo, LettersOutsideTheCodesAreRefused)
{
    for (const char* oligo : {"A-C", "A C", "U", "ACGX", "AC1", "i"})
        EXPECT_EQ(thrown_message([&] { expand_degenerate_oligo(oligo); }), "Unknown base!") << oligo;
}

TEST(DegenerateOligo, ExpansionIsLimited)
{
    // Eight N give 4^8 = 65536, exactly the most allowed, from all A to all C.
    const std::vector<DNA3Seq> most = expand_degenerate_oligo("ACNNNNNNNNGT");
    ASSERT_EQ(most.size(), 65536u);
    EXPECT_EQ(most.front().to_string(), "ACAAAAAAAAGT");
    EXPECT_EQ(most.back().to_string(), "ACCCCCCCCCGT");
    for (const DNA3Seq& s : most)
        ASSERT_TRUE(s.len == 12 && s.is_acgt());

    const std::string too_many = "Too many degenerate bases in oligo (more than 65536 sequences)";
    // Eight N and one R would give 65536 × 2 = 131072.
    EXPECT_EQ(thrown_message([] { expand_degenerate_oligo("NNNNNNNNR"); }), too_many);
    // Forty N would overflow a 64-bit count.
    EXPECT_EQ(thrown_message([] { expand_degenerate_oligo(std::string(40, 'N')); }), too_many);
    // Every letter is read before the count is taken.
    EXPECT_EQ(thrown_message([] { expand_degenerate_oligo("NNNNNNNNNNX"); }), "Unknown base!");
}
