/*
 * Rebuilds both arrays in one pass; a gene-track entry keeps the name counted over the whole list.
 */
#include "view/genome/annotation_tracks.h"

void AnnotationTracks::index(AnnotationList& list)
{
    m_all.clear();
    m_gene_track.clear();
    m_all.reserve(list.size());
    uint32_t name = 0;
    for (auto a = list.begin(); a != list.end(); ++a, ++name) {
        m_all.push_back({a, name});
        if (a->on_gene_track)
            m_gene_track.push_back({a, name});
    }
}
