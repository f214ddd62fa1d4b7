#ifndef ORRELIN_PLATFORM_GL_VIEW_H
#define ORRELIN_PLATFORM_GL_VIEW_H

// The OpenGL view of a main window: a compatibility-profile context
// (OpenGL 2.1, 16-bit depth, 4 samples where the machine has them, else
// none; swap interval 1) that the window's handler draws into. Qt makes the
// context current for the handler's initialize, resize and draw calls; any
// other use of OpenGL (mouse, keys, bars, sliders, exports, commands that
// zoom or scroll) must call make_current() first.
//
// With samples the view draws into a multisample framebuffer, which cannot
// be read back: read pixels only inside draw_offscreen(), or take
// grab_frame().

#include <functional>

#include <QImage>
#include <QOpenGLWidget>

class MainWindow;

// The format of every view: with samples, or the fallback without.
QSurfaceFormat gl_view_format();

class GLView : public QOpenGLWidget {
public:
    GLView(MainWindow& owner, QWidget* parent);

    void make_current();

    // Asks for a frame. Asked for while a frame is being drawn, it is
    // queued to follow that frame.
    void invalidate();

    // Draws a fresh frame and gives it as an image, resolved and upright.
    QImage grab_frame();

    // Runs draw with the context current and a single-sample framebuffer
    // of the view's size bound, so that what draw draws can be read back
    // with glReadPixels (from the bottom row up).
    void draw_offscreen(const std::function<void()>& draw);

    // Pixels of the drawing area (the view's size times the screen's ratio).
    int pixel_width() const;
    int pixel_height() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void press(QMouseEvent* e);

    MainWindow& owner;
    bool painting = false;
    bool failure_shown = false;
    int wheel_carry = 0;
    // For counting clicks: the last press.
    Qt::MouseButton last_button = Qt::NoButton;
    QPoint last_press;
    qint64 last_press_ms = 0;
    quint64 last_press_time = 0;  // the event's own timestamp
    int clicks = 0;
};

#endif
