/*
 * Tests the services layer against the harness's scripted dialogs. guarded turns any exception
 * into an alert. Scripted file and colour dialogs answer from queues and then behave as cancelled.
 * The wait cursor is a single flag that one arrow call clears.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/cursor.h"
#include "platform/entry_guard.h"
#include "platform/services.h"
#include "tests/support/gui_harness.h"

TEST(EntryGuard, MessageTextsAndOtherFailuresBecomeAlerts)
{
    Gui& gui = Gui::start();
    gui.dialogs.clear();
    // guarded returns true when the callable returns normally, and false after a throw, which it
    // turns into an alert.
    EXPECT_TRUE(guarded([] {}));
    EXPECT_FALSE(guarded([] { throw "Please select at least one genome"; }));
    EXPECT_FALSE(guarded([] { throw std::runtime_error("vector"); }));
    EXPECT_FALSE(guarded([] { throw 42; }));
    ASSERT_EQ(gui.dialogs.alerts->shown.size(), 3u);
    // A thrown C string is shown as the message itself, with an empty second text.
    EXPECT_EQ(gui.dialogs.alerts->shown[0], std::make_pair(std::string("Please select at least one genome"),
                                                           std::string()));
    // A std exception and an int both get the same generic alert; the runtime_error's own text
    // does not appear.
    EXPECT_EQ(gui.dialogs.alerts->shown[1].first, "An unhandled error has occured");
    EXPECT_EQ(gui.dialogs.alerts->shown[1].second.rfind("Please report this error to ", 0), 0u);
    EXPECT_EQ(gui.dialogs.alerts->shown[2], gui.dialogs.alerts->shown[1]);
}

TEST(ScriptedDialogs, AnswerInTurnThenCancel)
{
    Gui& gui = Gui::start();
    gui.dialogs.clear();
    gui.dialogs.files->open_answers.push_back({"/data/a.gb", "/data/b.embl"});
    gui.dialogs.files->save_answers.push_back(std::string("/tmp/out.fasta"));
    gui.dialogs.colors->answers.push_back(Color16{65535, 32768, 257});

    // Each queued answer is used once; after that, an empty list or nullopt stands for a cancelled
    // dialog.
    EXPECT_EQ(file_dialogs().open_files(), (std::vector<std::string>{"/data/a.gb", "/data/b.embl"}));
    EXPECT_TRUE(file_dialogs().open_files().empty());
    EXPECT_EQ(file_dialogs().save_file(), std::optional<std::string>("/tmp/out.fasta"));
    EXPECT_EQ(file_dialogs().save_file(), std::nullopt);
    EXPECT_EQ(color_chooser().choose(Color16{65535, 65535, 0}), (std::optional<Color16>(Color16{65535, 32768, 257})));
    EXPECT_EQ(color_chooser().choose(Color16{0, 0, 0}), std::nullopt);
    show_alert("Did not read any sequence data for this genome. Try downloading directly from the NCBI");

    // The counts include the cancelled calls.
    EXPECT_EQ(gui.dialogs.files->open_asked, 2);
    EXPECT_EQ(gui.dialogs.files->save_asked, 2);
    ASSERT_EQ(gui.dialogs.colors->starts.size(), 2u);
    // starts records the colour each choose call began with.
    EXPECT_EQ(gui.dialogs.colors->starts[0], (Color16{65535, 65535, 0}));
    EXPECT_EQ(gui.dialogs.alerts->messages().size(), 1u);
}

TEST(Cursor, OneArrowEndsAnyNumberOfWatches)
{
    Gui::start();
    // Starting from the arrow means cursor state left by earlier tests does not matter.
    show_arrow_cursor();
    EXPECT_FALSE(wait_cursor_shown());
    show_wait_cursor();
    show_wait_cursor();
    EXPECT_TRUE(wait_cursor_shown());
    // Waits are not counted, so two waits end with a single arrow.
    show_arrow_cursor();
    EXPECT_FALSE(wait_cursor_shown());
    show_arrow_cursor();
    EXPECT_FALSE(wait_cursor_shown());
}
