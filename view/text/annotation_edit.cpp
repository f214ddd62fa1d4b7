/*
 * Builds the annotation editor's record from the page's selection and writes an edited record
 * back. The record carries an annotation only when exactly one row and exactly one of its
 * annotations are selected; otherwise it stands for a new annotation on the last selected row. The
 * row and the annotation are found again by serial number when the edit is applied.
 */
#include "view/genome/genome_page.h"

AnnotationEdit GenomePage::selected_annotation() const
{
    AnnotationEdit edit;
    const Genome* last = nullptr;
    unsigned rows = 0;
    for (const Genome& row : m_genomes) {
        if (row.m_selected == 0)
            continue;
        last = &row;
        ++rows;
    }
    if (rows == 0)
        return edit;
    edit.genome = last->serial();
    edit.has_genome = 1;
    // With several rows selected, the record names the last one but carries no annotation.
    if (rows > 1)
        return edit;
    const GeneAnnotation* chosen = nullptr;
    for (const GeneAnnotation& a : last->m_record.annotations) {
        if (a.selected == 0)
            continue;
        if (chosen)
            return edit;   // two or more: a new annotation for the row
        chosen = &a;
    }
    if (chosen) {
        edit.annotation = *chosen;
        edit.annotation_serial = chosen->serial;
        edit.has_annotation = 1;
    }
    return edit;
}

void GenomePage::apply_annotation_edit(const AnnotationEdit& edit)
{
    if (edit.has_genome == 0)
        throw "Invalid genome for annotation";
    const GenomeList::iterator row = find_row(edit.genome);
    if (row == m_genomes.end())
        throw "Could not find destination genome for annotation";
    // Without an existing annotation, the edited one is added as new; otherwise it replaces the
    // annotation found by serial.
    if (edit.has_annotation == 0)
        row->add_annotation(edit.annotation);
    else
        row->replace_annotation(edit.annotation, row->find_annotation(edit.annotation_serial));
}
