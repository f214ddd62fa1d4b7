/*
 * Exercises the annotation dialog's two halves against a page loaded with one GenBank row of 900
 * bases and two genes. UpdateAnnotationDialog fills the window's controls from the single selected
 * annotation, or clears them for a new one. ApplyAnnotation reads them back into the row, or
 * refuses with an alert and leaves the row as it was. Each edit goes fill, change controls, apply,
 * then fill again to see what was kept.
 */
#include <string>

#include "app/dialogs/annotate_window.h"
#include "app/main/dialog_windows.h"
#include "io/accession.h"
#include "platform/four_char_code.h"
#include "platform/window.h"
#include "tests/app/dialog_fixture.h"
#include "view/genome/genome_page.h"

namespace {

// Each test starts from the row selected and both genes loaded; from the checks below, the file's
// 11..300 is stored with gene_start 10.
class AnnotateWindow : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        load(write("one.gb", genbank_text("ONE0001", fixture_sequence(900),
                                          {{"gene", "11..300", "oneA"}, {"gene", "complement(401..600)", "oneB"}})));
        // UpdateAnnotationDialog returns 0 without a selected row, as the first test shows, so
        // every edit() needs this.
        row().m_selected = 1;
    }

    // The front genome is the only row this fixture loads.
    Genome& row() const { return page().m_genomes.front(); }

    // The annotation of the row with that gene name; null when none.
    GeneAnnotation* named(const std::string& gene) const
    {
        // Annotations are matched by their gene info field, so a name typed into the gene control
        // is how a new annotation is found again.
        for (GeneAnnotation& a : row().m_record.annotations)
            if (a.info[INFO_GENE] == gene)
                return &a;
        return nullptr;
    }

    // Controls are addressed by number under one four-character code; from these tests, 1 holds
    // the range, 2 the type, 3 the strand, 4 the accession, 5 the GI and 7 the gene name.
    static Control control(int id) { return gAnnotateWindow->control(ControlID{four_char_code("ANOT"), id}); }
    static TextView note() { return gAnnotateWindow->text_view(kAnnotNote); }

    // Selects the named annotation alone and fills the window from it.
    void edit(const std::string& gene)
    {
        // Marks every other annotation unselected, so the window fills from the named one alone.
        for (GeneAnnotation& a : row().m_record.annotations)
            a.selected = a.info[INFO_GENE] == gene;
        ASSERT_EQ(UpdateAnnotationDialog(&page()), 1);
    }
};

} // namespace

TEST_F(AnnotateWindow, WithoutASelectedRowNothingIsEdited)
{
    row().m_selected = 0;
    EXPECT_EQ(UpdateAnnotationDialog(&page()), 0);
    // Control 1 is given text so that ApplyAnnotation has something to apply; the refusal must
    // then come from the missing row.
    control(1).set_text("10..50");   // a window still open from an earlier edit
    EXPECT_EQ(ApplyAnnotation(&page()), 0);
    // Both refusals are recorded, in call order.
    EXPECT_EQ(alerts(), (std::vector<std::string>{"Please select a genome before editing annotations",
                                                  "Invalid genome for annotation"}));
    // A null page gives 0 from both calls instead of a crash.
    EXPECT_EQ(UpdateAnnotationDialog(nullptr), 0);
    EXPECT_EQ(ApplyAnnotation(nullptr), 0);
}

TEST_F(AnnotateWindow, FillsTheFieldsFromTheAnnotation)
{
    edit("oneB");
    // The file said complement(401..600), and the window shows 400..599: one below the file's
    // numbers at both ends.
    EXPECT_EQ(control(1).text(), "400..599");
    EXPECT_EQ(control(7).text(), "oneB");
    // The strand menu value is one above the stored strand, so complement shows as 2.
    EXPECT_EQ(control(3).value(), 2) << "complement strand";
    // The type menu is one above the type's enum value in the same way.
    EXPECT_EQ(control(2).value(), GENE + 1);
    EXPECT_EQ(control(5).text(), "");

    // The GI is read with its surrounding spaces dropped, as the refill below shows "42".
    control(5).set_text("  42 ");
    control(4).set_text("U00096.3");
    // Both the CRLF and the LF line break become one space each in the stored note.
    note().set_text("a note typed\r\non two\nlines");
    ASSERT_EQ(ApplyAnnotation(&page()), 1) << testing::PrintToString(alerts());
    GeneAnnotation* applied = named("oneB");
    ASSERT_NE(applied, nullptr);
    EXPECT_EQ(first_gi(applied->ids), 42);
    EXPECT_EQ(genbank_accession(applied->ids, true), "U00096.3");
    EXPECT_EQ(applied->info[INFO_NOTE], "a note typed on two lines");

    // A second fill shows the stored GI and accession back, so an unchanged apply keeps them.
    edit("oneB");
    EXPECT_EQ(control(5).text(), "42");
    EXPECT_EQ(control(4).text(), "U00096.3");
    EXPECT_EQ(ApplyAnnotation(&page()), 1);
    EXPECT_EQ(named("oneB")->info[INFO_NOTE], "a note typed on two lines") << "survives a fill and an apply";

    // Only a GI: the identifiers become that GI alone.
    edit("oneB");
    // With the accession cleared, the apply keeps only the GI; no accession is left behind.
    control(4).set_text("");
    EXPECT_EQ(ApplyAnnotation(&page()), 1);
    EXPECT_EQ(genbank_accession(named("oneB")->ids, true), "");
    EXPECT_EQ(first_gi(named("oneB")->ids), 42);
}

TEST_F(AnnotateWindow, RefusedFieldsChangeNoRow)
{
    // Each case sets the range, GI and accession, then names the one alert expected.
    struct Case {
        const char* range;
        const char* gi;
        const char* accession;
        const char* refused;
    } cases[] = {
        {"10..50", "0", "", "gi must be a positive  integer"},
        {"10..50", "-5", "", "gi must be a positive  integer"},
        {"10..50", "12a", "", "gi must be a positive  integer"},
        {"10..50", "2147483648", "", "gi must be a positive  integer"},
        {"10..50", "4294967297", "", "gi must be a positive  integer"},
        {"", "", "", "Range: Empty range string"},
    };
    // The dialog alerts are cleared per case, so each case sees only its own refusal.
    for (const Case& c : cases) {
        edit("oneA");
        control(1).set_text(c.range);
        control(5).set_text(c.gi);
        control(4).set_text(c.accession);
        gui->dialogs.clear();
        EXPECT_EQ(ApplyAnnotation(&page()), 0) << c.gi;
        EXPECT_EQ(alerts(), std::vector<std::string>{c.refused}) << c.gi;
        // oneA still starts at 10 and has no GI: a refused apply writes none of its fields, even a
        // valid range.
        EXPECT_EQ(named("oneA")->gene_start, 10u) << c.gi;
        EXPECT_EQ(first_gi(named("oneA")->ids), 0) << c.gi;
    }
}

TEST_F(AnnotateWindow, ANewAnnotationTakesTheChosenTypeAndStrand)
{
    // With nothing selected, the fill is for a new annotation: every text control is empty and
    // both menus read 1.
    for (GeneAnnotation& a : row().m_record.annotations)
        a.selected = 0;
    ASSERT_EQ(UpdateAnnotationDialog(&page()), 1);
    for (int id : {1, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(control(id).text(), "") << id;
    EXPECT_EQ(note().text(), "");
    EXPECT_EQ(control(2).value(), 1);
    EXPECT_EQ(control(3).value(), 1);

    // The range is taken with its surrounding spaces dropped, and its numbers go in unchanged:
    // 700..799 stores 700 and 799.
    control(1).set_text(" 700..799 ");
    control(7).set_text("newC");
    control(2).set_value(MISC + 1);
    // Strand value 2 stores strand 1, one below the menu value.
    control(3).set_value(2);
    control(4).set_text("emb|X00001.1|");
    ASSERT_EQ(ApplyAnnotation(&page()), 1) << testing::PrintToString(alerts());
    const GeneAnnotation* made = named("newC");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->type, MISC);
    EXPECT_EQ(made->strand, 1);
    EXPECT_EQ(made->gene_start, 700u);
    EXPECT_EQ(made->gene_stop, 799u);
    EXPECT_TRUE(made->ids) << "an accession with a bar is parsed as written";
    EXPECT_EQ(genbank_accession(made->ids, true), "") << "it is no GenBank accession";
}

// An annotation edited without touching its location keeps what its file
// said of it; one given other pieces or the other strand is as one made in
// the program.
TEST_F(AnnotateWindow, EditedLocationsForgetTheirPartialEnds)
{
    // The file's partial ends are set by hand, to see which edits keep them.
    named("oneA")->partial_ends = PARTIAL_5PRIME | PARTIAL_3PRIME;
    named("oneB")->partial_ends = PARTIAL_5PRIME;
    edit("oneA");
    // Only the note changes, so the location and with it both partial ends stay.
    note().set_text("a note alone");
    ASSERT_EQ(ApplyAnnotation(&page()), 1) << testing::PrintToString(alerts());
    EXPECT_EQ(named("oneA")->partial_ends, PARTIAL_5PRIME | PARTIAL_3PRIME);

    edit("oneA");
    // A new range clears the partial ends.
    control(1).set_text("10..290");
    ASSERT_EQ(ApplyAnnotation(&page()), 1);
    EXPECT_EQ(named("oneA")->partial_ends, 0);

    edit("oneB");
    // Switching oneB to strand value 1 stores strand 0, and the location counts as changed.
    control(3).set_value(1);
    ASSERT_EQ(ApplyAnnotation(&page()), 1);
    EXPECT_EQ(named("oneB")->strand, 0);
    EXPECT_EQ(named("oneB")->partial_ends, 0);
}
