#include "app/main/main_window_data.h"

#include "app/dialogs/options_window.h"
#include "app/main/app_event.h"
#include "app/main/input_routing.h"
#include "app/main/scroll_bars.h"
#include "platform/cursor.h"
#include "platform/four_char_code.h"
#include "platform/interface_file.h"
#include "platform/window_list.h"
#include "view/draw/frame_result.h"
#include "view/draw/glyph_font.h"

MainWindowData::MainWindowData(MainWindow& window) : window(window) {}

GenomePage& MainWindowData::current_page()
{
    window.gl_view().make_current();
    return page;
}

void MainWindowData::initialize_gl()
{
    page.init_gl();
    build_glyph_font(page.m_glyph_advance);
}

void MainWindowData::resize_gl(int width, int height)
{
    view_width = width;
    view_height = height;
    page.resize(view_width, view_height);
}

bool MainWindowData::draw_gl()
{
    // A gliding page asks for the next frame from inside this one, so the
    // glide runs on ordinary redraws, with no timer.
    return page.draw_frame(0) != FRAME_DONE;
}

void MainWindowData::mouse(const MouseEvent& event)
{
    HandleMouseEvent(*this, event);
}

bool MainWindowData::key(const KeyEvent& event)
{
    return HandleKeyEvent(*this, event) == handled;
}

void MainWindowData::activated()
{
    // The Options window always shows the settings of the front window.
    UpdateOptionsDialog(this);
    show_arrow_cursor();
}

void MainWindowData::closing()
{
    // The page, its rows and the context go with the record and the window;
    // the program ends with the last of them (the layer sees to that).
}

MainWindow* NewMainWindow()
{
    MainWindow* window =
        gMainNib->create_main_window([](MainWindow& w) { return std::make_unique<MainWindowData>(w); });
    AttachScrollBarActions(*window);
    ShowPageCheckMarks(*GetMainWindowData(window));
    return window;
}

void ShowPageCheckMarks(const MainWindowData& record)
{
    const GenomePage& page = record.page;
    record.window.menu_item(four_char_code("momt")).set_checked(page.m_inertia != 0);
    record.window.menu_item(four_char_code("magn")).set_checked(page.m_hover_inset != 0);
    record.window.menu_item(four_char_code("vsze")).set_checked(page.m_scale_mode == ANNOTATION_SIZE_CENTRIC);
    record.window.menu_item(four_char_code("vgen")).set_checked(page.m_scale_mode == GENE_CENTRIC);
}

MainWindowData* GetMainWindowData(MainWindow* window)
{
    if (!window)
        window = front_main_window();
    return window ? static_cast<MainWindowData*>(window->handler()) : nullptr;
}
