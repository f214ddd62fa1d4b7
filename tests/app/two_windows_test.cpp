#include <GL/gl.h>

#include <QImage>

#include "platform/window_list.h"
#include "tests/app/shell_fixture.h"

namespace {

// The horizontal scale of the projection in the window's own context,
// 1 / zoom for a view 2 × zoom bases wide.
float projection_scale(MainWindow& w)
{
    w.gl_view().make_current();
    float matrix[16];
    glGetFloatv(GL_PROJECTION_MATRIX, matrix);
    return matrix[0];
}

QRgb centre_pixel(const QImage& frame)
{
    return frame.pixel(frame.width() / 2, frame.height() / 2);
}

} // namespace

class TwoWindowsTest : public ShellTest {};

TEST_F(TwoWindowsTest, EachWindowDrawsItsOwnPageAndKeepsItsProjection)
{
    MainWindow& background = *window;
    load_small_rows(background, 1);
    page(background).set_background_color(255, 0, 0);
    page(background).set_zoom(80);
    MainWindow& front = open_window();
    load_small_rows(front, 1);
    page(front).set_background_color(0, 0, 255);
    page(front).set_zoom(40);
    gui->process_events();
    ASSERT_EQ(front_main_window(), &front);

    // The mouse over the background window picks in its context only.
    gui->move(background, 10, 10);
    gui->wheel(background, 10, 10, 120);
    EXPECT_EQ(page(background).m_zoom, 96u);
    EXPECT_EQ(page(front).m_zoom, 40u);
    EXPECT_EQ(front_main_window(), &front);

    gui->frame(background);
    EXPECT_FLOAT_EQ(projection_scale(background), 1.0f / 96);
    gui->frame(front);
    EXPECT_FLOAT_EQ(projection_scale(front), 1.0f / 40);
    // Moving over one window left the other's projection alone.
    gui->move(background, 20, 20);
    EXPECT_FLOAT_EQ(projection_scale(front), 1.0f / 40);

    // With their rows hidden each shows its own background.
    page(background).m_genomes.front().m_visible = 0;
    page(front).m_genomes.front().m_visible = 0;
    const QImage back_frame = gui->frame(background);
    const QImage front_frame = gui->frame(front);
    EXPECT_EQ(qRed(centre_pixel(back_frame)), 255);
    EXPECT_EQ(qBlue(centre_pixel(back_frame)), 0);
    EXPECT_EQ(qBlue(centre_pixel(front_frame)), 255);
    EXPECT_EQ(qRed(centre_pixel(front_frame)), 0);
}

TEST_F(TwoWindowsTest, CommandsWorkOnTheFrontWindowOnly)
{
    MainWindow& first = *window;
    load_small_rows(first, 1);
    MainWindow& second = open_window();
    load_small_rows(second, 1);
    gui->send_command("sall");
    EXPECT_EQ(page(second).m_genomes.front().m_selected, 1);
    EXPECT_EQ(page(first).m_genomes.front().m_selected, 0);
}
