/*
 * Initialises the NCBI toolkit, then gtest, then runs the tests.
 */
#include <gtest/gtest.h>

#include "model/ncbi_toolkit.h"

int main(int argc, char** argv)
{
    init_ncbi_toolkit();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
