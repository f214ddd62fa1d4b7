/*
 * Tests OpenFiles, OpenFilesGenomePlot, ImportAnnotations and the save and open name helpers. The
 * file dialog answers from a queue that choose fills; a call with no queued answer acts as a
 * cancel. SetUp writes four files: a GenBank record with one gene, a FASTA of 400 bases, a file of
 * no known format and a FASTA of only N. The open calls return 0 when given no window and 1
 * otherwise, even when the dialog is cancelled.
 */
#include <string>

#include "app/dialogs/file_dialogs.h"
#include "app/dialogs/open_files.h"
#include "platform/cursor.h"
#include "tests/app/dialog_fixture.h"
#include "tests/support/ncbi_fixtures.h"
#include "view/genome/genome_page.h"

namespace {

const char* const NO_SEQUENCE =
    "Did not read any sequence data for this genome. Try downloading directly from the NCBI";

class OpenFiles : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        one = write("one.gb", genbank_text("ONE0001", fixture_sequence(500), {{"gene", "11..300", "oneA"}}));
        two = write("two.fa", ">two\n" + fixture_sequence(400) + "\n");
        // The length 20 keeps only the first 20 characters of the literal.
        unknown = write("unknown.bin", std::string("\x01\x02\x03 no sequence file", 20));
        only_n = write("n.fa", ">n\nNNNNNNNNNNNNNNNNNNNN\n");
    }

    void choose(const std::vector<std::string>& paths) const { gui->dialogs.files->open_answers.push_back(paths); }

    std::string one, two, unknown, only_n;
};

} // namespace

TEST_F(OpenFiles, TheFirstFailureEndsTheLoading)
{
    // Loading stops at the unknown file, so "two" is never read and only "one" is on the page.
    choose({one, unknown, two});
    EXPECT_EQ(::OpenFiles(front), 1);
    EXPECT_EQ(page().m_genomes.size(), 1u);
    EXPECT_EQ(alerts(), std::vector<std::string>{"Could not open file"});
    EXPECT_FALSE(wait_cursor_shown());
}

// The genomes of a set stay when one of its records is refused, and the
// alert says why.
TEST_F(OpenFiles, ARefusedRecordOfASetLeavesItsOtherGenomes)
{
    choose({io_fixture("set_with_virtual_member.asn")});
    EXPECT_EQ(::OpenFiles(front), 1);
    EXPECT_EQ(page().m_genomes.size(), 2u);
    EXPECT_EQ(alerts(), std::vector<std::string>{"A record of this file was not opened: Didn't read any sequence "
                                                 "data. If downloading, obtain the file directly from NCBI"});
}

TEST_F(OpenFiles, APttTableHoldsNoGenomeToOpen)
{
    // The PTT table fails first and ends the loading, so the FASTA after it is not opened.
    choose({io_fixture("golden/small.ptt"), two});
    EXPECT_EQ(::OpenFiles(front), 1);
    EXPECT_TRUE(page().m_genomes.empty());
    EXPECT_EQ(alerts(),
              std::vector<std::string>{"PTT files have no associated sequence. Please use Genome | import annotation ..."});
}

TEST_F(OpenFiles, AFileWithoutBasesIsLoadedWithAnAlert)
{
    choose({only_n, two});
    EXPECT_EQ(::OpenFiles(front), 1);
    EXPECT_EQ(page().m_genomes.size(), 2u);
    EXPECT_EQ(alerts(), std::vector<std::string>{NO_SEQUENCE});

    // No answer is queued, so the dialog is cancelled.
    EXPECT_EQ(::OpenFiles(front), 1) << "cancelled, the window is still redrawn";
    EXPECT_EQ(::OpenFiles(nullptr), 0);
    // Two dialogs were asked, one by the call that chose and one by the cancelled call; the null
    // window asked none.
    EXPECT_EQ(gui->dialogs.files->open_asked, 2) << "no dialog without a main window";
}

TEST_F(OpenFiles, PlotFilesAreReadPastOneThatFails)
{
    load(one);
    // 1e999 is beyond the range of a double, so its value cannot be read. Plot files, unlike
    // genomes, go on past a failure.
    const std::string bad = write("bad.plot", "10 1e999\n");
    const std::string good = write("good.plot", "# two points\n10 0.5\n20 0.75\n");
    choose({bad, dir.file("missing.plot"), good});
    EXPECT_EQ(OpenFilesGenomePlot(front), 1);
    EXPECT_EQ(alerts(), (std::vector<std::string>{"Unable to read genome plot value", "Unable to open genome plot file"}));
    EXPECT_FALSE(page().m_genomes.front().m_user_plot_points.empty());
    EXPECT_EQ(OpenFilesGenomePlot(nullptr), 0);
}

TEST_F(OpenFiles, AnnotationsNeedAShownGenome)
{
    // Both refusals, with no genome and with a hidden genome, give the same alert and open no
    // dialog.
    EXPECT_EQ(ImportAnnotations(front), 0);
    load(two);
    page().m_genomes.front().m_visible = 0;
    EXPECT_EQ(ImportAnnotations(front), 0);
    EXPECT_EQ(alerts(), (std::vector<std::string>(2, "Please open a genome before importing additional annotations")));
    EXPECT_EQ(gui->dialogs.files->open_asked, 0);

    page().m_genomes.front().m_visible = 1;
    const std::string annotations =
        write("annotations.gb", genbank_text("ANN0001", fixture_sequence(400), {{"gene", "21..120", "annA"}}));
    choose({annotations});
    EXPECT_EQ(ImportAnnotations(front), 1);
    bool imported = false;
    for (const GeneAnnotation& a : page().m_genomes.front().m_record.annotations)
        imported = imported || a.info[INFO_GENE] == "annA";
    EXPECT_TRUE(imported);
}

TEST(SaveDialog, ThePathIsTakenAsGiven)
{
    Gui& gui = Gui::start();
    // A path 600 characters long with blanks comes back unchanged.
    const std::string long_path = "/tmp/" + std::string(600, 'x') + " name with blanks";
    gui.dialogs.files->save_answers.push_back(long_path);
    std::string path = "before";
    EXPECT_EQ(GetSaveFileName(path), 1);
    EXPECT_EQ(path, long_path);
    // A cancel returns 0 and leaves the earlier path in place.
    EXPECT_EQ(GetSaveFileName(path), 0) << "cancelled";
    EXPECT_EQ(path, long_path);

    std::vector<std::string> files{"kept"};
    gui.dialogs.files->open_answers.push_back({"a", "b"});
    // Chosen files are appended after the entries already in the list.
    EXPECT_EQ(GetFiles(files), 1);
    EXPECT_EQ(files, (std::vector<std::string>{"kept", "a", "b"}));
}
