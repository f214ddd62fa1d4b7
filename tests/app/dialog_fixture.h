#ifndef ORRELIN_TESTS_APP_DIALOG_FIXTURE_H
#define ORRELIN_TESTS_APP_DIALOG_FIXTURE_H

// The dialog windows' tests: the shell's fixture, whose page gets its rows
// from small files written by the test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/shell_fixture.h"
#include "tests/support/genbank_text.h"
#include "tests/support/temp_file.h"

class GenomePage;
class Window;

// n random bases, lower case, the same at every call.
std::string fixture_sequence(size_t n);

class DialogTest : public ShellTest {
protected:
    void SetUp() override;

    // A file of the test's folder holding the text; its path.
    std::string write(const std::string& leaf, const std::string& text) const;
    // Loads a file into the page as the open dialog does; the rows added.
    void load(const std::string& path) const;

    GenomePage& page() const;
    TempDir dir;
    MainWindowData* front = nullptr;   // the record of the test's main window
};

#endif
