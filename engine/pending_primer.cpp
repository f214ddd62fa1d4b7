#include "engine/pending_primer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace {

// The stream defaults: 6 significant digits, no trailing zeros.
std::string labelled(const char* label, float value)
{
    std::ostringstream text;
    text << label << double(value);
    return text.str();
}

} // namespace

void PrimerCommits::commit(const PrimerCandidate& c, int32_t strand)
{
    GeneAnnotation primer;
    primer.type = PCR_PRIMER;
    primer.strand = strand;
    primer.gene_start = c.start;
    primer.gene_stop = c.stop;
    primer.info[INFO_GENE] = "P" + std::to_string(next_number++);
    primer.info[INFO_TM] = labelled("Tm = ", c.tm);
    primer.info[INFO_GC] = labelled("%G+C = ", c.gc_fraction * 100.0f);
    primer.info[INFO_DIMER_TM] = labelled("Dimer Tm = ", c.dimer_tm);
    rec.insert_annotation(rec.annotations.end(), primer);
}

void PendingPrimer::offer(const PrimerCandidate& c)
{
    const float candidate_score = c.tm - c.dimer_tm;
    if (!pending) {
        take(c, candidate_score);
    } else if (primer.stop < c.start) {
        out.commit(primer, primer_strand);
        take(c, candidate_score);
    } else if (candidate_score > score) {
        take(c, candidate_score);
    }
}

float PendingPrimer::dimer_limit(uint32_t start, float tm, float max_dimer_tm) const
{
    if (!pending || primer.stop < start)
        return max_dimer_tm;
    // Scores are rounded differences, so the least losing dimer Tm is found
    // by stepping up from the exact one; tm - d only falls as d rises.
    float d = tm - score;
    while (tm - d > score)
        d = std::nextafter(d, INFINITY);
    return std::min(max_dimer_tm, d);
}

void PendingPrimer::flush()
{
    if (pending)
        out.commit(primer, primer_strand);
    pending = false;
}

void PendingPrimer::take(const PrimerCandidate& c, float candidate_score)
{
    pending = true;
    primer = c;
    score = candidate_score;
}
