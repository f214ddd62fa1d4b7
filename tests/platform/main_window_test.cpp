/*
 * Exercises MainWindow, the OpenGL window whose behaviour comes from a MainWindowHandler.
 * TestHandler records every call into a Seen that the test owns, so the test can watch frames,
 * sizes, mouse and key events, activation and closing. Its draw paints the left half red and the
 * right half blue, and it can be told to throw, to ask for more frames or to invalidate its own
 * window. open_window creates a window through the interface file, resizes it and waits for a
 * sized first draw. The fixture clears scripted dialogs before each test and closes every main
 * window after it.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

#include "model/status_text.h"
#include "platform/main_window.h"
#include "platform/open_documents.h"
#include "platform/window.h"
#include "platform/window_list.h"
#include "tests/support/gui_harness.h"

namespace {

// What a main window's handler was told.
struct Seen {
    int initialized = 0;
    int draws = 0;
    int width = 0, height = 0;
    int activations = 0;
    bool closing = false;
    bool destroyed = false;
    std::vector<MouseEvent> mice;
    std::vector<KeyEvent> keys;
    // Stays -1 until the first draw queries GL_SAMPLES.
    int samples = -1;             // of the framebuffer drawn into
    int frames_wanted = 0;        // draws that ask for one more
    int invalidations = 0;        // draws that invalidate the window themselves
    bool throw_in_draw = false;
};

// Draws the left half red and the right half blue.
class TestHandler : public MainWindowHandler {
public:
    // The window is kept so that draw_gl can invalidate its own window.
    TestHandler(Seen& seen, MainWindow* window) : seen(seen), window(window) {}
    // Lets a test see that closing the window freed its handler.
    ~TestHandler() override { seen.destroyed = true; }

    void initialize_gl() override { ++seen.initialized; }
    void resize_gl(int width, int height) override
    {
        seen.width = width;
        seen.height = height;
        // The viewport follows the size, so the drawn halves match the framebuffer.
        glViewport(0, 0, width, height);
    }
    bool draw_gl() override
    {
        ++seen.draws;
        if (seen.throw_in_draw)
            throw "draw: failed";
        glGetIntegerv(GL_SAMPLES, &seen.samples);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // With x running from 0 to 2, the unit rectangle below covers exactly the left half. In a
        // 400-pixel frame, columns 0 to 199 are red and columns 200 to 399 keep the blue clear
        // colour.
        glOrtho(0, 2, 0, 1, -1, 1);
        glColor3f(1, 0, 0);
        glRectf(0, 0, 1, 1);
        // Each such draw invalidates once. With invalidations at 2, one invalidate from the test
        // yields 3 draws.
        if (seen.invalidations > 0) {
            --seen.invalidations;
            window->invalidate();
        }
        // Returning true asks the window for another frame. With 3 wanted, the draw caused by the
        // invalidate plus 3 more makes 4.
        if (seen.frames_wanted > 0) {
            --seen.frames_wanted;
            return true;
        }
        return false;
    }
    void mouse(const MouseEvent& event) override { seen.mice.push_back(event); }
    bool key(const KeyEvent& event) override
    {
        seen.keys.push_back(event);
        // Reports every key as handled.
        return true;
    }
    void activated() override { ++seen.activations; }
    void closing() override { seen.closing = true; }

private:
    Seen& seen;
    MainWindow* window;
};

// Renders each event as "kind button x,y mMODIFIERS cCLICKS wDELTA", indexing kinds by the
// enumeration's order. For example, a right press at 30,40 with Control gives "down 2 30,40 m256
// c1 w0".
std::vector<std::string> described(const std::vector<MouseEvent>& mice)
{
    const char* const kinds[] = {"down", "up", "moved", "dragged", "wheel"};
    std::vector<std::string> texts;
    for (const MouseEvent& m : mice)
        texts.push_back(std::string(kinds[int(m.kind)]) + " " + std::to_string(m.button) + " " +
                        std::to_string(m.x) + "," + std::to_string(m.y) + " m" + std::to_string(m.modifiers) +
                        " c" + std::to_string(m.click_count) + " w" + std::to_string(m.wheel_delta));
    return texts;
}

MainWindow* open_window(Gui& gui, Seen& seen)
{
    // The factory is called with the new window, so the handler can hold a pointer back to it.
    MainWindow* w = gui.interface_file().create_main_window(
        [&](MainWindow& window) { return std::make_unique<TestHandler>(seen, &window); });
    w->qt_widget()->resize(400, 300);
    // Waits for a draw after the resize, so every test starts with a nonzero width.
    EXPECT_TRUE(gui.wait_until([&] { return seen.draws > 0 && seen.width > 0; }));
    return w;
}

struct MainWindows : testing::Test {
    Gui& gui = Gui::start();
    // What the handlers of up to two windows were told; they outlive the
    // windows, which close after the test.
    Seen seen, other;
    // Clears scripted dialog answers and recorded alerts, so one test's alerts do not reach the
    // next.
    void SetUp() override { gui.dialogs.clear(); }
    void TearDown() override { gui.close_main_windows(); }
};

}

TEST_F(MainWindows, DrawsAFrameThatReadsBackResolved)
{
    MainWindow* w = open_window(gui, seen);
    EXPECT_EQ(seen.initialized, 1);
    EXPECT_EQ(seen.samples, gl_view_format().samples());  // 4 where the machine has them
    const QImage frame = gui.frame(*w);
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.width(), seen.width);
    EXPECT_EQ(frame.height(), seen.height);
    const int y = frame.height() / 2;
    // Samples 5 pixels in from each edge at mid height, away from the border in the middle.
    EXPECT_EQ(frame.pixelColor(5, y), QColor(255, 0, 0)) << "left half";
    EXPECT_EQ(frame.pixelColor(frame.width() - 5, y), QColor(0, 0, 255)) << "right half";

    // Read back as the picture exports do, from a single-sample target.
    unsigned char left[4] = {}, right[4] = {};
    // The callback runs with a single-sample offscreen target current. A temporary handler sharing
    // seen draws the same picture there, which also adds a draw and sets destroyed. Only RGB is
    // compared, not alpha.
    w->gl_view().draw_offscreen([&] {
        TestHandler(seen, w).draw_gl();
        glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, left);
        glReadPixels(seen.width - 3, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, right);
    });
    EXPECT_EQ(std::vector<int>(left, left + 3), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(std::vector<int>(right, right + 3), (std::vector<int>{0, 0, 255}));
}

TEST_F(MainWindows, ViewAndBarsShareTheWindow)
{
    MainWindow* w = open_window(gui, seen);
    w->qt_widget()->resize(300, 250);
    // Waits until the handler has been told the new size in pixels.
    gui.wait_until([&] { return seen.width == w->gl_view().pixel_width(); });
    const Bounds hbar = w->control(ControlID{0x4d41494e, 1}).bounds();  // MAIN 1
    const Bounds vbar = w->control(ControlID{0x4d41494e, 2}).bounds();  // MAIN 2
    const QRect view = w->gl_view().geometry();
    // QRect::bottom() is top + height - 1, so adding 1 gives the first row below the view. The
    // horizontal bar starts there and is as wide as the view; the vertical bar sits just right of
    // it and is as tall.
    EXPECT_EQ(hbar.top, view.bottom() + 1);
    EXPECT_EQ(hbar.width, view.width());
    EXPECT_EQ(vbar.left, view.right() + 1);
    EXPECT_EQ(vbar.height, view.height());
    EXPECT_EQ(w->control(ControlID{0x4d41494e, 1}).value(), 50);
}

TEST_F(MainWindows, AFrameThatIsStillMovingAsksForTheNext)
{
    MainWindow* w = open_window(gui, seen);
    const int before = seen.draws;
    // The invalidate's draw plus 3 requested frames gives before + 4.
    seen.frames_wanted = 3;
    w->invalidate();
    EXPECT_TRUE(gui.wait_until([&] { return seen.draws >= before + 4; }));
    // Processing events after the wait lets any extra draw happen, so the exact count proves that
    // no fifth frame was scheduled.
    gui.process_events();
    EXPECT_EQ(seen.draws, before + 4);
}

TEST_F(MainWindows, InvalidatingWhileDrawingBringsTheNextFrame)
{
    MainWindow* w = open_window(gui, seen);
    const int before = seen.draws;
    // The invalidate's draw plus two self-invalidations gives before + 3.
    seen.invalidations = 2;
    w->invalidate();
    EXPECT_TRUE(gui.wait_until([&] { return seen.draws >= before + 3; }));
    gui.process_events();
    EXPECT_EQ(seen.draws, before + 3);
}

TEST_F(MainWindows, FailureWhileDrawingBecomesAnAlert)
{
    MainWindow* w = open_window(gui, seen);
    seen.throw_in_draw = true;
    w->invalidate();
    EXPECT_TRUE(gui.wait_until([&] { return !gui.dialogs.alerts->shown.empty(); }));
    EXPECT_EQ(gui.dialogs.alerts->messages().front(), "draw: failed");
    // Reset so that later draws, such as those during teardown, do not throw again.
    seen.throw_in_draw = false;
}

TEST_F(MainWindows, TheLayerKnowsTheFrontMainWindow)
{
    MainWindow* first = open_window(gui, seen);
    MainWindow* second = open_window(gui, other);
    // The window opened last is the front one.
    EXPECT_EQ(front_main_window(), second);

    gui.click(*first, 20, 20);
    EXPECT_EQ(front_main_window(), first);

    // A dialog in front leaves the main window behind it the front one.
    std::unique_ptr<Window> find = gui.interface_file().create_dialog("Find");
    find->select();
    gui.process_events();
    EXPECT_EQ(front_main_window(), first);

    // Closing through MainWindow tells the handler it is closing, destroys it, and makes the other
    // window the front one.
    first->close();
    gui.process_events();
    EXPECT_TRUE(seen.closing);
    EXPECT_TRUE(seen.destroyed);
    EXPECT_EQ(front_main_window(), second);
    EXPECT_EQ(main_windows().size(), 1u);

    // The close box takes the same way.
    second->qt_widget()->close();
    gui.process_events();
    EXPECT_TRUE(other.destroyed);
    EXPECT_EQ(front_main_window(), nullptr);
}

TEST_F(MainWindows, MouseArrivesInTheShellsTerms)
{
    MainWindow* w = open_window(gui, seen);
    // In the expected list, the right button maps to 2 and the middle button to 3. A double click
    // arrives as a click pair with count 1 and then a pair with count 2. A move with a button held
    // becomes "dragged", and a wheel delta of ±120 becomes one step.
    gui.press(*w, Qt::RightButton, 30, 40, Qt::ControlModifier);
    gui.release(*w, Qt::RightButton, 30, 40);
    gui.click(*w, 50, 60, Qt::MiddleButton, Qt::ShiftModifier);
    gui.double_click(*w, 70, 80);
    gui.move(*w, 90, 100);
    gui.move(*w, 91, 101, Qt::LeftButton);
    gui.wheel(*w, 5, 6, 120);
    gui.wheel(*w, 5, 6, -120);

    // kind, button, position, modifiers, click count, wheel steps
    const std::vector<std::string> expected = {
        "down 2 30,40 m256 c1 w0", "up 2 30,40 m0 c1 w0",
        "down 3 50,60 m512 c1 w0", "up 3 50,60 m512 c1 w0",
        "down 1 70,80 m0 c1 w0",   "up 1 70,80 m0 c1 w0",
        "down 1 70,80 m0 c2 w0",   "up 1 70,80 m0 c2 w0",
        "moved 0 90,100 m0 c0 w0", "dragged 0 91,101 m0 c0 w0",
        "wheel 0 5,6 m0 c0 w1",    "wheel 0 5,6 m0 c0 w-1",
    };
    EXPECT_EQ(described(seen.mice), expected);
}

TEST_F(MainWindows, KeysArriveByTheirCodes)
{
    MainWindow* w = open_window(gui, seen);
    gui.key(*w, Qt::Key_Up, Qt::ShiftModifier);
    gui.key(*w, Qt::Key_5);
    // A keypad 5 is not reported as a digit; it arrives as key_code::other.
    gui.key(*w, Qt::Key_5, Qt::KeypadModifier);
    gui.key(*w, Qt::Key_Escape);
    // Shift with G still gives the code for g.
    gui.key(*w, Qt::Key_G, Qt::ShiftModifier);
    ASSERT_EQ(seen.keys.size(), 5u);
    EXPECT_EQ(seen.keys[0].code, key_code::up);
    EXPECT_EQ(seen.keys[0].modifiers, shift_key);
    EXPECT_EQ(seen.keys[1].code, key_code::digit[5]);
    EXPECT_EQ(seen.keys[2].code, key_code::other);
    EXPECT_EQ(seen.keys[3].code, key_code::escape);
    EXPECT_EQ(seen.keys[4].code, key_code::g);
}

TEST_F(MainWindows, DroppedFilesAreOneOpenDocumentsRequest)
{
    MainWindow* w = open_window(gui, seen);
    std::vector<std::vector<std::string>> requests;
    // Records each request, so the test can count how many requests a drop produces.
    set_open_documents_handler([&](const std::vector<std::string>& paths) { requests.push_back(paths); });
    // Both paths, including the one with a space, arrive together in one request.
    gui.drop_files(*w, {"/data/one.gb", "/data/two file.embl"});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (std::vector<std::string>{"/data/one.gb", "/data/two file.embl"}));

    // Only local files, and only once the drop has ended.
    QMimeData data;
    // One local file and one remote URL; only the local path reaches the handler.
    data.setUrls({QUrl::fromLocalFile("/data/three.fa"), QUrl("https://example.org/four.gb")});
    // The enter event comes first, so the view accepts the drag before the drop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w->gl_view(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w->gl_view(), &drop);
    // The request is posted and delivered later by the event loop, not inside the drop handler.
    EXPECT_EQ(requests.size(), 1u) << "no load inside the drop event";
    gui.process_events();
    // The handler is cleared before the ASSERT, so a failure cannot leave a lambda registered that
    // captures this test's local vector.
    set_open_documents_handler(nullptr);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], std::vector<std::string>{"/data/three.fa"});
}

TEST_F(MainWindows, StatusLineShowsInTheFrontWindowsTitle)
{
    MainWindow* first = open_window(gui, seen);
    MainWindow* second = open_window(gui, other);
    // Flushing puts the buffered text into the title of the front window, which is the second one.
    status_text << "Sorting and computing gene depth ..." << status_flush;
    EXPECT_EQ(second->title(), "Sorting and computing gene depth ...");
    // The other window keeps its default title.
    EXPECT_EQ(first->title(), "Orrelin");
    // Names from files may be Latin-1: bytes that are not UTF-8 read as such.
    status_text << std::string("Reading Stra\xdf" "e") << status_flush;
    // The Latin-1 byte shows up in the title as the same character encoded in UTF-8.
    EXPECT_EQ(second->qt_widget()->windowTitle(), QString::fromUtf8("Reading Stra\xc3\x9f" "e"));
    status_text << std::string("Reading \xc3\xa9t\xc3\xa9") << status_flush;
    // Text that is already valid UTF-8 is kept as it is.
    EXPECT_EQ(second->qt_widget()->windowTitle(), QString::fromUtf8("Reading \xc3\xa9t\xc3\xa9"));
}

TEST_F(MainWindows, ClosingTheLastMainWindowEndsTheLoop)
{
    MainWindow* w = open_window(gui, seen);
    // Quit-on-last-window is turned on only for this test and turned off after it, so closes in
    // other tests cannot end a loop.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // A zero single-shot runs once exec has started the loop.
    QTimer::singleShot(0, [w] { w->qt_widget()->close(); });
    // If the close does not end the loop, this timer exits with 1 after the harness's patience, so
    // the test fails instead of hanging. A status of 0 means the close ended it.
    QTimer stop;  // should the loop go on running
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stop.start(Gui::patience_ms);
    const int status = QApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(main_windows().empty());
}
