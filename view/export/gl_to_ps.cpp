#include "view/export/gl_to_ps.h"

#include <GL/gl.h>

#include <climits>
#include <new>

namespace {

const int DEFAULT_FLOATS = 1 << 20;
const char* const OPEN_FAILURE = "GLtoPS: Invalid file handle";

}

GLtoPS::GLtoPS(const std::string& path, int size)
    : m_size(size > 0 ? size : DEFAULT_FLOATS), m_file(path, OPEN_FAILURE)
{
    // One stream with a large buffer of its own: the file is written in
    // few system calls however many fragments the frame has.
    m_out.rdbuf()->pubsetbuf(m_stream_buffer, sizeof m_stream_buffer);
    m_out.open(m_file.path(), std::ios::out | std::ios::trunc);
    if (!m_out)
        throw OPEN_FAILURE;
    allocate(m_size);
}

GLtoPS::~GLtoPS()
{
    if (m_feedback) {
        // A failure inside the frame may have left a primitive open, and
        // the render mode cannot change inside one: end it (an error flag
        // when none was open), then leave feedback mode, and only then let
        // the buffer go.
        glEnd();
        glRenderMode(GL_RENDER);
        while (glGetError() != GL_NO_ERROR) {
        }
    }
}

void GLtoPS::allocate(int size)
{
    m_buffer.reset();
    m_buffer.reset(new (std::nothrow) float[size_t(size)]);
    if (!m_buffer)
        throw "GLtoPS: Unable to allocate memory for feedback buffer";
    m_size = size;
}

void GLtoPS::begin()
{
    glFeedbackBuffer(m_size, GL_3D_COLOR, m_buffer.get());
    glRenderMode(GL_FEEDBACK);
    m_feedback = true;
}

int GLtoPS::end()
{
    const GLint count = glRenderMode(GL_RENDER);
    m_feedback = false;
    if (count >= 0) {
        write_eps(count);
        return 1;
    }
    // OpenGL counts the buffer in a signed int: it cannot grow past that.
    if (m_size > INT_MAX / 2)
        throw "GLtoPS: Unable to allocate memory for feedback buffer";
    allocate(2 * m_size);
    return 0;
}
