#include "view/genome/genome_page.h"

#include <fstream>
#include <functional>

#include "io/fasta_writer.h"
#include "io/genbank_writer.h"
#include "io/ptt_table.h"
#include "io/saved_file.h"
#include "model/status_text.h"

namespace {

typedef std::function<void(const GenomeRecord&, std::ostream&, const std::list<int>&)> RecordWriter;

// One export format: the writer it hands each record to, whether the file
// holds one genome only, and the message when the file cannot be opened.
struct ExportKind {
    RecordWriter writer;
    bool first_only;
    const char* open_failure;
};

ExportKind export_kind(int format)
{
    switch (format) {
    case EXPORT_GENOME_FASTA:
        return {[](const GenomeRecord& rec, std::ostream& out, const std::list<int>&) { write_fasta(rec, out); },
                false, "Unable to open file for Fasta export"};
    case EXPORT_ANNOTATION_FASTA:
        return {write_annotation_fasta, false, "Unable to open file for Fasta export"};
    case EXPORT_PROTEIN_FASTA:
        return {write_protein_fasta, false, "Unable to open file for Fasta export"};
    case EXPORT_GENBANK:
        return {write_genbank, false, "Unable to open file for GBK export"};
    case EXPORT_PTT:
        return {write_ptt, true, "Unable to open file for PTT export"};
    default:
        throw "Invalid export format";
    }
}

// The rows a file gets: the selected ones, hidden ones too, or else the
// visible ones, in page order.
std::list<const Genome*> chosen_rows(const GenomePage& page)
{
    const bool by_selection = page.any_selected();
    std::list<const Genome*> chosen;
    for (const Genome& row : page.m_genomes)
        if (by_selection ? row.m_selected != 0 : row.m_visible != 0)
            chosen.push_back(&row);
    return chosen;
}

const char* const WRITE_FAILURE = "Unable to write export file";

// A file that was not written whole is reported, never passed off as an
// export.
void check_written(const std::ostream& out)
{
    if (!out)
        throw WRITE_FAILURE;
}

void write_file(const GenomePage& page, const std::string& path, const ExportKind& kind,
                const std::list<int>& types)
{
    SavedFile saved(path, kind.open_failure);
    std::ofstream out(saved.path(), std::ios::out | std::ios::trunc);
    if (!out)
        throw kind.open_failure;
    for (const Genome* row : chosen_rows(page)) {
        kind.writer(row->m_record, out, types);
        check_written(out);
        if (kind.first_only)
            break;
    }
    out.close();
    check_written(out);
    saved.commit(WRITE_FAILURE);
}

} // namespace

bool GenomePage::set_export_format(const int& format)
{
    if (unsigned(format) > EXPORT_PTT)
        throw "genome:set_export_format: Invalid format";
    m_export_format = format;
    if (format != EXPORT_PTT)
        return true;
    unsigned selected = 0;
    for (const Genome& row : m_genomes)
        selected += row.m_selected != 0;
    if (selected == 1 || (selected == 0 && visible_rows() <= 1))
        return true;
    m_export_format = EXPORT_NONE;
    return false;
}

void GenomePage::export_genomes(const std::string& path) const
{
    if (m_export_types.empty())
        throw "No annotations selected for export";
    status_text << "Exporting genome(s) to " << path << status_flush;
    write_file(*this, path, export_kind(m_export_format), m_export_types);
    status_text << "Finished exporting genome(s)" << status_flush;
}
