#include <algorithm>

#include <GL/gl.h>
#include <GL/glu.h>

#include "view/genome/genome_page.h"

int GenomePage::init_gl()
{
    const float white[4] = {1, 1, 1, 0};
    const float light[4] = {1, 1, 1, 1};
    // w = 0: light 1 is directional, along the viewing axis like light 0.
    const float light_position[4] = {0, 0, 1, 0};
    std::copy(white, white + 4, m_background_color);
    std::copy(light, light + 4, m_light_color);
    std::copy(light_position, light_position + 4, m_light_position);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    glClearColor(m_background_color[0], m_background_color[1], m_background_color[2], m_background_color[3]);
    // With the default normal, global ambient 0.2 and light 0's full diffuse
    // show every colour at 1.2 times its value, clamped.
    glLightfv(GL_LIGHT0, GL_DIFFUSE, m_light_color);
    glEnable(GL_LIGHT0);
    // Light 1 only lends the hover inset its highlight.
    glLightfv(GL_LIGHT1, GL_SPECULAR, m_light_color);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT1, GL_POSITION, m_light_position);
    glEnable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    return 1;
}

int GenomePage::resize(const int& width, const int& height)
{
    m_view_width = width;
    m_view_height = height;
    load_view();
    return 1;
}

void GenomePage::load_view(const float& headroom) const
{
    glViewport(0, 0, m_view_width, m_view_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0.0, 2.0 * m_zoom, m_bottom, m_top + headroom * (m_top - m_bottom));
    glClearColor(m_background_color[0], m_background_color[1], m_background_color[2], m_background_color[3]);
}
