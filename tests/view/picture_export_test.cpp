#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "drawn_page.h"
#include "gif_image.h"
#include "row_builder.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"
#include "view/draw/frame_context.h"
#include "view/export/frame_pixels.h"
#include "view/export/gif_palette.h"

namespace {

typedef std::array<float, 3> Rgb;

// The colours of the filled paths of an EPS file, in order.
std::vector<Rgb> fill_colors(const std::string& eps)
{
    std::vector<Rgb> colors;
    std::istringstream in(eps);
    std::string line;
    bool in_path = false;
    while (std::getline(in, line)) {
        if (line == "newpath") {
            in_path = true;
            continue;
        }
        Rgb c;
        char word[32];
        if (in_path && std::sscanf(line.c_str(), "%f %f %f %31s", &c[0], &c[1], &c[2], word) == 4)
            colors.push_back(c);
        in_path = false;
    }
    return colors;
}

// How many filled paths are of a colour near c.
int fills_near(const std::vector<Rgb>& colors, Rgb c)
{
    int n = 0;
    for (const Rgb& f : colors)
        n += std::fabs(f[0] - c[0]) < 2e-3f && std::fabs(f[1] - c[1]) < 2e-3f && std::fabs(f[2] - c[2]) < 2e-3f;
    return n;
}

// (r, g, b) as the page's lighting shows it: 1.2 times, clamped.
Rgb lit(float r, float g, float b)
{
    return {std::fmin(1.0f, 1.2f * r), std::fmin(1.0f, 1.2f * g), std::fmin(1.0f, 1.2f * b)};
}

const float HALF = 128.0f / 255.0f;   // the green of a CDS

// Rows of 1000 bases on a window of 200 × 100 pixels.
class PictureExport : public ::testing::Test {
protected:
    DrawnPage d{200, 100};
    TempDir dir;

    Genome& add(const RowBuilder& builder, int zoom = 400)
    {
        Genome& row = builder.add_to(d.page);
        d.page.set_zoom(zoom);
        d.page.set_rows(5);
        row.m_center = 500;
        // Not black, so that black fills can only come from a layer.
        const float blue[4] = {0, 0, 1, 1};
        std::copy(blue, blue + 4, row.m_text_color);
        return row;
    }

    std::string eps()
    {
        const std::string path = dir.file("view.eps");
        d.page.export_eps(path);
        return read_file(path);
    }

    GLint render_mode() const
    {
        GLint mode = 0;
        glGetIntegerv(GL_RENDER_MODE, &mode);
        return mode;
    }
};

}

TEST_F(PictureExport, EpsOfAnEmptyPageHoldsTheBackgroundAndTheWelcomeText)
{
    const std::string file = eps();
    EXPECT_NE(file.find("%%BoundingBox: 0 0 200 100\n"), std::string::npos);
    EXPECT_NE(file.find("1 1 1 setrgbcolor\ngsave\nnewpath\n0 0 moveto\n200 0 rlineto\n"), std::string::npos);
    const std::vector<Rgb> fills = fill_colors(file);
    EXPECT_GT(fills_near(fills, lit(1, 0.5f, 0)), 20);   // the title's glyphs
    EXPECT_GT(fills_near(fills, lit(0, 1, 0)), 20);      // the hint's
}

// The EPS file keeps no opacity: the translucent annotations of the BASES
// mode, the translation band and the hover inset's shadow are written as
// their opaque mix with the row's background.
TEST_F(PictureExport, EpsWritesTranslucentLayersMixedWithTheBackground)
{
    Genome& row = add(RowBuilder(1000).annotation(CDS, 400, 600), 35);   // BASES, alpha 0.5
    std::vector<Rgb> fills = fill_colors(eps());
    EXPECT_GT(fills_near(fills, lit(0.5f, 0.5f + 0.5f * HALF, 0.5f)), 0);
    EXPECT_EQ(fills_near(fills, lit(0, HALF, 0)), 0);

    d.page.set_zoom(400);   // ANNOTATIONS
    d.page.m_translation_bases.push_back(300);
    d.page.m_translation_rows.push_back(row.serial());
    d.page.m_mouse_x = 100;
    for (AnnotationList::iterator a = row.m_record.annotations.begin(); a != row.m_record.annotations.end(); ++a)
        if (a->type == CDS)
            row.m_hover_annotation = a;
    fills = fill_colors(eps());
    EXPECT_GT(fills_near(fills, lit(0.5f, 0.5f, 0.5f)), 0);                        // the band
    EXPECT_EQ(fills_near(fills, lit(0, 0, 0)), 0);
    // The shadow, with the highlight that light 0 gives its material.
    auto highlit = [](Rgb c) { return Rgb{c[0] + 0.3f, c[1] + 0.3f, c[2] + 0.3f}; };
    EXPECT_GT(fills_near(fills, highlit(lit(0.5f, 0.5f + 0.05f * HALF, 0.5f))), 0);
    EXPECT_EQ(fills_near(fills, highlit(lit(0, 0.1f * HALF, 0))), 0);
    EXPECT_EQ(gEPSExport, 0);
}

// A label at half opacity over its arrow is written half white, half the
// arrow's colour.
TEST_F(PictureExport, EpsWritesAFadedLabelAsItsOpaqueMix)
{
    // 30 bases of a view of 800: opacity (30 - 0.0175 × 800) × 25 / 800.
    add(RowBuilder(1000).annotation(CDS, 300, 329).gene("abc"));
    const std::vector<Rgb> fills = fill_colors(eps());
    EXPECT_GT(fills_near(fills, lit(0.5f, 0.5f + 0.5f * HALF, 0.5f)), 5);   // the glyphs
}

// A frame that fails half drawn: OpenGL back in render mode, the flag and
// the projection back, no file, and the next frame draws on the screen.
TEST_F(PictureExport, AFailedEpsFrameLeavesTheNextFrameIntact)
{
    Genome& row = add(RowBuilder(1000).annotation(CDS, 300, 499));
    GeneAnnotation& broken = row.m_record.annotations.back();
    const uint32_t start = broken.gene_start, stop = broken.gene_stop;
    broken.gene_start = 1500;
    broken.gene_stop = 480;
    const std::string path = dir.file("broken.eps");
    EXPECT_EQ(thrown_message([&] { d.page.export_eps(path); }), "annotation:length: gene_start is out of bounds!");
    EXPECT_EQ(render_mode(), GL_RENDER);
    EXPECT_EQ(gEPSExport, 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    EXPECT_FLOAT_EQ(projection[5], 2.0f / (d.page.m_top - d.page.m_bottom));   // no headroom

    broken.gene_start = start;
    broken.gene_stop = stop;
    d.page.draw_frame(0);
    EXPECT_TRUE(near(d.at(300, 0.5f), DrawnPage::lit(0, HALF, 0))) << d.at(300, 0.5f);
}

TEST_F(PictureExport, EpsToAFolderThatCannotBeWritten)
{
    add(RowBuilder(1000));
    EXPECT_EQ(thrown_message([&] { d.page.export_eps(dir.file("no/such.eps")); }), "GLtoPS: Invalid file handle");
    EXPECT_EQ(gEPSExport, 0);
    EXPECT_EQ(render_mode(), GL_RENDER);
}

// The GIF is the export frame as it is, upright and as large as the view:
// without the cursor and the selection frame that the screen shows.
TEST_F(PictureExport, GifHoldsTheExportFrameUpright)
{
    add(RowBuilder(1000).annotation(CDS, 400, 600).selected(), 35);   // BASES: the cursor shows
    d.page.m_mouse_x = 100;
    const std::string path = dir.file("view.gif");
    d.page.export_gif(path);
    const std::vector<uint8_t> frame = read_frame_pixels(200, 100);
    d.page.draw_frame(0);
    const std::vector<uint8_t> screen = read_frame_pixels(200, 100);
    EXPECT_NE(frame, screen);

    const GifImage image = read_gif(path);
    ASSERT_EQ(image.width, 200);
    ASSERT_EQ(image.height, 100);
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            differing += image.at(x, 99 - y) != packed_color(&frame[(size_t(y) * 200 + x) * 3]);
    EXPECT_EQ(differing, 0);
}

TEST_F(PictureExport, GifToAFolderThatCannotBeWritten)
{
    add(RowBuilder(1000));
    const std::string path = dir.file("no/such.gif");
    EXPECT_EQ(thrown_message([&] { d.page.export_gif(path); }), "Unable to open gif file for writing!");
    EXPECT_FALSE(std::filesystem::exists(path));
}
