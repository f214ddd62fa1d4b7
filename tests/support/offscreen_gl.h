#ifndef ORRELIN_TESTS_SUPPORT_OFFSCREEN_GL_H
#define ORRELIN_TESTS_SUPPORT_OFFSCREEN_GL_H

// A headless OpenGL context for the drawing tests: OSMesa (llvmpipe) drawing
// into a buffer of the test's own, with no display. It has the state a new
// window's context has (compatibility profile: immediate mode, display lists,
// feedback and selection modes) and is single-buffered, so a frame drawn
// "into the back buffer" is read back at once.
//
//   OffscreenGL gl(200, 100);          // current from here on
//   page.init_gl(); build_glyph_font(page.m_glyph_advance); page.resize(200, 100);
//   page.draw_frame(0);
//   EXPECT_EQ(gl.pixel(10, 10), (Rgba{255, 255, 255, 255}));
//   std::vector<float> fb = gl.feedback(GL_3D_COLOR, [&] { page.draw_frame(1); });
//   for (const FeedbackItem& p : feedback_items(fb, GL_3D_COLOR)) ...
//
// Link the fixture (offscreen_gl) and never Qt's OpenGL or libGL into the
// same program: both define the gl* functions (cmake/opengl.cmake).

#include <GL/gl.h>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& out, const Rgba& c);

class OffscreenGL {
public:
    // Makes a context of width x height pixels (RGBA, 16-bit depth) and
    // makes it current. Throws a message text when OSMesa cannot.
    OffscreenGL(int width, int height);
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    int width() const { return w; }
    int height() const { return h; }

    // Makes this context current again (tests with two contexts).
    void make_current();

    // The pixel at (x, y), y counted from the bottom row as OpenGL counts;
    // finishes the drawing first.
    Rgba pixel(int x, int y) const;

    // How many pixels hold the colour c.
    int count(Rgba c) const;

    // Runs draw in feedback mode with room for capacity floats and gives the
    // floats it left; throws when they did not fit.
    std::vector<float> feedback(GLenum type, const std::function<void()>& draw,
                                size_t capacity = 1 << 20);

    // Runs draw in selection mode and gives the hit records (for each hit:
    // the name count, the depth range, the names).
    std::vector<GLuint> select(const std::function<void()>& draw, size_t capacity = 1 << 16);

private:
    int w, h;
    std::vector<uint8_t> buffer;  // RGBA, bottom row first
    struct osmesa_context* context;
};

// One primitive of a feedback buffer: its token and its vertices, each the
// floats that the feedback type gives a vertex (GL_2D: x, y; GL_3D_COLOR:
// x, y, z, r, g, b, a; ...). Pass-through markers carry their value.
struct FeedbackItem {
    GLenum token;
    std::vector<std::vector<float>> vertices;
    float pass_through = 0;
};
std::vector<FeedbackItem> feedback_items(const std::vector<float>& buffer, GLenum type);

#endif
