#ifndef ORRELIN_ENGINE_PENDING_PRIMER_H
#define ORRELIN_ENGINE_PENDING_PRIMER_H

// The best primer of one strand that primer design has found since its last
// commit. Candidates come in ascending order of start; one that overlaps the
// pending primer competes with it, one clear of it commits it first. So each
// strand's primers never overlap, and a candidate that loses once is never
// looked at again.

#include <cstdint>

#include "model/annotation.h"

// An accepted candidate: its window on the top strand, its temperatures in
// degrees Celsius and the window's G+C fraction.
struct PrimerCandidate {
    uint32_t start;
    uint32_t stop;
    float tm;
    float dimer_tm;
    float gc_fraction;
};

// Appends committed primers to a record as annotations, naming them P1, P2,
// ... in the order in which they are committed, whatever their strand.
class PrimerCommits {
public:
    explicit PrimerCommits(GenomeRecord& record) : rec(record) {}
    void commit(const PrimerCandidate& c, int32_t strand);

private:
    GenomeRecord& rec;
    uint32_t next_number = 1;
};

// The texts wait for the commit: most pending primers are replaced first.
class PendingPrimer {
public:
    PendingPrimer(PrimerCommits& commits, int32_t strand) : out(commits), primer_strand(strand) {}

    void offer(const PrimerCandidate& c);
    // The self-dimer Tm from which on a candidate of the given start and Tm
    // cannot change anything: it is rejected, or it overlaps the pending
    // primer without beating its score. The candidate's self-dimer scan can
    // stop there.
    float dimer_limit(uint32_t start, float tm, float max_dimer_tm) const;
    // Commits the pending primer, if there is one.
    void flush();

private:
    PrimerCommits& out;
    int32_t primer_strand;
    bool pending = false;
    PrimerCandidate primer{};
    float score = 0;   // Tm minus self-dimer Tm of the pending primer

    void take(const PrimerCandidate& c, float candidate_score);
};

#endif
