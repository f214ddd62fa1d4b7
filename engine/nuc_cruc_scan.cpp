#include <algorithm>
#include <string>

#include "nuc_cruc.h"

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

float NucCruc::Tm_shift(int mode)
{
    target_buffer.head = 0;
    target_buffer.tail = 1;
    target_buffer.slots[0] = NUC_GAP;
    reference_buffer.clear();
    float best = NO_DUPLEX_TM;
    const auto take = [this, &best] { best = std::max(best, Tm_reference()); };

    if (mode == 0) {
        // The 3' ends of two copies overlap by 3 to n bases, then the whole
        // strand faces its reverse, then the 5' ends overlap by n to 2.
        reference_buffer.push_front(NUC_GAP);
        for (auto p = duplex_buffer.rbegin(); p != duplex_buffer.rend(); ++p) {
            reference_buffer.push_front(p->first);
            target_buffer.push_back(p->first);
            if (reference_buffer.size() > 3)
                take();
        }
        reference_buffer.push_front(NUC_GAP);
        target_buffer.push_back(NUC_GAP);
        take();
        while (reference_buffer.size() > 3) {
            reference_buffer.pop_back();
            target_buffer.pop_front();
            take();
        }
    } else {
        NucCode held = NUC_GAP;
        const auto move_held = [this, &held] {
            if (held == NUC_GAP) {
                held = reference_buffer.back();
                reference_buffer.pop_back();
            } else {
                target_buffer.push_back(held);
                held = NUC_GAP;
            }
        };
        for (auto p = duplex_buffer.rbegin(); p != duplex_buffer.rend(); ++p) {
            reference_buffer.push_front(p->first);
            if (reference_buffer.size() > 3)
                take();
            move_held();
        }
        reference_buffer.push_front(NUC_GAP);
        while (reference_buffer.size() > 3) {
            take();
            move_held();
            target_buffer.pop_front();
        }
    }
    reference_buffer.clear();
    target_buffer.clear();
    return best;
}
