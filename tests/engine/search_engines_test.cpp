/*
 * Tests SearchEngines, which builds one NucCruc per oligo from shared SearchConditions and records
 * each oligo's length. It checks that the conditions are copied to both engines, that the oligo
 * bases are loaded, and that failures give their messages verbatim.
 */
#include <gtest/gtest.h>

#include "engine/search_engines.h"
#include "tests/support/thrown.h"

TEST(SearchEngines, ConditionsAndOligosOnBothEngines)
{
    const SearchEngines s(DNA3Seq("ACGT"), DNA3Seq("GGC"),
                          SearchConditions{0.05f, 5e-7f, 1.0f, 50.0f, 3, 0, 0});
    EXPECT_EQ(s.length[0], 4u);
    EXPECT_EQ(s.length[1], 3u);
    EXPECT_EQ(s.longest(), 4u);
    for (const NucCruc& e : s.engine) {
        EXPECT_EQ(e.na_conc, 0.05f);
        EXPECT_EQ(e.strand_conc, 5e-7f);
        EXPECT_EQ(e.tm_identity, 1.0f);   // exactly 1 is accepted
    }
    // The second engine holds GGC in its reference buffer as nucleotide codes.
    EXPECT_EQ(s.engine[1].reference_buffer.at(0), NUC_G);
    EXPECT_EQ(s.engine[1].reference_buffer.at(2), NUC_C);
}

TEST(SearchEngines, FailuresVerbatim)
{
    // The identity is checked before the oligos are loaded.
    EXPECT_EQ(thrown_message([] {
                  SearchEngines(DNA3Seq("ACGN"), DNA3Seq("A"),
                                SearchConditions{0.2f, 1e-7f, 1.01f, 0, 0, 0, 0});
              }),
              "Please use a Tm identity < 1.0");
    EXPECT_EQ(thrown_message([] {
                  // A gap inside an oligo fails in the engine as an illegal base.
                  SearchEngines(DNA3Seq("ACGT"), DNA3Seq("A-C"),
                                SearchConditions{0.2f, 1e-7f, 0.5f, 0, 0, 0, 0});
              }),
              "NucCruc::Tm: Illegal base!");
}
