#ifndef ORRELIN_ENGINE_PADLOCK_SEARCH_H
#define ORRELIN_ENGINE_PADLOCK_SEARCH_H

// Padlock (ligation) probes on one genome record: every place where two arms
// bind side by side on one strand, joined at the ligation junction, each
// with a run of at least n_exact matched pairs at the junction and a Tm of
// at least tm_min. Either arm may lie on either side of the junction, and an
// arm may pair with itself. Matches are appended to `matches`, strand 0
// (both arms read on the top strand) first; the result lists the
// annotations they overlap.

#include <cstdint>

#include "engine/search_match.h"

AnnotationRefList find_padlock_probes(const GenomeRecord& rec, const DNA3Seq& arm1,
                                      const DNA3Seq& arm2, const float& na, const float& strand,
                                      const float& tm_min, const uint32_t& n_exact,
                                      const float& identity, MatchList& matches);

// The same search made the plain way, feeding every base through the
// engines' rings: the reference the fast one is held to.
AnnotationRefList find_padlock_probes_plain(const GenomeRecord& rec, const DNA3Seq& arm1,
                                            const DNA3Seq& arm2, const float& na,
                                            const float& strand, const float& tm_min,
                                            const uint32_t& n_exact, const float& identity,
                                            MatchList& matches);

#endif
