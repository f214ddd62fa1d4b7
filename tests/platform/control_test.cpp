/*
 * Checks the Control, TextView and ListView wrappers over Qt widgets: finding controls in a loaded
 * window by ControlID, reading and setting values and texts by widget kind, how live actions of
 * scroll bars and sliders see the control, and how a failure in one becomes an alert. The windows
 * come from the Gui harness's interface file or are built on the spot.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>

#include <memory>
#include <vector>

#include "platform/control.h"
#include "platform/four_char_code.h"
#include "platform/list_view.h"
#include "platform/window.h"
#include "tests/support/gui_harness.h"

namespace {

// The array of five holds the four letters and the terminator, so only four-letter literals
// compile.
ControlID id(const char (&sign)[5], int n)
{
    return ControlID{four_char_code(sign), n};
}

}

TEST(Control, FoundByControlIdInItsWindowOnly)
{
    Gui& gui = Gui::start();
    Window find(gui.interface_file().load("Find"));
    EXPECT_TRUE(find.control(id("FIND", 2)));
    // Both halves of the ControlID count: a number not in the window and a number under another
    // signature both miss.
    EXPECT_FALSE(find.control(id("FIND", 7)));
    EXPECT_FALSE(find.control(id("HYBD", 2)));
    // A control may carry its ControlID as properties instead of its name.
    auto* extra = new QLineEdit(find.qt_widget());
    extra->setProperty("signature", "FIND");
    extra->setProperty("controlId", 12);
    EXPECT_EQ(find.control(id("FIND", 12)).qt_widget(), extra);
}

TEST(Control, ValuesAndTextsByKind)
{
    Gui::start();
    QWidget window;
    auto* check = new QCheckBox(&window);
    auto* popup = new QComboBox(&window);
    popup->addItems({"Accession", "GI", "Organism"});
    auto* edit = new QLineEdit(&window);
    auto* label = new QLabel(&window);
    auto* slider = new QSlider(&window);
    slider->setRange(1, 100);

    // A check box reads 0 or 1, and 2 stands for mixed, shown as partially checked.
    Control c(check);
    EXPECT_EQ(c.value(), 0);
    c.set_value(1);
    EXPECT_TRUE(check->isChecked());
    c.set_value(2);  // mixed
    EXPECT_EQ(c.value(), 2);
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);

    // Pop-up values count items from 1, so a fresh pop-up reads 1 and its maximum is the item
    // count, 3; setting 9, past the end, leaves no item chosen and reads 0.
    Control p(popup);
    EXPECT_EQ(p.value(), 1);
    EXPECT_EQ(p.minimum(), 1);
    EXPECT_EQ(p.maximum(), 3);
    p.set_value(3);
    EXPECT_EQ(p.text(), "Organism");
    p.set_value(9);
    EXPECT_EQ(p.value(), 0);  // no item chosen

    Control e(edit);
    // Text goes in and out unchanged, leading spaces and all, and empty text reads as value 0.
    e.set_text("  12abc");
    EXPECT_EQ(e.text(), "  12abc");
    e.set_text("");
    EXPECT_EQ(e.text(), "");
    EXPECT_EQ(e.value(), 0);

    Control l(label);
    l.set_text("0.2");
    EXPECT_EQ(label->text(), "0.2");

    Control s(slider);
    s.set_value(57);
    EXPECT_EQ(s.value(), 57);
    EXPECT_EQ(s.minimum(), 1);
    EXPECT_EQ(s.maximum(), 100);

    e.deactivate();
    EXPECT_FALSE(e.is_active());
    e.activate();
    EXPECT_TRUE(edit->isEnabled());

    // A default Control converts to false, reads 0 and empty text, and ignores writes.
    Control none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.value(), 0);
    EXPECT_EQ(none.text(), "");
    none.set_text("x");  // does nothing
}

TEST(Control, ScrollBarIsAJoystickThatReportsThePartHit)
{
    Gui::start();
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 100);
    bar.setPageStep(10);
    bar.setValue(50);
    Control c(&bar);
    std::vector<std::pair<ControlPart, int>> seen;  // the part and the value the action read
    // The action records the part and the value it sees, then puts arrows and pages back to 50;
    // reading 50 each time shows the scroll bar does not move on those parts itself, while the
    // thumb is read at 70 where it was dragged.
    c.set_live_action([&](ControlPart part) {
        seen.emplace_back(part, c.value());
        if (part != ControlPart::thumb)
            c.set_value(50);
    });
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar.value(), 50);
    bar.setSliderDown(true);
    bar.setSliderPosition(70);  // dragging the thumb
    bar.setSliderDown(false);
    const std::vector<std::pair<ControlPart, int>> expected = {
        {ControlPart::down_arrow, 50}, {ControlPart::up_arrow, 50}, {ControlPart::page_down, 50},
        {ControlPart::page_up, 50}, {ControlPart::thumb, 70}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(bar.value(), 70);  // the thumb stays where it was let go
}

TEST(Control, SliderHasMovedWhenItsActionRuns)
{
    Gui::start();
    QSlider slider(Qt::Horizontal);
    slider.setRange(1, 100);
    slider.setPageStep(10);
    slider.setValue(20);
    Control c(&slider);
    std::vector<int> seen;
    c.set_live_action([&](ControlPart) { seen.push_back(c.value()); });
    // Unlike the scroll bar, the slider has moved before its action runs: a page step added to 20
    // reads 30, a single step taken off reads 29.
    slider.triggerAction(QAbstractSlider::SliderPageStepAdd);
    slider.triggerAction(QAbstractSlider::SliderSingleStepSub);
    c.set_value(5);  // setting a value runs no action
    EXPECT_EQ(seen, (std::vector<int>{30, 29}));
}

TEST(Control, FailureInALiveActionBecomesAnAlert)
{
    Gui& gui = Gui::start();
    gui.dialogs.clear();
    QScrollBar bar(Qt::Vertical);
    Control(&bar).set_live_action([](ControlPart) { throw "main:ResizeGL: Unable to get vertical scroll bar control"; });
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(gui.dialogs.alerts->messages(),
              (std::vector<std::string>{"main:ResizeGL: Unable to get vertical scroll bar control"}));
}

TEST(TextView, ShowsANewTextFromItsStart)
{
    Gui& gui = Gui::start();
    Window info(gui.interface_file().load("Info"));
    ASSERT_EQ(attach_text_view(info, id("INFO", 2), id("INFO", 1), true), 0);
    TextView view = info.text_view(id("INFO", 1));
    ASSERT_TRUE(view);
    info.qt_widget()->resize(300, 200);
    info.show();
    std::string report;
    for (int i = 0; i < 200; ++i)
        report += "line " + std::to_string(i) + std::string(300, '-') + "\n";
    view.set_text(report + "\n\n");
    // The view is scrolled down before the second set_text, so the checks show that a new text
    // resets the cursor and both scroll bars to the start.
    view.qt_widget()->verticalScrollBar()->setValue(80);
    view.set_text(report);
    gui.process_events();
    EXPECT_EQ(view.text(), report.substr(0, report.size()));
    EXPECT_EQ(view.qt_widget()->textCursor().position(), 0);
    EXPECT_EQ(view.qt_widget()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(view.qt_widget()->horizontalScrollBar()->value(), 0);
    EXPECT_GT(view.qt_widget()->horizontalScrollBar()->maximum(), 0);  // long lines scroll, not wrap
    view.set_text("");
    EXPECT_EQ(view.text(), "");
}

TEST(ListView, RowsFromOneWithSeveralSelected)
{
    Gui& gui = Gui::start();
    Window download(gui.interface_file().load("Download"));
    ListView list = download.list_view(id("DOWN", 3));
    ASSERT_TRUE(list);
    // Rows are numbered from 1; asking for row 4 of three gives empty text, and row 9 reads as not
    // selected.
    list.set_rows({"(1) first", "(2) second", "(4294967295) third"});
    EXPECT_EQ(list.row_count(), 3);
    EXPECT_EQ(list.row(3), "(4294967295) third");
    EXPECT_EQ(list.row(4), "");
    list.set_selected(1, true);
    list.set_selected(3, true);
    EXPECT_TRUE(list.is_selected(1));
    EXPECT_FALSE(list.is_selected(2));
    EXPECT_TRUE(list.is_selected(3));
    EXPECT_FALSE(list.is_selected(9));
    list.set_rows({});
    EXPECT_EQ(list.row_count(), 0);
}
