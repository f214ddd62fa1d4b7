/*
 * Reads a GIF back with the gd calls of gifgen.h and turns it into a GifImage. It copies the size,
 * every palette entry and every pixel, top row first, with each colour packed as red, then green
 * shifted by 8 bits, then blue shifted by 16 bits. A file that cannot be opened or decoded gives a
 * GifImage of zero size.
 */
#include "gif_image.h"

#include <gifgen.h>

#include <cstdio>

GifImage read_gif(const std::string& path)
{
    GifImage result;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return result;
    gdImagePtr image = gdImageCreateFromGif(file);
    std::fclose(file);
    if (!image)
        return result;
    auto packed = [&](int entry) {
        return uint32_t(gdImageRed(image, entry)) | uint32_t(gdImageGreen(image, entry)) << 8 |
               uint32_t(gdImageBlue(image, entry)) << 16;
    };
    result.width = gdImageSX(image);
    result.height = gdImageSY(image);
    result.palette_size = gdImageColorsTotal(image);
    for (int entry = 0; entry < result.palette_size; ++entry)
        result.palette.push_back(packed(entry));
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x)
            result.pixels.push_back(packed(gdImageGetPixel(image, x, y)));
    gdImageDestroy(image);
    return result;
}
