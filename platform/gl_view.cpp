#include "platform/gl_view.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QStyleHints>
#include <QTimer>

#include "platform/entry_guard.h"
#include "platform/input_events.h"
#include "platform/main_window.h"
#include "platform/services.h"

namespace {

QSurfaceFormat format_with_samples(int samples)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(16);
    format.setSamples(samples);
    format.setSwapInterval(1);
    return format;
}

// Whether a context of this format can draw into a multisample
// framebuffer of 4 samples.
bool multisampling_works(const QSurfaceFormat& format)
{
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return false;
    GLint max_samples = 0;
    context.functions()->glGetIntegerv(0x8D57 /* GL_MAX_SAMPLES */, &max_samples);
    context.doneCurrent();
    return max_samples >= 4;
}

}

QSurfaceFormat gl_view_format()
{
    static const QSurfaceFormat chosen = [] {
        QSurfaceFormat preferred = format_with_samples(4);
        return multisampling_works(preferred) ? preferred : format_with_samples(0);
    }();
    return chosen;
}

GLView::GLView(MainWindow& owner, QWidget* parent) : QOpenGLWidget(parent), owner(owner)
{
    setFormat(gl_view_format());
    // Opaque whatever alpha the page clears to, and keeping the last frame
    // when one draws nothing (a glide's frame that came too soon).
    setTextureFormat(GL_RGB8);
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void GLView::make_current()
{
    makeCurrent();
}

void GLView::invalidate()
{
    if (painting)
        QTimer::singleShot(0, this, [this] { update(); });
    else
        update();
}

QImage GLView::grab_frame()
{
    return grabFramebuffer();
}

void GLView::draw_offscreen(const std::function<void()>& draw)
{
    makeCurrent();
    QOpenGLFramebufferObject target(pixel_width(), pixel_height(),
                                    QOpenGLFramebufferObject::CombinedDepthStencil);
    target.bind();
    // Back to the view's own framebuffer, also when draw throws.
    struct Restore {
        GLView* view;
        ~Restore() { view->makeCurrent(); }
    } restore{this};
    draw();
}

int GLView::pixel_width() const
{
    return int(width() * devicePixelRatioF());
}

int GLView::pixel_height() const
{
    return int(height() * devicePixelRatioF());
}

// Without a context the view stays blank; the user is told once, not at
// every paint (each alert would bring the next paint).
void GLView::paintEvent(QPaintEvent* e)
{
    QOpenGLWidget::paintEvent(e);
    if (!isValid() && !failure_shown) {
        failure_shown = true;
        show_alert("GL: Unable to make a context for the genome view");
    }
}

void GLView::initializeGL()
{
    guarded([&] { owner.handler_initialize_gl(); });
}

void GLView::resizeGL(int, int)
{
    guarded([&] { owner.handler_resize_gl(pixel_width(), pixel_height()); });
}

void GLView::paintGL()
{
    painting = true;
    bool again = false;
    guarded([&] { again = owner.handler_draw_gl(); });
    painting = false;
    if (again)
        invalidate();
}

void GLView::press(QMouseEvent* e)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool repeat = e->button() == last_button &&
                        now - last_press_ms <= QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
                        (e->position().toPoint() - last_press).manhattanLength() <=
                            QGuiApplication::styleHints()->startDragDistance();
    clicks = repeat ? clicks + 1 : 1;
    last_button = e->button();
    last_press = e->position().toPoint();
    last_press_ms = now;
    last_press_time = e->timestamp();
    const QPoint p = e->position().toPoint();
    owner.mouse(MouseEvent{MouseKind::down, button_number(e->button()), p.x(), p.y(),
                           modifier_bits(e->modifiers()), clicks, 0});
}

void GLView::mousePressEvent(QMouseEvent* e)
{
    owner.clicked();
    press(e);
}

// Qt follows the second press of a double click with a double-click
// event of the same moment; the presses alone are counted. A double click
// without its press (older Qt) counts as the press.
void GLView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->timestamp() != last_press_time)
        press(e);
}

void GLView::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    owner.mouse(MouseEvent{MouseKind::up, button_number(e->button()), p.x(), p.y(),
                           modifier_bits(e->modifiers()), clicks, 0});
}

void GLView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const MouseKind kind = e->buttons() == Qt::NoButton ? MouseKind::moved : MouseKind::dragged;
    owner.mouse(MouseEvent{kind, 0, p.x(), p.y(), modifier_bits(e->modifiers()), 0, 0});
}

void GLView::wheelEvent(QWheelEvent* e)
{
    const QPoint p = e->position().toPoint();
    const int steps = wheel_steps(e->angleDelta().y(), wheel_carry);
    owner.mouse(MouseEvent{MouseKind::wheel, 0, p.x(), p.y(), modifier_bits(e->modifiers()), 0, steps});
}

void GLView::keyPressEvent(QKeyEvent* e)
{
    // Modifier keys only change the keys pressed with them.
    switch (e->key()) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        QOpenGLWidget::keyPressEvent(e);
        return;
    }
    if (!owner.key(key_event_of(*e)))
        QOpenGLWidget::keyPressEvent(e);
}
