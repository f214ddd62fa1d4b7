/*
 * Tests the dialog control helpers on a plain widget tree built in code rather than from an
 * interface file, holding a line edit, a check box and a label. The object names pair each widget
 * with the ControlID of the same number under the TEST code, and number 9 matches no widget. The
 * helpers are checked for how they read and write numbers and text, for cutting text to 255 bytes,
 * and for the const char* messages they throw. Report text views and the guarded alert path are
 * checked last.
 */
#include <climits>
#include <memory>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

#include "app/dialogs/control_helpers.h"
#include "app/dialogs/report_text.h"
#include "platform/entry_guard.h"
#include "platform/four_char_code.h"
#include "platform/services.h"
#include "platform/text_view.h"
#include "platform/window.h"
#include "tests/app/shell_fixture.h"

namespace {

const ControlID kEdit{four_char_code("TEST"), 1};
const ControlID kCheck{four_char_code("TEST"), 2};
const ControlID kLabel{four_char_code("TEST"), 3};
const ControlID kMissing{four_char_code("TEST"), 9};

// A window holding one control of each kind the helpers read and write.
std::unique_ptr<Window> control_window()
{
    auto* top = new QWidget;
    (new QLineEdit(top))->setObjectName("TEST_1");
    (new QCheckBox(top))->setObjectName("TEST_2");
    (new QLabel(top))->setObjectName("TEST_3");
    // The widgets are children of top.
    return std::make_unique<Window>(top);
}

std::string thrown(const std::function<void()>& act)
{
    // Only const char* throws are caught; any other kind propagates, and "" means nothing was
    // thrown.
    try {
        act();
    } catch (const char* message) {
        return message;
    }
    return "";
}

} // namespace

class ControlHelpersTest : public ShellTest {
protected:
    // After the shell's set-up, which starts the application a widget needs.
    void SetUp() override
    {
        ShellTest::SetUp();
        // Built after the shell's set-up, which starts the application.
        w = control_window();
    }

    std::unique_ptr<Window> w;
    Control edit() const { return w->control(kEdit); }
};

TEST_F(ControlHelpersTest, EditTextsReadAsNumbersTheWayTheUserMeansThem)
{
    const struct {
        const char* text;
        float number;
        int32_t integer;
    } cases[] = {
        {"", 0, 0},          {"42", 42, 42},       {"  7", 7, 7},         {"12abc", 12, 12},
        {"1.5e2", 150, 1},   {"-3.25", -3.25f, -3}, {"+8", 8, 8},          {"abc", 0, 0},
        {"0.05", 0.05f, 0},  {"99999999999", 1e11f, INT32_MAX},          {"-99999999999", -1e11f, INT32_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        edit().set_text(c.text);
        EXPECT_FLOAT_EQ(EditTextConrolToFloat(w.get(), kEdit), c.number);
        EXPECT_EQ(EditTextConrolToInt(w.get(), kEdit), c.integer);
        // The string read returns the text exactly, leading spaces included.
        EXPECT_EQ(EditTextConrolToString(w.get(), kEdit), c.text);
    }
}

TEST_F(ControlHelpersTest, EditTextsAreWrittenWhole)
{
    EXPECT_EQ(IntToEditTextConrol(w.get(), kEdit, -1234), 0);
    EXPECT_EQ(edit().text(), "-1234");
    IntToEditTextConrol(w.get(), kEdit, 0);
    EXPECT_EQ(edit().text(), "0");
    StringToEditTextConrol(w.get(), kEdit, "gyrA");
    EXPECT_EQ(edit().text(), "gyrA");
    StringToEditTextConrol(w.get(), kEdit, "");
    EXPECT_EQ(edit().text(), "");
}

TEST_F(ControlHelpersTest, CheckBoxesCountMixedAsOn)
{
    const Control box = w->control(kCheck);
    for (int value : {0, 1, 2}) {
        // Value 2, the mixed state, counts as on just like 1.
        box.set_value(value);
        EXPECT_EQ(CheckboxConrolToBool(w.get(), kCheck), value != 0) << value;
    }
}

TEST_F(ControlHelpersTest, StaticTextsTakeAtMost255Bytes)
{
    const Control label = w->control(kLabel);
    EXPECT_EQ(SetStaticTextConrol(label, "0.2 M", true), 0);
    EXPECT_EQ(label.text(), "0.2 M");
    // 300 bytes are cut to the first 255.
    SetStaticTextConrol(label, std::string(300, 'x'), false);
    EXPECT_EQ(label.text(), std::string(255, 'x'));
    // A Control() that refers to no widget gives -50.
    EXPECT_EQ(SetStaticTextConrol(Control(), "lost", false), -50);
}

TEST_F(ControlHelpersTest, MissingWindowsAndControlsFailWithTheHelpersName)
{
    const struct {
        std::function<void(const Window*, ControlID)> helper;
        const char* name;
    } cases[] = {
        {[](const Window* x, ControlID id) { CheckboxConrolToBool(x, id); }, "CheckboxConrolToBool"},
        {[](const Window* x, ControlID id) { EditTextConrolToFloat(x, id); }, "EditTextConrolToFloat"},
        {[](const Window* x, ControlID id) { EditTextConrolToInt(x, id); }, "EditTextConrolToInt"},
        {[](const Window* x, ControlID id) { EditTextConrolToString(x, id); }, "EditTextConrolToString"},
        {[](const Window* x, ControlID id) { StringToEditTextConrol(x, id, "a"); }, "StringToEditTextConrol"},
        {[](const Window* x, ControlID id) { IntToEditTextConrol(x, id, 1); }, "IntToEditTextConrol"},
    };
    for (const auto& c : cases) {
        // Both failures throw text of the form "main:", the helper's name, then the reason.
        EXPECT_EQ(thrown([&] { c.helper(nullptr, kEdit); }), std::string("main:") + c.name + ": NULL window reference");
        EXPECT_EQ(thrown([&] { c.helper(w.get(), kMissing); }), std::string("main:") + c.name + ": Unable to get control");
    }
}

TEST_F(ControlHelpersTest, ReportsShowFromTheirFirstLineWithRoomBelow)
{
    auto* top = new QWidget;
    (new QWidget(top))->setObjectName("TEST_4");
    Window reports(top);
    // The view is attached in place of widget TEST_4 under ID 5; attaching where no widget matches
    // returns -30599.
    ASSERT_EQ(attach_text_view(reports, ControlID{four_char_code("TEST"), 4}, ControlID{four_char_code("TEST"), 5}, true), 0);
    EXPECT_EQ(attach_text_view(reports, kMissing, ControlID{four_char_code("TEST"), 6}, true), -30599);
    const TextView view = reports.text_view(ControlID{four_char_code("TEST"), 5});
    std::string report;
    for (int line = 0; line < 200; ++line)
        report += "line " + std::to_string(line) + "\n";
    SetReportText(view, report);
    // The report gets 18 newlines added below it, and both the cursor and the scroll bar are left
    // at its first line.
    EXPECT_EQ(view.text(), report + std::string(18, '\n'));
    EXPECT_EQ(view.qt_widget()->textCursor().position(), 0);
    EXPECT_EQ(view.qt_widget()->verticalScrollBar()->value(), 0);
}

TEST_F(ControlHelpersTest, AlertsCutLongMessagesAndExplainUnexpectedFailures)
{
    EXPECT_TRUE(guarded([] {}));
    static const std::string long_message(300, 'm');
    // The thrown message is cut to 255 bytes and shown with an empty second line.
    EXPECT_FALSE(guarded([] { throw long_message.c_str(); }));
    // A non-string throw gives the generic alert with the report request as its second line.
    EXPECT_FALSE(guarded([] { throw 42; }));
    const auto& shown = gui->dialogs.alerts->shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, std::string(255, 'm'));
    EXPECT_EQ(shown[0].second, "");
    EXPECT_EQ(shown[1].first, "An unhandled error has occured");
    EXPECT_EQ(shown[1].second.rfind("Please report this error to ", 0), 0u);
    // A character of several bytes is not cut in two.
    EXPECT_EQ(alert_text(std::string(254, 'a') + "\xc3\xa9"), std::string(254, 'a'));
}
