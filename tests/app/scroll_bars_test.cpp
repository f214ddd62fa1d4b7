/*
 * Tests that the main window's scroll bars pan and zoom the page and where they rest afterwards.
 * centre_after_pan repeats a pan on a separate page set up like the window's, so the expected
 * centre comes from pan_by_bar itself. The horizontal bar returns to 50 after each step, while a
 * dragged vertical thumb stays where it was let go.
 */
#include <QScrollBar>

#include "app/main/scroll_bars.h"
#include "tests/app/shell_fixture.h"

namespace {

// The centre of the bottom row after the page pans by the bar's value, on
// a page like the window's.
uint32_t centre_after_pan(int value)
{
    // The zoom and last bar value match the test's SetUp, so the same bar value pans both pages
    // alike.
    GenomePage reference;
    reference.load_file(small_genbank(), 2);
    reference.set_zoom(20);
    reference.m_last_hbar = 50;
    reference.pan_by_bar(value, 100);
    return reference.m_genomes.front().m_center;
}

} // namespace

class ScrollBarsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        load_small_rows(*window, 1);
        page(*window).set_zoom(20);
        page(*window).m_last_hbar = 50;
        initial_centre = page(*window).m_genomes.front().m_center;
    }
    uint32_t initial_centre = 0;
    QScrollBar* bar(ControlID id) const { return qobject_cast<QScrollBar*>(window->control(id).qt_widget()); }
};

TEST_F(ScrollBarsTest, ArrowsAndPageAreasPanByTheirStepAndRestAgain)
{
    const struct {
        QAbstractSlider::SliderAction action;
        int value;
    } cases[] = {
        {QAbstractSlider::SliderSingleStepAdd, 51},
        {QAbstractSlider::SliderSingleStepSub, 49},
        {QAbstractSlider::SliderPageStepAdd, 60},
        {QAbstractSlider::SliderPageStepSub, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Genome& row = page(*window).m_genomes.front();
        row.m_center = initial_centre;
        // Both are cleared so nothing left over from the previous case shifts this one.
        row.m_scroll_remainder = 0;
        const uint32_t expected = centre_after_pan(c.value);
        EXPECT_GT(frames_during(*window, [&] { bar(kMainHScroll)->triggerAction(c.action); }), 0);
        EXPECT_EQ(page(*window).m_genomes.front().m_center, expected);
        // After each action the bar and the page's record of it are back at 50.
        EXPECT_EQ(bar(kMainHScroll)->value(), 50);
        EXPECT_EQ(page(*window).m_last_hbar, 50);
    }
}

TEST_F(ScrollBarsTest, DraggingTheThumbLeavesTheBarWhereItIsLetGo)
{
    const uint32_t zoom = page(*window).m_zoom;
    page(*window).m_last_vbar = 50;
    // The thumb moves from the recorded 50 to 70. The zoom changes, and both the bar and
    // m_last_vbar stay at 70.
    bar(kMainVScroll)->setSliderPosition(70);
    bar(kMainVScroll)->triggerAction(QAbstractSlider::SliderMove);
    gui->process_events();
    EXPECT_NE(page(*window).m_zoom, zoom);
    EXPECT_EQ(bar(kMainVScroll)->sliderPosition(), 70);
    EXPECT_EQ(page(*window).m_last_vbar, 70);
}
