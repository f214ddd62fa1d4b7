/*
 * Tests the Options window. Its five sliders are OPTN controls 1 to 5 and its labels are controls
 * 6 to 10, each label five ids after its slider. UpdateOptionsDialog fills both from the front
 * page. OptionsSliderAction sets the page from a moved slider and writes the label from the page's
 * resulting value. The position functions map a value to a slider position.
 */
#include <string>

#include "app/dialogs/options_window.h"
#include "app/main/dialog_windows.h"
#include "platform/four_char_code.h"
#include "platform/window.h"
#include "platform/window_list.h"
#include "tests/app/dialog_fixture.h"
#include "view/genome/genome_page.h"

namespace {

class OptionsWindow : public DialogTest {
protected:
    // Controls are found by the four-character code "OPTN" and an id.
    static Control control(int id) { return gOptionsWindow->control(ControlID{four_char_code("OPTN"), id}); }

    static std::vector<int> sliders()
    {
        std::vector<int> values;
        for (int id = 1; id <= 5; ++id)
            values.push_back(control(id).value());
        return values;
    }

    static std::vector<std::string> labels()
    {
        std::vector<std::string> texts;
        for (int id = 6; id <= 10; ++id)
            texts.push_back(control(id).text());
        return texts;
    }
};

} // namespace

TEST_F(OptionsWindow, NewPageSetsTheSlidersAndLabels)
{
    UpdateOptionsDialog(front);
    // The values a new page starts with, as positions and as label texts.
    EXPECT_EQ(sliders(), (std::vector<int>{12, 25, 17, 57, 55}));
    EXPECT_EQ(labels(), (std::vector<std::string>{"1.000000", "25", "17", "0.2", "1e-07"}));
}

TEST_F(OptionsWindow, PositionsAtTheBoundsOfEachRange)
{
    struct Case {
        int (*position)(float);
        float value;
        int expected;
    } cases[] = {
        {FontScalePosition, 0.5f, 1},  {FontScalePosition, 5.0f, 100}, {SaltPosition, 0.001f, 1},
        {SaltPosition, 10.0f, 99},     {StrandPosition, 1e-12f, 1},    {StrandPosition, 1e-3f, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.position(c.value), c.expected) << c.value;
    EXPECT_EQ(ShortLabel(0.001f), "0.001");
    EXPECT_EQ(FixedLabel(2.5f), "2.500000");
}

TEST_F(OptionsWindow, MovingASliderSetsThePageAndItsLabel)
{
    UpdateOptionsDialog(front);
    control(2).set_value(40);
    OptionsSliderAction(ControlID{four_char_code("OPTN"), 2});
    // Slider 2 is set to 40, and the page's setter turns it into 41.
    EXPECT_EQ(page().m_gc_window, 41u) << "the setter makes the window odd";
    EXPECT_EQ(control(7).text(), "41") << "the label shows the page's value, not the slider's";

    control(5).set_value(100);
    OptionsSliderAction(ControlID{four_char_code("OPTN"), 5});
    EXPECT_EQ(control(10).text(), ShortLabel(page().m_strand_concentration));
    EXPECT_NEAR(page().m_strand_concentration, 1e-3f, 1e-5f);
}

TEST_F(OptionsWindow, WithoutAMainWindowASliderDoesNothing)
{
    UpdateOptionsDialog(front);
    // With no main window open, moving a slider leaves the label at "17", and so does updating
    // from a null window.
    gui->close_main_windows();
    control(3).set_value(29);
    OptionsSliderAction(ControlID{four_char_code("OPTN"), 3});
    EXPECT_EQ(control(8).text(), "17");
    UpdateOptionsDialog(nullptr);
    EXPECT_EQ(control(8).text(), "17");
}
