// What the sanitizer builds of the tests know about the NCBI toolkit: it
// leaks inside its feature indexing and when a binary value breaks off, in
// code the program cannot reach. Its libraries have no frame pointers, so
// the leaks are told apart by the toolkit's functions on slow unwinding.
// The test programs that open windows unwind otherwise
// (window_sanitizer_defaults.cpp).

#include "tests/support/library_leaks.h"

extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:SplitStringAtSemicolon\n"
           "leak:AsnBinReadVal\n" LIBRARY_LEAK_SUPPRESSIONS;
}
