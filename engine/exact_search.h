#ifndef ORRELIN_ENGINE_EXACT_SEARCH_H
#define ORRELIN_ENGINE_EXACT_SEARCH_H

// Exact search of a DNA query made of one or more pieces, on both strands of
// one record. A match runs from an occurrence of the first piece to the end
// of the last, the pieces in order with any distance between them: each
// later piece is the first occurrence at or after the base that follows the
// piece before it, searched up to the end of the sequence. A piece that runs
// through the origin of a circular record is followed on the far side of
// it. Strand 1 searches the reverse complement of the whole query (the
// pieces reverse-complemented, in reverse order) on the top strand.
//
// Each match is a MATCH_EXACT SearchMatch appended to `matches`, with its
// stop on the circle (below its start when it runs through the origin); the
// result is the finished list of the annotations the matches overlap.

#include <list>

#include "engine/search_match.h"

AnnotationRefList find_exact_matches(const GenomeRecord& rec, const std::list<DNA3Seq>& pieces,
                                     MatchList& matches);

// The same search done the plain way, each piece searched afresh from every
// place and every annotation tested against every match: the reference the
// search above is held to.
AnnotationRefList find_exact_matches_plain(const GenomeRecord& rec,
                                           const std::list<DNA3Seq>& pieces,
                                           MatchList& matches);

#endif
