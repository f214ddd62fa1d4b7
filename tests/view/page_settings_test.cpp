/*
 * Checks that each Options slider of GenomePage lands on the clamped setting it stands for and
 * that the page hands the same value to its rows, hidden ones included. Each case builds a fresh
 * page with one hidden row of 100 bases, calls one setter, then reads the page field and the row's
 * copy of it.
 */
#include <gtest/gtest.h>

#include "row_builder.h"
#include "view/genome/genome_page.h"

TEST(PageSettings, TextScale)
{
    // The font scale is linear between slider 1 (0.5) and 100 (5.0) and is clamped outside that
    // range: slider 50 gives 0.5 + 4.5 × 49 / 99 = 2.7272727, and 0 and -7 stay at 0.5.
    const struct {
        int slider;
        float scale;
    } cases[] = {{0, 0.5f}, {-7, 0.5f}, {1, 0.5f}, {50, 2.7272727f}, {100, 5.0f}, {150, 5.0f}};
    for (const auto& c : cases) {
        GenomePage page;
        // A hidden row, so the cases show that the setters reach rows that are not drawn.
        Genome& hidden = RowBuilder(100).hidden().add_to(page);
        page.set_font_scale(c.slider);
        EXPECT_FLOAT_EQ(page.m_font_scale, c.scale) << c.slider;
        EXPECT_EQ(hidden.m_font_scale, page.m_font_scale) << c.slider;
    }
}

TEST(PageSettings, PlotWindowsAreOdd)
{
    // Each case here has an even slider, and the window is the next odd number, with half =
    // (window - 1) / 2. The %G+C window stops at 1001, even for unsigned(-1). The Tm window starts
    // at 11, so slider 3 gives 11.
    const struct {
        void (GenomePage::*setter)(const unsigned&);
        unsigned slider;
        uint32_t window, half;
    } cases[] = {
        {&GenomePage::set_gc_window, 2, 3, 1},      {&GenomePage::set_gc_window, 4, 5, 2},
        {&GenomePage::set_gc_window, 1000, 1001, 500}, {&GenomePage::set_gc_window, 5000, 1001, 500},
        {&GenomePage::set_gc_window, unsigned(-1), 1001, 500},
        {&GenomePage::set_tm_window, 10, 11, 5},    {&GenomePage::set_tm_window, 30, 31, 15},
        {&GenomePage::set_tm_window, 12, 13, 6},    {&GenomePage::set_tm_window, 3, 11, 5},
    };
    for (const auto& c : cases) {
        GenomePage page;
        Genome& hidden = RowBuilder(100).hidden().add_to(page);
        (page.*c.setter)(c.slider);
        // Comparing the member pointer picks which page field and which row half-window the case
        // is about.
        const bool gc = c.setter == &GenomePage::set_gc_window;
        EXPECT_EQ(gc ? page.m_gc_window : page.m_tm_window, c.window) << c.slider;
        EXPECT_EQ(gc ? hidden.m_gc_half_window : hidden.m_tm_half_window, c.half) << c.slider;
    }
}

// Logarithms and arithmetic in single precision, as the Options window has
// always shown them: the ends come out a little off the round numbers.
TEST(PageSettings, ConcentrationsOnALogScale)
{
    // Both are log-linear from slider 1 to 100. Salt runs from 10^-3 to 10^1, so slider 50 gives
    // 10^(-3 + 4 × 49 / 99) ≈ 0.0954. Strand concentration runs from 10^-12 to 10^-3, so slider 50
    // gives 10^(-12 + 9 × 49 / 99) ≈ 2.848e-8. Salt slider -5 clamps to the low end.
    const struct {
        void (GenomePage::*setter)(const int&);
        int slider;
        float value;
    } cases[] = {
        {&GenomePage::set_salt, 1, 0.00099999993f},
        {&GenomePage::set_salt, -5, 0.00099999993f},
        {&GenomePage::set_salt, 100, 10.0f},
        {&GenomePage::set_salt, 50, 0.095454842f},
        {&GenomePage::set_strand_concentration, 1, 9.9999956e-13f},
        {&GenomePage::set_strand_concentration, 100, 0.0010000023f},
        {&GenomePage::set_strand_concentration, 50, 2.8480388e-8f},
    };
    for (const auto& c : cases) {
        GenomePage page;
        Genome& hidden = RowBuilder(100).hidden().add_to(page);
        (page.*c.setter)(c.slider);
        const bool salt = c.setter == &GenomePage::set_salt;
        const float value = salt ? page.m_salt : page.m_strand_concentration;
        EXPECT_FLOAT_EQ(value, c.value) << c.slider;
        // An exact match, not a near one: the row must get the very float that the page stored.
        EXPECT_EQ(salt ? hidden.m_salt : hidden.m_strand_concentration, value) << c.slider;
    }
}
