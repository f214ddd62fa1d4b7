/*
 * Tests the Export window: how UpdateExportDialog sets and enables the nine boxes EXPT 1..9 for
 * each format in pop-up EXPT 0, what ExportAnnotations refuses and what files it writes, and that
 * the Format combo box applies a format only where it comes to rest. choose_format sets the value
 * and calls UpdateExportDialog directly. The key and mouse tests instead drive the real QComboBox
 * through QTest and let the window's own handlers run. The GenBank file written at SetUp is a
 * 600-base genome with a gene and a CDS, both oneA.
 */
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "app/dialogs/export_window.h"
#include "app/main/dialog_windows.h"
#include "io/file_type.h"
#include "platform/four_char_code.h"
#include "platform/window.h"
#include "tests/app/dialog_fixture.h"
#include "tests/support/thrown.h"
#include "view/genome/genome_page.h"

namespace {

class ExportWindow : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        genbank = write("one.gb", genbank_text("ONE0001", fixture_sequence(600),
                                                {{"gene", "11..300", "oneA"}, {"CDS", "11..300", "oneA"}}));
    }

    static Control control(int id) { return gExportWindow->control(ControlID{four_char_code("EXPT"), id}); }
    // The Qt widget behind the Format pop-up; its currentIndex is the item number minus 1.
    static QComboBox* format_list() { return qobject_cast<QComboBox*>(control(0).qt_widget()); }

    // The window in front with the Format list in focus, as after a click.
    void focus_format_list() const
    {
        // expg shows the window; it is then brought to the front and given mouse focus, and the
        // wait makes sure the focus has arrived before keys are sent.
        gui->send_command("expg");
        gExportWindow->select();
        format_list()->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(gui->wait_until([] { return format_list()->hasFocus(); }));
    }

    // Each box as its value, and "-" after it when disabled.
    static std::string boxes()
    {
        std::string text;
        // For example "1 0- " means box 1 ticked and active, box 2 unticked and disabled.
        for (int id = 1; id <= 9; ++id)
            text += std::to_string(control(id).value()) + (control(id).is_active() ? "" : "-") + " ";
        return text;
    }

    static void choose_format(int item)
    {
        control(0).set_value(item);
        UpdateExportDialog();
    }

    static void tick(std::initializer_list<int> ticked)
    {
        for (int id = 1; id <= 9; ++id) {
            // Every box is made active and unticked first, so the given boxes are the only ones
            // ticked whatever the format left.
            control(id).activate();
            control(id).set_value(0);
        }
        for (int id : ticked)
            control(id).set_value(1);
    }

    std::string genbank;
};

} // namespace

// The boxes each format leaves, from the whole-genome FASTA's all-ticked
// state.
TEST_F(ExportWindow, FormatsEnableAndTickTheirBoxes)
{
    struct Case {
        int item;
        const char* boxes;
    } cases[] = {
        {2, "1 1 1 1 1 1 1 1 0 "},
        {3, "1 0 1 0 0 0 0 0 0 "},
        {4, "1 1 1 1 1 1 1 1 0 "},
        {5, "1 1 1 1 1 1 1 1 0 "},
    };
    // Format 1 ticks and disables all nine boxes. From there, formats 2, 4 and 5 enable boxes 1..8
    // with their ticks kept and untick box 9, while format 3 leaves only boxes 1 and 3 ticked.
    for (const Case& c : cases) {
        choose_format(1);
        EXPECT_EQ(boxes(), "1- 1- 1- 1- 1- 1- 1- 1- 1- ");
        choose_format(c.item);
        EXPECT_EQ(boxes(), c.boxes) << c.item;
    }
    // Format 2 chosen from the user's own ticks, rather than from format 1's state, keeps those
    // ticks.
    tick({2, 4});
    choose_format(2);
    EXPECT_EQ(boxes(), "0 1 0 1 0 0 0 0 0 ") << "the annotation FASTA keeps the user's choice";
    // Value 0 is no format: the update throws and the boxes stay as they were.
    control(0).set_value(0);
    EXPECT_EQ(thrown_message(UpdateExportDialog), "Unknown export format!");
    EXPECT_EQ(boxes(), "0 1 0 1 0 0 0 0 0 ");
}

TEST_F(ExportWindow, RefusalsAreAlerts)
{
    // No genome is loaded yet, which gives the first alert.
    EXPECT_EQ(ExportAnnotations(front), 0);
    load(genbank);
    choose_format(4);
    tick({});
    EXPECT_EQ(ExportAnnotations(front), 0);
    // A box at value 2 gives the same refusal as no box ticked, since only value 1 counts.
    control(3).set_value(2);
    EXPECT_EQ(ExportAnnotations(front), 0) << "a box in the mixed state is not ticked";

    // A second load gives two rows, both selected, which PTT refuses; no refusal ever asks for a
    // file name.
    load(genbank);
    for (Genome& row : page().m_genomes)
        row.m_selected = 1;
    tick({3});
    choose_format(5);
    EXPECT_EQ(ExportAnnotations(front), 0);
    EXPECT_EQ(page().m_export_format, EXPORT_NONE);
    EXPECT_EQ(alerts(), (std::vector<std::string>{"Please open a genome before attempting to export a genome",
                                                  "Please select at least on annotation type to export",
                                                  "Please select at least on annotation type to export",
                                                  "The PTT format can only store a single genome"}));
    EXPECT_EQ(gui->dialogs.files->save_asked, 0);
}

TEST_F(ExportWindow, WritesTheChosenFile)
{
    load(genbank);
    choose_format(4);
    tick({1, 3});
    // A nullopt answer cancels the save dialog, yet ExportAnnotations returns 1 and has already
    // stored the ticked boxes as types, box 1 as GENE and box 3 as CDS.
    gui->dialogs.files->save_answers.push_back(std::nullopt);
    EXPECT_EQ(ExportAnnotations(front), 1) << "cancelled";
    EXPECT_EQ(page().m_export_types, (std::list<int>{GENE, CDS}));

    const std::string exported = dir.file("out.gbk");
    gui->dialogs.files->save_answers.push_back(exported);
    EXPECT_EQ(ExportAnnotations(front), 1);
    EXPECT_EQ(guess_file_type(exported), 2);
    // Loading the exported file adds a second row of the same 600 bases.
    load(exported);
    ASSERT_EQ(page().m_genomes.size(), 2u);
    EXPECT_EQ(page().m_genomes.back().m_record.seq.len, 600u);

    // One genome alone, no selection: PTT takes it.
    page().m_genomes.back().m_visible = 0;
    choose_format(5);
    tick({1, 3});
    gui->dialogs.files->save_answers.push_back(dir.file("out.ptt"));
    EXPECT_EQ(ExportAnnotations(front), 1);
    // The count line reads "1 proteins", from the one CDS.
    EXPECT_NE(read_file(dir.file("out.ptt")).find("\n1 proteins\n"), std::string::npos)
        << read_file(dir.file("out.ptt"));

    // A path inside a folder that does not exist makes the open fail: 0 and this alert.
    gui->dialogs.files->save_answers.push_back(dir.file("no-such-folder/out.ptt"));
    EXPECT_EQ(ExportAnnotations(front), 0);
    EXPECT_EQ(alerts(), std::vector<std::string>{"Unable to open file for PTT export"});
}

// Arrowing through the closed Format list applies the format it rests on,
// not each one passed: protein FASTA's presets, passed on the way from
// FASTA to GenBank, would leave RNA to user annotations out of the export.
TEST_F(ExportWindow, ArrowKeysApplyTheFormatTheListRestsOn)
{
    load(genbank);
    choose_format(1);
    ASSERT_NO_FATAL_FAILURE(focus_format_list());
    // Three Down presses from item 1 pass items 2 and 3 before resting on 4; all eight types in
    // m_export_types show that item 3's presets were never applied.
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(format_list(), Qt::Key_Down);
        gui->process_events();
    }
    ASSERT_EQ(format_list()->currentIndex() + 1, 4);
    gui->dialogs.files->save_answers.push_back(dir.file("out.gbk"));
    EXPECT_TRUE(gui->press_button(*gExportWindow, "expt"));
    EXPECT_EQ(page().m_export_types, (std::list<int>{GENE, PSEUDO_GENE, CDS, RNA, TRNA, MISC, PCR_PRIMER, USER}));
    EXPECT_EQ(boxes(), "1 1 1 1 1 1 1 1 0 ");

    // Leaving the list by the keyboard applies it too.
    choose_format(1);
    ASSERT_NO_FATAL_FAILURE(focus_format_list());
    // Tab moves focus off the list, which applies item 4.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab}) {
        QTest::keyClick(format_list(), key);
        gui->process_events();
    }
    EXPECT_FALSE(format_list()->hasFocus());
    EXPECT_EQ(boxes(), "1 1 1 1 1 1 1 1 0 ");

    // So does a click on a box, before the click ticks or unticks it; up
    // from GenBank the list passes protein FASTA again.
    ASSERT_NO_FATAL_FAILURE(focus_format_list());
    // Two Up presses from item 4 rest on item 2 after passing item 3. The click on box 4 first
    // applies item 2, which ticks boxes 1..8, and then unticks box 4.
    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(format_list(), Qt::Key_Up);
        gui->process_events();
    }
    // The click lands 8 pixels in from the box widget's left edge, at half its height.
    QTest::mouseClick(control(4).qt_widget(), Qt::LeftButton, {}, QPoint(8, control(4).qt_widget()->height() / 2));
    gui->process_events();
    EXPECT_EQ(format_list()->currentIndex() + 1, 2);
    EXPECT_EQ(boxes(), "1 1 1 0 1 1 1 1 0 ") << "annotation FASTA, RNA unticked by the click";
    EXPECT_EQ(alerts(), std::vector<std::string>{});
    gui->send_command("excl");
}

// A format picked with the mouse in the open list applies at once.
TEST_F(ExportWindow, MouseChoiceAppliesItsFormat)
{
    choose_format(1);
    gui->send_command("expg");
    QComboBox* list = format_list();
    list->showPopup();
    QAbstractItemView* items = list->view();
    ASSERT_TRUE(gui->wait_until([&] { return items->isVisible(); }));
    // Row 2 of the open list's model is item 3, the protein FASTA; the click goes to the centre of
    // its row in the viewport.
    const QPoint protein = items->visualRect(items->model()->index(2, 0)).center();
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, protein);
    gui->process_events();
    // The click closes the popup and applies item 3 at once, leaving only boxes 1 and 3 ticked.
    EXPECT_FALSE(items->isVisible());
    EXPECT_EQ(list->currentIndex() + 1, 3);
    EXPECT_EQ(boxes(), "1 0 1 0 0 0 0 0 0 ");
    gui->send_command("excl");
}
