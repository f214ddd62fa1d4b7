/*
 * Builds rows in memory for the view tests. The constructors fix the bases, and the chained
 * setters collect annotations and flags. fill copies all of these into a Genome, and add_to then
 * hands that Genome to the page as a load would. annotation_selected and gene change the
 * annotation added last, so annotation must be called before them.
 */
#include "row_builder.h"

#include "tests/support/record_fixtures.h"

RowBuilder::RowBuilder(uint32_t length)
{
    static const char CYCLE[] = "ACGT";
    bases.reserve(length);
    for (uint32_t i = 0; i < length; ++i)
        bases += CYCLE[i % 4];
}

RowBuilder::RowBuilder(const char* text) : bases(text) {}

RowBuilder& RowBuilder::annotation(int type, uint32_t start, uint32_t stop, int strand)
{
    annotations.push_back(make_annotation(type, start, stop, strand));
    return *this;
}

RowBuilder& RowBuilder::annotation_selected()
{
    annotations.back().selected = 1;
    return *this;
}

RowBuilder& RowBuilder::gene(const std::string& name)
{
    annotations.back().info[INFO_GENE] = name;
    return *this;
}

RowBuilder& RowBuilder::selected()
{
    is_selected = true;
    return *this;
}

RowBuilder& RowBuilder::hidden()
{
    is_hidden = true;
    return *this;
}

void RowBuilder::fill(Genome& row) const
{
    row.m_record.seq = DNA3Seq(bases);
    for (const GeneAnnotation& a : annotations)
        row.m_record.insert_annotation(row.m_record.annotations.end(), a);
    // The annotations are inserted at the list end in the order they were added, then laid out by
    // depth.
    row.m_record.compute_gene_depth(1);
    row.m_length = row.m_record.seq.len;
    row.m_selected = is_selected ? 1 : 0;
    row.m_visible = is_hidden ? 0 : 1;
    // Set only once the annotation list is final.
    row.m_hover_annotation = row.m_record.annotations.end();
    row.refresh_depths();
}

Genome& RowBuilder::add_to(GenomePage& page) const
{
    GenomeList rows;
    // The row takes the page's current scale mode, then is prepared and appended.
    Genome& row = rows.emplace_back(page.m_scale_mode);
    fill(row);
    page.prepare_new_row(row);
    page.append_rows(rows);
    return row;
}

std::string row_names(const GenomePage& page)
{
    std::string names;
    for (const Genome& row : page.m_genomes) {
        if (!names.empty())
            names += ' ';
        const AnnotationList& list = row.m_record.annotations;
        // A row with no annotations is named "?".
        names += list.empty() ? std::string("?") : list.front().info[INFO_GENE];
    }
    return names;
}

RowBuilder named(const std::string& name, uint32_t length)
{
    RowBuilder builder(length);
    // The name is held in the gene text of a GENE annotation over bases 0 to 9.
    builder.annotation(GENE, 0, 9).gene(name);
    return builder;
}
