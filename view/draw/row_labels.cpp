/*
 * Builds and draws a row's two text lines: the description of a selected annotation, placed at 5%
 * of the row's height, and the row's name and view range, placed at 90%. Both lines are drawn
 * through draw_row_text, in the row's text colour and font scale.
 */
#include "view/draw/row_labels.h"

#include <GL/gl.h>

#include "io/seq_id_name.h"
#include "model/description_text.h"
#include "view/draw/frame_context.h"
#include "view/draw/glyph_font.h"
#include "view/genome/genome.h"
#include "view/genome/view_range.h"

namespace {

void draw_row_text(const Genome& row, float baseline, const std::string& text)
{
    // The colour is set first because draw_text draws in the current colour.
    glColor4fv(row.m_text_color);
    draw_text(0, baseline, text_scale_x(row.m_font_scale), text_scale_y(row.m_font_scale), text);
}

}

std::string selection_label_text(const GeneAnnotation& a, uint32_t seq_length)
{
    std::string text = annotation_type_word(a.type, "Unknown: ");
    if (!a.info[INFO_GENE].empty())
        text += a.info[INFO_GENE] + " ";
    else if (!a.info[INFO_LOCUS_TAG].empty())
        text += a.info[INFO_LOCUS_TAG] + " ";
    text += short_fasta_id(a.ids.get()) + " ";
    // A stop at or past the sequence's length wraps to the start, as on a circle: with length
    // 1000, a gene_stop of 1010 prints as 10.
    const uint32_t stop = a.gene_stop >= seq_length ? a.gene_stop - seq_length : a.gene_stop;
    const std::string range = std::to_string(a.gene_start) + ".." + std::to_string(stop);
    // A nonzero strand puts the range in parentheses; otherwise it is in brackets.
    text += a.strand != 0 ? "(" + range + ")" : "[" + range + "]";
    if (!a.info[INFO_PRODUCT].empty())
        text += " " + a.info[INFO_PRODUCT];
    if (!a.info[INFO_EC_NUMBER].empty())
        text += " EC(" + a.info[INFO_EC_NUMBER] + ")";
    // Only primers show Tm and %G+C, and each value is followed by a comma and a space.
    if (a.type == PCR_PRIMER) {
        if (!a.info[INFO_TM].empty())
            text += a.info[INFO_TM] + ", ";
        if (!a.info[INFO_GC].empty())
            text += a.info[INFO_GC] + ", ";
    }
    return text;
}

std::string name_label_text(const Genome& row)
{
    const ViewRange view = view_range(row);
    const std::string range = std::to_string(view.start) + ".." + std::to_string(view.end);
    // A record with nonzero reversed shows its range in parentheses.
    return row.m_record.taxa[TAXON_ORGANISM] + "(" + short_fasta_id(row.m_record.ids.get()) +
           (row.m_record.reversed == 0 ? ") [" + range + "]" : ") (" + range + ")");
}

void Genome::draw_selection_label(const float& lo, const float& hi, const GeneAnnotation& annotation) const
{
    draw_row_text(*this, lo + 0.05f * (hi - lo), selection_label_text(annotation, m_length));
}

void Genome::draw_name_label(const float& lo, const float& hi) const
{
    draw_row_text(*this, lo + 0.9f * (hi - lo), name_label_text(*this));
}
