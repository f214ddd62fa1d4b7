/*
 * Starts the program's shell once per test program and gives each ShellTest a fresh main window.
 * The first call to started_shell starts the GUI harness and registers an environment that stops
 * the shell at the end. It then starts the shell from the harness's interface file and handles
 * pending events; later calls return the same harness. SetUp closes all main windows, clears the
 * scripted dialogs and opens a new window. frames_during counts paint events on a window's GL view
 * around an action.
 */
#include "tests/app/shell_fixture.h"

#include <QEvent>
#include <QObject>

#include "app/main/startup.h"
#include "platform/window_list.h"
#include "tests/support/ncbi_fixtures.h"

namespace {

// Disposes the dialog windows at the end of the test program, while Qt is
// still whole.
class ShellEnvironment : public ::testing::Environment {
public:
    void TearDown() override { StopShell(); }
};

Gui& started_shell()
{
    // A start-up failure is recorded and rethrown; since the static's initialisation then did not
    // finish, the next call tries again.
    static Gui& gui = [&]() -> Gui& {
        Gui& started = Gui::start();
        ::testing::AddGlobalTestEnvironment(new ShellEnvironment);
        try {
            StartShell(started.interface_file());
        } catch (const char* message) {
            ADD_FAILURE() << message;
            throw;
        }
        started.process_events();
        return started;
    }();
    return gui;
}

// Counts the frames a view paints.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every paint still reach the view.
        return false;
    }
};

} // namespace

std::string small_genbank()
{
    return io_fixture("golden/small.gbk");
}

void ShellTest::SetUp()
{
    gui = &started_shell();
    gui->close_main_windows();
    gui->dialogs.clear();
    window = &open_window();
}

void ShellTest::TearDown()
{
    gui->close_main_windows();
}

MainWindow& ShellTest::open_window()
{
    gui->send_command("new ");
    MainWindow* opened = front_main_window();
    EXPECT_NE(opened, nullptr);
    // Drawing needs a valid GL context and a known view width, so the window is not returned
    // before both hold.
    gui->wait_until([&] { return opened->gl_view().isValid() && record(*opened).view_width > 0; });
    gui->frame(*opened);
    return *opened;
}

void ShellTest::load_small_rows(MainWindow& w, int rows) const
{
    for (int i = 0; i < rows; ++i)
        page(w).load_file(small_genbank(), 2);
}

int ShellTest::frames_during(MainWindow& w, const std::function<void()>& act) const
{
    // Events left from earlier work are handled first, so their paints are not counted.
    gui->process_events();
    PaintCounter counter;
    w.gl_view().installEventFilter(&counter);
    act();
    gui->process_events();
    w.gl_view().removeEventFilter(&counter);
    return counter.paints;
}
