#include "engine/primer_design.h"

#include <vector>

#include "engine/nuc_cruc.h"
#include "engine/pcr_primer.h"
#include "engine/pending_primer.h"

namespace {

// PrimerCode of a BaseCode of A, C, G or T; the same table turns a
// PrimerCode into a NucCode.
const PrimerCode PRIMER_CODE[4] = {PRIMER_A, PRIMER_C, PRIMER_G, PRIMER_T};
const NucCode NUC_CODE[4] = {NUC_A, NUC_T, NUC_G, NUC_C};

PrimerCode complement(PrimerCode code)
{
    return PrimerCode(code ^ 1);
}

bool is_gc(PrimerCode code)
{
    return code == PRIMER_G || code == PRIMER_C;
}

// The rules that look only at the ends and the G+C count, tested the way
// the full check tests them, so that most candidates are turned away
// without a walk over their bases. Passing them proves nothing: the full
// check still decides.
bool may_pass(const PCRPrimer& rules, const PrimerRing& primer, unsigned gc)
{
    const int mask = rules.rule_mask;
    const unsigned n = primer.size();
    if (n == 0)
        return true;   // the full check refuses an empty primer
    if ((mask & NO_3_T) && primer.back() == PRIMER_T)
        return false;
    if ((mask & NO_5_G) && primer.front() == PRIMER_G)
        return false;
    if ((mask & POLY_3_GC) && n >= 3 && is_gc(primer.back()) && primer.at(n - 2) == primer.back()
        && primer.at(n - 3) == primer.back())
        return false;
    if (mask & GC_CONTENT) {
        const float x = float(gc) / float(n);
        if (x < rules.gc_min || x > rules.gc_max)
            return false;
    }
    return true;
}

NucCruc make_engine(const PrimerDesignParams& p)
{
    NucCruc engine(NN_UNIFIED);
    engine.na_conc = p.na_conc;
    engine.strand_conc = p.strand_conc;
    return engine;
}

PCRPrimer make_rules(const PrimerDesignParams& p)
{
    PCRPrimer rules;
    rules.rule_mask = p.rule_mask;
    rules.set_gc_range(p.gc_min, p.gc_max);
    rules.run_limit = uint32_t(p.run_limit);
    rules.report_all = 1;
    return rules;
}

// What both strands' candidates of one window share once either has
// measured it: both strands give the same Tm and G+C fraction.
struct WindowValues {
    bool have_tm = false;
    bool have_gc = false;
    float tm = 0;
    float gc_fraction = 0;
};

// One strand's candidate: its rules checker holds the candidate 5' to 3',
// and its engine gets the candidate's duplex only for the windows that pass
// the rules, so the walk never allocates once the duplex has its length.
struct Strand {
    PCRPrimer rules;
    NucCruc engine;
    PendingPrimer best;

    bool passes_rules(unsigned gc) const
    {
        return may_pass(rules, rules.primer_buffer, gc) && rules() == PCR_VALID;
    }

    void load_duplex()
    {
        const PrimerRing& primer = rules.primer_buffer;
        engine.duplex_buffer.resize(primer.size());
        for (unsigned k = 0; k < primer.size(); ++k) {
            const NucCode top = NUC_CODE[primer.at(k)];
            engine.duplex_buffer[k] = NucPair(top, NucCode(NUC_T - top));
        }
    }

    void measure_tm(WindowValues& v)
    {
        if (!v.have_tm)
            v.tm = engine.Tm();
        v.have_tm = true;
    }

    // The temperature tests, then the offer to the pending primer.
    void consider(uint32_t start, uint32_t stop, WindowValues& v, const PrimerDesignParams& p)
    {
        if (!(v.tm > p.min_tm))
            return;
        const float limit = best.dimer_limit(start, v.tm, p.max_dimer_tm);
        const float dimer = engine.Tm_shift(0, limit);
        if (!(dimer < limit))
            return;
        if (!v.have_gc)
            v.gc_fraction = engine.gc_content();
        v.have_gc = true;
        best.offer(PrimerCandidate{start, stop, v.tm, dimer, v.gc_fraction});
    }
};

class PrimerWalk {
public:
    PrimerWalk(const PrimerDesignParams& params, GenomeRecord& rec)
        : p(params), commits(rec),
          forward{make_rules(p), make_engine(p), PendingPrimer(commits, 0)},
          reverse{make_rules(p), make_engine(p), PendingPrimer(commits, 1)}
    {
    }

    // A circular record is walked like a linear one: no window runs
    // through the origin.
    void run(const DNA3Seq& seq)
    {
        DNA3Seq::iterator it = seq.begin();
        for (uint32_t i = 0; i < seq.len; ++i, ++it) {
            feed(it.base());
            if (forward.rules.primer_buffer.size() == p.primer_len) {
                test_window(i - p.primer_len + 1, i);
                drop_oldest();
            }
        }
        forward.best.flush();
        reverse.best.flush();
    }

private:
    const PrimerDesignParams& p;
    PrimerCommits commits;
    Strand forward;
    Strand reverse;
    unsigned gc = 0;   // G and C in the window, the same on both strands

    // A base other than A, C, G or T starts the window afresh.
    void feed(unsigned code)
    {
        PrimerRing& top = forward.rules.primer_buffer;
        PrimerRing& bottom = reverse.rules.primer_buffer;
        if (code > BASE_T) {
            top.clear();
            bottom.clear();
            gc = 0;
            return;
        }
        gc += code == BASE_C || code == BASE_G;
        top.push_back(PRIMER_CODE[code]);
        bottom.push_front(complement(PRIMER_CODE[code]));
    }

    void drop_oldest()
    {
        PrimerRing& top = forward.rules.primer_buffer;
        PrimerRing& bottom = reverse.rules.primer_buffer;
        if (top.size() != 0) {
            gc -= is_gc(top.front());
            top.pop_front();
        }
        if (bottom.size() != 0)
            bottom.pop_back();
    }

    void test_window(uint32_t start, uint32_t stop)
    {
        WindowValues values;
        for (Strand* strand : {&forward, &reverse}) {
            if (!strand->passes_rules(gc))
                continue;
            strand->load_duplex();
            strand->measure_tm(values);
            strand->consider(start, stop, values, p);
        }
    }
};

} // namespace

void design_primers(GenomeRecord& rec, const int32_t& rule_mask, const uint32_t& primer_len,
                    const int32_t& run_limit, const float& na_conc, const float& strand_conc,
                    const float& gc_min, const float& gc_max, const float& min_tm,
                    const float& max_dimer_tm)
{
    const PrimerDesignParams params{rule_mask, primer_len, run_limit, na_conc, strand_conc,
                                    gc_min, gc_max, min_tm, max_dimer_tm};
    PrimerWalk(params, rec).run(rec.seq);
}

void delete_primer_annotations(GenomeRecord& rec)
{
    rec.clear_selection();
    std::vector<AnnotationList::iterator> primers;
    for (auto it = rec.annotations.begin(); it != rec.annotations.end(); ++it) {
        if (it->type == PCR_PRIMER)
            primers.push_back(it);
    }
    for (AnnotationList::iterator it : primers)
        rec.erase_annotation(it);
}
