#ifndef ORRELIN_ENGINE_SEARCH_MATCH_H
#define ORRELIN_ENGINE_SEARCH_MATCH_H

// What the searches over one genome record hand back: one SearchMatch per
// hit, appended to the caller's match list, and the list of the record's
// annotations the hits overlap.

#include <cstdint>
#include <list>

#include "model/annotation.h"

enum MatchKind : signed char {
    MATCH_EXACT = 0,
    MATCH_PROBE = 1,
    MATCH_AMPLICON = 2,
    MATCH_PADLOCK = 3
};

// A hit of up to two oligos, A and B. Positions are on the top strand,
// 0-based and inclusive; a stop below the start runs through the origin.
struct SearchMatch {
    uint32_t start = 0;
    uint32_t stop = 0;
    uint32_t exact_run_a = 0;   // matched pairs from the tested end of A
    uint32_t exact_run_b = 0;
    float tm_a = -1.0f;         // -1: no temperature
    float tm_b = -1.0f;
    char id_a = 0;              // '1' or '2': which oligo of the search played A
    char id_b = 0;
    signed char kind = MATCH_EXACT;
    int32_t strand = 0;
    uint32_t matched_pairs_a = 0;
    uint32_t matched_pairs_b = 0;
    uint32_t length_a = 0;
    uint32_t length_b = 0;

    // By start alone, so a stable sort keeps a search's order among equal
    // starts.
    bool operator<(const SearchMatch& other) const { return start < other.start; }
};

typedef std::list<SearchMatch> MatchList;

// A candidate window of one oligo, kept between the two passes of the
// amplicon and padlock searches.
struct PrimerSite {
    int32_t oligo = 0;   // 0: the search's first oligo, 1: its second
    int32_t pos = 0;     // in scan coordinates
    float tm = 0;
    uint32_t exact_run = 0;
    uint32_t matched_pairs = 0;
    uint32_t oligo_length = 0;
};

// A hit of two oligos without its place and kind: the site's figures as A,
// and as B those of the window of oligo `partner` that met it.
SearchMatch pair_match(const PrimerSite& site, int partner, float tm, uint32_t exact_run,
                       uint32_t matched_pairs, uint32_t partner_length);

// References into the searched record's annotation list; valid while those
// annotations stay in it.
typedef std::list<AnnotationList::iterator> AnnotationRefList;

// Appends m to matches, and to refs every annotation of rec that m overlaps,
// in list order. The plain form: it tests every annotation (see
// annotation_index.h for the indexed one).
void record_match(const GenomeRecord& rec, const SearchMatch& m, MatchList& matches,
                  AnnotationRefList& refs);

// Puts a search's references into the reverse of the annotation order (the
// greatest start first, annotations through the origin last), keeping each
// annotation once, where it was first found among its equals.
void finish_annotation_refs(AnnotationRefList& refs);

#endif
