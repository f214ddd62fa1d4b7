#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawn_page.h"
#include "row_builder.h"
#include "view/draw/frame_context.h"

namespace {

typedef std::vector<std::pair<float, float>> Outline;

const float HALF_GREEN = 128.0f / 255.0f;

// The frame's polygons in window pixels, as OpenGL reports them in feedback
// mode; rows of 1000 bases, a window of 800 bases (zoom 400) on 200 x 100
// pixels, view 100 .. 900: world x 200 is pixel 50, world y 0.5 pixel 50.
class Shapes : public ::testing::Test {
protected:
    DrawnPage d{200, 100};

    Genome& add(const RowBuilder& builder)
    {
        Genome& row = builder.add_to(d.page);
        d.page.set_zoom(400);
        d.page.set_rows(5);
        row.m_center = 500;
        return row;
    }

    GeneAnnotation& annotation(Genome& row, int type)
    {
        AnnotationList& list = row.m_record.annotations;
        return *std::find_if(list.begin(), list.end(), [type](const GeneAnnotation& a) { return a.type == type; });
    }

    std::vector<FeedbackItem> polygons()
    {
        std::vector<FeedbackItem> found;
        for (FeedbackItem& item : feedback_items(d.gl.feedback(GL_3D_COLOR, [&] { d.page.draw_frame(1); }),
                                                 GL_3D_COLOR))
            if (item.token == GL_POLYGON_TOKEN)
                found.push_back(item);
        return found;
    }

    // Whether the frame fills the convex outline: OpenGL reports polygons
    // as the triangles it cut them into, so the triangles whose corners are
    // all corners of the outline must cover its area.
    bool drawn(const Outline& outline)
    {
        auto corner = [&](const std::vector<float>& v) {
            return std::any_of(outline.begin(), outline.end(), [&](const std::pair<float, float>& c) {
                return std::fabs(v[0] - c.first) < 0.01f && std::fabs(v[1] - c.second) < 0.01f;
            });
        };
        double covered = 0;
        for (const FeedbackItem& p : polygons())
            if (p.vertices.size() == 3 && corner(p.vertices[0]) && corner(p.vertices[1]) && corner(p.vertices[2]))
                covered += area({{p.vertices[0][0], p.vertices[0][1]},
                                 {p.vertices[1][0], p.vertices[1][1]},
                                 {p.vertices[2][0], p.vertices[2][1]}});
        return covered > 0 && std::fabs(covered - area(outline)) < 0.05;
    }

    static double area(const Outline& outline)
    {
        double twice = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            const auto& a = outline[i];
            const auto& b = outline[(i + 1) % outline.size()];
            twice += double(a.first) * b.second - double(b.first) * a.second;
        }
        return std::fabs(twice) / 2;
    }

    // White triangles: the glyphs of annotation labels (the row's own texts
    // are black; the strip right of the row, white too, has no width here);
    // the alpha of the first, 0 without any.
    int label_triangles(float* alpha = nullptr)
    {
        int n = 0;
        for (const FeedbackItem& p : polygons())
            if (p.vertices.size() == 3 && p.vertices[0][3] == 1 && p.vertices[0][4] == 1 && p.vertices[0][5] == 1 &&
                area({{p.vertices[0][0], p.vertices[0][1]},
                      {p.vertices[1][0], p.vertices[1][1]},
                      {p.vertices[2][0], p.vertices[2][1]}}) > 0) {
                if (n++ == 0 && alpha)
                    *alpha = p.vertices[0][6];
            }
        return n;
    }
};

}

TEST_F(Shapes, ArrowsPointAlongTheirStrand)
{
    add(RowBuilder(1000).annotation(CDS, 300, 499, 0).annotation(CDS, 600, 799, 1));
    // Forward: x 200 .. 400, head from 360; lane y 0.1 .. 0.9.
    EXPECT_TRUE(drawn({{50, 10}, {90, 10}, {100, 50}, {90, 90}, {50, 90}}));
    // Complement: x 500 .. 700, head to 540.
    EXPECT_TRUE(drawn({{135, 10}, {175, 10}, {175, 90}, {135, 90}, {125, 50}}));
}

TEST_F(Shapes, JoinedArrowsShowSegmentsFullAndGapsThin)
{
    Genome& row = add(RowBuilder(1000).annotation(CDS, 300, 499, 0).annotation(CDS, 600, 799, 1));
    AnnotationList& list = row.m_record.annotations;
    for (GeneAnnotation& a : list) {
        if (a.type != CDS)
            continue;
        if (a.strand == 0)
            a.segments = {{300, 349}, {450, 499}};
        else
            a.segments = {{600, 649}, {750, 799}};
    }
    const float h = 200.0f / 199;   // pixels are world / 4
    const float f = 22, e = 78;     // the thin band: 15 % and 85 % of the lane
    // Forward: the head from its 80 % point (360), which lies right of the
    // start of its last segment (about 350.75).
    EXPECT_TRUE(drawn({{50, f}, {90, f}, {90, e}, {50, e}}));
    EXPECT_TRUE(drawn({{90, 10}, {100, 50}, {90, 90}}));
    const float xb = (200 + h * 49) / 4;
    EXPECT_TRUE(drawn({{50, 10}, {xb, 10}, {xb, f}, {50, f}}));
    EXPECT_TRUE(drawn({{50, e}, {xb, e}, {xb, 90}, {50, 90}}));
    const float xa = (200 + h * 150) / 4;
    EXPECT_TRUE(drawn({{xa, 10}, {90, 10}, {90, f}, {xa, f}}));
    // Complement: the head to its 20 % point (540), left of the end of its
    // first segment (about 549.25).
    EXPECT_TRUE(drawn({{135, f}, {175, f}, {175, e}, {135, e}}));
    EXPECT_TRUE(drawn({{135, 10}, {135, 90}, {125, 50}}));
    const float xl = (500 + h * 150) / 4;
    EXPECT_TRUE(drawn({{xl, 10}, {175, 10}, {175, f}, {xl, f}}));
}

TEST_F(Shapes, LabelsFadeInWithTheirLength)
{
    // The view is 800 bases wide: no label below 14 bases, opacity (n - 14)
    // / 32, opaque from 46 bases.
    const struct {
        const char* what;
        int type;
        uint32_t length;
        const char* gene;
        const char* locus_tag;
        float alpha;   // 0: no label
    } cases[] = {
        {"too short", GENE, 17, "ab", "", 0},
        {"just shown", GENE, 18, "ab", "", 0.125f},
        {"opaque", GENE, 100, "ab", "", 1},
        {"by locus tag", CDS, 100, "", "b0001", 1},
        {"no name", CDS, 100, "", "", 0},
        {"misc", MISC, 100, "ab", "", 0},
        {"outside ASCII", GENE, 100, "\xc3\xa9\xff", "", 0},
    };
    for (const auto& c : cases) {
        d.page.m_genomes.clear();
        Genome& row = add(RowBuilder(1000).annotation(c.type, 300, 300 + c.length - 1));
        GeneAnnotation& a = annotation(row, c.type);
        a.info[INFO_GENE] = c.gene;
        a.info[INFO_LOCUS_TAG] = c.locus_tag;
        float alpha = 0;
        const int triangles = label_triangles(&alpha);
        if (c.alpha == 0) {
            EXPECT_EQ(triangles, 0) << c.what;
        } else {
            EXPECT_GT(triangles, 0) << c.what;
            EXPECT_NEAR(alpha, c.alpha, 1e-4) << c.what;
        }
    }
}

TEST_F(Shapes, EpsExportMixesTranslucentColoursInAdvance)
{
    Genome& row = add(RowBuilder(1000).annotation(CDS, 450, 550));
    d.page.set_zoom(35);   // BASES: the annotations at alpha 0.5
    row.m_center = 500;
    auto cds_colors = [&] {
        std::vector<std::vector<float>> colors;
        for (const FeedbackItem& p : polygons())
            if (p.vertices.size() == 3 && p.vertices[0][4] > p.vertices[0][3] + 0.1f)
                colors.push_back({p.vertices[0][3], p.vertices[0][4], p.vertices[0][5], p.vertices[0][6]});
        return colors;
    };
    const std::vector<std::vector<float>> screen = cds_colors();
    ASSERT_FALSE(screen.empty());
    EXPECT_NEAR(screen[0][1], 1.2f * HALF_GREEN, 1e-3);
    EXPECT_NEAR(screen[0][3], 0.5f, 1e-3);
    gEPSExport = 1;
    const std::vector<std::vector<float>> eps = cds_colors();
    gEPSExport = 0;
    ASSERT_FALSE(eps.empty());
    EXPECT_NEAR(eps[0][0], 1.2f * 0.5f, 1e-3);                      // half of the white background
    EXPECT_NEAR(eps[0][1], 1.2f * (0.5f + 0.5f * HALF_GREEN), 1e-3);
    EXPECT_NEAR(eps[0][3], 1.0f, 1e-3);
    EXPECT_EQ(row.m_cds_color[3], 1.0f);
}
