/*
 * Checks how a NucCruc writes to a stream and how reverse_complement behaves. Output shows the
 * reference and target rings when both hold the same number of bases, and the duplex buffer
 * otherwise. It prints the top strand 5' to 3' over the bottom strand 3' to 5'.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/nuc_cruc.h"
#include "tests/support/thrown.h"

namespace {

std::string text_of(const NucCruc& engine)
{
    std::ostringstream out;
    out << engine;
    return out.str();
}

} // namespace

TEST(DuplexText, RingsWhenTheyHoldADuplexElseTheBuffer)
{
    NucCruc engine(NN_UNIFIED);
    EXPECT_EQ(text_of(engine), "");
    // A gap prints as '-' and an illegal code prints as '?'.
    engine.duplex_buffer = {{NUC_G, NUC_C}, {NUC_GAP, NUC_A}, {NUC_ILLEGAL, NUC_T}};
    EXPECT_EQ(text_of(engine), "5'-G-?-3'\n3'-CAT-5'");
    engine.reference_buffer.push_back(NUC_A);
    engine.reference_buffer.push_back(NUC_C);
    engine.target_buffer.push_back(NUC_T);
    EXPECT_EQ(text_of(engine), "5'-G-?-3'\n3'-CAT-5'");   // sizes differ
    engine.target_buffer.push_back(NUC_G);
    EXPECT_EQ(text_of(engine), "5'-AC-3'\n3'-TG-5'");

    // Code 6 is no base, so writing throws and the stream is left empty.
    engine.target_buffer.push_back(6);
    engine.reference_buffer.push_back(NUC_A);
    std::ostringstream out;
    EXPECT_EQ(thrown_message([&] { out << engine; }), "nuc_crucUnknown base!");
    EXPECT_EQ(out.str(), "");
}

TEST(DuplexText, ReverseComplement)
{
    // Lower-case input comes back in upper case.
    EXPECT_EQ(reverse_complement("acgT"), "ACGT");
    EXPECT_EQ(reverse_complement("AAGC"), "GCTT");
    EXPECT_EQ(reverse_complement(""), "");
    EXPECT_EQ(thrown_message([] { reverse_complement("ACN"); }), ":complement: Unknown base");
}
