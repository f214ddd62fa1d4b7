#include <QApplication>
#include <QTimer>

#include "platform/window_list.h"
#include "tests/app/shell_fixture.h"

class QuitTest : public ShellTest {};

// Qt's own quit asks every window to close and gives up at the first that
// does not accept, which a main window never does (it closes itself): with
// more than one main window one of them went and the program ran on.
TEST_F(QuitTest, QuitEndsTheEventLoopWithStatusZeroWhateverTheWindows)
{
    open_window();
    open_window();
    ASSERT_EQ(main_windows().size(), 3u);
    // Only bounds the test when quitting fails.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limit.start(60000);
    bool chosen = false;
    QTimer::singleShot(0, [&] { chosen = gui->choose_menu_item("quit"); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(main_windows().empty());
}
