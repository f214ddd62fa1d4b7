#ifndef ORRELIN_TESTS_SUPPORT_TEST_RENDERER_H
#define ORRELIN_TESTS_SUPPORT_TEST_RENDERER_H

// Chooses Mesa's renderer for the drawing tests, before the first OSMesa
// context is made. llvmpipe compiles its shaders with LLVM, which registers
// their unwind tables under the unwinder's lock and allocates meanwhile; the
// sanitizer builds of these tests unwind every allocation slowly
// (sanitizer_defaults.cpp), through that same lock, and hang. There softpipe
// draws, without compiling. The test programs that open windows unwind fast
// and keep llvmpipe (window_sanitizer_defaults.cpp).

#include <cstdlib>

inline void choose_test_renderer()
{
#ifdef __SANITIZE_ADDRESS__
    setenv("GALLIUM_DRIVER", "softpipe", 0);
    setenv("DRAW_USE_LLVM", "0", 0);
#endif
}

#endif
