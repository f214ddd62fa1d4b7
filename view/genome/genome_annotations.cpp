#include "view/genome/genome.h"

int Genome::delete_selected_annotations()
{
    if (!m_record.delete_selected_annotations())
        return 0;
    // The hits may have pointed at annotations that are gone.
    m_hits.clear();
    m_current_hit = m_hits.end();
    m_record.compute_gene_depth(0);
    m_hover_annotation = m_record.annotations.end();
    refresh_depths();
    return 1;
}

void Genome::add_annotation(const GeneAnnotation& annotation)
{
    replace_annotation(annotation, m_record.annotations.end());
}

void Genome::replace_annotation(const GeneAnnotation& annotation, AnnotationList::iterator position)
{
    m_record.replace_annotation(annotation, position);
    after_annotation_change();
}

void Genome::after_annotation_change()
{
    m_record.compute_gene_depth(0);
    m_hover_annotation = m_record.annotations.end();
    refresh_depths();
}

void Genome::forget_hits_of_type(int type)
{
    for (auto hit = m_hits.begin(); hit != m_hits.end();) {
        if ((*hit)->type != type) {
            ++hit;
            continue;
        }
        if (hit == m_current_hit)
            m_current_hit = m_hits.end();
        hit = m_hits.erase(hit);
    }
}

// Through the index rather than along the list: every annotation is visited,
// and the list would make each visit wait for the one before.
void Genome::deselect_annotations()
{
    // Only the selected are written: most lines stay clean.
    for (const TrackEntry& entry : m_tracks.all())
        if (entry.position->selected != 0)
            entry.position->selected = 0;
}

void Genome::select_annotations_in(uint32_t first, uint32_t last)
{
    for (const TrackEntry& entry : m_tracks.all()) {
        GeneAnnotation& a = *entry.position;
        a.selected = circular_overlap(int32_t(a.gene_start), int32_t(a.gene_stop), int32_t(first),
                                      int32_t(last), int32_t(m_length));
    }
}
