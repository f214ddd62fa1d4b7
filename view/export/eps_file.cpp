/*
 * Writes the EPS file of a frame caught through OpenGL feedback. write_eps first reads the
 * viewport, clear colour, line width and point size from the current context. It then writes a
 * header with the PostScript procedures, a background rectangle in the clear colour, and the
 * primitives of the feedback buffer. Last, it closes and commits the file. The queries come first
 * because the header, the background and the points use their values. Failures are thrown as C
 * strings.
 */
#include <GL/gl.h>

#include "view/export/gl_to_ps.h"
#include "view/export/ps_number.h"

namespace {

// The same message serves a failed stream and a failed commit.
const char* const WRITE_FAILURE = "GLtoPS: Unable to write to file";

// The procedures the primitives call. gouraudtriangle halves a triangle
// whose corner colours differ by threshold or more in any component, down
// to triangles flat enough to fill in the mean of their corners.
const char* const PROCEDURE_SET =
    "/bd { bind def } bind def\n"
    "/triangle { aload pop setrgbcolor aload pop\n"
    "  5 index 3 index moveto 4 index 2 index lineto 3 index 1 index lineto\n"
    "  pop pop pop pop pop pop closepath fill } bd\n"
    "/computediff1 { 2 copy sub abs threshold ge 4 1 roll\n"
    "  3 copy pop sub abs threshold ge 4 1 roll\n"
    "  exch pop sub abs threshold ge or or } bd\n"
    "/computediff3 {\n"
    "  3 copy 0 get 3 1 roll 0 get 3 1 roll 0 get 3 1 roll computediff1 { true } {\n"
    "  3 copy 1 get 3 1 roll 1 get 3 1 roll 1 get 3 1 roll computediff1 { true } {\n"
    "  3 copy 2 get 3 1 roll 2 get 3 1 roll 2 get 3 1 roll computediff1 } ifelse } ifelse } bd\n"
    "/middlecolor { 2 copy 0 get exch 0 get add 2 div 3 1 roll\n"
    "  2 copy 1 get exch 1 get add 2 div 3 1 roll\n"
    "  2 get exch 2 get add 2 div 3 array astore } bd\n"
    "/gouraudtriangle {\n"
    "  computediff3 {\n"
    "    24 dict begin\n"
    "    /c2 exch def /c1 exch def /c0 exch def aload pop\n"
    "    /y2 exch def /y1 exch def /y0 exch def /x2 exch def /x1 exch def /x0 exch def\n"
    "    /xa x0 x1 add 2 div def /ya y0 y1 add 2 div def /ca c0 c1 middlecolor def\n"
    "    /xb x1 x2 add 2 div def /yb y1 y2 add 2 div def /cb c1 c2 middlecolor def\n"
    "    /xc x2 x0 add 2 div def /yc y2 y0 add 2 div def /cc c2 c0 middlecolor def\n"
    "    [ x0 xa xc y0 ya yc ] c0 ca cc\n"
    "    [ xa x1 xb ya y1 yb ] ca c1 cb\n"
    "    [ xc xb x2 yc yb y2 ] cc cb c2\n"
    "    [ xa xb xc ya yb yc ] ca cb cc\n"
    "    end\n"
    "    gouraudtriangle gouraudtriangle gouraudtriangle gouraudtriangle\n"
    "  } {\n"
    "    8 dict begin\n"
    "    /c2 exch def /c1 exch def /c0 exch def\n"
    "    [ 0 1 2 { dup c0 exch get exch dup c1 exch get exch c2 exch get add add 3 div } for ]\n"
    "    end\n"
    "    triangle\n"
    "  } ifelse } bd\n";

}

void GLtoPS::write_eps(int count)
{
    // The four viewport values, x, y, width and height, go into the bounding box as they are.
    glGetFloatv(GL_VIEWPORT, m_viewport);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, m_clear_color);
    glGetFloatv(GL_LINE_WIDTH, &m_line_width);
    glGetFloatv(GL_POINT_SIZE, &m_point_size);
    write_header();
    write_background();
    write_primitives(count);
    // This closes the gsave opened in write_header.
    m_out << "grestore\n\n";
    m_out << "%Add `showpage' to the end of this file to be able to print to a printer.\n";
    // A full disk must not pass for a picture.
    m_out.close();
    // The stream is checked after close so that data which fails to flush at the end is caught as
    // well.
    if (!m_out)
        throw WRITE_FAILURE;
    // Commit happens only after the whole file has been written and closed, and it is given the
    // same message.
    m_file.commit(WRITE_FAILURE);
}

void GLtoPS::write_header()
{
    m_out << "%!PS-Adobe-2.0 EPSF-2.0\n";
    m_out << "%%Creator: Orrelin (using OpenGL feedback)\n";
    m_out << "%%BoundingBox:";
    for (float v : m_viewport)
        put_number(m_out << ' ', v);
    m_out << "\n%EndComments\n\n";
    m_out << "gsave\n\n";
    m_out << "% Smooth shading: a triangle whose corner colours differ by the\n"
             "% threshold or more is split at its edge midpoints, recursively;\n"
             "% smaller ones are filled in the mean colour of their corners.\n";
    // threshold is defined before any primitive runs gouraudtriangle, whose colour test reads it.
    put_line(m_out << "/threshold ", {m_threshold}, "def");
    m_out << PROCEDURE_SET << '\n';
    put_line(m_out, {m_line_width}, "setlinewidth");
    // The clear colour is set here so that the background fill that follows uses it.
    put_line(m_out, {m_clear_color[0], m_clear_color[1], m_clear_color[2]}, "setrgbcolor");
}

void GLtoPS::write_background()
{
    // For a viewport 0 0 800 600, the path goes from (0, 0) right 800, up 600 and left 800, then
    // closes and fills; gsave and grestore keep the path from leaking out.
    const float x = m_viewport[0], y = m_viewport[1], w = m_viewport[2], h = m_viewport[3];
    m_out << "gsave\nnewpath\n";
    put_line(m_out, {x, y}, "moveto");
    put_line(m_out, {w}, "0 rlineto");
    put_number(m_out << "0 ", h) << " rlineto\n";
    put_line(m_out, {w}, "neg 0 rlineto");
    m_out << "closepath\nfill\ngrestore\n\n";
}
