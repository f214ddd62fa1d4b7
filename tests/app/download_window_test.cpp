/*
 * Tests the Download window's DownloadSearch and DownloadLoad against a StandIn server built on
 * the test folder, with LocalNcbiServices pointed at its port. serve() writes the two Entrez
 * replies and the GI 1001 record before starting both. search() sets key pop-up DOWN 1 and text
 * field DOWN 2, then calls DownloadSearch, which fills the list and the global gDownloadResults.
 * DownloadLoad's second argument chooses save-and-load over a plain load, and the tests check its
 * return value, the page's genome rows, the alerts and the wait cursor.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/dialogs/download_window.h"
#include "app/main/dialog_windows.h"
#include "platform/cursor.h"
#include "platform/four_char_code.h"
#include "platform/window.h"
#include "tests/app/dialog_fixture.h"
#include "tests/support/failing_services.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/stand_in.h"
#include "tests/support/thrown.h"
#include "view/genome/genome_page.h"

namespace {

// The stand-in for NCBI answers the Entrez search with the two results of
// the io fixtures, GI 1001 and 1002, and the download of GI 1001 with a
// record; GI 1002 has none.
class DownloadWindow : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The list and gDownloadResults are globals that outlive a test, so each test starts with
        // both empty.
        gDownloadWindow->list_view(kDownloadList).set_rows({});
        gDownloadResults.clear();
    }

    void serve(bool with_results = true)
    {
        if (with_results) {
            // Replies are numbered files in the folder; a later search in a test writes reply_3
            // and reply_4.
            write_binary_entrez_reply(io_fixture("entrez_boolean_nucleotide.asn"), dir.file("reply_1.bin"));
            write_binary_entrez_reply(io_fixture("entrez_docsum_nucleotide.asn"), dir.file("reply_2.bin"));
        }
        write_binary_seq_entry(io_fixture("nuc_prot.asn"), dir.file("gi_1001.bin"));
        // The server is made after the files it reads are written, and the services are made from
        // its port, so they must come second.
        stand_in.reset(new StandIn(dir.path()));
        services.reset(new LocalNcbiServices(stand_in->port()));
    }

    static Control control(int id) { return gDownloadWindow->control(ControlID{four_char_code("DOWN"), id}); }
    static ListView list() { return gDownloadWindow->list_view(kDownloadList); }

    void search(int key, const std::string& text) const
    {
        control(1).set_value(key);
        control(2).set_text(text);
        DownloadSearch(&page());
    }

    std::unique_ptr<StandIn> stand_in;
    std::unique_ptr<LocalNcbiServices> services;
};

} // namespace

TEST_F(DownloadWindow, SearchFillsTheList)
{
    serve();
    search(1, "TST0001");
    ASSERT_EQ(list().row_count(), 2);
    EXPECT_EQ(list().row(1), "(1001) Testus fixturus plasmid pTST, complete sequence");
    EXPECT_EQ(list().row(2), "(1002) the last title wins");
    // A GI of -1 prints as 4294967295, the same 32 bits read as unsigned.
    EXPECT_EQ(DownloadRowText(DownloadResult{-1, "x"}), "(4294967295) x") << "GIs are unsigned";

    // The service answered that nothing was found: an empty list, and no
    // alert.
    write_binary_entrez_reply(io_fixture("entrez_boolean_empty.asn"), dir.file("reply_3.bin"));
    write_binary_entrez_reply(io_fixture("entrez_docsum_empty.asn"), dir.file("reply_4.bin"));
    search(1, "TST0001");
    EXPECT_EQ(list().row_count(), 0);
    EXPECT_TRUE(gDownloadResults.empty());
    EXPECT_TRUE(alerts().empty());

    // Key 0 is no search key: DownloadSearch throws instead of alerting.
    control(1).set_value(0);
    EXPECT_EQ(thrown_message([&] { DownloadSearch(&page()); }), "Unknown download search key!");
}

TEST_F(DownloadWindow, LoadsTheSelectedRowsPastOneThatFails)
{
    serve();
    search(1, "TST0001");
    // With no row selected DownloadLoad still returns 1 and adds no genome; only a null page gives
    // 0, as the end of the test shows.
    EXPECT_EQ(DownloadLoad(&page(), false), 1) << "no row selected";
    EXPECT_TRUE(page().m_genomes.empty());

    list().set_selected(1, true);
    list().set_selected(2, true);
    // GI 1002 has no record, so the second row fails with a single alert, but the first row's
    // genome stays; the wait cursor is gone afterwards.
    EXPECT_EQ(DownloadLoad(&page(), false), 1);
    EXPECT_EQ(page().m_genomes.size(), 1u) << "the first row is loaded, the second tried";
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0], "Error downloading (sep was NULL). Please download directly from NCBI");
    EXPECT_FALSE(wait_cursor_shown());
    EXPECT_EQ(DownloadLoad(nullptr, false), 0);
}

TEST_F(DownloadWindow, SavesExactlyOneRow)
{
    serve();
    search(1, "TST0001");
    list().set_selected(1, true);
    list().set_selected(2, true);
    gui->dialogs.files->save_answers.push_back(dir.file("saved.asn"));
    // In save mode the save dialog is asked first, and only then is the two-row selection refused,
    // returning 0.
    EXPECT_EQ(DownloadLoad(&page(), true), 0);
    EXPECT_EQ(gui->dialogs.files->save_asked, 1) << "the name is asked first";
    EXPECT_EQ(alerts(), std::vector<std::string>{"Please select one and only one item to load and save"});

    list().set_selected(2, false);
    // The save_answers queue is now empty, so the save dialog is cancelled and nothing is loaded.
    EXPECT_EQ(DownloadLoad(&page(), true), 0) << "cancelled";
    gui->dialogs.files->save_answers.push_back(dir.file("saved.asn"));
    EXPECT_EQ(DownloadLoad(&page(), true), 1);
    EXPECT_EQ(page().m_genomes.size(), 1u);
    // The saved file is the record as ASN.1 text, starting at offset 0 with "Seq-entry ::= ".
    EXPECT_EQ(read_file(dir.file("saved.asn")).find("Seq-entry ::= "), 0u);
}

TEST_F(DownloadWindow, ABrokenRecordIsShownForItsRow)
{
    serve();
    search(1, "TST0001");
    // GI 1001's record is overwritten after the search, so its download cannot be read; the alert
    // mentions the download, and the main window's title names the GI.
    write("gi_1001.bin", "0 not a record");
    list().set_selected(1, true);
    EXPECT_EQ(DownloadLoad(&page(), false), 1);
    EXPECT_TRUE(page().m_genomes.empty());
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_NE(alerts()[0].find("download"), std::string::npos) << alerts()[0];
    EXPECT_EQ(window->title(), "Could not download GI 1001");
}

// A search or download that cannot reach NCBI says why, after the watch
// cursor has shown for as long as it waited; the list of the last search
// is not left showing.
TEST_F(DownloadWindow, FailuresToReachNcbiAreShownWithTheirReason)
{
    serve();
    search(1, "TST0001");
    ASSERT_EQ(list().row_count(), 2);
    list().set_selected(1, true);
    // services is dropped so the calls below reach the FailingNcbiServices built in each scope,
    // and the alert carries their reason.
    services.reset();
    {
        const TempDir folder;
        const FailingNcbiServices failing(REFUSED, folder.path());
        EXPECT_EQ(DownloadLoad(&page(), false), 1);
        EXPECT_EQ(alerts(), std::vector<std::string>{"Error downloading (" + failing.reason() +
                                                     "). Please download directly from NCBI"});
        EXPECT_TRUE(page().m_genomes.empty());
    }
    // Each fault gets a fresh folder and cleared alerts; both must end with the same search alert,
    // an empty list and an empty gDownloadResults.
    for (const NcbiFault fault : {REFUSED, SILENT}) {
        const TempDir folder;
        const FailingNcbiServices failing(fault, folder.path());
        gui->dialogs.clear();
        control(1).set_value(1);
        control(2).set_text("TST0001");
        // The event loop waits with the search; the cursor is looked at
        // while the silent server holds the connection.
        std::atomic<bool> watched(false);
        // Only for SILENT, the watcher polls every 10 ms, at most 6000 times (60 s), until the
        // failing server has a connection, then samples the wait cursor while dwns is still
        // waiting.
        std::thread watcher([&] {
            if (fault != SILENT)
                return;
            for (int tries = 0; tries < 6000 && failing.connections() == 0; ++tries)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            watched = wait_cursor_shown();
        });
        // dwns runs the search on this thread; the join makes the watcher's sample readable
        // afterwards.
        gui->send_command("dwns");
        watcher.join();
        EXPECT_EQ(alerts(), std::vector<std::string>{"Error searching NCBI: " + failing.reason()}) << fault_name(fault);
        EXPECT_EQ(list().row_count(), 0);
        EXPECT_TRUE(gDownloadResults.empty());
        // The cursor is restored once the failure has been shown.
        EXPECT_FALSE(wait_cursor_shown());
        if (fault == SILENT) {
            EXPECT_TRUE(watched) << "the watch cursor shows while the search waits";
        }
    }
}
