/*
 * Turns letter strings or the engine's own buffers into pair lists or ring pairs, checks their
 * lengths and hands them to list_tm or ring_tm for the melting temperature; the rest counts
 * matched pairs and G and C bases on the same buffers. Every error is thrown as a C string
 * literal, so callers catch const char*. Building an engine loads the shared tables for its set
 * first.
 */
#include "engine/nuc_cruc.h"

#include "duplex_tm.h"
#include "pair_code.h"

namespace {

// Lower-case bases are accepted; only '-' is a gap, and any other letter is NUC_ILLEGAL.
NucCode letter_code(char c)
{
    switch (c) {
    case 'A': case 'a': return NUC_A;
    case 'C': case 'c': return NUC_C;
    case 'G': case 'g': return NUC_G;
    case 'T': case 't': return NUC_T;
    case '-': return NUC_GAP;
    default: return NUC_ILLEGAL;
    }
}

NucCode legal_code(char c)
{
    const NucCode code = letter_code(c);
    if (code == NUC_ILLEGAL)
        throw "nuc_cruc:NucCruc::Tm: Illegal base!";
    return code;
}

// Bottom letters are the bottom strand's own bases, or with complement set
// the bases of a strand equal to the top one wherever the two pair.
NucCode oriented(NucCode bottom, int complement)
{
    // A gap is never complemented: with complement set, bottom 'A' becomes NUC_T while '-' stays
    // NUC_GAP.
    return complement && bottom < NUC_GAP ? NucCode(NUC_T - bottom) : bottom;
}

void check_length(const NucCruc& engine, size_t n)
{
    // Both limits are inclusive; with the defaults, lengths 2 to 75 pass.
    if (n < engine.min_duplex_len)
        throw "nuc_cruc:NucCruc::Tm: Input sequence is less than minimum length";
    if (n > engine.max_duplex_len)
        throw "nuc_cruc:NucCruc::Tm: Input sequence is greater than maximum length";
}

// Matched pairs from a pair of cursors on to the first unmatched pair or the
// end of the reference ring.
template <class Cursor>
unsigned matched_run(Cursor reference, Cursor reference_end, Cursor target)
{
    unsigned run = 0;
    // The target cursor moves in step with the reference, so the target ring must hold at least as
    // many codes as the reference.
    for (; reference != reference_end && matched_pair(*reference, *target); ++reference, ++target)
        ++run;
    return run;
}

void check_same_size(const RingBuffer& a, const RingBuffer& b, const char* message)
{
    if (a.size() != b.size())
        throw message;
}

} // namespace

NucCruc::NucCruc(NNParamSet set)
{
    // The tables are process-wide: building an NN_CLASSIC engine rewrites them for any NN_UNIFIED
    // engine alive, and the reverse.
    if (set == NN_UNIFIED)
        init_param_set0();
    else if (set == NN_CLASSIC)
        init_param_set1();
    else
        throw "Unknowm parameter set!";
}

float NucCruc::Tm_duplex(const DuplexBuffer& pairs, DuplexRange* range, float start_dH,
                         float init_switch) const
{
    return list_tm(*this, pairs, range, start_dH, init_switch);
}

float NucCruc::Tm() const
{
    if (duplex_buffer.size() < min_duplex_len)
        throw "NucCruc::Tm: Duplex buffer is less than minimum length";
    if (duplex_buffer.size() > max_duplex_len)
        throw "NucCruc::Tm: Duplex buffer is greater than maximum length";
    return Tm_duplex(duplex_buffer);
}

float NucCruc::Tm(const std::string& seq, DuplexRange* range, float start_dH,
                  float init_switch) const
{
    DuplexBuffer pairs;
    for (char c : seq) {
        const NucCode code = letter_code(c);
        // Gaps are rejected here too, so the strand holds only A, C, G and T; "ACG" becomes (A,T),
        // (C,G), (G,C).
        if (code >= NUC_GAP)
            throw "nuc_cruc:NucCruc::Tm: Illegal base!";
        pairs.emplace_back(code, NucCode(NUC_T - code));
    }
    // The length is checked only once every letter has parsed, so an illegal base is reported
    // before a bad length.
    check_length(*this, pairs.size());
    return Tm_duplex(pairs, range, start_dH, init_switch);
}

float NucCruc::Tm(const std::string& top, const std::string& bottom, int complement,
                  DuplexRange* range, float start_dH, float init_switch) const
{
    if (top.size() != bottom.size())
        throw "nuc_cruc:NucCruc::Tm: Sequence lengths are not equal!";
    DuplexBuffer pairs;
    for (size_t i = 0; i < top.size(); ++i)
        pairs.emplace_back(legal_code(top[i]), oriented(legal_code(bottom[i]), complement));
    check_length(*this, pairs.size());
    return Tm_duplex(pairs, range, start_dH, init_switch);
}

float NucCruc::Tm_reference(float start_dH, float init_switch) const
{
    check_same_size(reference_buffer, target_buffer,
                    "nuc_cruc:Tm_reference: Reference/Target buffer size mismatch");
    return ring_tm(*this, reference_buffer, target_buffer, start_dH, init_switch);
}

unsigned NucCruc::exact_run_5() const
{
    // Counts from the oligo's 5' end; exact_run_3 below walks both rings backward from the 3' end.
    return matched_run(reference_buffer.begin(), reference_buffer.end(), target_buffer.begin());
}

unsigned NucCruc::exact_run_3() const
{
    return matched_run(reference_buffer.rbegin(), reference_buffer.rend(), target_buffer.rbegin());
}

bool NucCruc::last_pairs_matched(unsigned n) const
{
    // An n of 0 always holds.
    return exact_run_3() >= n;
}

unsigned NucCruc::matched_pair_count() const
{
    check_same_size(reference_buffer, target_buffer,
                    "nuc_cruc:identity_reference: Reference/Target buffer size mismatch");
    unsigned count = 0;
    auto t = target_buffer.begin();
    for (auto r = reference_buffer.begin(); r != reference_buffer.end(); ++r, ++t)
        count += matched_pair(*r, *t);
    return count;
}

float NucCruc::identity_reference() const
{
    return float(matched_pair_count()) / float(reference_buffer.size());
}

int NucCruc::matched_run_3(const std::string& top, const std::string& bottom, int complement) const
{
    if (top.size() != bottom.size())
        throw "nuc_cruc:NucCruc::Tm: Sequence lengths are not equal!";
    int run = 0;
    // run grows in the loop's step, which runs only when no break occurs: "ACGT" over "TGCA" gives
    // 4, and a mismatch at the last letter gives 0.
    for (size_t i = top.size(); i-- > 0; ++run) {
        const NucCode t = letter_code(top[i]), b = oriented(letter_code(bottom[i]), complement);
        // A letter that is no base forms no pair at all.
        if (t == NUC_ILLEGAL || b == NUC_ILLEGAL || !matched_pair(t, b))
            break;
    }
    return run;
}

float NucCruc::gc_content() const
{
    if (duplex_buffer.empty())
        throw "Empty duplex_buffer in gc_content()";
    unsigned gc = 0;
    for (const NucPair& p : duplex_buffer)
        gc += (p.first == NUC_C || p.first == NUC_G) + (p.second == NUC_C || p.second == NUC_G);
    return float(gc) / float(2 * duplex_buffer.size());
}

float NucCruc::gc_content_reference() const
{
    unsigned gc = 0;
    for (const RingBuffer* ring : {&reference_buffer, &target_buffer})
        for (NucCode code : *ring)
            gc += code == NUC_C || code == NUC_G;
    // Gap codes count in the denominator, so gaps lower the fraction.
    return float(gc) / float(reference_buffer.size() + target_buffer.size());
}
