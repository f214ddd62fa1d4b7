#include "model/annotation_sequence.h"

#include <algorithm>
#include <vector>

#include "model/packed_group.h"

namespace {

// A stretch of the walk, as steps from its start: first and last inclusive.
struct Stretch {
    uint64_t first;
    uint64_t last;
};

// Steps forward on the circle from a to b: 0 when they are the same place.
uint64_t steps(uint64_t a, uint64_t b, uint64_t length)
{
    return (b % length + length - a % length) % length;
}

// The stretches of a walk of `count` steps from `from` that lie in the
// segments, in list order. Each segment gives all of its bases inside the
// walk, also those another segment gave already: pieces of a join that
// share a base (ribosomal slippage) each read it. A segment that holds the
// walk's first base counts from there.
std::vector<Stretch> walked_stretches(const std::list<Segment>& segments, uint32_t from,
                                      uint64_t count, uint32_t length)
{
    std::vector<Stretch> stretches;
    for (const Segment& s : segments) {
        const uint64_t size = steps(s.first, s.second, length) + 1;
        uint64_t first = steps(from, s.first, length);
        uint64_t last = first + size - 1;
        if (last >= length) {
            first = 0;
            last -= length;
        }
        last = std::min(last, count - 1);
        if (first > last)
            continue;
        stretches.push_back({first, last});
    }
    return stretches;
}

} // namespace

DNA3Seq annotation_sequence(const GeneAnnotation& annotation, const DNA3Seq& seq, uint32_t start,
                            uint32_t stop)
{
    const uint32_t length = seq.len;
    if (length == 0)
        return DNA3Seq();
    const uint32_t from = start % length;
    const uint64_t count = steps(start, stop, length) + 1;
    const std::vector<Stretch> stretches =
        annotation.segments.empty() ? std::vector<Stretch>{{0, count - 1}}
                                    : walked_stretches(annotation.segments, from, count, length);
    uint64_t taken = 0;
    for (const Stretch& s : stretches)
        taken += s.last - s.first + 1;

    DNA3Seq bases(uint32_t(taken), BASE_PAD);
    DNA3Seq::iterator out = bases.begin();
    for (const Stretch& s : stretches) {
        uint32_t p = uint32_t((from + s.first) % length);
        for (uint64_t k = s.first; k <= s.last; ++k, ++out) {
            out.set_code(packed_code(seq.data, p));
            if (++p == length)
                p = 0;
        }
    }
    return annotation.strand ? bases.reverse_complement() : bases;
}
