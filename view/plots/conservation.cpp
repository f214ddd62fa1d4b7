#include "view/plots/conservation.h"

#include <cmath>

#include "view/genome/genome_page.h"
#include "view/genome/view_range.h"

namespace {

// Columns across the view from this zoom on; one per base below it.
const uint32_t MOST_COLUMNS = 300;
const uint32_t PER_BASE_BELOW_ZOOM = 150;
// The curve's top, as a part of the vertical window.
const float TOP_FRACTION = 0.98f;

// The place of a base code in a column's counts; -1 for gaps and padding.
int count_slot(unsigned code)
{
    static const int SLOTS[] = {0, 3, 2, 1, 4};   // A, C, G, T, N
    return code <= BASE_N ? SLOTS[code] : -1;
}

double n_log_n(double n)
{
    return n > 0 ? n * std::log(n) : 0.0;
}

} // namespace

ConservationColumns conservation_columns(uint32_t zoom)
{
    const uint64_t width = 2 * uint64_t(zoom);
    ConservationColumns columns;
    columns.count = zoom < PER_BASE_BELOW_ZOOM ? uint32_t(width) : MOST_COLUMNS;
    columns.step = columns.count == 0 ? 1 : uint32_t(std::max<uint64_t>(1, (width + columns.count - 1) / columns.count));
    return columns;
}

void conservation_score(const Genome& row, std::vector<BaseCounts5>& table, uint32_t step)
{
    const uint32_t length = row.m_length;
    if (length == 0)
        return;
    const DNA3Seq& seq = row.m_record.seq;
    uint64_t base = view_range(row).start;
    for (BaseCounts5& column : table) {
        const int slot = count_slot((seq.begin() + uint32_t(base)).base());
        if (slot >= 0)
            column[size_t(slot)] += 1;
        base = (base + step) % length;
    }
}

std::vector<const Genome*> conservation_rows(const GenomePage& page)
{
    std::vector<const Genome*> all, selected;
    for (const Genome& row : page.m_genomes) {
        all.push_back(&row);
        if (row.m_selected != 0)
            selected.push_back(&row);
    }
    return selected.size() <= 1 ? all : selected;
}

float conservation_of(const BaseCounts5& column, uint32_t k)
{
    const double most = n_log_n(k);
    // The least sum of n ln n when k bases fall into five classes: as evenly
    // as they go.
    double least = 0;
    if (k > 5) {
        const uint32_t h = k / 5, r = k % 5;
        least = (5 - r) * n_log_n(h) + r * n_log_n(h + 1);
    }
    double sum = 0;
    for (float n : column)
        sum += n_log_n(n);
    return float((sum - least) / (most - least));
}

PlotStrip conservation_curve(const GenomePage& page)
{
    PlotStrip strip;
    if (page.visible_rows() < 2)
        return strip;
    const std::vector<const Genome*> rows = conservation_rows(page);
    const ConservationColumns columns = conservation_columns(page.m_zoom);
    std::vector<BaseCounts5> table(columns.count, BaseCounts5{});
    for (const Genome* row : rows)
        conservation_score(*row, table, columns.step);
    const float height = TOP_FRACTION * (page.m_top - page.m_bottom);
    strip.reserve(columns.count);
    for (uint32_t c = 0; c < columns.count; ++c) {
        const float score = conservation_of(table[c], uint32_t(rows.size()));
        strip.push_back({float(uint64_t(c) * columns.step), page.m_bottom + height * score});
    }
    return strip;
}
