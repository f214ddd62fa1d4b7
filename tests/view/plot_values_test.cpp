#include <gtest/gtest.h>

#include "engine/nuc_cruc.h"
#include "row_builder.h"
#include "view/plots/plot_values.h"

namespace {

TEST(PlotValues, ContentsInPerCentAndSkewsAsRatios)
{
    GenomePage page;
    Genome& row = RowBuilder("AAAAAGGGCCTTAAAAAAAA").add_to(page);
    row.m_center = 5;
    row.m_half_width = 5;   // the view starts at base 0
    row.m_gc_half_window = 2;
    // The window of base 7 is bases 5 to 9: G G G C C.
    EXPECT_FLOAT_EQ(*plot_value_at(row, PlotKind::GC, 7.5f), 100);
    EXPECT_FLOAT_EQ(*plot_value_at(row, PlotKind::AT, 7), 0);
    EXPECT_FLOAT_EQ(*plot_value_at(row, PlotKind::GC_SKEW, 7), 0.2f);
    EXPECT_FLOAT_EQ(*plot_value_at(row, PlotKind::AT_SKEW, 7), 0);
    EXPECT_FLOAT_EQ(*plot_value_at(row, PlotKind::KETO_SKEW, 7), 0.2f);
    EXPECT_FLOAT_EQ(*plot_value_at(row, PlotKind::PURINE_SKEW, 7), 0.2f);
    // Base 0: the window takes bases 18 and 19 from the end.
    EXPECT_FLOAT_EQ(*plot_value_at(row, PlotKind::AT, 0), 100);
}

TEST(PlotValues, AWindowLongerThanTheSequenceGoesRoundAsOftenAsNeeded)
{
    GenomePage page;
    std::string bases(60, 'A');
    bases.replace(0, 10, "GGGGGGGGGG");
    Genome& row = RowBuilder(bases.c_str()).add_to(page);
    row.m_center = 30;   // view start 0
    // 101 bases from base 30 - 50 = -20, i.e. 40: 40..59 (A), 0..59, 0..20:
    // G at 0..9 twice, 11 of the 21 last bases... 0..9 G, 10..20 A.
    EXPECT_FLOAT_EQ(*plot_value_at(row, PlotKind::GC, 30), 100.0f * 20 / 101);

    Genome& one = RowBuilder("G").add_to(page);
    EXPECT_FLOAT_EQ(*plot_value_at(one, PlotKind::GC, 0), 100);
    EXPECT_FLOAT_EQ(*plot_value_at(one, PlotKind::GC_SKEW, 3.7f), 1);
    EXPECT_TRUE(plot_value_at(one, PlotKind::TM, 0).has_value());
}

TEST(PlotValues, TmOfTheWindowOrNoneWithAnN)
{
    GenomePage page;
    const std::string bases = "ACGTTGCAGGCATCGATCGGATCCGATNGCA";
    Genome& row = RowBuilder(bases.c_str()).add_to(page);
    row.m_center = 15;
    row.m_half_width = 15;   // view start 0
    NucCruc engine(NN_UNIFIED);
    EXPECT_FLOAT_EQ(*plot_value_at(row, PlotKind::TM, 10), engine.Tm(bases.substr(2, 17)));
    EXPECT_FALSE(plot_value_at(row, PlotKind::TM, 20).has_value());   // base 27 is N
    row.m_salt = 0.05f;
    engine.na_conc = 0.05f;
    EXPECT_FLOAT_EQ(*plot_value_at(row, PlotKind::TM, 10), engine.Tm(bases.substr(2, 17)));
}

} // namespace
