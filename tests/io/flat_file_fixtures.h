#ifndef ORRELIN_TESTS_IO_FLAT_FILE_FIXTURES_H
#define ORRELIN_TESTS_IO_FLAT_FILE_FIXTURES_H

// Helpers the flat-file tests share: reading fixture texts, looking at what
// the readers made.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/annotation.h"
#include "io/file_type.h"
#include "tests/support/genbank_text.h"

// Readers over a fixture text instead of a file.
int read_genbank_text(GenomeRecord& rec, const std::string& text, FilePosition& pos);
int read_embl_text(GenomeRecord& rec, const std::string& text, FilePosition& pos);

// The records of a file (FILE_GENBANK or FILE_EMBL), read the way the
// genome view reads them: record by record, passing over the entries without
// sequence that end at their own terminator, until the file ends or fails
// (its message is kept).
struct FileRecords {
    std::vector<std::unique_ptr<GenomeRecord>> records;
    std::string message;
};
FileRecords read_all_records(const std::string& path, int type);

// The annotations read from the file: all but the intergenic spaces that the
// layout adds, in list order.
std::vector<const GeneAnnotation*> features_of(const GenomeRecord& rec);

// The range and strand of each annotation read from the file.
std::set<std::pair<std::pair<uint32_t, uint32_t>, int>> ranges_of(const GenomeRecord& rec);

// The annotation starting at the 0-based base, of the given type.
const GeneAnnotation* feature_at(const GenomeRecord& rec, uint32_t start, int type);

// What a reader made of a fixture text: the record, what the call returned
// and the position it left.
struct Loaded {
    GenomeRecord rec;
    int result = 0;
    FilePosition pos = 0;
};

// n bases of a fixture's sequence: "acgtt" over and over.
std::string fixture_bases(size_t n);

// An EMBL sequence block (SQ line to "//") holding the bases.
std::string embl_sequence(const std::string& bases);

// Writes the record as GenBank, reads it back and checks what the writer
// promises to bring back (genbank_read_back). Returns the text written.
std::string expect_genbank_round_trip(const GenomeRecord& original);

// The first status line that the call shows.
std::string first_status_line(const std::function<void()>& call);

#endif
