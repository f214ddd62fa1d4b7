#include "model/annotation_sequence.h"

#include <algorithm>
#include <cstdint>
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

DNA3Seq annotation_bases(const GeneAnnotation& annotation, const DNA3Seq& seq)
{
    const uint32_t length = seq.len;
    if (length == 0)
        return DNA3Seq();
    const std::vector<WalkPiece> pieces = annotation.walked_pieces();
    uint64_t total = 0;
    for (const WalkPiece& p : pieces)
        total += steps(p.first, p.last, length) + 1;
    // Pieces that overlap each give their bases again: many long ones
    // could hold more than a sequence can.
    if (total > uint64_t(INT32_MAX))
        throw "annotation_sequence:annotation_bases: The annotation's pieces hold too many bases";

    DNA3Seq bases(uint32_t(total), BASE_PAD);
    DNA3Seq::iterator out = bases.begin();
    for (const WalkPiece& p : pieces) {
        const uint64_t count = steps(p.first, p.last, length) + 1;
        // A piece on the complement strand is read from its last base back,
        // each base complemented.
        uint32_t at = (p.strand ? p.last : p.first) % length;
        for (uint64_t k = 0; k < count; ++k, ++out) {
            const BaseCode code = BaseCode(packed_code(seq.data, at));
            out.set_code(p.strand ? complement_code(code) : code);
            at = p.strand ? (at == 0 ? length - 1 : at - 1) : (at + 1 == length ? 0 : at + 1);
        }
    }
    return bases;
}

std::optional<uint64_t> walk_offset(const GeneAnnotation& annotation, uint32_t base, int32_t strand,
                                    uint32_t length)
{
    if (length == 0)
        return std::nullopt;
    uint64_t before = 0;
    for (const WalkPiece& p : annotation.walked_pieces()) {
        const uint64_t size = steps(p.first, p.last, length) + 1;
        const uint64_t into = p.strand ? steps(base, p.last, length) : steps(p.first, base, length);
        if (p.strand == strand && into < size)
            return before + into;
        before += size;
    }
    return std::nullopt;
}
