#ifndef ORRELIN_VIEW_GENOME_ANNOTATION_TRACKS_H
#define ORRELIN_VIEW_GENOME_ANNOTATION_TRACKS_H

// A row's annotations as flat arrays in list order, for the passes that run
// on every frame and every pick. Walking the list itself waits on one node
// before it can load the next, which on a genome of thousands of
// annotations costs a zoomed-out frame more than drawing them; the arrays
// are read ahead, and the gene track skips the annotations off it without
// touching them. They hold positions in the list only: whatever the layer
// reads of an annotation (its range, selection, colour) is read from the
// annotation itself.

#include <cstdint>
#include <vector>

#include "model/annotation.h"

struct TrackEntry {
    AnnotationList::iterator position;
    uint32_t name;   // its index in the whole list: the selection name
};

class AnnotationTracks {
public:
    // Takes the list's order and gene-track flags as they are now: called
    // after every change of either.
    void index(AnnotationList& list);

    // Every annotation, and those on the gene track, each in list order.
    const std::vector<TrackEntry>& all() const { return m_all; }
    const std::vector<TrackEntry>& gene_track() const { return m_gene_track; }

private:
    std::vector<TrackEntry> m_all;
    std::vector<TrackEntry> m_gene_track;
};

#endif
