#ifndef ORRELIN_MODEL_TRACK_ROWS_H
#define ORRELIN_MODEL_TRACK_ROWS_H

// The rows of one display track, filled first-fit: each row remembers the
// last base it holds, and an annotation goes into the lowest row that ends
// before it starts. Search hits turned into annotations can pile up hundreds
// of rows, so the lowest fitting row is found in a tree of row ends in
// logarithmic time rather than by walking the rows.

#include <cstddef>
#include <cstdint>
#include <vector>

class GeneAnnotation;

class TrackRows {
public:
    // The row index the annotation takes. One that runs through the origin
    // always opens a new row.
    int32_t place(const GeneAnnotation& annotation);

    size_t size() const { return rows; }

private:
    // Minimum row end of each subtree, heap order: node i has children 2i
    // and 2i+1, and the leaves start at capacity. Leaves past the last row
    // hold the largest end, which no start is above.
    std::vector<uint32_t> tree;
    size_t capacity = 0;
    size_t rows = 0;

    // The lowest row whose end is below first; rows when there is none.
    size_t lowest_ending_before(uint32_t first) const;
    void set_end(size_t row, uint32_t end);
    void grow();
};

#endif
