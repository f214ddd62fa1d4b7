#ifndef ORRELIN_ENGINE_PROBE_SEARCH_H
#define ORRELIN_ENGINE_PROBE_SEARCH_H

// Hybridisation probe sites on one genome record: every window where the
// probe binds either strand with a Tm of at least tm_min. Strand 0: the
// probe reads as the window; strand 1: as its reverse complement. Matches
// are appended to `matches`; the result lists the annotations they overlap.

#include "engine/search_match.h"

AnnotationRefList find_probe_sites(const GenomeRecord& rec, const DNA3Seq& probe, const float& na,
                                   const float& strand, const float& tm_min,
                                   const float& identity, MatchList& matches);

// The same search made the plain way, feeding every base through the
// engines' rings: the reference the fast one is held to.
AnnotationRefList find_probe_sites_plain(const GenomeRecord& rec, const DNA3Seq& probe,
                                         const float& na, const float& strand,
                                         const float& tm_min, const float& identity,
                                         MatchList& matches);

#endif
