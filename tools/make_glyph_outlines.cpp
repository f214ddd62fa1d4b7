// Makes view/draw/glyph_outlines.cpp, the triangles of the views' glyph font,
// from a TrueType font:
//
//   make_glyph_outlines /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf > view/draw/glyph_outlines.cpp
//
// Each outline is flattened into polygons and cut into triangles by the GLU
// tessellator, then fitted to a cap height of 0.640625 em (y, the same scale
// for every glyph) and to the font's fixed advances (x). The output is
// the same for the same font, FreeType and GLU, so the committed table can
// be checked against a fresh run.

#include <GL/glu.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <vector>

#include "view/draw/glyph_font.h"
#include "view/draw/glyph_outlines.h"

namespace {

constexpr double cap_height = 0.640625;
// Largest distance in font units allowed between a curve and its chords.
constexpr double flatness = 4.0;

struct Point {
    double x, y;
};

typedef std::vector<Point> Contour;

struct OutlineWalk {
    std::vector<Contour> contours;
    Point pen{0, 0};
};

Point point_of(const FT_Vector* v) { return Point{double(v->x), double(v->y)}; }

// Number of chords for a curve whose control polygon strays `bulge` font
// units from its chord.
int chords_for(double bulge)
{
    int n = 1;
    while (bulge / (n * n) > flatness && n < 16)
        ++n;
    return n;
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

int move_to(const FT_Vector* to, void* user)
{
    OutlineWalk* walk = static_cast<OutlineWalk*>(user);
    walk->pen = point_of(to);
    walk->contours.push_back(Contour{walk->pen});
    return 0;
}

int line_to(const FT_Vector* to, void* user)
{
    OutlineWalk* walk = static_cast<OutlineWalk*>(user);
    walk->pen = point_of(to);
    walk->contours.back().push_back(walk->pen);
    return 0;
}

int conic_to(const FT_Vector* control, const FT_Vector* to, void* user)
{
    OutlineWalk* walk = static_cast<OutlineWalk*>(user);
    Point p0 = walk->pen, p1 = point_of(control), p2 = point_of(to);
    Point mid{(p0.x + p2.x) / 2, (p0.y + p2.y) / 2};
    int n = chords_for(distance(p1, mid) / 2);
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        walk->contours.back().push_back(Point{u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                                              u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
    }
    walk->pen = p2;
    return 0;
}

int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    OutlineWalk* walk = static_cast<OutlineWalk*>(user);
    Point p0 = walk->pen, p1 = point_of(c1), p2 = point_of(c2), p3 = point_of(to);
    double bulge = std::max(distance(p1, p0), distance(p2, p3)) / 2;
    int n = chords_for(bulge);
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n, u = 1 - t;
        double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        walk->contours.back().push_back(Point{a * p0.x + b * p1.x + c * p2.x + d * p3.x,
                                              a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
    walk->pen = p3;
    return 0;
}

// The tessellator's output, collected as independent triangles.
struct Tessellation {
    std::vector<Point> corners;
    std::deque<Point> made;  // points the tessellator added at crossings
    bool failed = false;
};

void GLAPIENTRY on_begin(GLenum, void*) {}
void GLAPIENTRY on_edge_flag(GLboolean, void*) {}  // asks for independent triangles only
void GLAPIENTRY on_end(void*) {}

void GLAPIENTRY on_vertex(void* vertex, void* user)
{
    static_cast<Tessellation*>(user)->corners.push_back(*static_cast<Point*>(vertex));
}

void GLAPIENTRY on_combine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* user)
{
    Tessellation* t = static_cast<Tessellation*>(user);
    t->made.push_back(Point{coords[0], coords[1]});
    *out = &t->made.back();
}

void GLAPIENTRY on_error(GLenum, void* user) { static_cast<Tessellation*>(user)->failed = true; }

typedef void(GLAPIENTRY* TessCallback)();

Tessellation tessellate(std::vector<Contour>& contours)
{
    Tessellation result;
    GLUtesselator* tess = gluNewTess();
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<TessCallback>(on_begin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<TessCallback>(on_edge_flag));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<TessCallback>(on_end));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<TessCallback>(on_vertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<TessCallback>(on_combine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<TessCallback>(on_error));
    // TrueType fills by the non-zero rule.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0, 0, 1);
    std::vector<std::vector<GLdouble>> coords;
    for (const Contour& c : contours) {
        std::vector<GLdouble> xyz;
        for (const Point& p : c)
            xyz.insert(xyz.end(), {p.x, p.y, 0.0});
        coords.push_back(xyz);
    }
    gluTessBeginPolygon(tess, &result);
    for (size_t i = 0; i < contours.size(); ++i) {
        gluTessBeginContour(tess);
        // The contour's closing point repeats its first; the tessellator
        // closes contours itself.
        size_t n = contours[i].size();
        if (n > 1 && distance(contours[i].front(), contours[i].back()) == 0)
            --n;
        for (size_t j = 0; j < n; ++j)
            gluTessVertex(tess, &coords[i][3 * j], &contours[i][j]);
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    return result;
}

const char* const licence_note =
    "// Generated by tools/make_glyph_outlines from DejaVu Sans (Debian package\n"
    "// fonts-dejavu-core); do not edit. The outlines were flattened, cut into\n"
    "// triangles and rescaled to this program's advances and cap height, so\n"
    "// this is a modified design and carries neither the name Bitstream nor Vera.\n"
    "//\n"
    "// Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved. Bitstream Vera\n"
    "// is a trademark of Bitstream, Inc. DejaVu changes are in public domain.\n"
    "//\n"
    "// Permission is hereby granted, free of charge, to any person obtaining a\n"
    "// copy of the fonts accompanying this license (\"Fonts\") and associated\n"
    "// documentation files (the \"Font Software\"), to reproduce and distribute\n"
    "// the Font Software, including without limitation the rights to use, copy,\n"
    "// merge, publish, distribute, and/or sell copies of the Font Software, and\n"
    "// to permit persons to whom the Font Software is furnished to do so,\n"
    "// subject to the following conditions:\n"
    "//\n"
    "// The above copyright and trademark notices and this permission notice\n"
    "// shall be included in all copies of one or more of the Font Software\n"
    "// typefaces.\n"
    "//\n"
    "// The Font Software may be modified, altered, or added to, and in\n"
    "// particular the designs of glyphs or characters in the Fonts may be\n"
    "// modified and additional glyphs or characters may be added to the Fonts,\n"
    "// only if the fonts are renamed to names not containing either the words\n"
    "// \"Bitstream\" or the word \"Vera\".\n"
    "//\n"
    "// This License becomes null and void to the extent applicable to Fonts or\n"
    "// Font Software that has been modified and is distributed under the\n"
    "// \"Bitstream Vera\" names.\n"
    "//\n"
    "// The Font Software may be sold as part of a larger software package but\n"
    "// no copy of one or more of the Font Software typefaces may be sold by\n"
    "// itself.\n"
    "//\n"
    "// THE FONT SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND,\n"
    "// EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO ANY WARRANTIES OF\n"
    "// MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT OF\n"
    "// COPYRIGHT, PATENT, TRADEMARK, OR OTHER RIGHT. IN NO EVENT SHALL BITSTREAM\n"
    "// OR THE GNOME FOUNDATION BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER\n"
    "// LIABILITY, INCLUDING ANY GENERAL, SPECIAL, INDIRECT, INCIDENTAL, OR\n"
    "// CONSEQUENTIAL DAMAGES, WHETHER IN AN ACTION OF CONTRACT, TORT OR\n"
    "// OTHERWISE, ARISING FROM, OUT OF THE USE OR INABILITY TO USE THE FONT\n"
    "// SOFTWARE OR FROM OTHER DEALINGS IN THE FONT SOFTWARE.\n"
    "//\n"
    "// Except as contained in this notice, the names of Gnome, the Gnome\n"
    "// Foundation, and Bitstream Inc., shall not be used in advertising or\n"
    "// otherwise to promote the sale, use or other dealings in this Font\n"
    "// Software without prior written authorization from the Gnome Foundation\n"
    "// or Bitstream Inc., respectively. For further information, contact:\n"
    "// fonts at gnome dot org.\n";

struct Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

bool load_glyph(FT_Face face, unsigned char c)
{
    FT_UInt index = FT_Get_Char_Index(face, c);
    return index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 &&
           face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FONT.ttf > view/draw/glyph_outlines.cpp\n", argv[0]);
        return 2;
    }
    Face f;
    if (FT_Init_FreeType(&f.library) || FT_New_Face(f.library, argv[1], 0, &f.face)) {
        std::fprintf(stderr, "%s: cannot open the font\n", argv[1]);
        return 1;
    }
    if (!load_glyph(f.face, 'H')) {
        std::fprintf(stderr, "%s: no outline for H\n", argv[1]);
        return 1;
    }
    FT_BBox box;
    FT_Outline_Get_CBox(&f.face->glyph->outline, &box);
    const double y_scale = cap_height / box.yMax;

    FT_Outline_Funcs funcs = {move_to, line_to, conic_to, cubic_to, 0, 0};
    std::printf("%s\n#include \"view/draw/glyph_outlines.h\"\n\nconst float glyph_triangles[] = {\n",
                licence_note);
    std::vector<GlyphOutline> outlines;
    int total = 0;
    for (int code = 32; code <= 126; ++code) {
        OutlineWalk walk;
        if (code != ' ') {
            if (!load_glyph(f.face, code)) {
                std::fprintf(stderr, "no outline for '%c'\n", code);
                return 1;
            }
            FT_Outline_Decompose(&f.face->glyph->outline, &funcs, &walk);
        }
        Tessellation t = tessellate(walk.contours);
        if (t.failed) {
            std::fprintf(stderr, "the tessellator failed on '%c'\n", code);
            return 1;
        }
        // Narrower than its advance: keep the letter's own proportions and
        // centre it, rather than stretch it wide.
        const double advance = f.face->glyph->advance.x;
        const double x_scale = std::min(double(glyph_advance(code)) / advance, y_scale);
        const double x_offset = (glyph_advance(code) - advance * x_scale) / 2;
        int count = int(t.corners.size() / 3);
        if (count > 0)
            std::printf("    // '%c'\n", code);
        for (int i = 0; i < count; ++i) {
            std::printf("   ");
            for (int k = 0; k < 3; ++k) {
                const Point& p = t.corners[3 * i + k];
                std::printf(" %.4ff, %.4ff,", x_offset + p.x * x_scale, p.y * y_scale);
            }
            std::printf("\n");
        }
        outlines.push_back(GlyphOutline{total, count});
        total += count;
    }
    std::printf("};\n\nconst GlyphOutline glyph_outlines[GLYPH_COUNT] = {\n");
    for (int i = 0; i < GLYPH_COUNT; ++i)
        std::printf("%s {%d, %d},%s", i % 8 == 0 ? "   " : "", outlines[i].first, outlines[i].count,
                    i % 8 == 7 || i == GLYPH_COUNT - 1 ? "\n" : "");
    std::printf("};\n");
    return 0;
}
