/*
 * Maps raw slider and entry values to page settings, clamping them, and copies each result to
 * every row so rows and page agree.
 */
#include "view/genome/genome_page.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename T> T clamped(T value, T lowest, T highest)
{
    return std::min(std::max(value, lowest), highest);
}

// A plot window holds a centre base and as many on each side: always odd.
unsigned odd_window(unsigned value, unsigned lowest, unsigned highest)
{
    const unsigned window = clamped(value, lowest, highest);
    // An even window is rounded up, so 4 gives 5 and the largest value 1000 gives 1001.
    return window % 2 == 0 ? window + 1 : window;
}

// Slider positions 1 to 100 spread over lowest to highest on a log scale,
// in single precision throughout.
float log_scale(int value, float lowest, float highest)
{
    const float low = std::log(lowest);
    const float high = std::log(highest);
    // Position 1 gives lowest and 100 gives highest; for set_salt, position 1 is 0.001 and 100 is
    // 10.
    const float exponent = low + (high - low) * float(clamped(value, 1, 100) - 1) / 99.0f;
    return std::exp(exponent);
}

} // namespace

void GenomePage::set_font_scale(const int& value)
{
    // Linear from 0.5 at position 1 to 5.0 at position 100.
    m_font_scale = float(clamped(value, 1, 100) - 1) / 99.0f * 4.5f + 0.5f;
    for (Genome& row : m_genomes)
        row.m_font_scale = m_font_scale;
}

void GenomePage::set_gc_window(const unsigned& value)
{
    m_gc_window = odd_window(value, 3, 1000);
    // Rows take the bases on each side of the centre: a window of 5 gives 2.
    for (Genome& row : m_genomes)
        row.m_gc_half_window = (m_gc_window - 1) / 2;
}

void GenomePage::set_tm_window(const unsigned& value)
{
    m_tm_window = odd_window(value, 10, 30);
    for (Genome& row : m_genomes)
        row.m_tm_half_window = (m_tm_window - 1) / 2;
}

void GenomePage::set_salt(const int& value)
{
    m_salt = log_scale(value, 0.001f, 10.0f);
    for (Genome& row : m_genomes)
        row.m_salt = m_salt;
}

void GenomePage::set_strand_concentration(const int& value)
{
    m_strand_concentration = log_scale(value, 1e-12f, 1e-3f);
    for (Genome& row : m_genomes)
        row.m_strand_concentration = m_strand_concentration;
}
