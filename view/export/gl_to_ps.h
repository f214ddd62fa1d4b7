#ifndef ORRELIN_VIEW_EXPORT_GL_TO_PS_H
#define ORRELIN_VIEW_EXPORT_GL_TO_PS_H

// An Encapsulated PostScript picture of whatever OpenGL draws between begin
// and end: the primitives are caught in feedback mode (window coordinates
// with their lit colours) and written one PostScript fragment each, in the
// order drawn, after a header, a small procedure set that fills smoothly
// shaded triangles by subdivision, and the background.
//
//   GLtoPS ps(path, estimated_floats);
//   do {
//       ps.begin();
//       draw();                 // nothing may throw inside glBegin/glEnd
//   } while (!ps.end());        // 0: the buffer overflowed and grew; again
//
// The feedback buffer doubles whenever a frame does not fit, so the picture
// does not depend on the starting size. Whenever a GLtoPS goes away, OpenGL
// is back in render mode (any primitive a failure left open ended first)
// before the buffer is freed. The file is saved as io/saved_file.h saves
// one: until the picture is whole, a file it would replace stays as it was.

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>

#include "io/saved_file.h"

class GLtoPS {
public:
    // Opens the file (a new one beside the path) and allocates size floats, 2^20 for a size
    // of 0 or less. Throws "GLtoPS: Invalid file handle" or "GLtoPS: Unable
    // to allocate memory for feedback buffer".
    GLtoPS(const std::string& path, int size);
    ~GLtoPS();
    GLtoPS(const GLtoPS&) = delete;
    GLtoPS& operator=(const GLtoPS&) = delete;

    // Hands the buffer to OpenGL (3D colour form) and enters feedback mode.
    void begin();
    // Leaves feedback mode; 1 when the frame fitted and the file is written,
    // 0 when the buffer was doubled and the frame must be drawn again.
    int end();

    int size() const { return m_size; }

    // Writes the whole file from the first count floats of the buffer.
    void write_eps(int count);
    // Checks every token, then writes every primitive in buffer order.
    void write_primitives(int count);
    // Writes the primitive whose token is at that position.
    void write_primitive(int position);

private:
    std::unique_ptr<float[]> m_buffer;
    int m_size;
    char m_stream_buffer[1 << 16];   // the file's, set before it opens
    SavedFile m_file;   // before the stream, so that it goes after it
    std::ofstream m_out;
    float m_clear_color[4] = {0, 0, 0, 0};
    float m_viewport[4] = {0, 0, 0, 0};
    float m_line_width = 1;
    float m_point_size = 1;
    // Colour difference below which a shaded triangle is filled flat.
    float m_threshold = 0.075f;
    // Pieces of a shaded line per unit of colour difference and of length.
    float m_line_step_factor = 0.06f;
    bool m_feedback = false;   // between begin and end

    void allocate(int size);
    void write_header();
    void write_background();
    void write_point(const float* vertex);
    void write_line(const float* v1, const float* v2);
    void write_polygon(const float* vertices, int n);
};

#endif
