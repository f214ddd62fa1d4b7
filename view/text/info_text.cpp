/*
 * Produces a row's info text. When an annotation is selected, the text describes the first
 * selected one: its bases' composition and, when the row has a user plot, the plot's mean, max and
 * min over its span. Otherwise the text gives the record's description, its topology, its length
 * and the stored composition shares. Plot figures come from interpolating linearly between
 * consecutive plot points and sampling each whole base a segment covers. Both ends of a span
 * count, and a span through the origin is split in two.
 */
#include "view/genome/genome.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "model/description_text.h"
#include "view/plots/base_counts.h"
#include "view/plots/user_plot.h"

namespace {

// Shares from 0 to 1, written as per cent.
void write_composition(std::ostream& out, float gc, float a, float t, float g, float c, float other)
{
    out << "%GC = " << gc * 100.0f << '\n'
        << "%A = " << a * 100.0f << '\n'
        << "%T = " << t * 100.0f << '\n'
        << "%G = " << g * 100.0f << '\n'
        << "%C = " << c * 100.0f << '\n'
        << "%other = " << other * 100.0f << '\n';
}

// Mean, largest and smallest of the values counted.
struct PlotFigures {
    float sum = 0;
    unsigned count = 0;
    float max = 0;
    float min = 0;

    void add(float v)
    {
        // The first value sets both max and min. When nothing is added, both stay 0 and the mean
        // is shown as 0.
        if (count == 0 || v > max)
            max = v;
        if (count == 0 || v < min)
            min = v;
        sum += v;
        ++count;
    }
};

// The values the line from (x1, y1) to (x2, y2) takes at the bases from
// `from` to `to` (inclusive) that it covers, its second point excluded.
void add_line(PlotFigures& figures, const PlotPoint& p1, const PlotPoint& p2, uint64_t from, uint64_t to)
{
    // The segment width is never zero here, because the caller skips points that do not rise. For
    // p1 (10, 2) and p2 (14, 6), bases 10..13 give 2, 3, 4 and 5, and base 14 is left to the next
    // segment.
    const float k = 1.0f / float(p2.first - p1.first);
    const uint64_t first = std::max<uint64_t>(from, p1.first);
    const uint64_t last = std::min<uint64_t>(to, uint64_t(p2.first) - 1);
    for (uint64_t x = first; x <= last; ++x)
        figures.add(p1.second + (p2.second - p1.second) * k * float(x - p1.first));
}

} // namespace

std::string Genome::info_text() const
{
    std::ostringstream out;
    for (const GeneAnnotation& a : m_record.annotations) {
        if (a.selected == 0)
            continue;
        out << std::pair<unsigned, GeneAnnotation>(m_length, a) << '\n' << region_info_text(a);
        if (m_user_plot != 0)
            out << plot_info_text(a);
        // Only the first selected annotation is described; any later selections are ignored.
        return out.str();
    }
    out << m_record << (m_record.circular != 0 ? "Circular molecule with " : "Linear molecule with ")
        << m_length << " bases\n";
    write_composition(out, m_record.gc_fraction, m_record.a_fraction, m_record.t_fraction,
                      m_record.g_fraction, m_record.c_fraction, m_record.other_fraction);
    return out.str();
}

std::string Genome::region_info_text(const GeneAnnotation& a) const
{
    // For a span through the origin, for example start 90 and stop 9 on 100 bases, the size is 100
    // - 90 + 9 + 1 = 20.
    const uint32_t size = a.gene_start <= a.gene_stop ? a.gene_stop - a.gene_start + 1
                                                      : m_length - a.gene_start + a.gene_stop + 1;
    // A gap counts in the size but in no class.
    const BaseCounts counts = count_window(m_record.seq, a.gene_start, size);
    const float n = float(size);
    std::ostringstream out;
    write_composition(out, float(counts.g + counts.c) / n, float(counts.a) / n, float(counts.t) / n,
                      float(counts.g) / n, float(counts.c) / n, float(counts.n) / n);
    return out.str();
}

std::string Genome::plot_info_text(const GeneAnnotation& a) const
{
    const uint32_t s = a.gene_start, e = a.gene_stop;
    const auto& points = m_user_plot_points;
    PlotFigures figures;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto& p1 = points[i - 1];
        const auto& p2 = points[i];
        // For a forward span, segments wholly before it are skipped and the first segment wholly
        // after it ends the loop. This takes the points to rise along the sequence.
        if (s <= e) {
            if (p1.first < s && p2.first < s)
                continue;
            if (p1.first > e && p2.first > e)
                break;
        } else if (!(p1.first >= s || p1.first <= e) && !(p2.first >= s || p2.first <= e)) {
            continue;
        }
        if (p1.first >= p2.first)
            continue;
        if (s <= e) {
            add_line(figures, p1, p2, s, e);
        } else {
            // A span through the origin is sampled as 0..e and s..UINT32_MAX. add_line clips the
            // upper part to the segment's own bases.
            add_line(figures, p1, p2, 0, e);
            add_line(figures, p1, p2, s, UINT32_MAX);
        }
    }
    const float mean = figures.count == 0 ? 0.0f : figures.sum / float(figures.count);
    std::ostringstream out;
    out << "<plot> = " << mean << '\n' << "max(plot) = " << figures.max << '\n'
        << "min(plot) = " << figures.min << '\n';
    return out.str();
}
