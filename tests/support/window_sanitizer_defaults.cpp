// The sanitizer defaults of the test programs that open windows. They keep
// the sanitizers' fast unwinding of allocations, by frame pointers: Mesa's
// llvmpipe then draws their windows, where slow unwinding deadlocks it
// (test_renderer.h) and softpipe takes several times as long. The NCBI
// toolkit's libraries have no frame pointers, so a leak inside the toolkit
// (sanitizer_defaults.cpp) shows only its allocator here and is told apart
// by that library; the io tests check with whole stacks the code that holds
// the toolkit's objects.

#include "tests/support/library_leaks.h"

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libncbi.so\n" LIBRARY_LEAK_SUPPRESSIONS;
}
