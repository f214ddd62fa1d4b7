/*
 * Compiles a display list for each byte value and sets the list base, so glCallLists on a string
 * draws it. Printable bytes draw their glyph's triangles and then move right by its advance.
 * text_width sums the same advances, and draw_text places and scales a string.
 */
#include "view/draw/glyph_font.h"

#include <GL/gl.h>

#include "view/draw/glyph_outlines.h"

namespace {

// Every byte value gets a list, so that a byte without a glyph runs an empty
// list instead of whatever list happens to follow the glyphs.
constexpr int byte_values = 256;

void compile_glyph(GLuint list, int code)
{
    // The outline table starts at code 32, so code - 32 indexes it.
    const GlyphOutline& outline = glyph_outlines[code - 32];
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    const float* corner = glyph_triangles + 6 * outline.first;
    for (int i = 0; i < 3 * outline.count; ++i, corner += 2)
        glVertex2f(corner[0], corner[1]);
    glEnd();
    // The translation inside the list makes consecutive glyphs of one glCallLists call line up.
    glTranslatef(glyph_advance(code), 0.0f, 0.0f);
    glEndList();
}

}

void build_glyph_font(float* advance)
{
    GLuint base = glGenLists(byte_values);
    // glGenLists returns 0 when it cannot allocate the block of lists.
    if (base == 0)
        throw "build_glyph_font: Unable to allocate display lists";
    for (int code = 0; code < byte_values; ++code) {
        if (code >= 32 && code <= 126) {
            compile_glyph(base + code, code);
        } else {
            glNewList(base + code, GL_COMPILE);
            glEndList();
        }
    }
    for (int i = 0; i < GLYPH_COUNT; ++i)
        advance[i] = glyph_advance(32 + i);
    // Setting the base makes a byte's value select its own list.
    glListBase(base);
}

float text_width(const float* advance, const std::string& text)
{
    float width = 0.0f;
    for (unsigned char c : text)
        if (c >= 32 && c <= 126)
            width += advance[c - 32];
    return width;
}

void draw_text(float x, float y, float sx, float sy, const std::string& text)
{
    glPushMatrix();
    glTranslatef(x, y, 0.0f);
    glScalef(sx, sy, 1.0f);
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    glPopMatrix();
}
