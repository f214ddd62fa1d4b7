/*
 * Carries colour-picker bytes from the page to its rows. The background goes to the page's clear
 * colour and to every row. The other named slots go through set_selected_color to the selected
 * rows only, and the status text shows the slot's message when no row is selected. The custom
 * colour goes only to annotations that are selected in rows that are themselves selected, and its
 * message is about annotations.
 */
#include "view/genome/genome_page.h"

#include "model/status_text.h"

void GenomePage::set_background_color(const unsigned char& red, const unsigned char& green,
                                      const unsigned char& blue)
{
    // The alpha of the clear colour is left as it was, 0 from the start.
    m_background_color[0] = red / 255.0f;
    m_background_color[1] = green / 255.0f;
    m_background_color[2] = blue / 255.0f;
    // Rows are painted whether or not they are hidden or selected. With an empty page, only the
    // clear colour changes.
    for (Genome& row : m_genomes)
        row.set_color(red, green, blue, ColorSlot::BACKGROUND);
}

// The result of each row's set_color and the 0 that for_selected gives for an empty selection are
// both dropped, so these setters report nothing to the caller.
void GenomePage::set_selected_color(const unsigned char& red, const unsigned char& green,
                                    const unsigned char& blue, ColorSlot slot, const char* message)
{
    for_selected([&](Genome& row) { row.set_color(red, green, blue, slot); }, message);
}

// Each named setter below differs only in the slot it passes and the message shown when no row is
// selected.
void GenomePage::set_selection_color(const unsigned char& red, const unsigned char& green,
                                     const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::SELECTION,
                       "Please select at least one genome to set the selection color");
}

void GenomePage::set_text_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::TEXT, "Please select at least one genome to set the text color");
}

void GenomePage::set_gene_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::GENE, "Please select at least one genome to set the gene color");
}

void GenomePage::set_pseudo_gene_color(const unsigned char& red, const unsigned char& green,
                                       const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::PSEUDO_GENE,
                       "Please select at least one genome to set the pseudo-gene color");
}

void GenomePage::set_cds_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::CDS, "Please select at least one genome to set the CDS color");
}

void GenomePage::set_annotation_color(const unsigned char& red, const unsigned char& green,
                                      const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::ANNOTATION,
                       "Please select at least one genome to set the annotation color");
}

void GenomePage::set_primer_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::PRIMER,
                       "Please select at least one genome to set the primer color");
}

void GenomePage::set_rna_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::RNA, "Please select at least one genome to set the RNA color");
}

void GenomePage::set_intergenic_color(const unsigned char& red, const unsigned char& green,
                                      const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::INTERGENIC,
                       "Please select at least one genome to set the intergenic space color");
}

void GenomePage::set_minus_strand_selection_color(const unsigned char& red, const unsigned char& green,
                                                  const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::MINUS_STRAND_SELECTION,
                       "Please select at least one genome to set the minus strand selection color");
}

void GenomePage::set_plus_strand_selection_color(const unsigned char& red, const unsigned char& green,
                                                 const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::PLUS_STRAND_SELECTION,
                       "Please select at least one genome to set the plus strand selection color");
}

void GenomePage::set_user_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue)
{
    set_selected_color(red, green, blue, ColorSlot::USER, "Please select at least one genome to set the user color");
}

void GenomePage::set_custom_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue)
{
    // A selected row counts only when set_color gives 1, that is, when it has at least one
    // selected annotation. A selected annotation in an unselected row is never painted.
    int painted = 0;
    for (Genome& row : m_genomes)
        if (row.m_selected != 0 && row.set_color(red, green, blue, ColorSlot::CUSTOM) == 1)
            painted = 1;
    // The message appears even when rows are selected, if none of them holds a selected
    // annotation.
    if (painted == 0)
        status_text << "Please select at least one annotation to apply custom color" << status_flush;
}
