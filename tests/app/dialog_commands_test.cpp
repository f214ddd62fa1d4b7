/*
 * Drives the dialog windows through the scripted gui by choosing pop-up items, typing into fields,
 * pressing buttons by their command code and sending menu commands, then checks the page of the
 * fixture's front main window or the alerts raised. SetUp loads one 2000-base GenBank genome with
 * one gene, so every test starts from a single genome row. Alerts pile up in order across a test
 * until gui->dialogs.clear() empties them, which is why groups of checks that compare the whole
 * alert list start with a clear.
 */
#include <QAbstractSlider>

#include "app/main/dialog_windows.h"
#include "platform/four_char_code.h"
#include "platform/window.h"
#include "tests/app/dialog_fixture.h"
#include "view/genome/genome_page.h"

namespace {

class DialogCommands : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The page gets one row, ONE0001: 2000 fixture bases with gene oneA at 11..300.
        load(write("one.gb", genbank_text("ONE0001", fixture_sequence(2000), {{"gene", "11..300", "oneA"}})));
    }
};

} // namespace

// The dialogs' buttons and pop-ups send their commands to the front main
// window's page; each command's requirement and alert.
TEST_F(DialogCommands, ButtonsReachTheirWindowsOperation)
{
    // Item 1 of pop-up FIND 1 is chosen before the name is typed into FIND 2, and the result text
    // must then mention oneA.
    gui->choose_item(*gFindWindow, ControlID{four_char_code("FIND"), 1}, 1);
    gFindWindow->control(ControlID{four_char_code("FIND"), 2}).set_text("oneA");
    ASSERT_TRUE(gui->press_button(*gFindWindow, "ffnd"));
    EXPECT_NE(gFindWindow->text_view(kFindText).text().find("oneA"), std::string::npos);

    // With the only genome unselected, each of the next three commands refuses with its own alert,
    // in the order sent: the primer window's button, editing annotations, then applying the
    // annotation.
    page().m_genomes.front().m_selected = 0;
    gAnnotateWindow->control(ControlID{four_char_code("ANOT"), 1}).set_text("10..50");
    ASSERT_TRUE(gui->press_button(*gPrimerWindow, "prok"));
    gui->send_command("edan");
    ASSERT_TRUE(gui->press_button(*gAnnotateWindow, "anap"));
    EXPECT_EQ(alerts(), (std::vector<std::string>{"Please select at least one genome",
                                                  "Please select a genome before editing annotations",
                                                  "Invalid genome for annotation"}));

    // Empties the recorded alerts, so the check at the end sees only what the export raises.
    gui->dialogs.clear();
    gui->choose_item(*gExportWindow, ControlID{four_char_code("EXPT"), 0}, 1);
    // Choosing item 1 through the pop-up must reach the export window's own handling, which leaves
    // box EXPT 9 inactive.
    EXPECT_FALSE(gExportWindow->control(ControlID{four_char_code("EXPT"), 9}).is_active()) << "'exfm' ran";
    // The scripted save dialog answers the next save question with this path, and the exported
    // file must start with '>'.
    gui->dialogs.files->save_answers.push_back(dir.file("genome.fa"));
    ASSERT_TRUE(gui->press_button(*gExportWindow, "expt"));
    EXPECT_EQ(read_file(dir.file("genome.fa")).substr(0, 1), ">");
    EXPECT_TRUE(alerts().empty()) << alerts()[0];
}

TEST_F(DialogCommands, OptionsFollowTheFrontWindowAndItsSliders)
{
    gui->send_command("pref");
    EXPECT_TRUE(gOptionsWindow->is_visible());
    const Control gc_slider = gOptionsWindow->control(ControlID{four_char_code("OPTN"), 2});
    // The G+C slider starts at 25, the same as a fresh page's m_gc_window, as the second window
    // shows below.
    EXPECT_EQ(gc_slider.value(), 25);

    // The user moves the slider: the page follows at once.
    auto* slider = qobject_cast<QAbstractSlider*>(gc_slider.qt_widget());
    ASSERT_NE(slider, nullptr);
    // The page step goes through the QAbstractSlider itself, so the window's own slider handling
    // runs; process_events lets it finish before m_gc_window is read.
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    gui->process_events();
    EXPECT_GT(page().m_gc_window, 25u);
    // Field OPTN 7 shows the same window size as text.
    EXPECT_EQ(gOptionsWindow->control(ControlID{four_char_code("OPTN"), 7}).text(),
              std::to_string(page().m_gc_window));

    // Another main window in front shows its own page's settings.
    MainWindow& second = open_window();
    // Activating the second main window makes the options window show that window's page, still at
    // 25, so the same slider drops back to 25.
    second.activated();
    EXPECT_EQ(gc_slider.value(), 25);
    EXPECT_EQ(record(second).page.m_gc_window, 25u);
    // gOptionsWindow is global to every test, so it is hidden again.
    gOptionsWindow->hide();
}

TEST_F(DialogCommands, EditingShowsTheAnnotateWindow)
{
    gAnnotateWindow->hide();
    // With the genome selected, edan shows the annotate window instead of alerting as in the first
    // test; hiding it first gives the visibility check its meaning.
    page().m_genomes.front().m_selected = 1;
    gui->send_command("edan");
    EXPECT_TRUE(gAnnotateWindow->is_visible());
    gAnnotateWindow->hide();
}

// The commands of the windows that the other tests call directly, sent as
// their buttons and menu items send them.
TEST_F(DialogCommands, CommandsReachTheirOperations)
{
    // Each open_answers entry is one answer of the open dialog, a list of paths; here the plot
    // file holds two lines of two numbers.
    gui->dialogs.files->open_answers.push_back({write("one.plot", "10 0.5\n20 0.75\n")});
    gui->send_command("plot");
    EXPECT_FALSE(page().m_genomes.front().m_user_plot_points.empty());

    gui->dialogs.files->open_answers.push_back(
        {write("more.gb", genbank_text("MOR0001", fixture_sequence(2000), {{"gene", "501..800", "morA"}}))});
    // iman puts the second file's annotations into the existing front genome, so its annotation
    // count must grow.
    const size_t annotations = page().m_genomes.front().m_record.annotations.size();
    gui->send_command("iman");
    EXPECT_GT(page().m_genomes.front().m_record.annotations.size(), annotations);

    // With field 3 empty, both the probe and the primer command refuse; the refusal goes into each
    // window's text view, not into an alert, so only its first 30 characters are compared.
    gHybridizeWindow->control(ControlID{four_char_code("HYBD"), 3}).set_text("");
    ASSERT_TRUE(gui->press_button(*gHybridizeWindow, "hprb"));
    EXPECT_EQ(gHybridizeWindow->text_view(kHybridizeText).text().substr(0, 30), "Tm threshold be greater than 0");
    gLigaroWindow->control(ControlID{four_char_code("LIGA"), 3}).set_text("");
    ASSERT_TRUE(gui->press_button(*gLigaroWindow, "mprm"));
    EXPECT_EQ(gLigaroWindow->text_view(kLigaroText).text().substr(0, 30), "Tm threshold be greater than 0");

    gui->dialogs.clear();
    gDownloadWindow->list_view(kDownloadList).set_rows({});
    gui->dialogs.files->save_answers.push_back(dir.file("saved.asn"));
    // With no rows listed, the save name is still asked once before the one-row rule refuses with
    // an alert.
    ASSERT_TRUE(gui->press_button(*gDownloadWindow, "dwsv"));
    EXPECT_EQ(gui->dialogs.files->save_asked, 1);
    EXPECT_EQ(alerts(), std::vector<std::string>{"Please select one and only one item to load and save"});
}
