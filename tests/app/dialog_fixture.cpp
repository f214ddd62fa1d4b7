/*
 * Helpers of DialogTest: a fixed-seed base generator, files written into the test's TempDir, and
 * loading them into the page of the main window recorded at SetUp.
 */
#include "tests/app/dialog_fixture.h"

#include <cstdio>

#include "io/file_type.h"
#include "tests/support/random_bases.h"
#include "view/genome/genome_page.h"

std::string fixture_sequence(size_t n)
{
    // The fixed seed makes equal n give equal bases at every call.
    std::mt19937 rng(12345);
    return random_bases(rng, n, "acgt");
}

void DialogTest::SetUp()
{
    ShellTest::SetUp();
    front = &record(*window);
}

std::string DialogTest::write(const std::string& leaf, const std::string& text) const
{
    const std::string path = dir.file(leaf);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return path;
}

void DialogTest::load(const std::string& path) const
{
    page().load_file(path, guess_file_type(path));
}

GenomePage& DialogTest::page() const
{
    return front->page;
}
