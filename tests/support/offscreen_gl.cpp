/*
 * Implements the headless OSMesa context of the drawing tests and the helpers that read back what
 * a test drew. The object owns the RGBA pixel buffer and hands it to OSMesa when the context is
 * made current, so drawing lands in memory it owns. pixel and count read that memory after
 * glFinish. feedback and select switch OpenGL into feedback or selection mode around a draw
 * callback, trim the result to what OpenGL reported, and throw a message text on overflow.
 * feedback_items then splits a feedback buffer into one item per token.
 */
#include "tests/support/offscreen_gl.h"

#include <GL/osmesa.h>

#include <ostream>

#include "tests/support/test_renderer.h"

// Without the int casts, the uint8_t channels would print as characters.
std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// The buffer holds four bytes per pixel. The size is computed in size_t before multiplying.
OffscreenGL::OffscreenGL(int width, int height)
    : w(width), h(height), buffer(size_t(width) * height * 4)
{
    choose_test_renderer();
    // Asks for RGBA with a 16-bit depth buffer, no stencil or accumulation buffer, and no shared
    // context.
    OSMesaContext made = OSMesaCreateContextExt(OSMESA_RGBA, 16, 0, 0, nullptr);
    if (!made)
        throw "OffscreenGL: OSMesaCreateContextExt failed";
    context = made;
    make_current();
}

OffscreenGL::~OffscreenGL()
{
    // The members are destroyed after this body runs, so the pixel buffer still exists while
    // OSMesa releases the context.
    OSMesaDestroyContext(context);
}

void OffscreenGL::make_current()
{
    if (!OSMesaMakeCurrent(context, buffer.data(),
                           GL_UNSIGNED_BYTE, w, h))
        throw "OffscreenGL: OSMesaMakeCurrent failed";
}

Rgba OffscreenGL::pixel(int x, int y) const
{
    glFinish();
    // Rows are w pixels long. With w = 200, pixel (10, 1) starts at byte (200 + 10) * 4 = 840.
    const uint8_t* p = buffer.data() + (size_t(y) * w + x) * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
}

int OffscreenGL::count(Rgba c) const
{
    glFinish();
    int n = 0;
    for (size_t i = 0; i < buffer.size(); i += 4)
        n += Rgba{buffer[i], buffer[i + 1], buffer[i + 2], buffer[i + 3]} == c;
    return n;
}

std::vector<float> OffscreenGL::feedback(GLenum type, const std::function<void()>& draw,
                                         size_t capacity)
{
    std::vector<float> floats(capacity);
    glFeedbackBuffer(GLsizei(capacity), type, floats.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns the number of floats written, or a negative value when the
    // buffer was too small.
    GLint used = glRenderMode(GL_RENDER);
    if (used < 0)
        throw "OffscreenGL::feedback: the feedback buffer overflowed";
    floats.resize(size_t(used));
    return floats;
}

std::vector<GLuint> OffscreenGL::select(const std::function<void()>& draw, size_t capacity)
{
    std::vector<GLuint> records(capacity);
    glSelectBuffer(GLsizei(capacity), records.data());
    glRenderMode(GL_SELECT);
    // glInitNames is only valid in selection mode, so it must follow glRenderMode.
    glInitNames();
    draw();
    GLint hits = glRenderMode(GL_RENDER);
    if (hits < 0)
        throw "OffscreenGL::select: the selection buffer overflowed";
    size_t end = 0;
    // Each record is a name count, two depth values, then the names. One hit with two names gives
    // end = 3 + 2 = 5, and everything after it is dropped.
    for (GLint i = 0; i < hits; ++i)
        end += 3 + records[end];
    records.resize(end);
    return records;
}

namespace {

// GL_3D_COLOR gives x, y, z and four colour values, so 7 floats; the texture forms add four
// texture coordinates each.
size_t floats_per_vertex(GLenum type)
{
    switch (type) {
    case GL_2D: return 2;
    case GL_3D: return 3;
    case GL_3D_COLOR: return 7;
    case GL_3D_COLOR_TEXTURE: return 11;
    case GL_4D_COLOR_TEXTURE: return 12;
    }
    throw "feedback_items: unknown feedback type";
}

}

std::vector<FeedbackItem> feedback_items(const std::vector<float>& buffer, GLenum type)
{
    const size_t per_vertex = floats_per_vertex(type);
    std::vector<FeedbackItem> items;
    size_t i = 0;
    // Copies n vertices starting at i and moves i past them. Throws when the buffer ends partway
    // through a vertex.
    auto take = [&](FeedbackItem& item, size_t n) {
        for (size_t v = 0; v < n; ++v, i += per_vertex) {
            if (i + per_vertex > buffer.size())
                throw "feedback_items: truncated feedback buffer";
            item.vertices.emplace_back(buffer.begin() + i, buffer.begin() + i + per_vertex);
        }
    };
    while (i < buffer.size()) {
        // Tokens are stored as floats, so each one is converted back to GLenum.
        FeedbackItem item{GLenum(buffer[i++]), {}};
        switch (item.token) {
        case GL_POINT_TOKEN: case GL_BITMAP_TOKEN: case GL_DRAW_PIXEL_TOKEN: case GL_COPY_PIXEL_TOKEN:
            take(item, 1);
            break;
        case GL_LINE_TOKEN: case GL_LINE_RESET_TOKEN:
            take(item, 2);
            break;
        case GL_POLYGON_TOKEN:
            // A polygon token is followed by its vertex count. A triangle in GL_2D takes 1 + 1 + 3
            // * 2 = 8 floats.
            if (i >= buffer.size())
                throw "feedback_items: truncated feedback buffer";
            take(item, size_t(buffer[i++]));
            break;
        case GL_PASS_THROUGH_TOKEN:
            if (i >= buffer.size())
                throw "feedback_items: truncated feedback buffer";
            // The value given to glPassThrough follows its token, with no vertices.
            item.pass_through = buffer[i++];
            break;
        default:
            throw "feedback_items: unknown feedback token";
        }
        items.push_back(item);
    }
    return items;
}
