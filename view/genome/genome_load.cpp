/*
 * Fills the row's record from a file, a download or another row, then brings the row's own state
 * in line with it. take_record must run after every replacement of m_record: it copies the
 * sequence length, clears the hovered annotation and recomputes the depths.
 */
#include "view/genome/genome.h"

#include "io/load_dispatch.h"

int Genome::load_file(const std::string& path, const int& type, FilePosition& position)
{
    const int more = load_genome_file(m_record, path, type, position);
    take_record();
    return more;
}

int Genome::download(const int& gi)
{
    const int result = download_record(m_record, gi);
    take_record();
    return result;
}

int Genome::download_and_save(const int& gi, const std::string& path)
{
    const int result = download_and_save_record(m_record, gi, path);
    take_record();
    return result;
}

int Genome::import_annotation(const Genome& source)
{
    // The record drops its intergenic spaces.
    forget_hits_of_type(INTERGENIC);
    // When the import reports 0, the hover and the depths are left as they were.
    if (m_record.import_annotations(source.m_record) == 0)
        return 0;
    m_hover_annotation = m_record.annotations.end();
    refresh_depths();
    return 1;
}

void Genome::take_record()
{
    m_length = m_record.seq.len;
    m_hover_annotation = m_record.annotations.end();
    refresh_depths();
}
