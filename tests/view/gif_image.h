#ifndef ORRELIN_TESTS_VIEW_GIF_IMAGE_H
#define ORRELIN_TESTS_VIEW_GIF_IMAGE_H

// A GIF file as the NCBI toolkit's image library reads it back. Kept apart
// from the toolkit's headers, whose macros (near, far) clash with the
// tests' names.

#include <cstdint>
#include <string>
#include <vector>

struct GifImage {
    int width = 0;
    int height = 0;
    int palette_size = 0;
    std::vector<uint32_t> palette;   // packed red + 256 × green + 65536 × blue
    std::vector<uint32_t> pixels;    // packed colours, top row first

    uint32_t at(int x, int y_from_top) const { return pixels[size_t(y_from_top) * width + x]; }
};

// The image, or one of no size when the file cannot be read as a GIF.
GifImage read_gif(const std::string& path);

#endif
