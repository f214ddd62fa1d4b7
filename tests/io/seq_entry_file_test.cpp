/*
 * Tests reading a file of concatenated Seq-entries. read_seq_entry reads one entry per call and
 * moves an offset past it. TriedEntries parses a whole file once from an offset and records where
 * each entry starts, where the last one ends, and whether parsing at each start succeeded. The
 * test files join fixture texts, or their binary forms, in a temporary file, so every expected
 * offset is a sum of fixture sizes. Rewriting the file with other content after a trial makes its
 * offsets unknown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "io/seq_entry_file.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/temp_file.h"

namespace {

// Converts a text entry to binary in a file of the given leaf name under dir and returns that
// file's bytes, so binary entries can be joined byte for byte into one test file.
std::string binary_of(const std::string& text_path, const TempDir& dir, const std::string& leaf)
{
    write_binary_seq_entry(text_path, dir.file(leaf));
    return read_file(dir.file(leaf));
}

} // namespace

TEST(SeqEntryFile, EntriesAreReadOneAfterTheOther)
{
    const std::string first = read_file(io_fixture("nuc_prot.asn"));
    const std::string second = read_file(io_fixture("record_set.asn"));
    const TempFile file(first + second);
    // The offset is both input and output: each successful call leaves it at the end of the entry
    // just read, so the next call starts at the following entry.
    std::streamoff offset = 0;
    EXPECT_TRUE(read_seq_entry(file.path(), "r", offset));
    EXPECT_EQ(std::streamoff(first.size()), offset);
    EXPECT_TRUE(read_seq_entry(file.path(), "r", offset));
    EXPECT_EQ(std::streamoff(first.size() + second.size()), offset);
    // With the offset at the end of the file no entry remains, so the call returns false.
    EXPECT_FALSE(read_seq_entry(file.path(), "r", offset));
}

// One trial parses every entry to the end of the file: it knows where each
// begins, and where the last one ends.
TEST(SeqEntryFile, OneTrialKnowsEveryEntryOfTheFile)
{
    const std::string first = read_file(io_fixture("nuc_prot.asn"));
    const std::string second = read_file(io_fixture("record_set.asn"));
    const std::string third = read_file(io_fixture("single_gene.asn"));
    const TempFile file(first + second + third);
    const TriedEntries tried = TriedEntries::from(file.path(), "r", 0);
    // The last start checked is the end of the file, just after the third entry; that position is
    // known and safe too.
    for (size_t start : {size_t(0), first.size(), first.size() + second.size(),
                         first.size() + second.size() + third.size()}) {
        EXPECT_TRUE(tried.knows(file.path(), std::streamoff(start))) << start;
        EXPECT_TRUE(tried.parses_safely(std::streamoff(start))) << start;
    }
    // Offset 5 lies inside the first entry, where no entry begins. A different file is not known
    // at offset 0 either, because a trial belongs to the path it read.
    EXPECT_FALSE(tried.knows(file.path(), 5));
    EXPECT_FALSE(tried.knows(io_fixture("nuc_prot.asn"), 0));
}

// Fifteen bytes on which the toolkit's binary parser dereferences a null
// pointer, after an entry that parses: the trial ends at them.
TEST(SeqEntryFile, EntryThatCrashesTheParserIsTheLastOneKnown)
{
    const TempDir dir;
    const std::string first = binary_of(io_fixture("nuc_prot.asn"), dir, "first.asnb");
    const std::string crash = read_file(io_fixture("parser_crash.asnb"));
    const std::string after = binary_of(io_fixture("single_gene.asn"), dir, "after.asnb");
    const TempFile file(first + crash + after);
    // The crash entry's start is known but not safe to parse. The entry after it is never reached,
    // so its start is unknown.
    const TriedEntries tried = TriedEntries::from(file.path(), "rb", 0);
    EXPECT_TRUE(tried.knows(file.path(), 0));
    EXPECT_TRUE(tried.parses_safely(0));
    EXPECT_TRUE(tried.knows(file.path(), std::streamoff(first.size())));
    EXPECT_FALSE(tried.parses_safely(std::streamoff(first.size())));
    EXPECT_FALSE(tried.knows(file.path(), std::streamoff(first.size() + crash.size())));
}

TEST(SeqEntryFile, FileWrittenAfterItsTrialIsNotKnown)
{
    const TempDir dir;
    const std::string path = dir.file("entry.asn");
    // The temporary ofstream is flushed and closed at the end of the statement, before the trial
    // reads the file.
    std::ofstream(path) << read_file(io_fixture("nuc_prot.asn"));
    const TriedEntries tried = TriedEntries::from(path, "r", 0);
    EXPECT_TRUE(tried.knows(path, 0));
    // Writing another entry to the same path after the trial makes that path and offset no longer
    // known.
    std::ofstream(path) << read_file(io_fixture("single_gene.asn"));
    EXPECT_FALSE(tried.knows(path, 0));
}
