#include "duplex_tm.h"

#include <cmath>
#include <cstdint>

#include "pair_code.h"

namespace {

const float SYMMETRY_DS = -0.0014f;
const float SALT_DS = 0.000368f;
const float GAS_CONSTANT = 0.0019872f;
const float CLASSIC_INIT_DS = -0.0108f;

float ln(float x)
{
    return float(std::log(double(x)));
}

float log10_of(float x)
{
    return float(std::log10(double(x)));
}

// ln of a solution condition. One search keeps its conditions over millions
// of windows, so each call site keeps its last argument and logarithm, one
// copy per thread.
struct LastLog {
    float x = 1.0f;
    float value = 0.0f;

    float operator()(float arg)
    {
        if (arg != x) {
            x = arg;
            value = ln(arg);
        }
        return value;
    }
};

thread_local LastLog ln_salt, ln_strands;

// The pairs of a duplex as the core reads them: pair(i) is the code of pair
// i, counted from the top strand's 5' end, stack(i) the stack of pairs i - 1
// and i.
struct ListPairs {
    const DuplexBuffer& list;

    int size() const { return int(list.size()); }
    unsigned pair(int i) const { return pair_code(list[size_t(i)].first, list[size_t(i)].second); }
    unsigned stack(int i) const { return 25 * pair(i - 1) + pair(i); }
};

// The two rings copied out once, so the passes over them index plain arrays.
struct RingPairs {
    int n;
    unsigned char pairs[RingBuffer::SLOTS];
    uint16_t stacks[RingBuffer::SLOTS];

    RingPairs(const RingBuffer& top, const RingBuffer& bottom) : n(int(top.size()))
    {
        for (int i = 0; i < n; ++i) {
            pairs[i] = (unsigned char)pair_code(top.at(unsigned(i)), bottom.at(unsigned(i)));
            stacks[i] = uint16_t(i > 0 ? 25 * pairs[i - 1] + pairs[i] : 0);
        }
    }
    int size() const { return n; }
    unsigned pair(int i) const { return pairs[i]; }
    unsigned stack(int i) const { return stacks[i]; }
};

struct Stretch {
    int start;
    int end;

    int size() const { return end - start + 1; }
};

// A running free-energy sum and where it was lowest; a tie keeps the place
// found first.
struct LowestSum {
    float sum = 0;
    float lowest = 1e8f;
    int at;

    explicit LowestSum(int initial) : at(initial) {}
    void add(float dG, int i)
    {
        sum += dG;
        note(i);
    }
    // The search for the stretch's end starts afresh wherever the sum turns
    // positive.
    void add_or_restart(float dG, int i)
    {
        sum += dG;
        if (sum > 0)
            sum = 0;
        note(i);
    }
    void note(int i)
    {
        if (sum < lowest) {
            lowest = sum;
            at = i;
        }
    }
};

// The stretch's start: where the free energy summed back from its end is
// lowest.
template <class Pairs>
int stretch_start(const Pairs& d, int end)
{
    LowestSum back(end);
    for (int j = end - 1; j >= 0; --j)
        back.add(stack_dG[d.stack(j + 1)], j);
    return back.at;
}

// The stretch's end: where the running free energy, restarted whenever it
// turns positive, is lowest.
template <class Pairs>
Stretch find_stretch(const Pairs& d)
{
    LowestSum run(0);
    for (int i = 1; i < d.size(); ++i)
        run.add_or_restart(stack_dG[d.stack(i)], i);
    return Stretch{stretch_start(d, run.at), run.at};
}

// Too short, or too few matched pairs from the first pair through the
// stretch's end (pairs before the stretch count too).
template <class Pairs>
bool too_weak(const NucCruc& engine, const Pairs& d, Stretch s)
{
    if (engine.tm_identity > 0) {
        unsigned matched = 0;
        for (int i = 0; i <= s.end; ++i)
            matched += PAIRS.matched[d.pair(i)];
        if (float(matched) < float(s.size()) * engine.tm_identity)
            return true;
    }
    return s.size() <= 3;
}

struct Sums {
    float dH;
    float dS;

    void add_terminal(unsigned pair)
    {
        dH += terminal_dH[pair];
        dS += terminal_dS[pair];
    }
    void add_stack(unsigned stack)
    {
        dH += stack_dH[stack];
        dS += stack_dS[stack];
    }
};

Sums starting_sums(float start_dH, float init_switch, int set)
{
    const bool initiation = (init_switch + (set == NN_CLASSIC ? 1.0f : 0.0f)) != 0;
    return Sums{start_dH, initiation ? CLASSIC_INIT_DS : 0.0f};
}

template <class Pairs>
int first_matched(const Pairs& d, int from, int step, int count)
{
    int k = 0;
    while (k < count && !PAIRS.matched[d.pair(from + step * k)])
        ++k;
    return k;
}

// Adds the stretch's terms in the order of a walk from its 5' end, a terminal
// term at the first matched pair from each end, so every build rounds the
// sums alike.
template <class Pairs>
void sum_stretch(const Pairs& d, Stretch s, Sums& sums)
{
    const int k5 = first_matched(d, s.start, 1, s.size());
    const int k3 = first_matched(d, s.end, -1, s.size());
    int k = 0;
    for (; k < s.size() && (k <= k5 || k <= k3); ++k) {
        if (k == k5)
            sums.add_terminal(d.pair(s.start + k));
        if (k == k3)
            sums.add_terminal(PAIRS.swapped[d.pair(s.end - k)]);
        if (k > 0)
            sums.add_stack(d.stack(s.start + k));
    }
    for (; k < s.size(); ++k)
        sums.add_stack(d.stack(s.start + k));
}

template <class Pairs>
bool self_complementary(const Pairs& d, Stretch s)
{
    for (int k = 0; k < s.size(); ++k) {
        if (d.pair(s.start + k) != PAIRS.swapped[d.pair(s.end - k)])
            return false;
    }
    return true;
}

template <class Pairs>
float melting_point(const NucCruc& engine, const Pairs& d, Stretch s, Sums sums, int set)
{
    if (set == NN_CLASSIC) {
        if (sums.dH >= 0)
            return NO_DUPLEX_TM;
        return 1000.0f * sums.dH
                   / (1000.0f * sums.dS + 1.987f * ln(0.25f * engine.strand_conc))
               - 273.15f + 16.6f * log10_of(engine.na_conc);
    }
    float x = 4.0f;
    if (self_complementary(d, s)) {
        x = 1.0f;
        sums.dS += SYMMETRY_DS;
    }
    unsigned bases = 0;
    for (int i = s.start; i <= s.end; ++i)
        bases += PAIRS.bases[d.pair(i)];
    sums.dS += SALT_DS * (float(bases) * 0.5f - 1.0f) * ln_salt(engine.na_conc);
    if (sums.dH >= 0)
        return NO_DUPLEX_TM;
    return sums.dH / (sums.dS + GAS_CONSTANT * ln_strands(engine.strand_conc / x)) - 273.15f;
}

template <class Pairs>
float stretch_tm(const NucCruc& engine, const Pairs& d, Stretch s, DuplexRange* range,
                 Sums sums, int set)
{
    if (too_weak(engine, d, s))
        return NO_DUPLEX_TM;
    if (range)
        range->second = range->first + s.size() - 1;
    sum_stretch(d, s, sums);
    return melting_point(engine, d, s, sums, set);
}

} // namespace

float list_tm(const NucCruc& engine, const DuplexBuffer& pairs, DuplexRange* range,
              float start_dH, float init_switch)
{
    const ListPairs d{pairs};
    if (d.size() < 2)
        return NO_DUPLEX_TM;
    const int set = loaded_set.load(std::memory_order_relaxed);
    return stretch_tm(engine, d, find_stretch(d), range, starting_sums(start_dH, init_switch, set),
                      set);
}

// A window that matches the oligo is summed whole, so for a window that
// starts and ends in Watson-Crick pairs the pass back from the last pair and
// the sums over the whole duplex run beside the first pass, on chains of
// their own, and nothing is left to do after it when the stretch is indeed
// the whole duplex. Each chain adds in the order of the plain form.
float ring_tm(const NucCruc& engine, const RingBuffer& top, const RingBuffer& bottom,
              float start_dH, float init_switch)
{
    const RingPairs d(top, bottom);
    const int n = d.size();
    if (n < 2)
        return NO_DUPLEX_TM;
    const int set = loaded_set.load(std::memory_order_relaxed);
    const Sums start = starting_sums(start_dH, init_switch, set);
    if (!PAIRS.watson_crick[d.pair(0)] || !PAIRS.watson_crick[d.pair(n - 1)])
        return stretch_tm(engine, d, find_stretch(d), nullptr, start, set);

    Sums whole = start;
    whole.add_terminal(d.pair(0));
    whole.add_terminal(PAIRS.swapped[d.pair(n - 1)]);
    LowestSum run(0), back(n - 1);
    for (int i = 1; i < n; ++i) {
        run.add_or_restart(stack_dG[d.stack(i)], i);
        back.add(stack_dG[d.stack(n - i)], n - 1 - i);
        whole.add_stack(d.stack(i));
    }
    if (run.at != n - 1)
        return stretch_tm(engine, d, Stretch{stretch_start(d, run.at), run.at}, nullptr, start, set);
    const Stretch s{back.at, n - 1};
    if (s.start != 0)
        return stretch_tm(engine, d, s, nullptr, start, set);
    return too_weak(engine, d, s) ? NO_DUPLEX_TM : melting_point(engine, d, s, whole, set);
}
