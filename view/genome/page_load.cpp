#include "view/genome/genome_page.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "io/file_type.h"
#include "io/load_dispatch.h"
#include "model/status_text.h"

namespace {

// Whether the row holds a base the searches and plots can use; for a real
// genome the first few bases tell.
bool has_acgt(const Genome& row)
{
    for (auto at = row.m_record.seq.begin(); at != row.m_record.seq.end(); ++at)
        if (at.base() <= BASE_T)
            return true;
    return false;
}

// Zooming to the longest new sequence makes it fill the view; one as long
// as the first zoom or longer is seen through that zoom.
const uint32_t LONGEST_FITTED_HALF = 29999;

// The readers leave their last progress line ("Parsing genbank records
// ...") in the title; the load's own line says that it is over.
void show_load_ended(const std::string& path, size_t rows, unsigned passed_over)
{
    if (passed_over > 0)
        status_text << "Passed over " << passed_over << (passed_over == 1 ? " entry" : " entries")
                    << " without sequence" << status_flush;
    else
        status_text << "Loaded " << static_cast<unsigned long>(rows) << (rows == 1 ? " genome" : " genomes")
                    << " from " << path << status_flush;
}

// Its message goes to an alert; the title only says that the load is over.
void show_load_failed(const std::string& path)
{
    status_text << "Could not load " << path << status_flush;
}

// Why records were refused: the one record's own message when the file
// held no other, else how many were refused and the first one's message.
const char* refusal_message(const std::vector<std::string>& refused, bool others_opened)
{
    static std::string message;  // outlives the throw, as a message text must
    if (refused.size() == 1)
        message = others_opened ? "A record of this file was not opened: " + refused.front() : refused.front();
    else
        message = std::to_string(refused.size()) + " records of this file were not opened; the first: " +
                  refused.front();
    return message.c_str();
}

} // namespace

int GenomePage::load_file(const std::string& path, const int& type)
{
    if (type < 0)
        throw "Could not open file";
    if (type == FILE_PTT)
        throw "PTT files have no associated sequence. Please use Genome | import annotation ...";
    std::vector<std::string> refused;
    int usable = 1;
    try {
        usable = load_rows(path, type, refused);
    } catch (const char*) {
        show_load_failed(path);
        throw;
    } catch (...) {
        show_load_failed(path);
        throw "Unknown datafile loading error";
    }
    // The rows that opened stay; the alert says why the others did not.
    if (!refused.empty())
        throw refusal_message(refused, true);
    return usable;
}

int GenomePage::load_rows(const std::string& path, int type, std::vector<std::string>& refused)
{
    const bool first_load = m_genomes.empty();
    const FileLoad load;
    GenomeList rows;
    FilePosition position = 0;
    uint32_t longest_half = 0;
    int usable = 1;
    unsigned passed_over = 0;
    for (int more = 1; more != 0;) {
        Genome& row = rows.emplace_back(m_scale_mode);
        const FilePosition before = position;
        try {
            more = row.load_file(path, type, position);
        } catch (const char* message) {
            // A reader that moved past the record it refused (a member of
            // an NCBI ASN.1 set) lets the records after it open; one that
            // did not has nothing more to read.
            if (position == before)
                throw;
            refused.emplace_back(message);
            rows.pop_back();
            continue;
        }
        if (row.m_length == 0) {
            // A master entry that only lists the pieces of others ends
            // at its own terminator with more to come; a record without
            // sequence at the end is just the end of the file.
            rows.pop_back();
            if (more != 0)
                ++passed_over;
            continue;
        }
        if (usable == 1)
            usable = has_acgt(row) ? 1 : 0;
        longest_half = std::max(longest_half, row.m_length / 2);
        prepare_new_row(row);
    }
    // A file that gives no genome, such as one no reader understands,
    // would otherwise load nothing without a word.
    if (rows.empty())
        throw refused.empty() ? "No record with sequence was found in this file" : refusal_message(refused, false);
    const size_t loaded = rows.size();
    adopt_rows(rows, first_load, longest_half);
    show_load_ended(path, loaded, passed_over);
    return usable;
}

int GenomePage::download_record(const int& gi)
{
    const std::time_t start = std::time(nullptr);
    const int usable = add_downloaded_row([&gi](Genome& row) { row.download(gi); });
    status_text << "Download record in " << long(std::time(nullptr) - start) << " sec" << status_flush;
    return usable;
}

int GenomePage::download_and_save_record(const int& gi, const std::string& path)
{
    return add_downloaded_row([&gi, &path](Genome& row) { row.download_and_save(gi, path); });
}

int GenomePage::add_downloaded_row(const std::function<void(Genome&)>& fetch)
{
    try {
        const bool first_load = m_genomes.empty();
        GenomeList rows;
        Genome& row = rows.emplace_back(m_scale_mode);
        fetch(row);
        if (row.m_length == 0)
            throw "Didn't read any sequence data. If downloading, obtain the file directly from NCBI";
        const int usable = has_acgt(row) ? 1 : 0;
        prepare_new_row(row);
        adopt_rows(rows, first_load, row.m_length / 2);
        return usable;
    } catch (const char*) {
        throw;
    } catch (...) {
        throw "Unknown ASN.1 loading error";
    }
}

void GenomePage::prepare_new_row(Genome& row) const
{
    fit_to_zoom(row);
    row.set_color_rgba(m_background_color[0], m_background_color[1], m_background_color[2],
                       m_background_color[3], ColorSlot::BACKGROUND);
    row.m_font_scale = m_font_scale;
}

void GenomePage::adopt_rows(GenomeList& rows, bool first_load, uint32_t longest_half)
{
    append_rows(rows);
    if (first_load && longest_half <= LONGEST_FITTED_HALF)
        set_zoom(int(longest_half));
    set_rows(int(m_rows_in_view));
}

int GenomePage::import_annotation(const std::string& path, const int& type)
{
    if (visible_rows() > 1 && !any_selected())
        throw "Please select at least one destination genome";
    const int file_type = type < 0 ? guess_file_type(path) : type;
    if (file_type < 0)
        throw "Could not open file";
    if (file_type == FILE_FASTA)
        throw "FASTA file do not contain annotation!";
    const std::time_t start = std::time(nullptr);
    try {
        Genome source(m_scale_mode);
        const FileLoad load;
        FilePosition position = 0;
        source.load_file(path, file_type, position);
        // With one row in sight that row is meant, whatever the selection;
        // rows out of sight never are.
        const bool one_visible = visible_rows() == 1;
        for (Genome& row : m_genomes)
            if (one_visible ? row.m_visible != 0 : row.m_selected != 0)
                row.import_annotation(source);
    } catch (const char*) {
        throw;
    } catch (...) {
        throw "Unknown datafile loading error";
    }
    status_text << "Loaded file in " << long(std::time(nullptr) - start) << " sec" << status_flush;
    return 1;
}
