/*
 * Implements the shared flat-file test helpers: readers over in-memory text, a loop that reads
 * every record of a file, lookups over a record's annotations, builders for fixture bases and EMBL
 * sequence blocks, a capture of status titles and a GenBank round-trip check. read_all_records
 * drives loadGBK or loadEMBL with one FilePosition carried from call to call, so each call resumes
 * where the last stopped.
 */
#include "flat_file_fixtures.h"

#include <gtest/gtest.h>

#include <sstream>

#include "io/embl_reader.h"
#include "io/genbank_reader.h"
#include "model/status_text.h"
#include "tests/support/genbank_read_back.h"

int read_genbank_text(GenomeRecord& rec, const std::string& text, FilePosition& pos)
{
    // The stringbuf stands in for a file and lives only for the reader's call.
    std::stringbuf file(text);
    return loadGBK(rec, file, pos);
}

int read_embl_text(GenomeRecord& rec, const std::string& text, FilePosition& pos)
{
    std::stringbuf file(text);
    return loadEMBL(rec, file, pos);
}

FileRecords read_all_records(const std::string& path, int type)
{
    FileRecords outcome;
    FilePosition pos = 0;
    // The cap of 1000 calls stops a reader that keeps reporting more without ending; reaching it
    // is a test failure.
    for (int calls = 0; calls < 1000; ++calls) {
        auto rec = std::make_unique<GenomeRecord>();
        int more = 0;
        try {
            more = type == FILE_EMBL ? loadEMBL(*rec, path, pos) : loadGBK(*rec, path, pos);
        } catch (const char* message) {
            outcome.message = message;
            return outcome;
        }
        // Entries with no bases are dropped, which is why a file can read cleanly yet give zero
        // records.
        if (rec->seq.len > 0)
            outcome.records.push_back(std::move(rec));
        if (!more)
            return outcome;
    }
    ADD_FAILURE() << path << ": the records do not end";
    return outcome;
}

std::vector<const GeneAnnotation*> features_of(const GenomeRecord& rec)
{
    std::vector<const GeneAnnotation*> found;
    for (const GeneAnnotation& a : rec.annotations)
        if (a.type != INTERGENIC)
            found.push_back(&a);
    return found;
}

std::set<std::pair<std::pair<uint32_t, uint32_t>, int>> ranges_of(const GenomeRecord& rec)
{
    std::set<std::pair<std::pair<uint32_t, uint32_t>, int>> ranges;
    for (const GeneAnnotation* a : features_of(rec))
        ranges.insert({{a->gene_start, a->gene_stop}, a->strand});
    return ranges;
}

const GeneAnnotation* feature_at(const GenomeRecord& rec, uint32_t start, int type)
{
    for (const GeneAnnotation& a : rec.annotations)
        if (a.gene_start == start && a.type == type)
            return &a;
    return nullptr;
}

std::string fixture_bases(size_t n)
{
    std::string text;
    // e.g. n = 7 gives "acgttac".
    for (size_t i = 0; i < n; ++i)
        text += "acgtt"[i % 5];
    return text;
}

std::string embl_sequence(const std::string& bases)
{
    size_t count[5] = {0, 0, 0, 0, 0};
    for (char c : bases) {
        // c | 0x20 lowers ASCII letters, so counts ignore case; anything other than a, c, g or t
        // goes to slot 4, "other".
        const size_t k = std::string("acgt").find(char(c | 0x20));
        ++count[k == std::string::npos ? 4 : k];
    }
    std::ostringstream text;
    text << "SQ   Sequence " << bases.size() << " BP; " << count[0] << " A; " << count[1] << " C; "
         << count[2] << " G; " << count[3] << " T; " << count[4] << " other;\n";
    // Sixty bases per line in groups of ten, each line ending with the running count, e.g. 130
    // bases give lines ending 60, 120 and 130.
    for (size_t i = 0; i < bases.size(); i += 60) {
        text << "    ";
        for (size_t j = i; j < bases.size() && j < i + 60; j += 10)
            text << " " << bases.substr(j, 10);
        text << "  " << (i + 60 < bases.size() ? i + 60 : bases.size()) << "\n";
    }
    text << "//\n";
    return text.str();
}

std::string first_status_line(const std::function<void()>& call)
{
    std::string shown;
    // Only the first title is kept; the sink is cleared after the call so later titles do not
    // reach this local.
    set_status_title_sink([&](const std::string& title) {
        if (shown.empty())
            shown = title;
    });
    call();
    set_status_title_sink(nullptr);
    return shown;
}

std::string expect_genbank_round_trip(const GenomeRecord& original)
{
    const ReadBack back = genbank_read_back(original);
    // An empty fault means the read-back found nothing to report.
    EXPECT_EQ(back.fault, "");
    return back.written;
}
