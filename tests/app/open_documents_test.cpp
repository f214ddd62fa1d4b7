#include <QImage>
#include <QPixmap>

#include "app/dialogs/open_documents.h"
#include "platform/window_list.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/corpus_path.h"
#include "tests/support/temp_file.h"

class OpenDocumentsTest : public ShellTest {};

TEST_F(OpenDocumentsTest, FilesLoadIntoTheFrontWindowPastOneThatFails)
{
    TempFile unknown("not a sequence file\n");
    HandleOpenDocuments({small_genbank(), unknown.path(), small_genbank()});
    gui->process_events();
    EXPECT_EQ(page(*window).m_genomes.size(), 2u);
    EXPECT_EQ(alerts(), std::vector<std::string>{"Errors were encountered while loading data"});
}

TEST_F(OpenDocumentsTest, FilesWithoutAWindowGetANewOne)
{
    gui->close_main_windows();
    HandleOpenDocuments({small_genbank()});
    gui->process_events();
    ASSERT_EQ(main_windows().size(), 1u);
    EXPECT_EQ(page(*front_main_window()).m_genomes.size(), 1u);
}

TEST_F(OpenDocumentsTest, ASequenceOfNoBasesIsLoadedWithAWarning)
{
    TempFile only_n(">nothing\nNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN\n");
    HandleOpenDocuments({only_n.path(), small_genbank()});
    EXPECT_EQ(page(*window).m_genomes.size(), 2u);
    EXPECT_EQ(alerts(), std::vector<std::string>{
                            "Did not read any sequence data for this genome. Try downloading directly from the NCBI"});
}

// The window as a user sees it, E. coli K-12 with its %G+C curve, kept in
// the build folder for a person to look at.
TEST_F(OpenDocumentsTest, ScreenshotOfAGenome)
{
    const std::string ecoli = corpus_file("genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz");
    const std::string text = unpacked_text(ecoli);
    if (text.empty())
        GTEST_SKIP() << "no corpus";
    TempFile genbank(text);
    window->qt_widget()->resize(1000, 600);
    HandleOpenDocuments({genbank.path()});
    ASSERT_EQ(page(*window).m_genomes.size(), 1u) << ::testing::PrintToString(alerts());
    page(*window).set_zoom(20000);
    page(*window).m_genomes.front().m_selected = 1;
    gui->send_command("gc  ");
    gui->process_events();
    gui->move(*window, 500, 300);
    gui->frame(*window);
    const QPixmap shot = window->qt_widget()->grab();
    EXPECT_TRUE(shot.save(ORRELIN_TEST_OUTPUT "/orrelin_window.png"));
}
