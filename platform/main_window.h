#ifndef ORRELIN_PLATFORM_MAIN_WINDOW_H
#define ORRELIN_PLATFORM_MAIN_WINDOW_H

// A main window: the interface file's "MainWindow" with its menu bar, its
// two scroll bars (MAIN 1 along the bottom, MAIN 2 along the right) and a
// GL view in place of its placeholder "glView". The shell attaches a
// handler, its record of the window, which the window owns and deletes
// when it closes. Every call into the handler runs guarded.

#include <memory>

#include "platform/gl_view.h"
#include "platform/input_events.h"
#include "platform/window.h"

class MainWindowHandler {
public:
    virtual ~MainWindowHandler() = default;
    // The context is new and current: set its state and build its fonts.
    virtual void initialize_gl() = 0;
    // The drawing area has a new size in pixels (context current).
    virtual void resize_gl(int width, int height) = 0;
    // Draws one frame (context current); true asks for another at once.
    virtual bool draw_gl() = 0;
    // Mouse in the view; the handler invalidates the window as needed.
    virtual void mouse(const MouseEvent& event) = 0;
    // A key pressed or repeated in the window; false lets it go on to Qt.
    virtual bool key(const KeyEvent& event) = 0;
    // The window came to the front.
    virtual void activated() = 0;
    // The window is closing: release what the record owns but the record.
    virtual void closing() = 0;
};

class MainWindow : public Window {
public:
    // Takes over a widget made from "MainWindow"; throws when it has no
    // placeholder "glView".
    explicit MainWindow(QWidget* widget);
    ~MainWindow() override;

    void set_handler(std::unique_ptr<MainWindowHandler> handler);
    MainWindowHandler* handler() const { return the_handler.get(); }

    GLView& gl_view() const { return *view; }

    // Asks for a frame of the whole window.
    void invalidate() const { view->invalidate(); }

    // Closes the window as its close box does: the handler's closing, then
    // the window and its record go.
    void close();

    // Called by the view and the window's events.
    void handler_initialize_gl();
    void handler_resize_gl(int width, int height);
    bool handler_draw_gl();
    void mouse(const MouseEvent& event);
    bool key(const KeyEvent& event);
    void clicked();
    void activated();

private:
    class Events;
    std::unique_ptr<MainWindowHandler> the_handler;
    GLView* view;
    Events* events;
};

#endif
