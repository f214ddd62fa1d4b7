/*
 * Checks a candidate PCR primer against the rules chosen in rule_mask and names the rules it
 * breaks. The ring check tests the two end bases first, then walks the primer once to count runs
 * and G+C, then tests the G+C fraction. Unless report_all is set, it returns at the first broken
 * rule. A string is first turned into PrimerCodes, and any other letter returns BAD_BASE before
 * any rule is tested.
 */
#include "engine/pcr_primer.h"

#include <algorithm>

namespace {

// What one walk over the primer learns.
struct Runs {
    unsigned longest_purine = 0;
    unsigned longest_pyrimidine = 0;
    unsigned g_run = 0;   // G at the 3' end
    unsigned c_run = 0;   // C at the 3' end
    unsigned gc = 0;
    bool gc_rich_5 = false;   // the first five bases break MULTI_5_GC
};

// Counters reset on each change of base. Any base other than A or G counts as a pyrimidine. g_run
// and c_run end as the run at the last base, the 3' end: GGACCC leaves c_run 3 and g_run 0.
Runs walk(const PrimerRing& primer)
{
    Runs r;
    unsigned purine = 0, pyrimidine = 0, position = 0;
    for (PrimerCode code : primer) {
        const bool is_purine = code == PRIMER_A || code == PRIMER_G;
        purine = is_purine ? purine + 1 : 0;
        pyrimidine = is_purine ? 0 : pyrimidine + 1;
        r.g_run = code == PRIMER_G ? r.g_run + 1 : 0;
        r.c_run = code == PRIMER_C ? r.c_run + 1 : 0;
        r.gc += code == PRIMER_G || code == PRIMER_C;
        r.longest_purine = std::max(r.longest_purine, purine);
        r.longest_pyrimidine = std::max(r.longest_pyrimidine, pyrimidine);
        // A pyrimidine run among the first five bases lowers the G+C they
        // may hold.
        if (++position == 5)
            r.gc_rich_5 = r.gc > 3 || (r.gc > 2 && r.longest_pyrimidine >= 2);
    }
    return r;
}

} // namespace

// Every bound is checked before either is stored, so a throw leaves the old range in place.
void PCRPrimer::set_gc_range(float min, float max)
{
    if (min > 1.0f)
        throw "GC min out of bounds (> 1.0)";
    if (min < 0)
        throw "GC min out of bounds (< 0.0)";
    if (max > 1.0f)
        throw "GC max out of bounds (> 1.0)";
    if (max < 0)
        throw "GC max out of bounds (< 0.0)";
    if (max < min)
        throw "GC range out of bounds (max < min)";
    gc_min = min;
    gc_max = max;
}

int PCRPrimer::operator()(const PrimerRing& primer) const
{
    if (primer.size() == 0)
        throw "PCRPrimer::operator(): Empty primer buffer";
    int failed = 0;
    // Records a broken rule of the mask; true when the check is over because
    // only the first failure is wanted.
    const auto check = [&](int rule, bool broken) {
        // A broken rule outside rule_mask sets no bit and never stops the check.
        if ((rule_mask & rule) && broken)
            failed |= rule;
        return failed != 0 && !report_all;
    };
    if (check(NO_3_T, primer.back() == PRIMER_T))
        return failed;
    if (check(NO_5_G, primer.front() == PRIMER_G))
        return failed;
    const Runs r = walk(primer);
    if (check(MULTI_5_GC, r.gc_rich_5))
        return failed;
    if (check(NO_POLY_RUNS, r.longest_pyrimidine >= run_limit || r.longest_purine >= run_limit))
        return failed;
    if (check(POLY_3_GC, r.c_run > 2 || r.g_run > 2))
        return failed;
    // Both bounds are inclusive: 10 G or C in 20 bases gives 0.5, which passes a range of 0.5 to
    // 0.6. This is the last rule, so its stop signal is not needed.
    const float gc = float(r.gc) / float(primer.size());
    check(GC_CONTENT, gc < gc_min || gc > gc_max);
    return failed;
}

int PCRPrimer::operator()() const
{
    return (*this)(primer_buffer);
}

int PCRPrimer::operator()(const std::string& primer) const
{
    PrimerRing ring;
    for (char c : primer) {
        switch (c) {
        case 'A': case 'a': ring.push_back(PRIMER_A); break;
        case 'C': case 'c': ring.push_back(PRIMER_C); break;
        case 'G': case 'g': ring.push_back(PRIMER_G); break;
        case 'T': case 't': ring.push_back(PRIMER_T); break;
        default: return BAD_BASE;
        }
    }
    return (*this)(ring);
}

std::string PCRPrimer::sequence() const
{
    std::string text;
    // The letter table follows the PrimerCode order: A 0, T 1, G 2, C 3.
    for (PrimerCode code : primer_buffer)
        text += "ATGC"[code];
    return text;
}

std::string PCRPrimerErrorString(int result)
{
    if (result == PCR_VALID)
        return "PCR_VALID";
    // BAD_BASE is -1, so every bit is set. It must be handled before the bit loop, or every listed
    // name would be reported.
    if (result == BAD_BASE)
        return "BAD_BASE";
    static const struct { int rule; const char* name; } names[] = {
        {POLY_3_GC, "POLY_3_GC"}, {MULTI_5_GC, "MULTI_5_GC"}, {NO_POLY_RUNS, "NO_POLY_RUNS"},
        {NO_3_T, "NO_3_T"}, {GC_CONTENT, "GC_CONTENT"},
    };
    std::string text;
    for (const auto& n : names) {
        // Names follow the table's order, so a result of 9 gives "POLY_3_GC, NO_3_T".
        if (result & n.rule)
            text += (text.empty() ? "" : ", ") + std::string(n.name);
    }
    return text;
}
