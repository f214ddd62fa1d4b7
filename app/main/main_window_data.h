#ifndef ORRELIN_APP_MAIN_MAIN_WINDOW_DATA_H
#define ORRELIN_APP_MAIN_MAIN_WINDOW_DATA_H

// The record of one main window: the page it shows and the size of its
// OpenGL view. The window owns it and calls it for the view's drawing, the
// mouse, the keys and the window's own events.
//
// Every window has its own OpenGL context, and the page's fonts and state
// live in it. Anything that may touch OpenGL outside the view's own drawing
// (picking under the mouse, the bars, commands that zoom or scroll) takes
// the page through current_page(), which makes this window's context
// current first, so one window never draws into or changes another's.

#include <cstdint>

#include "platform/main_window.h"
#include "view/genome/genome_page.h"

class MainWindowData : public MainWindowHandler {
public:
    explicit MainWindowData(MainWindow& window);

    MainWindow& window;
    GenomePage page;
    int32_t view_width = 0;   // pixels of the OpenGL view
    int32_t view_height = 0;

    GenomePage& current_page();
    // Asks for a frame of the window.
    void redraw() const { window.invalidate(); }

    void initialize_gl() override;
    void resize_gl(int width, int height) override;
    bool draw_gl() override;
    void mouse(const MouseEvent& event) override;
    bool key(const KeyEvent& event) override;
    void activated() override;
    void closing() override;
};

// A new main window from the interface file, in front and shown, with a new
// page; its context and font are made when it first draws.
MainWindow* NewMainWindow();

// Each main window has its own menus: their check marks show its page's
// glide, hover inset and track layout.
void ShowPageCheckMarks(const MainWindowData& record);

// The record of the window, or of the front main window when window is
// null; null when there is none.
MainWindowData* GetMainWindowData(MainWindow* window);

#endif
