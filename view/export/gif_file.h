#ifndef ORRELIN_VIEW_EXPORT_GIF_FILE_H
#define ORRELIN_VIEW_EXPORT_GIF_FILE_H

// A frame's pixels written as a GIF file by the NCBI toolkit's image
// library: a palette of black and the first 255 other colours met (see
// gif_palette.h), every later colour drawn with the nearest of them, the
// image upright and as large as the frame.

#include <cstdint>
#include <string>

// rgb: width × height pixels of 3 bytes, bottom row first. The file is
// saved as io/saved_file.h saves one. Throws "Unable to allocate memory for
// gif image" before the file is touched, "Unable to open gif file for
// writing!", or "Unable to write gif file!"; a file it would have replaced
// stays as it was.
void write_gif(const uint8_t* rgb, int width, int height, const std::string& path);

#endif
