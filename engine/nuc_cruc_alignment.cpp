#include <algorithm>
#include <string>

#include "engine/nuc_cruc.h"

// The overlap starts as the last m letters of a over the first m of b',
// widens a letter at a time, slides the shorter strand along the longer and
// narrows again until the first m letters of a face the last m of b'.
float NucCruc::max_Tm_alignment(const std::string& a, const std::string& b, int reverse) const
{
    const long m = long(min_duplex_len);
    const long len_a = long(a.size()), len_b = long(b.size());
    if (len_a < m || len_b < m)
        return NO_DUPLEX_TM;
    const std::string b_facing = reverse ? std::string(b.rbegin(), b.rend()) : b;

    long a_start = len_a - m, a_stop = len_a - 1, b_start = 0, b_stop = m - 1;
    float best = NO_DUPLEX_TM;
    for (long overlap = m; overlap >= m; overlap = a_stop - a_start + 1) {
        const float t = Tm(a.substr(size_t(a_start), size_t(overlap)),
                           b_facing.substr(size_t(b_start), size_t(overlap)), 0);
        best = std::max(best, t);
        if (b_stop < len_b - 1)
            ++b_stop;
        else
            --a_stop;
        if (a_start > 0)
            --a_start;
        else
            ++b_start;
    }
    return best;
}

float NucCruc::hairpin_Tm(const std::string& p) const
{
    return max_Tm_alignment("-" + p, p + "-", 1);
}

float NucCruc::self_dimer_Tm(const std::string& p) const
{
    const std::string padded = "-" + p + "-";
    return max_Tm_alignment(padded, padded, 1);
}

namespace {

// The alignments of the two modes, each handed to take, which answers
// whether the scan may end there.
template <class Take>
void shift_self_dimer(NucCruc& e, Take take)
{
    // The 3' ends of two copies overlap by 3 to n bases, then the whole
    // strand faces its reverse, then the 5' ends overlap by n to 2.
    e.reference_buffer.push_front(NUC_GAP);
    for (auto p = e.duplex_buffer.rbegin(); p != e.duplex_buffer.rend(); ++p) {
        e.reference_buffer.push_front(p->first);
        e.target_buffer.push_back(p->first);
        if (e.reference_buffer.size() > 3 && take())
            return;
    }
    e.reference_buffer.push_front(NUC_GAP);
    e.target_buffer.push_back(NUC_GAP);
    if (take())
        return;
    while (e.reference_buffer.size() > 3) {
        e.reference_buffer.pop_back();
        e.target_buffer.pop_front();
        if (take())
            return;
    }
}

template <class Take>
void shift_folded(NucCruc& e, Take take)
{
    NucCode held = NUC_GAP;
    const auto move_held = [&e, &held] {
        if (held == NUC_GAP) {
            held = e.reference_buffer.back();
            e.reference_buffer.pop_back();
        } else {
            e.target_buffer.push_back(held);
            held = NUC_GAP;
        }
    };
    for (auto p = e.duplex_buffer.rbegin(); p != e.duplex_buffer.rend(); ++p) {
        e.reference_buffer.push_front(p->first);
        if (e.reference_buffer.size() > 3 && take())
            return;
        move_held();
    }
    e.reference_buffer.push_front(NUC_GAP);
    while (e.reference_buffer.size() > 3) {
        if (take())
            return;
        move_held();
        e.target_buffer.pop_front();
    }
}

} // namespace

float NucCruc::Tm_shift(int mode, float stop_at)
{
    target_buffer.head = 0;
    target_buffer.tail = 1;
    target_buffer.slots[0] = NUC_GAP;
    reference_buffer.clear();
    float best = NO_DUPLEX_TM;
    const auto take = [this, &best, stop_at] {
        best = std::max(best, Tm_reference());
        return best >= stop_at;
    };
    if (mode == 0)
        shift_self_dimer(*this, take);
    else
        shift_folded(*this, take);
    reference_buffer.clear();
    target_buffer.clear();
    return best;
}
