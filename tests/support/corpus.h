#ifndef ORRELIN_TESTS_CORPUS_H
#define ORRELIN_TESTS_CORPUS_H

// Tests on the shared corpus skip when it is absent.

#include <gtest/gtest.h>

#include "tests/support/corpus_path.h"

#define SKIP_WITHOUT_CORPUS()                                                  \
    do {                                                                       \
        if (corpus_dir().empty())                                              \
            GTEST_SKIP() << "the shared corpus folder is absent; skipped";     \
    } while (0)

#endif
