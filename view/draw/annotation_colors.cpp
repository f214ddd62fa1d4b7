/*
 * Picks the colour each annotation is drawn in and sets it as the current OpenGL colour for its
 * arrow, its shadow and its label. base_color chooses the selection colour, the annotation's own
 * or its type's; annotation_color copies that, or in an EPS export with blending on mixes it with
 * the row's background. blend_on and blend_off switch GL blending and rewrite the alpha of the
 * layer's colours and of each annotation's own colour, so later colour lookups read the new alpha.
 */
#include <GL/gl.h>

#include <algorithm>

#include "view/draw/annotation_color.h"
#include "view/draw/frame_context.h"
#include "view/genome/genome.h"

namespace {

// The colour an annotation is drawn in before any mixing; null for a type
// without one.
const float* base_color(const Genome& row, const GeneAnnotation& a)
{
    // Selection takes precedence over an annotation's own colour, which takes precedence over its
    // type's colour.
    if (a.selected != 0)
        return row.m_selection_color;
    if (a.color)
        return a.color.get();
    switch (a.type) {
    case CDS: return row.m_cds_color;
    case GENE: return row.m_gene_color;
    case PSEUDO_GENE: return row.m_pseudo_gene_color;
    case RNA:
    case TRNA: return row.m_rna_color;
    case MISC: return row.m_annotation_color;
    case PCR_PRIMER: return row.m_primer_color;
    case USER: return row.m_user_color;
    case INTERGENIC: return row.m_intergenic_color;
    // Other types get no colour, so apply_annotation_color leaves the current colour and
    // apply_shadow_color draws nothing.
    default: return nullptr;
    }
}

// The translucent BASES mode turns down the alpha of every colour of the
// annotation layer; TEXT and USER stay opaque.
void set_blended_alpha(Genome& row, float alpha)
{
    float* colors[] = {row.m_selection_color, row.m_background_color, row.m_gene_color,
                       row.m_pseudo_gene_color, row.m_cds_color, row.m_annotation_color, row.m_primer_color,
                       row.m_rna_color, row.m_intergenic_color, row.m_minus_strand_selection_color,
                       row.m_plus_strand_selection_color};
    for (float* color : colors)
        color[3] = alpha;
    for (GeneAnnotation& a : row.m_record.annotations)
        if (a.color)
            a.color[3] = alpha;
}

}

bool annotation_color(const Genome& row, const GeneAnnotation& a, float out[4])
{
    const float* c = base_color(row, a);
    if (!c)
        return false;
    // c[3] is the alpha that set_blended_alpha wrote. For example, red (1, 0, 0) at alpha 0.4 over
    // white becomes opaque (1, 0.6, 0.6).
    if (gEPSExport != 0 && row.m_blending != 0)
        mix_with_background(c, c[3], row.m_background_color, out);
    else
        std::copy(c, c + 4, out);
    return true;
}

void Genome::apply_annotation_color(const GeneAnnotation& annotation) const
{
    float color[4];
    if (annotation_color(*this, annotation, color))
        glColor4fv(color);
}

void Genome::apply_shadow_color(const GeneAnnotation& annotation) const
{
    const float* c = base_color(*this, annotation);
    if (!c)
        return;
    // The shadow is the base colour at a tenth of its value, drawn at half opacity; (0.8, 0.4, 0)
    // gives (0.08, 0.04, 0).
    const float shadow[3] = {c[0] * 0.1f, c[1] * 0.1f, c[2] * 0.1f};
    apply_translucent_color(shadow, 0.5f, m_background_color);
}

void Genome::apply_label_color(const GeneAnnotation& annotation, const float& opacity) const
{
    float label[4] = {1, 1, 1, opacity};
    // A selected label takes the inverse of the selection colour; any other label is white.
    if (annotation.selected != 0)
        for (int i = 0; i < 3; ++i)
            label[i] = 1 - m_selection_color[i];
    float under[4];
    // In an EPS file a fading label is mixed with the arrow under it.
    if (gEPSExport != 0 && opacity < 1 && annotation_color(*this, annotation, under)) {
        // A white label at opacity 0.25 over a (0, 0, 1) arrow gives (0.25, 0.25, 1), made opaque.
        for (int i = 0; i < 3; ++i)
            label[i] = opacity * label[i] + (1 - opacity) * under[i];
        label[3] = 1;
    }
    glColor4fv(label);
}

void Genome::blend_on(const float& alpha)
{
    glEnable(GL_BLEND);
    // annotation_color and emit_label read this flag.
    m_blending = 1;
    set_blended_alpha(*this, alpha);
}

void Genome::blend_off()
{
    glDisable(GL_BLEND);
    m_blending = 0;
    set_blended_alpha(*this, 1);
}
