/*
 * Drives CommandDispatcher through real Qt widgets under the Gui test harness and checks which
 * commands reach the handler and in what order. Recorder installs the handler on the shared
 * dispatcher, so each test makes its own after Gui::start and clears it on exit. Commands come
 * from buttons and pop-ups of loaded dialogs, from widgets that carry a command property and were
 * passed to bind, and from post and send.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/command_dispatcher.h"
#include "platform/four_char_code.h"
#include "platform/handler_status.h"
#include "platform/window.h"
#include "tests/support/gui_harness.h"

namespace {

// Records what reaches the handler: "process xxxx" or "status xxxx", and
// whether a menu item came along.
struct Recorder {
    std::vector<std::string> seen;
    std::vector<bool> with_item;
    Recorder()
    {
        // The handler logs each call, disables the clos item when asked for its status, throws a
        // text for thro and reports not_handled for everything else, which lets quit end the loop.
        CommandDispatcher::instance().set_handler([this](CommandEventKind kind, const Command& c) {
            seen.push_back((kind == CommandEventKind::process ? "process " : "status ") + four_char_text(c.id));
            with_item.push_back(bool(c.item));
            if (kind == CommandEventKind::update_status && c.id == four_char_code("clos"))
                c.item.set_enabled(false);
            return c.id == four_char_code("thro") ? throw "main:thro: failed" : not_handled;
        });
    }
    // Cleared so the shared dispatcher does not call into a Recorder that has gone.
    ~Recorder() { CommandDispatcher::instance().set_handler(nullptr); }
};

}

TEST(CommandDispatcher, MenuItemsButtonsAndPopupsSendTheirCommands)
{
    Gui& gui = Gui::start();
    Recorder r;
    std::unique_ptr<Window> exporter = gui.interface_file().create_dialog("Export");
    ASSERT_TRUE(gui.press_button(*exporter, "expt"));
    // Choosing item 3 of the EXPT pop-up is what sends exfm; neither it nor the button passes a
    // menu item, while the triggered Find... action does.
    gui.choose_item(*exporter, ControlID{four_char_code("EXPT"), 0}, 3);

    QWidget top;
    auto* menu = new QMenu(&top);
    QAction* item = menu->addAction("Find...");
    item->setProperty("command", "find");
    CommandDispatcher::instance().bind(&top);
    item->trigger();

    EXPECT_EQ(r.seen, (std::vector<std::string>{"process expt", "process exfm", "process find"}));
    EXPECT_EQ(r.with_item, (std::vector<bool>{false, false, true}));
}

// A pop-up menu stepped through on the closed list with the keyboard sends
// its command once, for the item the user leaves it on, however the user
// leaves; a choice in the open list sends at once.
TEST(CommandDispatcher, PopupSendsForTheItemItSettlesOn)
{
    Gui& gui = Gui::start();
    struct Case {
        const char* leaving;
        std::function<void(QWidget& top, QPushButton& next)> leave;
    } cases[] = {
        {"focus moves on", [](QWidget&, QPushButton& next) { next.setFocus(Qt::TabFocusReason); }},
        {"window hides", [](QWidget& top, QPushButton&) { top.hide(); }},
        {"another command", [](QWidget&, QPushButton& next) { next.click(); }},
    };
    for (const Case& c : cases) {
        Recorder r;
        QWidget top;
        auto* popup = new QComboBox;
        popup->addItems({"one", "two", "three", "four"});
        popup->setProperty("command", "exfm");
        auto* next = new QPushButton("Export");
        next->setProperty("command", "expt");
        auto* layout = new QVBoxLayout(&top);
        layout->addWidget(popup);
        layout->addWidget(next);
        CommandDispatcher::instance().bind(&top);
        top.show();
        top.activateWindow();
        popup->setFocus();
        ASSERT_TRUE(gui.wait_until([&] { return popup->hasFocus(); })) << c.leaving;

        // Three Down presses move the closed pop-up from index 0 to 3 without sending; the command
        // must come only when the user leaves, as the first one recorded, even when leaving is a
        // click on another command button.
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(popup, Qt::Key_Down);
            gui.process_events();
        }
        EXPECT_EQ(popup->currentIndex(), 3) << c.leaving;
        EXPECT_TRUE(r.seen.empty()) << c.leaving;
        c.leave(top, *next);
        gui.process_events();
        EXPECT_EQ(r.seen.size() > 0 ? r.seen[0] : "", "process exfm") << c.leaving;
        EXPECT_EQ(std::count(r.seen.begin(), r.seen.end(), "process exfm"), 1) << c.leaving;
    }

    Recorder r;
    QWidget top;
    auto* popup = new QComboBox(&top);
    popup->addItems({"one", "two", "three"});
    popup->setProperty("command", "exfm");
    CommandDispatcher::instance().bind(&top);
    top.show();
    // With the list open, Down then Return picks index 1 and sends at once, with no leaving step.
    popup->showPopup();
    ASSERT_TRUE(gui.wait_until([&] { return popup->view()->isVisible(); }));
    QTest::keyClick(popup->view(), Qt::Key_Down);
    QTest::keyClick(popup->view(), Qt::Key_Return);
    gui.process_events();
    EXPECT_EQ(popup->currentIndex(), 1);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"process exfm"})) << "a choice in the open list";
}

TEST(CommandDispatcher, HighPriorityRunsBeforeWhatIsQueued)
{
    Gui& gui = Gui::start();
    Recorder r;
    CommandDispatcher::instance().post(four_char_code("open"));
    // The second post is flagged as high priority, so after both are queued new runs ahead of
    // open.
    CommandDispatcher::instance().post(four_char_code("new "), true);
    gui.process_events();
    EXPECT_EQ(r.seen, (std::vector<std::string>{"process new ", "process open"}));
}

TEST(CommandDispatcher, MenuAsksForItsItemsStatusBeforeItShows)
{
    Gui::start();
    Recorder r;
    QWidget top;
    auto* menu = new QMenu(&top);
    QAction* close = menu->addAction("Close");
    close->setProperty("command", "clos");
    menu->addSeparator();
    QAction* plain = menu->addAction("No command");
    CommandDispatcher::instance().bind(&top);
    // Emitting aboutToShow directly asks status only for actions with a command property; the
    // separator and the plain action get no call, and plain keeps its enabled state.
    emit menu->aboutToShow();
    EXPECT_EQ(r.seen, (std::vector<std::string>{"status clos"}));
    EXPECT_FALSE(close->isEnabled());
    EXPECT_TRUE(plain->isEnabled());
}

TEST(CommandDispatcher, FailureOfACommandBecomesAnAlert)
{
    Gui& gui = Gui::start();
    // Clearing first keeps alerts from earlier tests out of the comparison.
    gui.dialogs.clear();
    Recorder r;
    gui.post_command("thro");
    EXPECT_EQ(gui.dialogs.alerts->messages(), (std::vector<std::string>{"main:thro: failed"}));
    // Sent directly, the failure reaches the caller.
    EXPECT_ANY_THROW(CommandDispatcher::instance().send(Command{four_char_code("thro"), MenuItem()}));
}

TEST(CommandDispatcher, QuitNotHandledEndsTheLoop)
{
    Gui::start();
    Recorder r;
    CommandDispatcher::instance().post(four_char_code("quit"));
    QTimer stop;  // should the loop go on running
    // If quit fails to end the loop, the timer exits it with 1, so the test fails rather than
    // hangs.
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stop.start(Gui::patience_ms);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"process quit"}));
}
