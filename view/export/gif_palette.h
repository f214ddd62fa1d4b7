#ifndef ORRELIN_VIEW_EXPORT_GIF_PALETTE_H
#define ORRELIN_VIEW_EXPORT_GIF_PALETTE_H

// The colours of a frame in the order a GIF palette takes them: black
// first, then each other colour where it is first met, column by column
// from the left, each column from the bottom row up. A GIF holds 256 of
// them; the encoder draws every later one with the nearest of those.

#include <cstdint>
#include <vector>

// A colour packed as red + 256 × green + 65536 × blue.
inline uint32_t packed_color(const uint8_t* rgb)
{
    return uint32_t(rgb[0]) | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]) << 16;
}

struct FramePalette {
    // The distinct colours, black first, then in order of first appearance.
    std::vector<uint32_t> colors;
    // For each pixel of the block, in its own order (bottom row first,
    // left to right), the position of its colour in colors.
    std::vector<uint32_t> pixel_colors;
};

// rgb: width × height pixels of 3 bytes, rows from the bottom up, each row
// right after the one before.
FramePalette frame_palette(const uint8_t* rgb, int width, int height);

#endif
