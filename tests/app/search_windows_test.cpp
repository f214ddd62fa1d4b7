/*
 * Runs the search dialogs' entry points against a page holding one generated GenBank record. The
 * fixture fills each dialog's controls by four-letter window signature and control id. Each test
 * then calls an entry point and reads what it returned, its text-view report, the alerts or the
 * message it threw. Every entry point returns 0 when given no page. A report, whether a result or
 * the search's own failure text, ends with a run of newlines, so expected texts append PADDING.
 */
#include <string>

#include "app/dialogs/search_windows.h"
#include "app/main/dialog_windows.h"
#include "tests/app/dialog_fixture.h"
#include "platform/cursor.h"
#include "platform/four_char_code.h"
#include "platform/window.h"
#include "tests/support/thrown.h"
#include "view/genome/genome_page.h"

namespace {

// The trailing newlines of a report; a found report ends in one more newline before them, nineteen
// in all.
const std::string PADDING(18, '\n');

class SearchWindows : public DialogTest {
protected:
    // Loads a 3000-base record with genes at 101..400 (abcD, also as a CDS) and
    // complement(1001..1300) (xyzW), then gives the Hybridize, Ligaro and Primer windows valid
    // defaults so a test changes only the fields it studies.
    void SetUp() override
    {
        DialogTest::SetUp();
        bases = fixture_sequence(3000);
        load(write("tst.gb", genbank_text("TST0001", bases,
                                          {{"gene", "101..400", "abcD"}, {"CDS", "101..400", "abcD"},
                                           {"gene", "complement(1001..1300)", "xyzW"}})));
        fill(gHybridizeWindow, "HYBD", {{1, "1e-7"}, {2, "0.2"}, {3, "40"}, {4, ""}, {5, ""}, {6, "5"},
                                        {7, ""}, {10, "2000"}, {11, "0"}});
        fill(gLigaroWindow, "LIGA", {{1, "1e-7"}, {2, "0.2"}, {3, "40"}, {4, ""}, {5, ""}, {6, "5"}});
        fill(gPrimerWindow, "PRMR", {{1, "20"}, {2, "50"}, {3, "30"}, {4, "0.2"}, {5, "1e-7"}, {9, "4"},
                                     {11, "40"}, {12, "60"}});
        // These primer boxes are unticked (value 0); the last test relies on none of them being
        // ticked.
        for (int box : {6, 7, 8, 10, 13})
            field(gPrimerWindow, "PRMR", box).set_value(0);
    }

    // The signature must be exactly four letters plus the terminator, as the array type enforces;
    // it joins the id to name one control.
    static Control field(const std::unique_ptr<Window>& window, const char (&sign)[5], int id)
    {
        return window->control(ControlID{four_char_code(sign), id});
    }

    static void fill(const std::unique_ptr<Window>& window, const char (&sign)[5],
                     std::initializer_list<std::pair<int, const char*>> texts)
    {
        for (const auto& t : texts)
            field(window, sign, t.first).set_text(t.second);
    }

    static std::string report(const std::unique_ptr<Window>& window, ControlID view)
    {
        return window->text_view(view).text();
    }

    // A slice of the record's own bases, so oligos cut from it match the record exactly; a start
    // past the end makes substr throw std::out_of_range.
    std::string oligo(size_t start, size_t length) const { return bases.substr(start, length); }

    std::string bases;
};

} // namespace

// With a page, key 0 makes FindSeq throw, as a later test shows; returning 0 here shows the page
// is checked before any field is read.
TEST_F(SearchWindows, NoPageReadsNothing)
{
    field(gFindWindow, "FIND", 1).set_value(0);
    EXPECT_EQ(FindSeq(nullptr), 0);
    EXPECT_EQ(HybridizePCR(nullptr), 0);
    EXPECT_EQ(HybridizeProbe(nullptr), 0);
    EXPECT_EQ(LigationSearch(nullptr), 0);
    EXPECT_EQ(PickPrimers(nullptr), 0);
}

TEST_F(SearchWindows, FindShowsTheReportOrTheSearchesMessage)
{
    // Key 1 with the name xyzW finds the complement gene, and the wait cursor is gone once the
    // search returns.
    field(gFindWindow, "FIND", 1).set_value(1);
    field(gFindWindow, "FIND", 2).set_text("xyzW");
    EXPECT_EQ(FindSeq(&page()), 1);
    const std::string found = report(gFindWindow, kFindText);
    EXPECT_NE(found.find("xyzW"), std::string::npos) << found;
    EXPECT_EQ(found.substr(found.size() - 19), "\n" + PADDING);
    EXPECT_FALSE(wait_cursor_shown());

    // Key 5 is the DNA sequence: a letter that is no base is the search's
    // own failure, shown where its report would be.
    field(gFindWindow, "FIND", 1).set_value(5);
    field(gFindWindow, "FIND", 2).set_text("ACGTQ");
    EXPECT_EQ(FindSeq(&page()), 1);
    EXPECT_EQ(report(gFindWindow, kFindText), "Non-{A,T,G,C} base encountered in search sequence" + PADDING);
    EXPECT_FALSE(wait_cursor_shown());

    field(gFindWindow, "FIND", 1).set_value(0);
    // Key 0 is no search key: FindSeq throws before searching, so the report keeps the last
    // failure text.
    EXPECT_EQ(thrown_message([&] { FindSeq(&page()); }), "main:FindSeq: Unknown Search key value");
    EXPECT_EQ(report(gFindWindow, kFindText), "Non-{A,T,G,C} base encountered in search sequence" + PADDING)
        << "a refused field leaves the last report";
}

// The window's own checks of the counts it reads, each stopping the search
// before it runs; what passes them reaches the driver.
TEST_F(SearchWindows, HybridizeChecksItsCountsBeforeTheSearch)
{
    // Texts for the exact 3' match box (6), the minimum (11) and maximum (10) amplicon lengths,
    // and the message the window throws, empty where the search must run.
    struct Case {
        const char* exact;
        const char* min;
        const char* max;
        std::string refused;
    } cases[] = {
        {"-1", "0", "100", "Please enter 0 or more bases for the exact 3' match"},
        {"4294967297", "0", "100", "Please enter 0 or more bases for the exact 3' match"},
        {"0", "-1", "100", "Please enter 0 or more bases for the minimum amplicon length"},
        {"0", "0", "-1", "Please enter 0 or more bases for the maximum amplicon length"},
        {"0", "0", "99999999999", "Please enter 0 or more bases for the maximum amplicon length"},
        {"0", "101", "100", "max amplicon length must be greater than the min length"},
        {"0", "100", "100", ""},
        {" 7 bases", "0", "100", ""},
    };
    // Both primers are set so the cases that pass the window's checks reach the driver.
    fill(gHybridizeWindow, "HYBD", {{4, "ACGTACGTACGTACGTACGT"}, {5, "ACGTACGTACGTACGTACGT"}});
    for (const Case& c : cases) {
        fill(gHybridizeWindow, "HYBD", {{6, c.exact}, {11, c.min}, {10, c.max}});
        // The report is set to old so the check below can tell whether the search wrote one: it
        // must stay old exactly when the window refused.
        field(gHybridizeWindow, "HYBD", 8).set_text("old");
        // thrown_message yields an empty text when nothing is thrown; only then does the inner
        // check of the return value run.
        EXPECT_EQ(thrown_message([&] { EXPECT_EQ(HybridizePCR(&page()), 1); }), c.refused) << c.exact << " " << c.min
                                                                                             << " " << c.max;
        EXPECT_EQ(report(gHybridizeWindow, kHybridizeText) == "old", !c.refused.empty()) << c.exact;
    }
}

TEST_F(SearchWindows, HybridizeFindsTheAmpliconAndTheProbe)
{
    // Primer 1 is bases 150..171 and the probe is bases 1100..1123, inside the xyzW gene.
    fill(gHybridizeWindow, "HYBD", {{4, oligo(150, 22).c_str()}, {7, oligo(1100, 24).c_str()}});
    std::string reverse = oligo(330, 22);
    std::string primer_2;
    // Reverse complement of bases 330..351, read backwards with each letter mapped through acgt to
    // tgca, so the primers bracket 150..351, a 202-base amplicon inside abcD; the slice must hold
    // only lowercase acgt for find to succeed.
    for (auto it = reverse.rbegin(); it != reverse.rend(); ++it)
        primer_2 += "tgca"[std::string("acgt").find(*it)];
    fill(gHybridizeWindow, "HYBD", {{5, primer_2.c_str()}});
    EXPECT_EQ(HybridizePCR(&page()), 1);
    const std::string pcr = report(gHybridizeWindow, kHybridizeText);
    EXPECT_EQ(pcr.find("** No PCR amplicons found **"), std::string::npos) << pcr;
    EXPECT_TRUE(page().m_genomes.front().m_selected) << "the row with the amplicon is selected";

    EXPECT_EQ(HybridizeProbe(&page()), 1);
    const std::string probe = report(gHybridizeWindow, kHybridizeText);
    EXPECT_EQ(probe.find("** No binding partners found **"), std::string::npos) << probe;

    // A Tm threshold that is no number reads as 0, which the driver refuses.
    fill(gHybridizeWindow, "HYBD", {{3, ""}});
    EXPECT_EQ(HybridizeProbe(&page()), 1);
    EXPECT_EQ(report(gHybridizeWindow, kHybridizeText), "Tm threshold be greater than 0" + PADDING);
    EXPECT_FALSE(wait_cursor_shown());
}

TEST_F(SearchWindows, LigationExactBases)
{
    // Two 20-base oligos that abut at base 220, the ligation site.
    fill(gLigaroWindow, "LIGA", {{4, oligo(200, 20).c_str()}, {5, oligo(220, 20).c_str()}, {6, "-1"}});
    EXPECT_EQ(thrown_message([&] { LigationSearch(&page()); }),
              "Please enter 0 or more bases for the exact match about the ligation site");
    // 101 passes the window's check but the driver refuses it, and the refusal is shown as the
    // report.
    fill(gLigaroWindow, "LIGA", {{6, "101"}});
    EXPECT_EQ(LigationSearch(&page()), 1);
    EXPECT_EQ(report(gLigaroWindow, kLigaroText), "Number of exact match bases is too large!" + PADDING);
    fill(gLigaroWindow, "LIGA", {{6, "5"}});
    EXPECT_EQ(LigationSearch(&page()), 1);
    EXPECT_EQ(report(gLigaroWindow, kLigaroText).find("** No MOL PCR amplicons found **"), std::string::npos);
}

TEST_F(SearchWindows, PrimerDesignFailureIsAnAlertWithoutRedraw)
{
    // The selected row is where the picked primers are expected to be added.
    page().m_genomes.front().m_selected = 1;
    // Length 3 passes the window but fails in the driver, which shows an alert, returns 0 and
    // leaves the record's annotations as they were.
    fill(gPrimerWindow, "PRMR", {{1, "3"}});
    const size_t annotations = page().m_genomes.front().m_record.annotations.size();
    EXPECT_EQ(PickPrimers(&page()), 0);
    EXPECT_EQ(alerts(), std::vector<std::string>{"Primer length is too small"});
    EXPECT_EQ(page().m_genomes.front().m_record.annotations.size(), annotations);
    EXPECT_FALSE(wait_cursor_shown());

    // A negative length is refused by the window instead of wrapping into
    // a huge unsigned one.
    fill(gPrimerWindow, "PRMR", {{1, "-20"}});
    EXPECT_EQ(thrown_message([&] { PickPrimers(&page()); }), "Please enter 0 or more bases for the primer length");

    fill(gPrimerWindow, "PRMR", {{1, "20"}});
    EXPECT_EQ(PickPrimers(&page()), 1) << "no rule box ticked passes the mask 0";
    EXPECT_GT(page().m_genomes.front().m_record.annotations.size(), annotations);
}
