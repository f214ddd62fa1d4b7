#ifndef ORRELIN_TESTS_CORPUS_H
#define ORRELIN_TESTS_CORPUS_H

// The shared folder of real-world input files sits beside the project; a
// fresh clone of the project alone has none, and tests on it skip.

#include <string>

#include <gtest/gtest.h>

// The corpus folder, or the empty text when it is absent. ORRELIN_CORPUS in
// the environment names another place.
std::string corpus_dir();

// Path of a corpus file, e.g. corpus_file("genbank/bp_iro.gb").
std::string corpus_file(const std::string& relative);

#define SKIP_WITHOUT_CORPUS()                                                  \
    do {                                                                       \
        if (corpus_dir().empty())                                              \
            GTEST_SKIP() << "the shared corpus folder is absent; skipped";     \
    } while (0)

#endif
