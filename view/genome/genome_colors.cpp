/*
 * Keeps each row's colour slots as arrays of four floats and reaches them through color_of, which
 * maps a ColorSlot to its member array, or to null for a slot without one. take_initial_colors
 * fills every slot from a fixed table. set_color turns picker bytes into 0..1 values and hands
 * them to set_color_rgba. set_color_rgba writes red, green and blue into the slot, or, for CUSTOM,
 * into each selected annotation of the record.
 */
#include "view/genome/genome.h"

#include <algorithm>

namespace {

// 128 of 255, about 0.502, the middle level used in the table below.
const float HALF = 128.0f / 255.0f;

// The colour each slot from 0 to 12 starts with.
const float INITIAL_COLORS[ROW_COLOR_COUNT][4] = {
    {1, 1, 0, 1},          // SELECTION
    {1, 1, 1, 1},          // BACKGROUND
    {0, 0, 0, 1},          // TEXT
    {1, 0, 0, 1},          // GENE
    {1, 0, 1, 1},          // PSEUDO_GENE
    {0, HALF, 0, 1},       // CDS
    {0, 0, HALF, 1},       // ANNOTATION
    {1, HALF, 0, 1},       // PRIMER
    {0, 0, 0, 1},          // RNA
    {HALF, HALF, HALF, 1}, // INTERGENIC
    {0, 0, 1, 1},          // MINUS_STRAND_SELECTION
    {1, 0, 0, 1},          // PLUS_STRAND_SELECTION
    {1, HALF, 0, 1},       // USER
};

} // namespace

// Slot indices 0 up to ROW_COLOR_COUNT - 1 are cast to ColorSlot, so the table's rows must stay in
// the enum's order. All four components are copied, alpha included.
void Genome::take_initial_colors()
{
    for (int slot = 0; slot < ROW_COLOR_COUNT; ++slot)
        std::copy(INITIAL_COLORS[slot], INITIAL_COLORS[slot] + 4, color_of(ColorSlot(slot)));
}

// Any value not listed, CUSTOM among them, gives null. set_color_rgba uses that null to tell apart
// the slots stored in the row.
float* Genome::color_of(ColorSlot slot)
{
    switch (slot) {
    case ColorSlot::SELECTION: return m_selection_color;
    case ColorSlot::BACKGROUND: return m_background_color;
    case ColorSlot::TEXT: return m_text_color;
    case ColorSlot::GENE: return m_gene_color;
    case ColorSlot::PSEUDO_GENE: return m_pseudo_gene_color;
    case ColorSlot::CDS: return m_cds_color;
    case ColorSlot::ANNOTATION: return m_annotation_color;
    case ColorSlot::PRIMER: return m_primer_color;
    case ColorSlot::RNA: return m_rna_color;
    case ColorSlot::INTERGENIC: return m_intergenic_color;
    case ColorSlot::MINUS_STRAND_SELECTION: return m_minus_strand_selection_color;
    case ColorSlot::PLUS_STRAND_SELECTION: return m_plus_strand_selection_color;
    case ColorSlot::USER: return m_user_color;
    default: return nullptr;
    }
}

int Genome::set_color(const unsigned char& red, const unsigned char& green, const unsigned char& blue,
                      const ColorSlot& slot)
{
    // Each byte is divided by 255, so 255 gives 1.0 and 128 gives HALF. The 0 alpha passed here is
    // never stored.
    return set_color_rgba(red / 255.0f, green / 255.0f, blue / 255.0f, 0.0f, slot);
}

// The alpha parameter is unnamed and unused, so a slot keeps the alpha that take_initial_colors
// gave it.
int Genome::set_color_rgba(const float& red, const float& green, const float& blue, const float&,
                           const ColorSlot& slot)
{
    if (float* color = color_of(slot)) {
        color[0] = red;
        color[1] = green;
        color[2] = blue;
        return 1;
    }
    // A slot that is neither a row slot nor CUSTOM changes nothing and still reports 1.
    if (slot != ColorSlot::CUSTOM)
        return 1;
    int painted = 0;
    for (GeneAnnotation& a : m_record.annotations) {
        if (a.selected == 0)
            continue;
        // The annotation's old colour array is released and replaced. The result is 1 only if at
        // least one selected annotation was painted, else 0.
        a.color.reset(new float[4]{red, green, blue, 0.0f});
        painted = 1;
    }
    return painted;
}
