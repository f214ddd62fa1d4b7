#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "view/export/gl_to_ps.h"
#include "view/export/ps_number.h"

namespace {

// A vertex of the 3D colour form: x, y, z, r, g, b, a.
const int VERTEX_FLOATS = 7;
enum { X, Y, Z, R, G, B };

// The floats of the primitive at position i, token included; 0 for a
// token this writer does not know or a primitive running past the count.
int primitive_length(const float* buffer, int i, int count)
{
    int length = 0;
    switch (GLenum(buffer[i])) {
    case GL_POINT_TOKEN:
    case GL_BITMAP_TOKEN:
        length = 1 + VERTEX_FLOATS;
        break;
    case GL_LINE_TOKEN:
    case GL_LINE_RESET_TOKEN:
        length = 1 + 2 * VERTEX_FLOATS;
        break;
    case GL_POLYGON_TOKEN:
        if (i + 1 < count && buffer[i + 1] >= 0 && buffer[i + 1] <= float(count))
            length = 2 + VERTEX_FLOATS * int(buffer[i + 1]);
        break;
    }
    return length > 0 && length <= count - i ? length : 0;
}

bool same_color(const float* a, const float* b)
{
    return a[R] == b[R] && a[G] == b[G] && a[B] == b[B];
}

}

void GLtoPS::write_primitives(int count)
{
    const float* buffer = m_buffer.get();
    int primitives = 0;
    for (int i = 0; i < count; ++primitives) {
        const int length = primitive_length(buffer, i, count);
        if (length == 0)
            throw "GLtoPS: Unexpected feedback token";
        i += length;
    }
    std::vector<int> positions;
    try {
        positions.reserve(size_t(primitives));
    } catch (const std::bad_alloc&) {
        throw "GLtoPS: Unable to allocate memory for PS primitives";
    }
    for (int i = 0; i < count; i += primitive_length(buffer, i, count))
        positions.push_back(i);
    // Drawing order is back to front in this flat view: no depth sort.
    for (int position : positions)
        write_primitive(position);
}

void GLtoPS::write_primitive(int position)
{
    const float* p = m_buffer.get() + position;
    switch (GLenum(p[0])) {
    case GL_POINT_TOKEN:
        write_point(p + 1);
        break;
    case GL_LINE_TOKEN:
    case GL_LINE_RESET_TOKEN:
        write_line(p + 1, p + 1 + VERTEX_FLOATS);
        break;
    case GL_POLYGON_TOKEN:
        write_polygon(p + 2, int(p[1]));
        break;
    default:   // bitmaps carry no picture of their own
        break;
    }
}

void GLtoPS::write_point(const float* v)
{
    put_line(m_out, {v[R], v[G], v[B]}, "setrgbcolor");
    put_line(m_out, {v[X], v[Y], m_point_size / 2}, "0 360 arc fill\n");
}

// A line whose ends differ in colour is stroked in k + 1 pieces, k growing
// with the colour difference and the length; the first and last pieces are
// half a step long.
void GLtoPS::write_line(const float* v1, const float* v2)
{
    put_line(m_out, {v1[R], v1[G], v1[B]}, "setrgbcolor");
    put_line(m_out, {v1[X], v1[Y]}, "moveto");
    const float dr = v2[R] - v1[R], dg = v2[G] - v1[G], db = v2[B] - v1[B];
    if (dr != 0 || dg != 0 || db != 0) {
        const float dx = v2[X] - v1[X], dy = v2[Y] - v1[Y];
        const float distance = std::sqrt(dx * dx + dy * dy);
        const float largest = std::max({std::fabs(dr), std::fabs(dg), std::fabs(db)});
        const int k = int(std::max(1.0f, largest * distance * m_line_step_factor));
        const float sx = dx / float(k), sy = dy / float(k);
        const float sr = dr / float(k), sg = dg / float(k), sb = db / float(k);
        float x = v1[X] - sx / 2, y = v1[Y] - sy / 2;
        float r = v1[R] - sr / 2, g = v1[G] - sg / 2, b = v1[B] - sb / 2;
        for (int i = 0; i < k; ++i) {
            x += sx;
            y += sy;
            r += sr;
            g += sg;
            b += sb;
            put_line(m_out, {x, y}, "lineto stroke");
            put_line(m_out, {r, g, b}, "setrgbcolor");
            put_line(m_out, {x, y}, "moveto");
        }
    }
    put_line(m_out, {v2[X], v2[Y]}, "lineto stroke");
}

// A polygon of one colour is one filled path; otherwise a fan of shaded
// triangles from its first corner.
void GLtoPS::write_polygon(const float* v, int n)
{
    if (n <= 0)
        return;
    bool flat = true;
    for (int i = 1; i < n && flat; ++i)
        flat = same_color(v, v + i * VERTEX_FLOATS);
    if (flat) {
        m_out << "newpath\n";
        put_line(m_out, {v[R], v[G], v[B]}, "setrgbcolor");
        put_line(m_out, {v[X], v[Y]}, "moveto");
        for (int i = 1; i < n; ++i)
            put_line(m_out, {v[i * VERTEX_FLOATS + X], v[i * VERTEX_FLOATS + Y]}, "lineto");
        m_out << "closepath fill\n\n";
        return;
    }
    const float* a = v;
    for (int i = 1; i + 1 < n; ++i) {
        const float* b = v + i * VERTEX_FLOATS;
        const float* c = b + VERTEX_FLOATS;
        put_numbers(m_out << '[', {a[X], b[X], c[X], a[Y], b[Y], c[Y]});
        put_numbers(m_out << "] [", {a[R], a[G], a[B]});
        put_numbers(m_out << "] [", {b[R], b[G], b[B]});
        put_numbers(m_out << "] [", {c[R], c[G], c[B]}) << "] gouraudtriangle\n";
    }
}
