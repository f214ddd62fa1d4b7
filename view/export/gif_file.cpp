/*
 * Writes a frame's RGB pixels as a GIF. frame_palette gives the frame's colour list and each
 * pixel's index into it. palette_entries maps those indices to entries of a palette image. The
 * rows are flipped into the image, and save_image writes it through a SavedFile that is committed
 * only when the write succeeds.
 */
#include "view/export/gif_file.h"

#include <gifgen.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "io/saved_file.h"
#include "view/export/gif_palette.h"

namespace {

// With this deleter the image is destroyed on every path, including a throw.
struct ImageDestroy {
    void operator()(gdImagePtr image) const { gdImageDestroy(image); }
};
typedef std::unique_ptr<gdImage, ImageDestroy> Image;

// A GIF palette holds at most 256 colours.
const size_t OWN_ENTRIES = 256;

// The image's palette entry for each colour of the list: the first 256
// get entries of their own, each later one the nearest of those.
std::vector<int> palette_entries(gdImagePtr image, const std::vector<uint32_t>& colors)
{
    std::vector<int> entries;
    entries.reserve(colors.size());
    for (size_t j = 0; j < colors.size(); ++j) {
        // Red is packed in the low byte, green in the next and blue in the third.
        const int r = colors[j] & 0xff, g = colors[j] >> 8 & 0xff, b = colors[j] >> 16 & 0xff;
        entries.push_back(j < OWN_ENTRIES ? gdImageColorAllocate(image, r, g, b)
                                          : gdImageColorClosest(image, r, g, b));
    }
    return entries;
}

const char* const OPEN_FAILURE = "Unable to open gif file for writing!";
const char* const WRITE_FAILURE = "Unable to write gif file!";

void save_image(gdImagePtr image, const std::string& path)
{
    SavedFile saved(path, OPEN_FAILURE);
    FILE* file = std::fopen(saved.path().c_str(), "w+b");
    if (!file)
        throw OPEN_FAILURE;
    gdImageGif(image, file);
    // The error flag is read before fclose, because the stream cannot be queried after it is
    // closed.
    const bool failed = std::ferror(file) != 0;
    if (std::fclose(file) != 0 || failed)
        throw WRITE_FAILURE;
    saved.commit(WRITE_FAILURE);
}

}

void write_gif(const uint8_t* rgb, int width, int height, const std::string& path)
{
    const FramePalette palette = frame_palette(rgb, width, height);
    Image image(gdImageCreate(width, height));
    if (!image)
        throw "Unable to allocate memory for gif image";
    const std::vector<int> entries = palette_entries(image.get(), palette.colors);
    // OpenGL counts rows from the bottom, the image from the top.
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = palette.pixel_colors.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x)
            gdImageSetPixel(image.get(), x, height - 1 - y, entries[row[x]]);
    }
    save_image(image.get(), path);
}
