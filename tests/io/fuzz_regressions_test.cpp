// The inputs with which the flat-file fuzz targets found faults: each is
// read as the target reads it, and every record it gives must write as
// GenBank and read back as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/file_type.h"
#include "tests/support/corpus_path.h"
#include "flat_file_fixtures.h"
#include "tests/support/genbank_read_back.h"

namespace {

std::vector<std::string> inputs_of(const std::string& target)
{
    const std::string folder = std::string(ORRELIN_FUZZ_REGRESSIONS) + "/" + target;
    std::vector<std::string> paths;
    for (const std::string& name : file_names(folder))
        paths.push_back(folder + "/" + name);
    return paths;
}

void expect_every_record_reads_back(const std::string& target, int type)
{
    const std::vector<std::string> paths = inputs_of(target);
    EXPECT_FALSE(paths.empty()) << target;
    for (const std::string& path : paths) {
        const FileRecords file = read_all_records(path, type);
        EXPECT_FALSE(file.records.empty()) << path << ": " << file.message;
        for (const auto& rec : file.records)
            EXPECT_EQ(genbank_read_back(*rec).fault, "") << path;
    }
}

} // namespace

TEST(FuzzRegressions, GenbankInputsReadBackAfterWriting)
{
    expect_every_record_reads_back("genbank_reader_fuzz", FILE_GENBANK);
}

TEST(FuzzRegressions, EmblInputsReadBackAfterWriting)
{
    expect_every_record_reads_back("embl_reader_fuzz", FILE_EMBL);
}
