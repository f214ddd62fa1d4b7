// The user plot reader on any bytes, read into a page of two rows that the
// headers can name, one with an annotation they can name. Whatever it
// reads, every row's plot must be one the drawing can take: positions
// within the row, the value range that of the points, the curve on only
// with points.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "view/genome/genome_page.h"
#include "view/plots/user_plot.h"
#include "view/plots/user_plot_file.h"

namespace {

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void add_row(GenomePage& page, const char* bases, const char* ids, bool selected)
{
    GenomeList rows;
    Genome& row = rows.emplace_back(int(ANNOTATION_SIZE_CENTRIC));
    row.m_record.seq = DNA3Seq(std::string(bases));
    row.m_length = row.m_record.seq.len;
    row.m_half_width = row.m_length / 2;
    row.m_record.ids = SeqIdChain::parse(ids);
    row.m_selected = selected ? 1 : 0;
    page.append_rows(rows);
}

void check(const Genome& row)
{
    const PlotPoints& points = row.m_user_plot_points;
    if ((row.m_user_plot != 0) != !points.empty())
        fail("curve switch disagrees with the points");
    float min = 0, max = 0;
    if (!points.empty()) {
        min = max = points.front().second;
        for (const PlotPoint& p : points) {
            if (p.first > row.m_length)
                fail("point past the row's end");
            min = std::min(min, p.second);
            max = std::max(max, p.second);
        }
    }
    if (min != row.m_user_plot_min || max != row.m_user_plot_max)
        fail("value range disagrees with the points");
    const bool ascending = std::is_sorted(points.begin(), points.end(),
                                          [](const PlotPoint& a, const PlotPoint& b) { return a.first < b.first; });
    if (ascending != row.m_user_plot_ascending)
        fail("ascending flag disagrees with the points");
    user_plot_segments(row, 0, 1);
    user_value_at(row, 3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static GenomePage page;
    page.m_genomes.clear();
    add_row(page, "ACGTACGTACGTACGTACGTACGTACGTACGTACGTACGT", "gb|U00096.3|", size % 2 == 0);
    add_row(page, "GGGGCCCCAAAATTTTGGGGCCCCAAAATTTT", "gi|1001", size % 3 == 0);
    GeneAnnotation gene;
    gene.gene_start = 4;
    gene.gene_stop = 20;
    gene.ids = SeqIdChain::parse("gi|2001");
    Genome& second = page.m_genomes.back();
    second.m_record.annotations.push_back(gene);

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        read_genome_plot(page, in);
    } catch (const char*) {
        // A refused file is a message for the user.
    }
    for (const Genome& row : page.m_genomes)
        check(row);
    return 0;
}
