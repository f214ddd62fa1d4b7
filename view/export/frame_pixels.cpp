/*
 * Reads the frame just drawn into packed RGB bytes, refusing multisampled framebuffers and turning
 * OpenGL errors into thrown messages.
 */
#include "view/export/frame_pixels.h"

#include <GL/gl.h>

#include <cstddef>
#include <new>

namespace {

void clear_gl_errors()
{
    // Earlier errors are drained so that the check after the read sees only its own error.
    while (glGetError() != GL_NO_ERROR) {
    }
}

}

std::vector<uint8_t> read_frame_pixels(int width, int height)
{
    std::vector<uint8_t> pixels;
    try {
        pixels.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        throw "Unable to allocate pixel buffer";
    }
    GLint sample_buffers = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sample_buffers);
    if (sample_buffers != 0)
        throw "GenomePage::export_gif: Unable to read the frame";
    clear_gl_errors();
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    // With alignment 1 the rows have no padding: width 5 gives 15-byte rows, which alignment 4
    // would pad to 16. The caller's alignment is restored afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    if (glGetError() != GL_NO_ERROR) {
        clear_gl_errors();
        throw "GenomePage::export_gif: Unable to read the frame";
    }
    return pixels;
}
