#ifndef ORRELIN_VIEW_EXPORT_FRAME_PIXELS_H
#define ORRELIN_VIEW_EXPORT_FRAME_PIXELS_H

// The pixels of the frame just drawn, read from the framebuffer bound for
// reading: 3 bytes each (red, green, blue), rows from the bottom up, packed
// without gaps.
//
// That framebuffer must hold one sample a pixel (an OSMesa buffer, or a
// framebuffer the window has resolved its multisampled picture into):
// reading a multisampled one gives no picture, so it is refused.

#include <cstdint>
#include <vector>

// Throws "Unable to allocate pixel buffer", or "GenomePage::export_gif:
// Unable to read the frame" when the framebuffer cannot be read.
std::vector<uint8_t> read_frame_pixels(int width, int height);

#endif
