#ifndef ORRELIN_TESTS_SUPPORT_LIBRARY_LEAKS_H
#define ORRELIN_TESTS_SUPPORT_LIBRARY_LEAKS_H

// Leak suppressions for libraries that keep memory until the process ends,
// shared by every test program's sanitizer defaults. OSMesa keeps part of
// every context it made, and so does Mesa's windowed driver (swrast_dri) for
// the windows' views; Qt's fontconfig and D-Bus keep their caches and
// connections likewise.
#define LIBRARY_LEAK_SUPPRESSIONS \
    "leak:libOSMesa.so\n"         \
    "leak:swrast_dri.so\n"        \
    "leak:libfontconfig.so\n"     \
    "leak:libdbus-1.so\n"

#endif
