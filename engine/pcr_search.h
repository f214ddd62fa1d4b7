#ifndef ORRELIN_ENGINE_PCR_SEARCH_H
#define ORRELIN_ENGINE_PCR_SEARCH_H

// PCR amplicons of a primer pair on one genome record. Either primer may
// serve as the forward primer (its sequence on the top strand), the reverse
// primer (its reverse complement on the top strand), or both. A primer
// window passes when its last n_exact pairs at the 3' end are matched and
// its Tm reaches tm_min; each pair of a forward and a reverse window no
// further than max_len bases apart becomes one amplicon, kept when its
// length lies within min_len to max_len. Matches are appended to `matches`;
// the result lists the annotations they overlap.

#include <cstdint>

#include "engine/search_match.h"

AnnotationRefList find_pcr_amplicons(const GenomeRecord& rec, const DNA3Seq& primer1,
                                     const DNA3Seq& primer2, const float& na,
                                     const float& strand, const float& tm_min,
                                     const uint32_t& n_exact, const uint32_t& min_len,
                                     const int32_t& max_len, const float& identity,
                                     MatchList& matches);

// The same search made the plain way, walking downstream from every forward
// site through the engines' rings: the reference the fast one is held to.
AnnotationRefList find_pcr_amplicons_plain(const GenomeRecord& rec, const DNA3Seq& primer1,
                                           const DNA3Seq& primer2, const float& na,
                                           const float& strand, const float& tm_min,
                                           const uint32_t& n_exact, const uint32_t& min_len,
                                           const int32_t& max_len, const float& identity,
                                           MatchList& matches);

#endif
