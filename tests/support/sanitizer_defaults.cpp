// What the sanitizer builds of the tests know about the NCBI toolkit: it
// leaks inside its feature indexing and when a binary value breaks off, in
// code the program cannot reach. Its libraries have no frame pointers, so
// the leaks are told apart by the toolkit's functions on slow unwinding.
// OSMesa keeps part of every context it made until the process ends, and so
// does Mesa's windowed driver (swrast_dri) for the windows' views; Qt's
// fontconfig and D-Bus keep their caches and connections likewise.

extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:SplitStringAtSemicolon\n"
           "leak:AsnBinReadVal\n"
           "leak:libOSMesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
