/*
 * place takes the lowest row ending before the annotation starts, or opens one, doubling the tree
 * when it is full, then stores the annotation's stop as that row's end.
 */
#include "model/track_rows.h"

#include <algorithm>

#include "model/annotation.h"

namespace {

const uint32_t NO_ROW = UINT32_MAX;

} // namespace

int32_t TrackRows::place(const GeneAnnotation& annotation)
{
    size_t row = annotation.wraps() ? rows : lowest_ending_before(annotation.gene_start);
    if (row == rows) {
        if (rows == capacity)
            grow();
        ++rows;
    }
    set_end(row, annotation.gene_stop);
    return int32_t(row);
}

size_t TrackRows::lowest_ending_before(uint32_t first) const
{
    // tree[1] is the smallest end of all rows; when it is not below first, no row fits.
    if (rows == 0 || tree[1] >= first)
        return rows;
    size_t node = 1;
    // Goes left whenever that subtree has a fitting end, so the lowest row wins: ends {5, 2} with
    // first 4 give row 1.
    while (node < capacity)
        node = tree[2 * node] < first ? 2 * node : 2 * node + 1;
    return node - capacity;
}

void TrackRows::set_end(size_t row, uint32_t end)
{
    size_t node = capacity + row;
    tree[node] = end;
    for (node /= 2; node >= 1; node /= 2)
        tree[node] = std::min(tree[2 * node], tree[2 * node + 1]);
}

void TrackRows::grow()
{
    const size_t wider = capacity == 0 ? 1 : 2 * capacity;
    std::vector<uint32_t> rebuilt(2 * wider, NO_ROW);
    std::copy(tree.begin() + capacity, tree.begin() + capacity + rows, rebuilt.begin() + wider);
    for (size_t node = wider - 1; node >= 1; --node)
        rebuilt[node] = std::min(rebuilt[2 * node], rebuilt[2 * node + 1]);
    tree.swap(rebuilt);
    capacity = wider;
}
