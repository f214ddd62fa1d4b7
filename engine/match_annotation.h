#ifndef ORRELIN_ENGINE_MATCH_ANNOTATION_H
#define ORRELIN_ENGINE_MATCH_ANNOTATION_H

// Search hits kept as annotations of the record they were found on.

#include "engine/search_match.h"

// Appends one user annotation per match, in list order, at the end of the
// record's annotation list, described by the match's kind. The list is
// neither sorted nor laid out: the caller lays the record out afterwards.
void annotate_matches(GenomeRecord& rec, const MatchList& matches);

#endif
