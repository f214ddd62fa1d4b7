/*
 * Writes FASTA text: a record header of its Seq-ids and organism words followed by the whole
 * sequence, or, for each annotation whose type was chosen, a header naming its type, gene and
 * product followed by its bases or protein. Both annotation writers share one loop and differ only
 * in the function that gives each entry's text.
 */
#include "io/fasta_writer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <ncbi.h>

#include "model/annotation_sequence.h"
#include "export_types.h"
#include "organism_words.h"
#include "io/seq_id_name.h"
#include "model/coding_protein.h"
#include "model/translation.h"

namespace {

const size_t LINE_WIDTH = 70;

// Indexed by annotation type, so the order follows the type numbers up to INTERGENIC; each word
// ends in the blank that parts it from the name.
const char* const TYPE_WORDS[INTERGENIC + 1] = {
    "CDS ", "GENE ", "PSEUDO-GENE ", "RNA ", "tRNA ", "Misc ", "PCR Primer ", "User defined ",
    "Intergenic space ",
};

// The text LINE_WIDTH characters a line; the entry ends with an empty line,
// also when the last line is full or there is no text at all.
void write_lines(std::ostream& out, const std::string& text)
{
    // 150 characters give lines of 70, 70 and 10.
    for (size_t at = 0; at < text.size(); at += LINE_WIDTH) {
        out.write(text.data() + at, std::streamsize(std::min(LINE_WIDTH, text.size() - at)));
        out.put('\n');
    }
    out << (text.size() % LINE_WIDTH == 0 ? "\n\n" : "\n");
}

void write_record_header(std::ostream& out, const GenomeRecord& record)
{
    out << '>';
    // Every id of the record's list is written, each closed by a bar; a blank follows only when
    // there is at least one.
    for (const valnode* id = record.ids.get(); id; id = id->next)
        out << short_fasta_id(id) << '|';
    if (record.ids)
        out << ' ';
    out << organism_words(record);
    if (!record.taxa[TAXON_MOLECULE].empty())
        out << '[' << record.taxa[TAXON_MOLECULE] << "] ";
    out << '\n';
}

void write_annotation_header(std::ostream& out, const GeneAnnotation& a)
{
    out << '>';
    if (a.ids)
        out << short_fasta_id(a.ids.get());
    // type indexes TYPE_WORDS directly; this is called only for annotations that passed
    // ExportTypes, which checks the range.
    out << ' ' << TYPE_WORDS[a.type];
    // The gene name is preferred; the locus tag stands in only when there is none.
    if (!a.info[INFO_GENE].empty())
        out << a.info[INFO_GENE] << ' ';
    else if (!a.info[INFO_LOCUS_TAG].empty())
        out << a.info[INFO_LOCUS_TAG] << ' ';
    // A blank keeps an EC number apart from the product it follows.
    out << a.info[INFO_PRODUCT];
    if (!a.info[INFO_PRODUCT].empty() && !a.info[INFO_EC_NUMBER].empty())
        out << ' ';
    out << a.info[INFO_EC_NUMBER] << '\n';
}

// The text of an annotation's entry from the record's sequence; none when
// it gets no entry.
typedef std::function<std::optional<std::string>(const GeneAnnotation&, const DNA3Seq&)> EntryText;

void write_annotation_entries(const GenomeRecord& record, std::ostream& out, const std::list<int>& types,
                              const EntryText& entry_text)
{
    // Building the choice first throws for a bad type before any entry is written.
    const ExportTypes choice(types);
    for (const GeneAnnotation& a : record.annotations) {
        if (!choice.chosen(a))
            continue;
        const std::optional<std::string> text = entry_text(a, record.seq);
        // An annotation whose text function gives nothing gets no header either.
        if (!text)
            continue;
        write_annotation_header(out, a);
        write_lines(out, *text);
    }
}

} // namespace

std::ostream& write_fasta(const GenomeRecord& record, std::ostream& out)
{
    write_record_header(out, record);
    write_lines(out, record.seq.to_string());
    return out;
}

void write_annotation_fasta(const GenomeRecord& record, std::ostream& out, const std::list<int>& types)
{
    write_annotation_entries(record, out, types, [](const GeneAnnotation& a, const DNA3Seq& seq) {
        return std::optional<std::string>(annotation_bases(a, seq).to_string());
    });
}

void write_protein_fasta(const GenomeRecord& record, std::ostream& out, const std::list<int>& types)
{
    write_annotation_entries(record, out, types, [](const GeneAnnotation& a, const DNA3Seq& seq) {
        if (codes_protein(a))
            return coding_protein(a, seq, a.type == CDS || a.type == GENE);
        // Other annotations are translated from their bases with their own genetic code.
        return translate_protein(annotation_bases(a, seq), 0, 0, a.genetic_code);
    });
}
