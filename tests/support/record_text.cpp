/*
 * Renders toolkit ids, annotations and whole genome records as plain text, so tests can compare
 * them as strings. record_text builds on annotation_text, which uses ids_text, so a change to one
 * format shows in every record text.
 */
#include "tests/support/record_text.h"

#include <sstream>

#include <ncbi.h>

#include "io/seq_id_name.h"

std::string ids_text(const SeqIdChain& ids)
{
    std::string text;
    for (const valnode* id = ids.get(); id; id = id->next)
        text += (text.empty() ? "" : " ") + short_fasta_id(id);
    return text;
}

std::string annotation_text(const GeneAnnotation& a)
{
    std::ostringstream out;
    // Type 3 on strand 1 from 10 to 90 with one segment (10, 40) gives "3 1 10..90 [10,40]".
    out << a.type << ' ' << a.strand << ' ' << a.gene_start << ".." << a.gene_stop;
    for (const Segment& s : a.segments)
        out << " [" << s.first << ',' << s.second << ']';
    if (a.ids)
        out << ' ' << ids_text(a.ids);
    for (unsigned slot = 0; slot < a.info.size(); ++slot) {
        // Only non-empty info slots are written, each tagged with its index.
        if (!a.info[slot].empty())
            out << " |" << slot << '=' << a.info[slot];
    }
    return out.str();
}

std::vector<std::string> shown_annotations(const GenomeRecord& record)
{
    std::vector<std::string> lines;
    for (const GeneAnnotation& a : record.annotations) {
        if (a.type != INTERGENIC)
            lines.push_back(annotation_text(a));
    }
    return lines;
}

std::string record_text(const GenomeRecord& record)
{
    std::ostringstream out;
    out << ids_text(record.ids) << " length " << record.seq.len << " circular "
        << record.circular << '\n'
        << "composition " << record.a_fraction << ' ' << record.c_fraction << ' '
        << record.g_fraction << ' ' << record.t_fraction << ' ' << record.gc_fraction << ' '
        << record.other_fraction << '\n';
    for (const std::string& word : record.taxa)
        out << "taxon " << word << '\n';
    out << record.seq.to_string() << '\n';
    // Unlike shown_annotations, this writes every annotation, intergenic ones included.
    for (const GeneAnnotation& a : record.annotations)
        out << annotation_text(a) << '\n';
    return out.str();
}
