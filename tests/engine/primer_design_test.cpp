/*
 * Tests design_primers against a reference that takes every window afresh from the text. The
 * reference checks each window with PCRPrimer rules, measures it with a NucCruc engine, and leaves
 * the choice among accepted candidates to PendingPrimer. Primers are read back from the
 * annotations together with their full info text, so windows, names and values are compared at
 * once. Further cases cover strict thresholds, windows broken by N, gaps or the origin, failures
 * that keep earlier annotations, and deletion of primer annotations.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "tests/support/corpus_genome.h"
#include "engine/nuc_cruc.h"
#include "engine/pcr_primer.h"
#include "engine/pending_primer.h"
#include "engine/primer_design.h"
#include "tests/support/random_bases.h"
#include "search_fixtures.h"
#include "tests/support/thrown.h"

namespace {

// The defaults switch off every rule, allow any GC fraction and set thresholds wide enough that
// every clean window is a candidate.
struct Settings {
    int32_t rule_mask = 0;
    uint32_t primer_len = 10;
    int32_t run_limit = 5;
    float na_conc = 0.2f;
    float strand_conc = 1e-7f;
    float gc_min = 0;
    float gc_max = 1;
    float min_tm = -1000;
    float max_dimer_tm = 1000;
};

void design(GenomeRecord& rec, const Settings& s)
{
    design_primers(rec, s.rule_mask, s.primer_len, s.run_limit, s.na_conc, s.strand_conc,
                   s.gc_min, s.gc_max, s.min_tm, s.max_dimer_tm);
}

struct Primer {
    uint32_t start;
    uint32_t stop;
    int32_t strand;
    std::vector<std::string> info;

    bool operator==(const Primer& o) const
    {
        return start == o.start && stop == o.stop && strand == o.strand && info == o.info;
    }
};

std::ostream& operator<<(std::ostream& out, const Primer& p)
{
    out << "[" << p.start << ", " << p.stop << "] strand " << p.strand;
    for (const std::string& s : p.info)
        out << " '" << s << "'";
    return out;
}

std::vector<Primer> primers_of(const GenomeRecord& rec)
{
    std::vector<Primer> out;
    for (const GeneAnnotation& a : rec.annotations) {
        // Every annotation on the record must be a primer, so records that also carry other
        // annotations fail here.
        EXPECT_EQ(a.type, PCR_PRIMER);
        out.push_back(Primer{a.gene_start, a.gene_stop, a.strand, a.info});
    }
    return out;
}

std::vector<Primer> designed(const std::string& text, const Settings& s, int circular = 0)
{
    GenomeRecord rec = record_of(text, circular);
    design(rec, s);
    return primers_of(rec);
}

// Built with the same salt and strand concentrations the design is given, so that its Tm values
// match the ones in the annotations.
NucCruc engine_for(const Settings& s)
{
    NucCruc engine(NN_UNIFIED);
    engine.na_conc = s.na_conc;
    engine.strand_conc = s.strand_conc;
    return engine;
}

// The engine's duplex_buffer holding a primer over its complement.
void load(NucCruc& engine, const std::string& primer)
{
    const std::string letters = "ACGT";
    engine.duplex_buffer.clear();
    for (char c : primer) {
        const NucCode code = NucCode(letters.find(c));
        engine.duplex_buffer.emplace_back(code, NucCode(NUC_T - code));
    }
}

float self_dimer(NucCruc& engine, const std::string& primer)
{
    load(engine, primer);
    // Tm_shift(0) of the primer over its complement is the value the tests treat as the self-dimer
    // Tm.
    return engine.Tm_shift(0);
}

// Every window taken afresh from the text, each strand's candidate checked
// and measured as a letter string; the choice among accepted candidates is
// the pending primers'.
std::vector<Primer> reference_design(const std::string& text, const Settings& s)
{
    GenomeRecord rec;
    PrimerCommits commits(rec);
    PendingPrimer forward(commits, 0), reverse(commits, 1);
    PCRPrimer rules;
    rules.rule_mask = s.rule_mask;
    rules.run_limit = uint32_t(s.run_limit);
    rules.report_all = 1;
    rules.set_gc_range(s.gc_min, s.gc_max);
    NucCruc engine = engine_for(s);
    const uint32_t n = s.primer_len;
    // Windows never run past the end of the text, so a circular record gets no window through the
    // origin here.
    for (uint32_t start = 0; start + n <= text.size(); ++start) {
        std::string window = text.substr(start, n);
        // Lowercase bases count as bases after upcasing.
        for (char& c : window)
            c = char(std::toupper(c));
        // An N or a gap anywhere in the window rules it out on both strands.
        if (window.find_first_not_of("ACGT") != std::string::npos)
            continue;
        const std::string rc = reverse_complement(window);
        // Once the forward window has passed the rules, its Tm is reused for the reverse strand.
        // Its GC fraction is reused too if it also passed the thresholds. Otherwise both are
        // measured on rc.
        bool have_tm = false, have_gc = false;
        float tm = 0, gc = 0;
        if (rules(window) == PCR_VALID) {
            tm = engine.Tm(window);
            have_tm = true;
            const float dimer = self_dimer(engine, window);
            // Both thresholds are strict: a Tm equal to min_tm or a dimer Tm equal to max_dimer_tm
            // is rejected.
            if (tm > s.min_tm && dimer < s.max_dimer_tm) {
                gc = engine.gc_content();
                have_gc = true;
                forward.offer(PrimerCandidate{start, start + n - 1, tm, dimer, gc});
            }
        }
        // Rules are applied to rc on its own, since its 3' end and runs differ from those of the
        // forward window.
        if (rules(rc) != PCR_VALID)
            continue;
        if (!have_tm)
            tm = engine.Tm(rc);
        const float dimer = self_dimer(engine, rc);
        if (!have_gc)
            gc = engine.gc_content();
        if (tm > s.min_tm && dimer < s.max_dimer_tm)
            reverse.offer(PrimerCandidate{start, start + n - 1, tm, dimer, gc});
    }
    // Forward is flushed before reverse, so a forward primer still pending at the end gets the
    // lower number.
    forward.flush();
    reverse.flush();
    return primers_of(rec);
}

} // namespace

TEST(PrimerDesign, AgreesWithWindowsTakenAfresh)
{
    // A fixed seed makes the 24 rounds repeatable. The masks run 0-63, primer lengths 10-25 and
    // run limits 3-6, and gc_max exceeds gc_min by up to 0.59.
    std::mt19937 rng(11);
    for (int round = 0; round < 24; ++round) {
        Settings s;
        s.rule_mask = int32_t(rng() % 64);
        s.primer_len = 10 + rng() % 16;
        s.run_limit = int32_t(3 + rng() % 4);
        s.gc_min = float(rng() % 40) / 100.0f;
        s.gc_max = s.gc_min + float(rng() % 60) / 100.0f;
        s.na_conc = round % 2 ? 0.05f : 0.2f;
        s.min_tm = float(20 + rng() % 40);
        s.max_dimer_tm = float(rng() % 40);
        // Lowercase letters, N and gaps in the text exercise the upcasing and the window breaks.
        const std::string text = random_bases(rng, 1500, "ACGTACGTACGTACGTACGTNacgt-");
        EXPECT_EQ(designed(text, s), reference_design(text, s))
            << "round " << round << ": mask " << s.rule_mask << ", length " << s.primer_len;
    }
}

// The rules of the Primer window, all on, on stretches of real genomes.
TEST(PrimerDesign, AgreesWithWindowsTakenAfreshOnRealGenomes)
{
    SKIP_WITHOUT_CORPUS();
    Settings s;
    s.rule_mask = POLY_3_GC | MULTI_5_GC | NO_POLY_RUNS | GC_CONTENT | NO_3_T;
    s.primer_len = 20;
    s.gc_min = 0.4f;
    s.gc_max = 0.6f;
    s.min_tm = 55;
    s.max_dimer_tm = 40;
    for (const std::string& file : corpus_genome_files()) {
        const std::list<GenomeRecord> records = read_corpus_genomes(file);
        // GTEST_SKIP ends the whole test, so files later in the list are not tried.
        if (records.empty())
            GTEST_SKIP() << file << " is absent; skipped";
        const std::string bases = records.front().seq.to_string();
        // Up to 40000 bases taken from a third of the way in; substr shortens the stretch if the
        // genome is too short.
        const std::string text = bases.substr(bases.size() / 3, 40000);
        const std::vector<Primer> primers = designed(text, s);
        // More than ten primers are required, so that agreement is not reached on an empty result.
        EXPECT_GT(primers.size(), 10u) << file;
        EXPECT_EQ(primers, reference_design(text, s)) << file;
    }
}

// One window only: its Tm and each strand's self-dimer Tm decide alone.
TEST(PrimerDesign, ThresholdsAreStrict)
{
    const std::string window = "ACGTTGCAAGCTGACCTGAA";
    Settings s;
    s.primer_len = uint32_t(window.size());
    NucCruc engine = engine_for(s);
    const float tm = engine.Tm(window);
    const float forward_dimer = self_dimer(engine, window);
    const float reverse_dimer = self_dimer(engine, reverse_complement(window));
    ASSERT_GT(tm, 0);
    ASSERT_LT(reverse_dimer, forward_dimer);   // the case needs them apart

    const auto strands = [&](float min_tm, float max_dimer_tm) {
        s.min_tm = min_tm;
        s.max_dimer_tm = max_dimer_tm;
        std::vector<int32_t> out;
        for (const Primer& p : designed(window, s))
            out.push_back(p.strand);
        return out;
    };
    // Setting min_tm to the Tm itself rejects the window, because the test is tm > min_tm.
    EXPECT_EQ(strands(tm, 1000), std::vector<int32_t>{});   // rejected on both strands
    EXPECT_EQ(strands(std::nextafter(tm, -1000.0f), 1000), (std::vector<int32_t>{0, 1}));
    // A limit equal to the forward dimer Tm drops only the forward strand, since the reverse dimer
    // Tm is lower.
    EXPECT_EQ(strands(-1000, forward_dimer), std::vector<int32_t>{1});
    EXPECT_EQ(strands(-1000, reverse_dimer), std::vector<int32_t>{});
    EXPECT_EQ(strands(-1000, std::nextafter(forward_dimer, 1000.0f)),
              (std::vector<int32_t>{0, 1}));
}

TEST(PrimerDesign, PrimersCarryTheirValuesAndNamesInCommitOrder)
{
    const std::string window = "ACGTTGCAAGCTGACCTGAA";
    Settings s;
    s.primer_len = uint32_t(window.size());
    NucCruc engine = engine_for(s);
    std::ostringstream tm, forward_dimer, reverse_dimer;
    // The expected text is formatted the way a default ostream prints a double.
    tm << "Tm = " << double(engine.Tm(window));
    forward_dimer << "Dimer Tm = " << double(self_dimer(engine, window));
    reverse_dimer << "Dimer Tm = " << double(self_dimer(engine, reverse_complement(window)));
    // Both strands share one window and Tm. The window holds 10 G or C out of 20, hence 50, and
    // the forward primer commits first as P1.
    const std::vector<Primer> expected = {
        {0, 19, 0, {"P1", "", "", "", "", tm.str(), "%G+C = 50", "", forward_dimer.str(), "", ""}},
        {0, 19, 1, {"P2", "", "", "", "", tm.str(), "%G+C = 50", "", reverse_dimer.str(), "", ""}},
    };
    EXPECT_EQ(designed(window, s), expected);
}

TEST(PrimerDesign, WindowsHoldOnlyCleanBasesOfOneTurn)
{
    // The case list is traced as follows. With an N at base 10 only 0-9 fits, since just nine
    // bases follow the N. A gap at 10 leaves 0-9 and 11-20. A circular record of ten bases allows
    // only 0-9, because any other start would wrap.
    Settings s;   // every window is a candidate
    const struct {
        const char* what;
        std::string text;
        int circular;
        uint32_t primer_len;
        std::vector<std::pair<uint32_t, uint32_t>> ranges;   // each on both strands
    } cases[] = {
        {"an N starts the window afresh", "ACGTACGTAC" "N" "GTACGTACG", 0, 10, {{0, 9}}},
        {"so does a gap", "ACGTACGTAC" "-" "GTACGTACGA", 0, 10, {{0, 9}, {11, 20}}},
        {"a circular record gets no primer through the origin", "ACGTTGCAAG", 1, 10, {{0, 9}}},
        {"shorter than a primer", "ACGTTGCAA", 0, 10, {}},
        {"empty", "", 0, 10, {}},
        {"a primer of 64 bases never fills the checker's ring", std::string(200, 'A'), 0, 64, {}},
    };
    for (const auto& c : cases) {
        s.primer_len = c.primer_len;
        std::vector<std::pair<uint32_t, uint32_t>> forward, reverse;
        for (const Primer& p : designed(c.text, s, c.circular))
            (p.strand ? reverse : forward).emplace_back(p.start, p.stop);
        EXPECT_EQ(forward, c.ranges) << c.what;
        EXPECT_EQ(reverse, c.ranges) << c.what;
    }
}

TEST(PrimerDesign, FailuresLeaveWhatWasCommitted)
{
    GenomeRecord rec = record_of("ACGTTGCAAGCTGACCTGAA", 0);
    rec.annotations.emplace_back();
    Settings s;
    s.gc_min = 0.6f;
    s.gc_max = 0.5f;
    // Because gc_min exceeds gc_max, the rule checker throws a const char*, and the annotation
    // placed before the call survives.
    EXPECT_THROW(design(rec, s), const char*);   // the checker's own message
    EXPECT_EQ(rec.annotations.size(), 1u);

    // A one-base duplex is too short for the engine.
    s = Settings();
    s.primer_len = 1;
    // The engine's exception reaches the caller with its message unchanged.
    EXPECT_EQ(thrown_message([&] { design(rec, s); }),
              "NucCruc::Tm: Duplex buffer is less than minimum length");
    EXPECT_EQ(rec.annotations.size(), 1u);
}

TEST(PrimerDesign, DesignAddsAndDeletionRemovesOnlyPrimers)
{
    GenomeRecord rec = record_of("ACGTTGCAAGCTGACCTGAA", 0);
    GeneAnnotation gene;
    gene.type = GENE;
    gene.selected = 1;
    gene.gene_stop = 5;
    rec.annotations.push_back(gene);
    Settings s;
    s.primer_len = 20;
    // Each run adds the single 20-base window on both strands, so the record ends up with 1 gene +
    // 2 + 2 primers.
    design(rec, s);
    design(rec, s);   // a second run keeps the first run's primers
    ASSERT_EQ(rec.annotations.size(), 5u);
    // Selecting a primer and appending a gene after it checks that deletion keeps the non-primers
    // in order and clears every selection.
    rec.annotations.back().selected = 1;
    rec.annotations.push_back(gene);
    rec.annotations.back().gene_start = 3;

    delete_primer_annotations(rec);
    ASSERT_EQ(rec.annotations.size(), 2u);
    EXPECT_EQ(rec.annotations.front().gene_start, 0u);
    EXPECT_EQ(rec.annotations.back().gene_start, 3u);
    for (const GeneAnnotation& a : rec.annotations)
        EXPECT_EQ(a.selected, 0);

    rec.annotations.front().selected = 1;
    delete_primer_annotations(rec);   // nothing to remove, the selection still goes
    EXPECT_EQ(rec.annotations.size(), 2u);
    EXPECT_EQ(rec.annotations.front().selected, 0);
}
