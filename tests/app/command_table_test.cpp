/*
 * Drives the app's command table through a shell fixture with real Qt windows and fake dialogs,
 * checking per command what it does to the page, whether the main window redraws and which alerts
 * it raises. Case tables for page, colour and dialog commands are kept in one place, so the
 * coverage test can compare them with CommandTable() and fail on any entry none of them sends.
 * Later tests check menu check marks, enabling, the close box of a dialog, and how keyboard
 * shortcuts divide between text views in dialogs and the menus of the front main window.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include "app/dialogs/report_text.h"
#include "app/main/app_event.h"
#include "app/main/command_table.h"
#include "app/main/dialog_windows.h"
#include "app/main/scroll_bars.h"
#include "platform/four_char_code.h"
#include "platform/handler_status.h"
#include "platform/window.h"
#include "platform/window_list.h"
#include "tests/app/shell_fixture.h"

namespace {

// Names the first row in m_genomes, which every case below sets up and checks.
Genome& bottom(GenomePage& page)
{
    return page.m_genomes.front();
}

void select_bottom(GenomePage& page)
{
    bottom(page).m_selected = 1;
}

// Selects the row as well as its first annotation, since annotation commands need both.
void select_bottom_annotation(GenomePage& page)
{
    select_bottom(page);
    bottom(page).m_record.annotations.front().selected = 1;
}

size_t selected_rows(const GenomePage& page)
{
    return size_t(std::count_if(page.m_genomes.begin(), page.m_genomes.end(),
                                [](const Genome& row) { return row.m_selected != 0; }));
}

std::string info_text()
{
    return gInfoWindow->text_view(kInfoText).text();
}

// A text view of a dialog in front with the focus, as after a click into it.
QPlainTextEdit* focus_text_view(const Window& dialog, ControlID id)
{
    QPlainTextEdit* view = dialog.text_view(id).qt_widget();
    dialog.select();
    QApplication::setActiveWindow(dialog.qt_widget());
    view->setFocus();
    return view;
}

void control_key(QWidget* widget, Qt::Key key)
{
    QTest::keyClick(widget, key, Qt::ControlModifier);
}

std::string clipboard_text()
{
    return QApplication::clipboard()->text().toStdString();
}

// Find's shortcut, which a text has no use for, pressed in the text view:
// whether it still reached the main window's menus and showed Find.
bool find_shortcut_reaches_the_menus(const Gui& gui, QWidget* text)
{
    // Hides Find first so a visible window afterwards can only come from the key, then hides it
    // again so later steps start alike.
    gui.send_command("fclo");
    control_key(text, Qt::Key_F);
    const bool shown = gFindWindow->is_visible();
    gui.send_command("fclo");
    return shown;
}

// One command: what the page is given first, what shows the command ran,
// whether the window is redrawn and the alerts it shows.
struct Case {
    const char* id;
    std::function<void(GenomePage&)> setup;
    std::function<bool(GenomePage&)> ran;
    // Compared with whether any frame was drawn while the command ran.
    bool redraw;
    std::vector<std::string> alerts;
};

auto nothing = [](GenomePage&) {};
auto anything = [](GenomePage&) { return true; };

std::vector<Case> page_cases()
{
    // Each case's setup and check name a state only that command reaches, such as zoom 20 going to
    // 90 or one shown row going to two.
    return {
        {"redf", [](GenomePage& p) { p.set_zoom(20); }, [](GenomePage& p) { return p.m_zoom == 90; }, true, {}},
        {"more", [](GenomePage& p) { p.set_rows(1); }, [](GenomePage& p) { return p.m_top - p.m_bottom == 2; },
         true, {}},
        {"less", [](GenomePage& p) { p.set_rows(3); }, [](GenomePage& p) { return p.m_top - p.m_bottom == 2; },
         true, {}},
        {"hide", select_bottom, [](GenomePage& p) { return bottom(p).m_visible == 0; }, true, {}},
        {"uhid", [](GenomePage& p) { bottom(p).m_visible = 0; }, [](GenomePage& p) { return p.visible_rows() == 3; },
         true, {}},
        {"hdan", select_bottom, [](GenomePage& p) { return bottom(p).m_show_annotations == 0; }, true, {}},
        {"uhan",
         [](GenomePage& p) {
             select_bottom(p);
             bottom(p).m_show_annotations = 0;
         },
         [](GenomePage& p) { return bottom(p).m_show_annotations == 1; }, true, {}},
        {"sall", nothing, [](GenomePage& p) { return selected_rows(p) == 3; }, true, {}},
        {"delg", select_bottom, [](GenomePage& p) { return p.m_genomes.size() == 2; }, true, {}},
        {"dela", select_bottom_annotation,
         [](GenomePage& p) {
             const AnnotationList& left = bottom(p).m_record.annotations;
             return std::none_of(left.begin(), left.end(), [](const GeneAnnotation& a) { return a.selected != 0; });
         },
         true, {}},
        {"mup ", select_bottom, [](GenomePage& p) { return bottom(p).m_selected == 0; }, true, {}},
        {"mdwn", [](GenomePage& p) { p.m_genomes.back().m_selected = 1; },
         [](GenomePage& p) { return p.m_genomes.back().m_selected == 0; }, true, {}},
        {"comp", select_bottom, [](GenomePage& p) { return bottom(p).m_record.reversed != 0; }, true, {}},
        {"gc  ", select_bottom, [](GenomePage& p) { return bottom(p).m_gc_plot != 0; }, true, {}},
        {"at  ", select_bottom, [](GenomePage& p) { return bottom(p).m_at_plot != 0; }, true, {}},
        {"gcsk", select_bottom, [](GenomePage& p) { return bottom(p).m_gc_skew_plot != 0; }, true, {}},
        {"atsk", select_bottom, [](GenomePage& p) { return bottom(p).m_at_skew_plot != 0; }, true, {}},
        {"keto", select_bottom, [](GenomePage& p) { return bottom(p).m_keto_skew_plot != 0; }, true, {}},
        {"purn", select_bottom, [](GenomePage& p) { return bottom(p).m_purine_skew_plot != 0; }, true, {}},
        {"tm  ", select_bottom, [](GenomePage& p) { return bottom(p).m_tm_plot != 0; }, true, {}},
        // A row without user plot points keeps its user curve off.
        {"pl  ", select_bottom, [](GenomePage& p) { return bottom(p).m_user_plot == 0; }, true, {}},
        {"cons", nothing, [](GenomePage& p) { return p.m_conservation_plot != 0; }, true, {}},
        {"fnxt", nothing, anything, true, {}},
        {"fagn", nothing, anything, true, {}},
        {"hnxt", nothing, anything, true, {}},
        {"mnxt", nothing, anything, true, {}},
        {"fant", nothing, anything, false, {"There must be at lest one selected sequence region to annotate"}},
        {"hant", nothing, anything, false, {"There must be at lest one selected sequence region to annotate"}},
        {"mant", nothing, anything, false, {"There must be at lest one selected sequence region to annotate"}},
        {"dlpr", select_bottom, anything, true, {}},
        {"vsze", [](GenomePage& p) { p.set_scale_mode(GENE_CENTRIC); },
         [](GenomePage& p) { return p.m_scale_mode == ANNOTATION_SIZE_CENTRIC; }, true, {}},
        {"vgen", nothing, [](GenomePage& p) { return p.m_scale_mode == GENE_CENTRIC; }, true, {}},
        {"dna ", select_bottom_annotation, [](GenomePage&) { return info_text().size() > 18; }, false, {}},
        {"prot", select_bottom_annotation, [](GenomePage&) { return info_text().size() > 18; }, false, {}},
        {"momt", nothing, [](GenomePage& p) { return p.m_inertia == 1; }, true, {}},
        {"magn", nothing, [](GenomePage& p) { return p.m_hover_inset == 1; }, true, {}},
    };
}

// Each colour command starts the chooser from its own colour; the answer
// (65535, 32768, 257) reaches the setter as the bytes (255, 127, 1).
struct ColorCase {
    const char* id;
    Color16 start;
    std::function<const float*(GenomePage&)> color;
};

std::vector<ColorCase> color_cases()
{
    return {
        {"cbak", {65535, 65535, 65535}, [](GenomePage& p) { return p.m_background_color; }},
        {"csel", {65535, 65535, 0}, [](GenomePage& p) { return bottom(p).m_selection_color; }},
        {"ctxt", {0, 0, 0}, [](GenomePage& p) { return bottom(p).m_text_color; }},
        {"cgne", {65535, 0, 0}, [](GenomePage& p) { return bottom(p).m_gene_color; }},
        {"cpgn", {65535, 0, 65535}, [](GenomePage& p) { return bottom(p).m_pseudo_gene_color; }},
        {"ccds", {0, 32896, 0}, [](GenomePage& p) { return bottom(p).m_cds_color; }},
        {"cann", {0, 0, 32896}, [](GenomePage& p) { return bottom(p).m_annotation_color; }},
        {"crna", {0, 0, 0}, [](GenomePage& p) { return bottom(p).m_rna_color; }},
        {"cint", {32896, 32896, 32896}, [](GenomePage& p) { return bottom(p).m_intergenic_color; }},
    };
}

// The dialog windows each show and hide command works on.
struct DialogCase {
    const char* id;
    const std::unique_ptr<Window>& window;
    bool shows;
};

std::vector<DialogCase> dialog_cases()
{
    return {
        {"find", gFindWindow, true},        {"fclo", gFindWindow, false},      {"hpcr", gHybridizeWindow, true},
        {"hclo", gHybridizeWindow, false},  {"hmol", gLigaroWindow, true},     {"mclo", gLigaroWindow, false},
        {"pkpr", gPrimerWindow, true},      {"prcl", gPrimerWindow, false},    {"down", gDownloadWindow, true},
        {"dclo", gDownloadWindow, false},   {"expg", gExportWindow, true},     {"excl", gExportWindow, false},
        {"oclo", gOptionsWindow, false},    {"ancl", gAnnotateWindow, false},  {"iclo", gInfoWindow, false},
    };
}

} // namespace

class CommandTableTest : public ShellTest {};

TEST_F(CommandTableTest, EveryPageCommandRunsItsOperationWithItsRedraw)
{
    // Each case gets a fresh window with three rows, no alerts and an empty info text, so cases
    // cannot see each other's effects.
    for (const Case& c : page_cases()) {
        SCOPED_TRACE(c.id);
        gui->close_main_windows();
        gui->dialogs.clear();
        MainWindow& w = open_window();
        load_small_rows(w, 3);
        gInfoWindow->text_view(kInfoText).set_text("");
        c.setup(page(w));
        int status = 0;
        const int frames = frames_during(w, [&] { status = gui->send_command(c.id); });
        EXPECT_TRUE(c.ran(page(w)));
        EXPECT_EQ(frames > 0, c.redraw);
        EXPECT_EQ(alerts(), c.alerts);
        // Every page command here, including those that ran and redrew, reports not_handled.
        EXPECT_EQ(status, not_handled);
    }
}

TEST_F(CommandTableTest, CommandsThatFindNothingSelectedAlertAndDoNotRedraw)
{
    // Two rows and nothing selected.
    load_small_rows(*window, 2);
    const struct {
        const char* id;
        const char* alert;
    } cases[] = {
        {"dela", "Please select at least one annotation to delete"},
        {"dlpr", "Please select at least one genome"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        gui->dialogs.clear();
        EXPECT_EQ(frames_during(*window, [&] { gui->send_command(c.id); }), 0);
        EXPECT_EQ(alerts(), std::vector<std::string>{c.alert});
    }
    // Commands of the rows report an empty selection in the title only.
    gui->dialogs.clear();
    // Hide with nothing selected neither alerts nor redraws, and both rows stay visible.
    EXPECT_EQ(frames_during(*window, [&] { gui->send_command("hide"); }), 0);
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(page(*window).visible_rows(), 2u);
}

TEST_F(CommandTableTest, ColourCommandsStartFromTheirColourAndSetItsBytes)
{
    load_small_rows(*window, 1);
    select_bottom_annotation(page(*window));
    for (const ColorCase& c : color_cases()) {
        SCOPED_TRACE(c.id);
        gui->dialogs.clear();
        // One answer is queued per command; the dialogs are cleared before it, so starts holds
        // just this command's call.
        gui->dialogs.colors->answers.push_back(Color16{65535, 32768, 257});
        int status = 0;
        EXPECT_GT(frames_during(*window, [&] { status = gui->send_command(c.id); }), 0);
        EXPECT_EQ(status, handled);
        ASSERT_EQ(gui->dialogs.colors->starts.size(), 1u);
        EXPECT_EQ(gui->dialogs.colors->starts[0], c.start);
        const float* color = c.color(page(*window));
        // 65535, 32768 and 257 divided by 257 with the fraction dropped give 255, 127 and 1; the
        // page then holds each byte over 255.
        EXPECT_FLOAT_EQ(color[0], 1.0f);
        EXPECT_FLOAT_EQ(color[1], 127 / 255.0f);
        EXPECT_FLOAT_EQ(color[2], 1 / 255.0f);
    }
    // The custom colour goes to the selected annotation itself.
    gui->dialogs.colors->answers.push_back(Color16{0, 65535, 0});
    // The custom colour starts from mid grey and gives the selected annotation a colour of its
    // own.
    gui->send_command("ccst");
    EXPECT_EQ(gui->dialogs.colors->starts.back(), (Color16{32896, 32896, 32896}));
    EXPECT_NE(bottom(page(*window)).m_record.annotations.front().color, nullptr);
}

TEST_F(CommandTableTest, CancelledColourChangesNothingAndRedrawsNothing)
{
    // A nullopt answer stands for a cancelled chooser.
    gui->dialogs.colors->answers.push_back(std::nullopt);
    int status = 0;
    EXPECT_EQ(frames_during(*window, [&] { status = gui->send_command("cbak"); }), 0);
    EXPECT_EQ(status, handled);
    // The background's green stays at 1.0, and the command still reports handled.
    EXPECT_FLOAT_EQ(page(*window).m_background_color[1], 1.0f);
}

TEST_F(CommandTableTest, DialogCommandsShowAndHideTheirWindows)
{
    for (const DialogCase& c : dialog_cases()) {
        SCOPED_TRACE(c.id);
        // Each show command starts from a hidden window and each close command from a shown one,
        // so the visibility seen after it is the command's doing.
        if (c.shows)
            c.window->hide();
        else
            c.window->show();
        EXPECT_EQ(frames_during(*window, [&] { gui->send_command(c.id); }), 0);
        EXPECT_EQ(c.window->is_visible(), c.shows);
        c.window->hide();
    }
    // The main window stays the front one while the user works in a dialog.
    gui->send_command("find");
    // While Find is shown, the null-window lookup still finds this main window's record, because
    // dialogs never enter the window list.
    EXPECT_EQ(GetMainWindowData(nullptr), &record(*window));
    gui->send_command("fclo");
}

TEST_F(CommandTableTest, EveryCommandOfTheTableIsCovered)
{
    // Every ID from the three case tables joins the ones tested one by one below; a table entry
    // that none of them sends fails this test.
    std::vector<std::string> covered = {"new ", "quit", "clos", "hscl", "vscl", "ccst"};
    for (const Case& c : page_cases())
        covered.push_back(c.id);
    for (const ColorCase& c : color_cases())
        covered.push_back(c.id);
    for (const DialogCase& c : dialog_cases())
        covered.push_back(c.id);
    // The dialog windows' own commands, sent by the dialog windows' tests.
    for (const char* id : {"open", "plot", "iman", "exps", "exgf", "expt", "exfm", "dwns", "dwnl", "dwsv", "ffnd",
                           "hprm", "hprb", "mprm", "prok", "pref", "edan", "anap"})
        covered.push_back(id);
    for (const CommandEntry& entry : CommandTable())
        EXPECT_NE(std::find(covered.begin(), covered.end(), four_char_text(entry.id)), covered.end())
            << four_char_text(entry.id);
}

TEST_F(CommandTableTest, WithoutAMainWindowPageCommandsDoNothing)
{
    // With no main window open, page commands return not_handled without alerting or opening the
    // colour chooser.
    gui->close_main_windows();
    for (const char* id : {"hide", "gc  ", "cbak", "redf", "clos", "hscl"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(gui->send_command(id), not_handled);
    }
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(gui->dialogs.colors->starts.size(), 0u);
}

TEST_F(CommandTableTest, NewAndCloseMakeAndEndMainWindows)
{
    // The new window comes first in the list and is the front window.
    EXPECT_EQ(gui->send_command("new "), handled);
    ASSERT_EQ(main_windows().size(), 2u);
    MainWindow* second = front_main_window();
    EXPECT_NE(second, window);
    // Close reports not_handled yet still takes the front window away, leaving the first.
    EXPECT_EQ(gui->send_command("clos"), not_handled);
    EXPECT_EQ(main_windows(), std::vector<MainWindow*>{window});
    // Passed on, for the layer to end the event loop.
    EXPECT_EQ(gui->send_command("quit"), not_handled);
}

TEST_F(CommandTableTest, ScrollBarsAreSetBackToRestByHand)
{
    const Control hbar = window->control(kMainHScroll);
    const Control vbar = window->control(kMainVScroll);
    // Both bars and the page's remembered values are moved off 50, so the reset is visible.
    hbar.set_value(70);
    vbar.set_value(20);
    page(*window).m_last_hbar = 70;
    page(*window).m_last_vbar = 20;
    // The reset moves both bars and the page's copies back to 50 without drawing a frame.
    EXPECT_EQ(frames_during(*window, [&] {
                  gui->send_command("hscl");
                  gui->send_command("vscl");
              }),
              0);
    EXPECT_EQ(hbar.value(), 50);
    EXPECT_EQ(vbar.value(), 50);
    EXPECT_EQ(page(*window).m_last_hbar, 50);
    EXPECT_EQ(page(*window).m_last_vbar, 50);
}

namespace {

bool checked(const MainWindow& w, const char* id)
{
    // Finds the action by its command property; an ID with no action reads as unchecked.
    for (QAction* a : w.qt_widget()->findChildren<QAction*>())
        if (a->property("command").toString() == id)
            return a->isChecked();
    return false;
}

} // namespace

TEST_F(CommandTableTest, NewWindowsCheckMarksShowANewPage)
{
    // Changing the first window's layout and its motion options leaves a second window at its own
    // defaults.
    gui->choose_menu_item("vgen");
    gui->choose_menu_item("momt");
    gui->choose_menu_item("magn");
    MainWindow& second = open_window();
    EXPECT_TRUE(checked(second, "vsze"));
    EXPECT_FALSE(checked(second, "vgen"));
    EXPECT_FALSE(checked(second, "momt"));
    EXPECT_FALSE(checked(second, "magn"));
    // The first window's marks still show its own page.
    EXPECT_TRUE(checked(*window, "vgen"));
    EXPECT_TRUE(checked(*window, "momt"));
}

TEST_F(CommandTableTest, LayoutItemsCheckThemselvesAndUncheckTheOther)
{
    // The two layout items exclude each other: choosing one unchecks the other.
    gui->choose_menu_item("vsze");
    gui->choose_menu_item("vgen");
    auto checked = [&](const char* id) { return ::checked(*window, id); };
    EXPECT_TRUE(checked("vgen"));
    EXPECT_FALSE(checked("vsze"));
    // Choosing the inertia item checks it and sets m_inertia.
    gui->choose_menu_item("momt");
    EXPECT_TRUE(checked("momt"));
    EXPECT_EQ(page(*window).m_inertia, 1);
}

TEST_F(CommandTableTest, WindowMenuItemsNeedAMainWindowAndInfoAndGoDoNothing)
{
    // A menu of its own, as the last main window leaves it.
    std::unique_ptr<Window> menus(new Window(gui->interface_file().load("MainWindow")));
    const MenuItem close = menus->menu_item(four_char_code("clos"));
    const MenuItem info = menus->menu_item(four_char_code("info"));
    const MenuItem go = menus->menu_item(four_char_code("gogo"));
    // Every query is answered, known or not.
    EXPECT_EQ(HandleAppEvent(CommandEventKind::update_status, Command{four_char_code("clos"), close}), handled);
    // Update queries are answered handled even for an ID that is in no menu and has an empty item.
    EXPECT_EQ(HandleAppEvent(CommandEventKind::update_status, Command{four_char_code("zzzz"), MenuItem()}), handled);
    HandleAppEvent(CommandEventKind::update_status, Command{four_char_code("info"), info});
    HandleAppEvent(CommandEventKind::update_status, Command{four_char_code("gogo"), go});
    EXPECT_TRUE(close.is_enabled());
    EXPECT_TRUE(info.is_enabled());

    // With a main window, info and gogo are passed on unhandled and draw nothing.
    load_small_rows(*window, 1);
    EXPECT_EQ(frames_during(*window, [&] {
                  EXPECT_EQ(gui->send_command("info"), not_handled);
                  EXPECT_EQ(gui->send_command("gogo"), not_handled);
              }),
              0);

    // With no main window, close and info are disabled, info and gogo are shown checked, and gogo
    // is disabled.
    gui->close_main_windows();
    HandleAppEvent(CommandEventKind::update_status, Command{four_char_code("clos"), close});
    HandleAppEvent(CommandEventKind::update_status, Command{four_char_code("info"), info});
    HandleAppEvent(CommandEventKind::update_status, Command{four_char_code("gogo"), go});
    EXPECT_FALSE(close.is_enabled());
    EXPECT_FALSE(info.is_enabled());
    EXPECT_TRUE(info.is_checked());
    EXPECT_FALSE(go.is_enabled());
    EXPECT_TRUE(go.is_checked());
}

TEST_F(CommandTableTest, ADialogsCloseBoxHidesItForLater)
{
    gui->send_command("find");
    // Closing through Qt only hides the dialog; its global stays set, so Find can show it again.
    gFindWindow->qt_widget()->close();
    gui->process_events();
    ASSERT_NE(gFindWindow, nullptr);
    EXPECT_FALSE(gFindWindow->is_visible());
    gui->send_command("find");
    EXPECT_TRUE(gFindWindow->is_visible());
    gui->send_command("fclo");
}

TEST_F(CommandTableTest, MenuShortcutsReachTheFrontWindowFromADialog)
{
    load_small_rows(*window, 2);
    MainWindow& back = *window;
    // The window opened second is the front one, and Find opens above both.
    MainWindow& front = open_window();
    load_small_rows(front, 2);
    gui->send_command("find");
    QApplication::setActiveWindow(gFindWindow->qt_widget());
    // Ctrl+A pressed in the active Find dialog goes to the front main window: only its first row
    // is selected.
    QTest::keyClick(gFindWindow->qt_widget(), Qt::Key_A, Qt::ControlModifier);
    gui->process_events();
    EXPECT_EQ(page(front).visible_rows(), 2u);
    EXPECT_EQ(page(front).m_genomes.front().m_selected, 1);
    EXPECT_EQ(page(back).m_genomes.front().m_selected, 0);
    gui->send_command("fclo");
}

TEST_F(CommandTableTest, TextViewsKeepTheirEditingKeysFromTheMenus)
{
    load_small_rows(*window, 2);
    ShowInfoText("GENE: [0..9]\nLength = 10 bases\n");
    QPlainTextEdit* info = focus_text_view(*gInfoWindow, kInfoText);
    // The clipboard is seeded so a copy that did nothing would leave "before".
    QApplication::clipboard()->setText("before");
    control_key(info, Qt::Key_A);
    control_key(info, Qt::Key_C);
    EXPECT_EQ(clipboard_text(), info_text());
    // Ctrl+A selected the view's text, not the page's rows.
    EXPECT_EQ(selected_rows(page(*window)), 0u);

    EXPECT_TRUE(find_shortcut_reaches_the_menus(*gui, info));
    gInfoWindow->hide();

    // The main window's own Select All selects every visible row.
    QApplication::setActiveWindow(window->qt_widget());
    // Back in the main window, the same keys select both visible rows.
    gui->key(*window, Qt::Key_A, Qt::ControlModifier);
    gui->process_events();
    EXPECT_EQ(selected_rows(page(*window)), 2u);
}

TEST_F(CommandTableTest, TheAnnotationNoteKeepsItsEditingKeysFromTheMenus)
{
    load_small_rows(*window, 2);
    QPlainTextEdit* note = focus_text_view(*gAnnotateWindow, kAnnotNote);
    // The text is set after focusing, so the undo below goes back to it.
    gAnnotateWindow->text_view(kAnnotNote).set_text("old note");
    QApplication::clipboard()->setText("pasted");
    control_key(note, Qt::Key_A);
    control_key(note, Qt::Key_V);
    EXPECT_EQ(gAnnotateWindow->text_view(kAnnotNote).text(), "pasted");
    // Undo restores the text from before the paste.
    control_key(note, Qt::Key_Z);
    EXPECT_EQ(gAnnotateWindow->text_view(kAnnotNote).text(), "old note");
    control_key(note, Qt::Key_A);
    // Cut empties the view and puts the whole old note on the clipboard.
    control_key(note, Qt::Key_X);
    EXPECT_EQ(gAnnotateWindow->text_view(kAnnotNote).text(), "");
    EXPECT_EQ(clipboard_text(), "old note");
    EXPECT_EQ(selected_rows(page(*window)), 0u);
    EXPECT_TRUE(find_shortcut_reaches_the_menus(*gui, note));
    gAnnotateWindow->hide();
}
