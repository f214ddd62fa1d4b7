#ifndef ORRELIN_ENGINE_ANNOTATION_SEARCH_H
#define ORRELIN_ENGINE_ANNOTATION_SEARCH_H

// Searches of a record's annotation list, by name, GI, position and
// keywords. Each returns references to the annotations it finds; none
// fails, and finding nothing gives an empty list.

#include <list>
#include <string>

#include "engine/search_match.h"

// The annotations whose gene name, lower-cased, holds the query, or else
// whose locus tag does; the query is taken as it stands, so the caller
// lower-cases it. Finished as every search's list is.
AnnotationRefList find_annotations_by_name(const GenomeRecord& rec, const std::string& query);

// The first annotation in list order that carries the GI, or none.
AnnotationRefList find_annotation_by_gi(const GenomeRecord& rec, const int& gi);

// The annotations that cover a 0-based position, in list order; those
// that run through the origin are never reported.
AnnotationRefList find_annotations_at(const GenomeRecord& rec, const unsigned& pos);

// The annotations whose product and note, lower-cased and joined by a
// blank, hold every keyword as it stands. Finished as every search's list
// is.
AnnotationRefList find_annotations_by_keywords(const GenomeRecord& rec,
                                               const std::list<std::string>& keywords);

#endif
