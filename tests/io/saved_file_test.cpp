/*
 * Tests SavedFile, which for a regular target writes to a separate path in the same folder and
 * only on commit renames it over the target, keeping the old file's mode or taking the umask for a
 * new file. A save not committed leaves the folder as it was, and targets that are not regular
 * files are written directly. The texts given for open and write failures are what is thrown when
 * those steps fail.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/saved_file.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"

namespace fs = std::filesystem;

namespace {

// The texts are passed in and thrown back, so tests can tell which step failed.
const char* const OPEN = "cannot open";
const char* const WRITE = "cannot write";

void write_text(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

mode_t mode_of(const std::string& path)
{
    struct stat info;
    // Only permission bits are kept; 0 when stat fails.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The umask of a test, put back when it ends.
struct Umask {
    mode_t before;
    explicit Umask(mode_t mask) : before(::umask(mask)) {}
    ~Umask() { ::umask(before); }
};

} // namespace

TEST(SavedFile, ReplacesTheTargetOnlyOnCommitAndKeepsItsMode)
{
    TempDir dir;
    const std::string target = dir.file("picture.eps");
    write_text(target, "old");
    ::chmod(target.c_str(), 0640);
    {
        SavedFile saved(target, OPEN);
        // The temporary path sits beside the target, so the rename stays in one folder.
        EXPECT_NE(saved.path(), target);
        EXPECT_EQ(fs::path(saved.path()).parent_path(), fs::path(dir.path()));
        write_text(saved.path(), "new");
        EXPECT_EQ(read_file(target), "old");
        saved.commit(WRITE);
    }
    EXPECT_EQ(read_file(target), "new");
    EXPECT_EQ(mode_of(target), mode_t(0640));
    // After commit no temporary file is left beside the target.
    EXPECT_EQ(folder_files(dir.path()), std::vector<std::string>{"picture.eps"});
}

TEST(SavedFile, ANewFileGetsTheModeOfTheUmask)
{
    const Umask mask(022);
    TempDir dir;
    const std::string target = dir.file("new.gbk");
    {
        SavedFile saved(target, OPEN);
        write_text(saved.path(), "LOCUS");
        saved.commit(WRITE);
    }
    EXPECT_EQ(read_file(target), "LOCUS");
    // 0666 with the 022 umask gives 0644.
    EXPECT_EQ(mode_of(target), mode_t(0644));
}

TEST(SavedFile, ASaveNotCommittedLeavesTheFolderAsItWas)
{
    TempDir dir;
    const std::string kept = dir.file("kept.gbk");
    write_text(kept, "old");
    {
        SavedFile saved(kept, OPEN);
        write_text(saved.path(), "half");
    }
    {
        SavedFile saved(dir.file("new.gbk"), OPEN);
        write_text(saved.path(), "half");
    }
    // Neither the existing file nor a new name was touched, and both temporary files are gone.
    EXPECT_EQ(read_file(kept), "old");
    EXPECT_EQ(folder_files(dir.path()), std::vector<std::string>{"kept.gbk"});
}

TEST(SavedFile, AFailedRenameIsTheWriteFailureAndLeavesNoNewFile)
{
    TempDir dir;
    const std::string target = dir.file("out.fasta");
    SavedFile saved(target, OPEN);
    write_text(saved.path(), ">seq");
    // Something else took the name meanwhile: a folder that holds a file.
    fs::create_directories(target + "/inside");
    // The rename fails because a non-empty folder now holds the name; the write text is thrown and
    // the temporary file removed.
    EXPECT_EQ(thrown_message([&] { saved.commit(WRITE); }), WRITE);
    EXPECT_FALSE(fs::exists(saved.path()));
    EXPECT_EQ(folder_files(dir.path()), std::vector<std::string>{"out.fasta"});
    EXPECT_TRUE(fs::is_directory(target + "/inside"));
}

TEST(SavedFile, ALinkStaysALinkToTheReplacedFile)
{
    TempDir dir;
    const std::string real = dir.file("real.ptt"), link = dir.file("link.ptt");
    write_text(real, "old");
    fs::create_symlink(real, link);
    {
        SavedFile saved(link, OPEN);
        write_text(saved.path(), "new");
        saved.commit(WRITE);
    }
    EXPECT_TRUE(fs::is_symlink(link));
    // The link is followed, so the file it points to is replaced and the link itself stays.
    EXPECT_EQ(read_file(real), "new");
    EXPECT_EQ(folder_files(dir.path()), (std::vector<std::string>{"link.ptt", "real.ptt"}));
}

TEST(SavedFile, WhatIsNotARegularFileIsWrittenDirectly)
{
    TempDir dir;
    const std::string pipe = dir.file("pipe"), dangling = dir.file("dangling");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(dir.file("nowhere"), dangling);
    // A device, a pipe, a dangling link and a folder all give path() as the target, and commit on
    // them returns without throwing.
    for (const std::string& target : {std::string("/dev/null"), pipe, dangling, dir.path()}) {
        SavedFile saved(target, OPEN);
        EXPECT_EQ(saved.path(), target);
        saved.commit(WRITE);
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    // No temporary files were made, and the pipe is still a pipe.
    EXPECT_EQ(folder_files(dir.path()), (std::vector<std::string>{"dangling", "pipe"}));
}

TEST(SavedFile, AFolderThatCannotTakeTheNewFileIsTheOpenFailure)
{
    TempDir dir;
    // A temporary file cannot be made in a folder that does not exist, so the constructor throws
    // the open text.
    EXPECT_EQ(thrown_message([&] { SavedFile saved(dir.file("no/such/folder.gif"), OPEN); }), OPEN);
}
