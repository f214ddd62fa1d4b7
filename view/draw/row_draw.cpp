#include "view/genome/genome.h"
#include "view/plots/plot_drawing.h"

namespace {

// The annotations of the BASES mode, translucent over the letters; the
// alphas are back to 1 after the layer, also when it throws.
void draw_translucent_annotations(Genome& row, const int& width, const int& height, const float& lo,
                                  const float& hi, const float* advances, const int& strip, const unsigned& right)
{
    struct Translucent {
        Genome& row;
        ~Translucent() { row.blend_off(); }
    } translucent{row};
    row.blend_on(float(row.m_half_width) / 70.0f);
    row.draw_annotations(width, height, lo, hi, advances, 0, strip, right);
}

}

void Genome::draw(const int& width, const int& height, const float& lo, const float& hi, const unsigned& right,
                  const float* advances, const int& exporting)
{
    if (m_selected != 0 && exporting == 0)
        draw_selection_frame(lo, hi);
    // A row shorter than the window paints a strip right of its sequence.
    const int strip = m_length >= 2 * uint64_t(m_half_width) ? 1 : 0;
    switch (m_draw_mode) {
    case GENE_TRACK:
        draw_gene_track(width, height, lo, hi, advances, 0, strip, right);
        break;
    case ANNOTATIONS:
        draw_annotations(width, height, lo, hi, advances, 0, strip, right);
        break;
    case BASES:
        draw_translucent_annotations(*this, width, height, lo, hi, advances, strip, right);
        draw_bases(width, height, lo, hi);
        break;
    }
    draw_row_plots(*this, lo, hi);
    if (m_draw_mode != BASES && m_hover_annotation != m_record.annotations.end())
        draw_hover_inset(m_hover_annotation, lo, hi, advances);
    draw_name_label(lo, hi);
}
