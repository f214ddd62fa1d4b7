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
