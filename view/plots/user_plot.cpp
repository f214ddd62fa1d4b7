#include "view/plots/user_plot.h"

#include <algorithm>

#include "view/genome/genome.h"
#include "view/genome/view_range.h"

void set_genome_plot(Genome& row, const PlotPoints& points)
{
    row.m_user_plot_points.clear();
    row.m_user_plot = 0;
    row.m_user_plot_min = row.m_user_plot_max = 0;
    row.m_user_plot_ascending = true;
    if (points.empty())
        return;
    if (points.front().first > row.m_length)
        throw "Genome::set_genome_plot: base overflow";
    const auto past_end = std::find_if(points.begin(), points.end(),
                                       [&row](const PlotPoint& p) { return p.first > row.m_length; });
    row.m_user_plot_points.assign(points.begin(), past_end);
    const auto [min, max] = std::minmax_element(
        row.m_user_plot_points.begin(), row.m_user_plot_points.end(),
        [](const PlotPoint& a, const PlotPoint& b) { return a.second < b.second; });
    row.m_user_plot_min = min->second;
    row.m_user_plot_max = max->second;
    row.m_user_plot_ascending = std::is_sorted(
        row.m_user_plot_points.begin(), row.m_user_plot_points.end(),
        [](const PlotPoint& a, const PlotPoint& b) { return a.first < b.first; });
    row.m_user_plot = 1;
}

namespace {

// Index of the first of the ascending points at the position or after it,
// or with past set, the first after it.
size_t first_point(const PlotPoints& points, uint32_t position, bool past)
{
    const auto at = past ? std::upper_bound(points.begin(), points.end(), position,
                                            [](uint32_t p, const PlotPoint& q) { return p < q.first; })
                         : std::lower_bound(points.begin(), points.end(), position,
                                            [](const PlotPoint& q, uint32_t p) { return q.first < p; });
    return size_t(at - points.begin());
}

class SegmentMaker {
public:
    SegmentMaker(const Genome& row, float lo, float hi)
        : points(row.m_user_plot_points), view(view_range(row)), length(row.m_length), lo(lo),
          min(row.m_user_plot_min)
    {
        // Computed in double: the spread of two extreme floats overflows a float.
        const double spread = double(row.m_user_plot_max) - double(row.m_user_plot_min);
        scale = spread == 0 ? 1.0 : 0.9 * (double(hi) - double(lo)) / spread;
    }

    std::vector<PlotVertex> segments(bool ascending)
    {
        if (points.size() < 2)
            return vertices;
        if (view.start <= view.end)
            straight_view(ascending);
        else
            view_through_origin(ascending);
        return vertices;
    }

private:
    const PlotPoints& points;
    const ViewRange view;
    const uint32_t length;
    const float lo;
    const float min;
    double scale;
    std::vector<PlotVertex> vertices;

    float height(float value) const { return float(double(lo) + (double(value) - min) * scale); }

    void add(double x, float value) { vertices.push_back({float(x), height(value)}); }

    // The view from start to end, not through the origin: pairs wholly
    // before it are skipped, and the first pair wholly after it ends the
    // curve.
    void straight_view(bool ascending)
    {
        const size_t first = ascending ? std::max<size_t>(1, first_point(points, view.start, false)) : 1;
        for (size_t i = first; i < points.size(); ++i) {
            const PlotPoint& a = points[i - 1];
            const PlotPoint& b = points[i];
            if (a.first < view.start && b.first < view.start)
                continue;
            if (a.first > view.end && b.first > view.end)
                break;
            add(double(a.first) - view.start, a.second);
            add(double(b.first) - view.start, b.second);
        }
    }

    double offset(uint32_t p) const
    {
        return p >= view.start ? double(p) - view.start : double(p) + length - view.start;
    }

    void through_origin_pair(size_t i)
    {
        const PlotPoint& a = points[i - 1];
        const PlotPoint& b = points[i];
        const auto outside = [this](uint32_t p) { return p > view.end && p < view.start; };
        if (outside(a.first) && outside(b.first))
            return;
        const double xa = offset(a.first);
        const double xb = offset(b.first);
        if (xb >= xa) {
            add(xa, a.second);
            add(xb, b.second);
            return;
        }
        // The pair straddles the view's start: each point runs level to
        // its own edge of the view.
        add(xa, a.second);
        add(double(view.end) + length - view.start, a.second);
        add(0, b.second);
        add(xb, b.second);
    }

    // The view from start to the last base and on from base 0 to end: the
    // pairs wholly between end and start are skipped. With ascending
    // points those are one stretch in the middle, passed over at once.
    void view_through_origin(bool ascending)
    {
        const size_t n = points.size();
        size_t skip_from = n, skip_to = n;   // pairs [skip_from, skip_to) need no look
        if (ascending) {
            skip_from = std::max<size_t>(1, first_point(points, view.end, true) + 1);
            skip_to = std::max(skip_from, first_point(points, view.start, false));
        }
        // Two vertices a pair, four for the one that straddles the start.
        vertices.reserve(2 * (std::min(skip_from, n) - 1 + (n - skip_to)) + 2);
        for (size_t i = 1; i < std::min(skip_from, n); ++i)
            through_origin_pair(i);
        for (size_t i = skip_to; i < n; ++i)
            through_origin_pair(i);
    }
};

} // namespace

std::vector<PlotVertex> user_plot_segments(const Genome& row, float lo, float hi)
{
    if (row.m_length == 0)
        return {};
    return SegmentMaker(row, lo, hi).segments(row.m_user_plot_ascending);
}

float user_value_at(const Genome& row, float x)
{
    if (row.m_length == 0)
        return 0;
    const PlotPoints& points = row.m_user_plot_points;
    const uint32_t base = base_at_offset(row, x);
    size_t i;
    if (row.m_user_plot_ascending)
        i = first_point(points, base, false);
    else
        i = size_t(std::find_if(points.begin(), points.end(),
                                [base](const PlotPoint& p) { return p.first >= base; }) - points.begin());
    return i < points.size() ? points[i].second : 0.0f;
}
