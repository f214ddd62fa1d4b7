/*
 * Gives each pixel the palette position of its colour in one pass: pixels are visited column by
 * column but stored at their row-major index, and a map from packed colour to position gives each
 * new colour the next position.
 */
#include "view/export/gif_palette.h"

#include <cstddef>
#include <unordered_map>

FramePalette frame_palette(const uint8_t* rgb, int width, int height)
{
    FramePalette palette;
    palette.colors.push_back(0);
    palette.pixel_colors.resize(size_t(width) * size_t(height));
    std::unordered_map<uint32_t, uint32_t> position{{0, 0}};
    // Neighbouring pixels mostly share their colour: the last one found
    // spares most of the lookups.
    uint32_t last_color = 0, last_position = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const size_t pixel = size_t(y) * size_t(width) + size_t(x);
            const uint32_t color = packed_color(rgb + 3 * pixel);
            if (color != last_color) {
                // A new colour is added at the next position, and a known one is found: a first
                // red (packed 255) after black becomes 1.
                const auto found = position.emplace(color, uint32_t(palette.colors.size()));
                if (found.second)
                    palette.colors.push_back(color);
                last_color = color;
                last_position = found.first->second;
            }
            palette.pixel_colors[pixel] = last_position;
        }
    }
    return palette;
}
