// Small files kept in the tree, each with what reading it gives and what the
// writers make of it, so that reading and round trips are tested on every
// clone, with or without the shared corpus.

#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <string>

#include "flat_file_fixtures.h"
#include "io/embl_reader.h"
#include "io/genbank_reader.h"
#include "io/genbank_writer.h"
#include "io/ptt_table.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/record_text.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"

namespace {

// Every annotation type except INTERGENIC.
const std::list<int> EVERY_TYPE = {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER};

std::string golden(const std::string& name)
{
    return io_fixture("golden/" + name);
}

// Uses the EMBL reader when the name contains .embl and the GenBank reader otherwise. Any thrown
// message counts as a failure, and the reader must return 1.
GenomeRecord read_golden(const std::string& name)
{
    GenomeRecord rec;
    FilePosition pos = 0;
    int result = 0;
    const std::string path = golden(name);
    const bool embl = name.find(".embl") != std::string::npos;
    EXPECT_EQ(thrown_message([&] {
                  result = embl ? loadEMBL(rec, path, pos) : loadGBK(rec, path, pos);
              }),
              "")
        << name;
    EXPECT_EQ(result, 1) << name;
    return rec;
}

} // namespace

TEST(GoldenFiles, FlatFilesReadAsRecorded)
{
    for (const char* name : {"small.gbk", "small.embl"}) {
        const GenomeRecord rec = read_golden(name);
        // The record's text form is compared with the .record file stored beside the input.
        EXPECT_EQ(record_text(rec), read_file(golden(std::string(name) + ".record"))) << name;
    }
}

TEST(GoldenFiles, ProteinTableReadsAsRecorded)
{
    GenomeRecord rec;
    // Runs load_ptt inside thrown_message, so an exception fails the test with its message instead
    // of ending it.
    ASSERT_EQ(thrown_message([&] { EXPECT_EQ(load_ptt(rec, golden("small.ptt")), 1); }), "");
    EXPECT_EQ(record_text(rec), read_file(golden("small.ptt.record")));
}

TEST(GoldenFiles, GenbankWrittenFormsAndTheirReadBack)
{
    const GenomeRecord rec = read_golden("small.gbk");
    std::ostringstream genbank;
    write_genbank(rec, genbank, EVERY_TYPE);
    EXPECT_EQ(genbank.str(), read_file(golden("small.gbk.written")));
    expect_genbank_round_trip(rec);

    std::ostringstream table;
    write_ptt(rec, table, EVERY_TYPE);
    EXPECT_EQ(table.str(), read_file(golden("small.gbk.ptt")));
    GenomeRecord back;
    const TempFile table_file(table.str());
    // The table written from the GenBank record is read back, and only the annotation ranges are
    // compared with the original.
    ASSERT_EQ(load_ptt(back, table_file.path()), 1);
    EXPECT_EQ(ranges_of(back), ranges_of(rec));
}

TEST(GoldenFiles, EmblEntryRoundTripsThroughGenbank)
{
    expect_genbank_round_trip(read_golden("small.embl"));
}
