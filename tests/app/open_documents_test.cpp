/*
 * Tests HandleOpenDocuments, which opens a list of paths into the front main window, or into a new
 * one if none is open. Files load in order, and a failing file does not stop the files after it.
 * Files that load nothing are gathered into one alert under the LOAD_ERRORS heading, each named by
 * its leaf with its message. The title then reports the last load. Each test reads the page's
 * genome count, the alerts recorded by the test dialogs and the window title. The last test saves
 * a screenshot of a corpus genome.
 */
#include <QImage>
#include <QPixmap>

#include "app/dialogs/open_documents.h"
#include "platform/window_list.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/corpus_path.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/temp_file.h"
#include "tests/support/unreadable_files.h"

class OpenDocumentsTest : public ShellTest {};

namespace {

// The heading that alerts() returns; the per-file text is the second member of the shown pair.
const char* const LOAD_ERRORS = "Errors were encountered while loading data";

std::string leaf(const std::string& path)
{
    // "/data/a.gb" gives "a.gb". With no slash, npos + 1 wraps to 0 and the whole path is kept.
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

TEST_F(OpenDocumentsTest, FilesLoadIntoTheFrontWindowPastOneThatFails)
{
    TempFile unknown("not a sequence file\n");
    // The unreadable file sits between two good ones, and both good ones still load.
    HandleOpenDocuments({small_genbank(), unknown.path(), small_genbank()});
    gui->process_events();
    EXPECT_EQ(page(*window).m_genomes.size(), 2u);
    ASSERT_EQ(alerts(), std::vector<std::string>{LOAD_ERRORS});
    EXPECT_EQ(gui->dialogs.alerts->shown.front().second, leaf(unknown.path()) + ": Could not open file");
}

// Files that load nothing are named in the one alert with their messages,
// beside a file that loads; the title no longer shows a reader at work.
TEST_F(OpenDocumentsTest, EveryFileThatLoadsNothingIsNamedWithItsMessage)
{
    const TempDir dir;
    std::vector<std::string> paths = {small_genbank()};
    std::string named;
    for (const UnreadableFile& file : write_unreadable_files(dir)) {
        paths.push_back(file.path);
        // Lines are joined with a newline between them, never before the first.
        named += (named.empty() ? "" : "\n") + leaf(file.path) + ": No record with sequence was found in this file";
    }
    HandleOpenDocuments(paths);
    gui->process_events();
    EXPECT_EQ(page(*window).m_genomes.size(), 1u);
    ASSERT_EQ(alerts(), std::vector<std::string>{LOAD_ERRORS});
    EXPECT_EQ(gui->dialogs.alerts->shown.front().second, named);
    // The last path is an unreadable one, and the title ends on it.
    EXPECT_EQ(window->title(), "Could not load " + paths.back());

    // One file refused alone is named too.
    gui->dialogs.clear();
    // Clears the recorded dialogs so the next alert is the front one.
    HandleOpenDocuments({paths[1]});
    ASSERT_EQ(alerts(), std::vector<std::string>{LOAD_ERRORS});
    EXPECT_EQ(gui->dialogs.alerts->shown.front().second,
              leaf(paths[1]) + ": No record with sequence was found in this file");
}

TEST_F(OpenDocumentsTest, ManyRefusedFilesNameTheFirstFiveAndCountTheRest)
{
    const TempDir dir;
    std::vector<std::string> paths;
    std::string named;
    // Paths in the folder with nothing written at them, so each fails to open.
    for (int i = 1; i <= 7; ++i) {
        paths.push_back(dir.file("f" + std::to_string(i)));
        // Each of the first five lines ends in a newline, and the remaining 7 - 5 = 2 are counted
        // on the last line.
        if (i <= 5)
            named += "f" + std::to_string(i) + ": Could not open file\n";
    }
    HandleOpenDocuments(paths);
    ASSERT_EQ(alerts(), std::vector<std::string>{LOAD_ERRORS});
    EXPECT_EQ(gui->dialogs.alerts->shown.front().second, named + "and 2 more");
}

TEST_F(OpenDocumentsTest, TheTitleEndsOnWhatWasLoaded)
{
    HandleOpenDocuments({small_genbank()});
    gui->process_events();
    EXPECT_EQ(window->title(), "Loaded 1 genome from " + small_genbank());
}

// The genomes of a set stay in the window when one of its records is
// refused; the alert names the file with the record's message.
TEST_F(OpenDocumentsTest, ARefusedRecordOfASetIsNamedBesideItsOpenedGenomes)
{
    const std::string set = io_fixture("set_with_virtual_member.asn");
    HandleOpenDocuments({set, small_genbank()});
    gui->process_events();
    // The set gives two genomes and the small GenBank file one more.
    EXPECT_EQ(page(*window).m_genomes.size(), 3u);
    ASSERT_EQ(alerts(), std::vector<std::string>{LOAD_ERRORS});
    EXPECT_EQ(gui->dialogs.alerts->shown.front().second,
              leaf(set) + ": A record of this file was not opened: "
                          "Didn't read any sequence data. If downloading, obtain the file directly from NCBI");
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
    // A sequence of only N is still loaded, but it raises a warning instead of the LOAD_ERRORS
    // heading.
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
    // Without the corpus, the unpacked text is empty and the test is skipped.
    if (text.empty())
        GTEST_SKIP() << "no corpus";
    TempFile genbank(text);
    // A fixed window size and pointer position, the centre at 500, 300, give the same picture on
    // every run.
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
    // ORRELIN_TEST_OUTPUT is joined to the file name as adjacent string literals.
    EXPECT_TRUE(shot.save(ORRELIN_TEST_OUTPUT "/orrelin_window.png"));
}
