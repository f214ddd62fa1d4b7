/*
 * Tests how mouse, wheel and key input on a main window reach its genome page. Each test drives
 * the window through the gui fixture's press, click, move, wheel and key calls. It then reads the
 * page's fields, the selection flags of its two rows, the Info window or the window title. The
 * fixture shows two rows, so bottom_row_y lands in the lower row and height() / 8 in the empty or
 * upper one. Where a test checks frames_during against zero, it is checking whether an action led
 * to any frame being drawn.
 */
#include <regex>
#include <string>

#include "app/main/dialog_windows.h"
#include "platform/window.h"
#include "tests/app/shell_fixture.h"
#include "view/genome/drag_flags.h"

namespace {

// Two rows of the small file, both in view: the bottom one fills the lower
// half of the window, the top one the upper half.
class InputRoutingTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Two rows are loaded and the page is told to show two, so each row takes half the view
        // height.
        load_small_rows(*window, 2);
        page(*window).set_rows(2);
        // Lets the window handle its pending events before a test reads its view size or sends
        // input.
        gui->process_events();
    }

    int width() const { return record(*window).view_width; }
    int height() const { return record(*window).view_height; }
    // The middle of the lower half in window coordinates, counted from the top: a view 400 high
    // gives 300. The page counts y from the bottom, so the same point is 400 - 300 = 100 there.
    int bottom_row_y() const { return height() * 3 / 4; }
    GenomePage& the_page() const { return page(*window); }
    // The first genome is the row drawn lowest and the last the row drawn highest.
    Genome& bottom() const { return the_page().m_genomes.front(); }
    Genome& top() const { return the_page().m_genomes.back(); }
};

// The digits of a number as written, less its leading zeros.
int significant_digits(const std::string& number)
{
    // The exponent is dropped before counting: "0.00123e-5" leaves "0.00123", whose first non-zero
    // digit is the 1, giving 3. Trailing zeros count, so "1.50" gives 3. The decimal point and
    // sign are skipped by the digit test.
    const std::string mantissa = number.substr(0, number.find('e'));
    const size_t first = mantissa.find_first_of("123456789");
    // A number with no non-zero digit, such as "0" or "-0.0", counts as one digit.
    if (first == std::string::npos)
        return 1;
    int digits = 0;
    for (size_t i = first; i < mantissa.size(); ++i)
        digits += mantissa[i] >= '0' && mantissa[i] <= '9';
    return digits;
}

std::string info_text()
{
    // Reads the report text of the Info window, which is global and shared by every test.
    return gInfoWindow->text_view(kInfoText).text();
}

} // namespace

TEST_F(InputRoutingTest, ButtonsStartAndEndTheirDrags)
{
    // Each mouse button starts its own drag: left selects, right zooms and middle pans.
    const struct {
        Qt::MouseButton button;
        int drag;
    } cases[] = {{Qt::LeftButton, SELECT_DRAG}, {Qt::RightButton, ZOOM_DRAG}, {Qt::MiddleButton, PAN_DRAG}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        gui->press(*window, c.button, width() / 2, bottom_row_y());
        EXPECT_EQ(the_page().m_drag_flags, c.drag);
        // The press point is stored in page coordinates, view height less the window y, and in the
        // start field of the drag the button chose.
        EXPECT_EQ(the_page().m_view_height - bottom_row_y(),
                  c.drag == SELECT_DRAG ? the_page().m_select_y
                  : c.drag == ZOOM_DRAG ? the_page().m_zoom_y
                                        : the_page().m_pan_y);
        gui->release(*window, c.button, width() / 2, bottom_row_y());
        // Release clears every drag flag, not only the one the press set.
        EXPECT_EQ(the_page().m_drag_flags, 0);
    }
}

TEST_F(InputRoutingTest, ClickSelectsTheRowUnderTheMouseAlone)
{
    // The top row starts selected so the test can show that a plain click drops it.
    top().m_selected = 1;
    EXPECT_GT(frames_during(*window, [&] { gui->click(*window, width() / 2, bottom_row_y()); }), 0);
    EXPECT_EQ(bottom().m_selected, 1);
    EXPECT_EQ(top().m_selected, 0);
}

TEST_F(InputRoutingTest, CommandClickTogglesEvenAsASecondClick)
{
    // Qt reports the Command key on macOS as ControlModifier, so this is the command-click.
    top().m_selected = 1;
    gui->click(*window, width() / 2, bottom_row_y(), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(bottom().m_selected, 1);
    EXPECT_EQ(top().m_selected, 1);
    // Quickly again at the same place: a double click, still a toggle,
    // which keeps the other row's selection and shows no information.
    gui->click(*window, width() / 2, bottom_row_y(), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(top().m_selected, 1);
    EXPECT_FALSE(gInfoWindow->is_visible());
}

TEST_F(InputRoutingTest, ShiftClickMarksTheTranslationBuffer)
{
    // Puts the pointer where the shift click lands, so the page's mouse position and the click
    // agree.
    gui->move(*window, width() / 2, bottom_row_y());
    gui->click(*window, width() / 2, bottom_row_y(), Qt::LeftButton, Qt::ShiftModifier);
    // The first end of a range is held as one entry until the second end arrives.
    EXPECT_EQ(the_page().m_translation_bases.size(), 1u);
    // The second end of the range gives the report in the Info window.
    gui->move(*window, width() / 2 + 30, bottom_row_y());
    gui->click(*window, width() / 2 + 30, bottom_row_y(), Qt::LeftButton, Qt::ShiftModifier);
    // The second end consumes the buffer while it writes the report.
    EXPECT_TRUE(the_page().m_translation_bases.empty());
    EXPECT_TRUE(gInfoWindow->is_visible());
    EXPECT_GT(info_text().size(), 18u);
    // The Info window is global, so it is hidden again for the tests that follow.
    gInfoWindow->hide();
}

TEST_F(InputRoutingTest, DoubleClickShowsTheRowsInformation)
{
    gui->double_click(*window, width() / 2, bottom_row_y());
    EXPECT_TRUE(gInfoWindow->is_visible());
    EXPECT_NE(info_text().find("Length = "), std::string::npos) << info_text();
    EXPECT_EQ(bottom().m_selected, 1);
    gInfoWindow->hide();
}

TEST_F(InputRoutingTest, DoubleClickOverNoRowSaysSo)
{
    // One row left in a window of two: the upper half holds none.
    top().m_visible = 0;
    gui->process_events();
    gui->double_click(*window, width() / 2, height() / 8);
    EXPECT_TRUE(gInfoWindow->is_visible());
    // The message is padded with 18 newlines, and the match is exact.
    EXPECT_EQ(info_text(), "No information to display" + std::string(18, '\n'));
    gInfoWindow->hide();
}

TEST_F(InputRoutingTest, WheelZoomsAndANullTurnDoesNothing)
{
    // A turn of -120 multiplies the zoom by 0.8 and truncates, so 1000 becomes 800. A turn of 0
    // changes nothing and draws no frame.
    const uint32_t zoom = the_page().m_zoom;
    EXPECT_GT(frames_during(*window, [&] { gui->wheel(*window, 10, 10, -120); }), 0);
    EXPECT_EQ(the_page().m_zoom, uint32_t(float(zoom) * 0.8f));
    const uint32_t zoomed = the_page().m_zoom;
    EXPECT_EQ(frames_during(*window, [&] { gui->wheel(*window, 10, 10, 0); }), 0);
    EXPECT_EQ(the_page().m_zoom, zoomed);
}

TEST_F(InputRoutingTest, TheKeyTableReachesThePage)
{
    GenomePage& p = the_page();
    bottom().m_selected = 1;
    const uint32_t zoom = p.m_zoom;

    // Up lowers m_zoom and Down raises it again.
    gui->key(*window, Qt::Key_Up);
    EXPECT_LT(p.m_zoom, zoom);
    const uint32_t zoomed_in = p.m_zoom;
    gui->key(*window, Qt::Key_Down);
    EXPECT_GT(p.m_zoom, zoomed_in);
    const uint32_t zoom_now = p.m_zoom;

    // With shift the arrows move the selected rows instead.
    gui->key(*window, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(top().m_selected, 1);
    EXPECT_EQ(p.m_zoom, zoom_now);
    gui->key(*window, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(bottom().m_selected, 1);

    const uint32_t centre = bottom().m_center;
    // Right then Left returns the centre exactly, so the two steps are equal and opposite.
    gui->key(*window, Qt::Key_Right);
    EXPECT_NE(bottom().m_center, centre);
    gui->key(*window, Qt::Key_Left);
    EXPECT_EQ(bottom().m_center, centre);

    // With one row per screen there is a row above to page to, so PageUp raises m_bottom and
    // PageDown brings it back to 0.
    p.set_rows(1);
    gui->key(*window, Qt::Key_PageUp);
    EXPECT_GT(p.m_bottom, 0);
    gui->key(*window, Qt::Key_PageDown);
    EXPECT_EQ(p.m_bottom, 0);
}

TEST_F(InputRoutingTest, TypedNumberAndShiftGCentreTheRows)
{
    GenomePage& p = the_page();
    // Digits build the number in decimal: 4, then 4 * 10 + 2 = 42.
    gui->key(*window, Qt::Key_4);
    gui->key(*window, Qt::Key_2);
    EXPECT_EQ(p.m_typed_number, 42);
    // The keypad does not type digits.
    gui->key(*window, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(p.m_typed_number, 42);
    // G alone does nothing; with shift it goes to the number.
    EXPECT_EQ(frames_during(*window, [&] { gui->key(*window, Qt::Key_G); }), 0);
    // Shift-G centres every row on the typed number and then resets it to -1.
    EXPECT_GT(frames_during(*window, [&] { gui->key(*window, Qt::Key_G, Qt::ShiftModifier); }), 0);
    EXPECT_EQ(bottom().m_center, 42u);
    EXPECT_EQ(top().m_center, 42u);
    EXPECT_EQ(p.m_typed_number, -1);
    // Again with no number: nothing moves, the window is still redrawn.
    EXPECT_GT(frames_during(*window, [&] { gui->key(*window, Qt::Key_G, Qt::ShiftModifier); }), 0);
    EXPECT_EQ(bottom().m_center, 42u);
}

TEST_F(InputRoutingTest, EscapeClearsTheSelectionAndTheTypedNumber)
{
    bottom().m_selected = 1;
    // The 5 is cleared by Escape, so the next 3 starts a new number instead of making 53.
    gui->key(*window, Qt::Key_5);
    EXPECT_GT(frames_during(*window, [&] { gui->key(*window, Qt::Key_Escape); }), 0);
    EXPECT_EQ(bottom().m_selected, 0);
    EXPECT_EQ(the_page().m_typed_number, -1);
    gui->key(*window, Qt::Key_3);
    EXPECT_EQ(the_page().m_typed_number, 3);
}

TEST_F(InputRoutingTest, MovesWriteTheReadoutIntoTheTitle)
{
    gui->move(*window, width() / 2, bottom_row_y());
    // The page keeps x as given and y counted from the bottom of the view.
    EXPECT_EQ(the_page().m_mouse_x, width() / 2);
    EXPECT_EQ(the_page().m_mouse_y, height() - bottom_row_y());
    // With no curve turned on, the readout is only the base under the pointer.
    EXPECT_TRUE(std::regex_match(window->title(), std::regex("base\\([0-9]+\\)"))) << window->title();
    EXPECT_NE(window->title(), "base(0)");

    // Over no row the base is 0.
    top().m_visible = 0;
    gui->move(*window, width() / 2, height() / 8);
    EXPECT_EQ(window->title(), "base(0)");
}

TEST_F(InputRoutingTest, ReadoutNamesEveryCurveShownWithThreeDigits)
{
    bottom().m_selected = 1;
    // Each four-character command turns on one curve. The title lists them in its own order, Tm
    // first, not in the order they were sent.
    for (const char* id : {"gc  ", "at  ", "gcsk", "atsk", "keto", "purn", "tm  "})
        gui->send_command(id);
    gui->move(*window, width() / 2, bottom_row_y());
    // Matches an optional sign, digits, a decimal point and an exponent, such as "-1.23e-05".
    const std::string number = "(-?[0-9.e+-]+)";
    std::smatch terms;
    const std::string title = window->title();
    ASSERT_TRUE(std::regex_match(title, terms,
                                 std::regex("base\\([0-9]+\\):Tm\\(" + number + "\\):%GC\\(" + number +
                                            "\\):%AT\\(" + number + "\\):GC skew\\(" + number +
                                            "\\):AT skew\\(" + number + "\\):keto\\(" + number +
                                            "\\):purine\\(" + number + "\\)")))
        << title;
    // Group 0 is the whole title, so the curve values start at group 1.
    for (size_t term = 1; term < terms.size(); ++term)
        EXPECT_LE(significant_digits(terms[term]), 3) << terms[term];
    // The top row shows none of them.
    gui->move(*window, width() / 2, height() / 4);
    EXPECT_TRUE(std::regex_match(window->title(), std::regex("base\\([0-9]+\\)"))) << window->title();
}
