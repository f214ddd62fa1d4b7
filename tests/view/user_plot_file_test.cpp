/*
 * Tests reading user plot files. classify_plot_line sorts each line into blank, comment, header or
 * data and parses its numbers. read_genome_plot sends data blocks to the rows a header's
 * identifier names, to an annotation's row, or, with no header, to the selected rows or the only
 * row. load_genome_plot adds the page and file checks. Failures are compared by their thrown
 * message, and the tests take an empty message as a read that did not throw.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "row_builder.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"
#include "view/plots/plot_line.h"
#include "view/plots/user_plot_file.h"

namespace {

const char* const NOT_FOUND = "Could not find fasta header in plot file -- tried all selected genomes";

// A page of rows of 100 bases: the first named gi|1001 with an annotation
// gi|2001 at bases 40 to 59, the second gb|U00096.3| with none.
struct PlotPage {
    GenomePage page;
    Genome& first;
    Genome& second;

    PlotPage()
        : first(RowBuilder(100).annotation(GENE, 40, 59).add_to(page)),
          second(RowBuilder(100).add_to(page))
    {
        first.m_record.ids = SeqIdChain::parse("gi|1001");
        first.m_record.annotations.front().ids = SeqIdChain::parse("gi|2001");
        second.m_record.ids = SeqIdChain::parse("gb|U00096.3|");
    }

    std::string read(const std::string& text)
    {
        std::istringstream in(text);
        return thrown_message([&] { read_genome_plot(page, in); });
    }
};

TEST(PlotLine, KindsAndPoints)
{
    struct LineCase {
        const char* line;
        // The running position for runs of values; a header leaves it as it is.
        uint32_t counter_before;
        PlotLineKind kind;
        PlotPoints points;
        uint32_t counter_after;
    };
    // A two-column line with the counter at 0 is a position and value pair. With three or more
    // columns, or with the counter already past 0, every column is a value at the next counter
    // position, so 0.4 0.5 after 3 lands at 3 and 4 and leaves the counter at 5.
    const LineCase cases[] = {
        {"", 0, PLOT_BLANK, {}, 0},
        {" \t\r", 0, PLOT_BLANK, {}, 0},
        {"  # 1 2 3", 0, PLOT_COMMENT, {}, 0},
        {" >gi|5", 4, PLOT_HEADER, {}, 4},
        {"5 0.25", 0, PLOT_DATA, {{5, 0.25f}}, 0},
        {"0.1 0.2 0.3", 0, PLOT_DATA, {{0, 0.1f}, {1, 0.2f}, {2, 0.3f}}, 3},
        {"0.4 0.5", 3, PLOT_DATA, {{3, 0.4f}, {4, 0.5f}}, 5},
        {"7", 0, PLOT_DATA, {{0, 7}}, 1},                     // a single column is a run
        {"12abc 3.5e1x\r", 0, PLOT_DATA, {{12, 35}}, 0},       // the rest of a token is ignored
        {"-0 -.5", 0, PLOT_DATA, {{0, -0.5f}}, 0},
        {"4294967295 1", 0, PLOT_DATA, {{4294967295u, 1}}, 0},   // the last 32-bit position
        {"x y", 0, PLOT_DATA, {{0, 0}}, 0},
    };
    for (const LineCase& c : cases) {
        PlotPoints points;
        uint32_t counter = c.counter_before;
        EXPECT_EQ(classify_plot_line(c.line, points, counter), c.kind) << c.line;
        EXPECT_EQ(points, c.points) << c.line;
        EXPECT_EQ(counter, c.counter_after) << c.line;
    }
    // Positions must fit 32 bits unsigned and not be negative (-0 passes above), and a value too
    // large for a float is refused.
    const struct {
        const char* line;
        const char* message;
    } failures[] = {
        {"1 1e999", "Unable to read genome plot value"},
        {"-1 -.5", "Unable to read genome plot position"},
        {"4294967296 1", "Unable to read genome plot position"},   // would wrap to 0
        {"99999999999999999999 1", "Unable to read genome plot position"},
    };
    for (const auto& f : failures) {
        PlotPoints points;
        uint32_t counter = 0;
        EXPECT_EQ(thrown_message([&] { classify_plot_line(f.line, points, counter); }), f.message) << f.line;
    }
    EXPECT_EQ(header_identifier(">  gi|1001 Escherichia coli"), "gi|1001");
}

TEST(UserPlotFile, DataWithoutHeaderGoesToTheSelectedRowsOrTheOnlyRow)
{
    PlotPage p;
    p.second.m_selected = 1;
    // The five-column line is a run at 0 to 4, and the lone 3 goes on to 5; of the four equal
    // values at 0 to 3 only the ends, 0 and 3, are stored.
    EXPECT_EQ(p.read("# values\n1 1 1 1 2\n\n3\n"), "");
    EXPECT_EQ(p.second.m_user_plot_points, (PlotPoints{{0, 1}, {3, 1}, {4, 2}, {5, 3}}));
    EXPECT_TRUE(p.first.m_user_plot_points.empty());

    p.second.m_selected = 0;
    // With two rows and none selected, headerless data has nowhere to go.
    EXPECT_EQ(p.read("5 0.25\n"), NOT_FOUND);

    GenomePage page;
    Genome& only = RowBuilder(10).add_to(page);
    std::istringstream in("5 0.25\n");
    read_genome_plot(page, in);
    EXPECT_EQ(only.m_user_plot_points, (PlotPoints{{5, 0.25f}}));
    EXPECT_EQ(only.m_user_plot, 1);

    std::istringstream with_header("5 0.25\n>gi|77\n1 2\n");
    // A header naming no row fails the whole read, though the headerless data before it had a row.
    EXPECT_EQ(thrown_message([&] { read_genome_plot(page, with_header); }), NOT_FOUND);
}

// A file of negative positions is told apart from one whose headers name
// no row: the selected row could have taken its points.
TEST(UserPlotFile, NegativePositionsAreReportedAsSuch)
{
    PlotPage p;
    p.second.m_selected = 1;
    EXPECT_EQ(p.read("-10 0.5\n-5 0.7\n"), "Unable to read genome plot position");
    EXPECT_EQ(p.read(">gi|1001\n10 1\n-5 2\n20 3\n"), "Unable to read genome plot position");
}

TEST(UserPlotFile, HeadersNameRowsByIdentifier)
{
    PlotPage p;
    // The bare accession U00096.3 matches the row whose chain is gb|U00096.3|, and comments and
    // blank lines inside a block are skipped.
    EXPECT_EQ(p.read(">  gi|1001 first row\n# note\n\n10 1\n20 2\n>U00096.3\n0.5 0.6 0.7\n"), "");
    EXPECT_EQ(p.first.m_user_plot_points, (PlotPoints{{10, 1}, {20, 2}}));
    EXPECT_EQ(p.second.m_user_plot_points, (PlotPoints{{0, 0.5f}, {1, 0.6f}, {2, 0.7f}}));

    // A header straight after another replaces it; one at the very end
    // empties the rows it names.
    EXPECT_EQ(p.read(">gi|1001\n>gb|U00096.3|\n5 5\n>gi|1001\n"), "");
    EXPECT_EQ(p.second.m_user_plot_points, (PlotPoints{{5, 5}}));
    EXPECT_TRUE(p.first.m_user_plot_points.empty());
    EXPECT_EQ(p.first.m_user_plot, 0);
}

TEST(UserPlotFile, PositionsPastTheEnd)
{
    PlotPage p;
    // Position 100 is the last one kept on a row of 100 bases; from the first point past it, 101
    // 2, the rest of the block is dropped, 50 3 included.
    EXPECT_EQ(p.read(">gi|1001\n100 1\n101 2\n50 3\n"), "");
    EXPECT_EQ(p.first.m_user_plot_points, (PlotPoints{{100, 1}}));
    // When the block's first point is already past the end the read throws, and the row keeps none
    // of its points from the read before.
    EXPECT_EQ(p.read(">gi|1001\n101 1\n"), "Genome::set_genome_plot: base overflow");
    EXPECT_TRUE(p.first.m_user_plot_points.empty());
}

TEST(UserPlotFile, AnnotationBlocksStartAtTheAnnotation)
{
    PlotPage p;
    p.first.m_selected = 1;
    // gi|2001 names the first row's annotation at base 40, and each block's first position lands
    // on it: 7, 8, 9 become 40, 41, 42 and the second block's 0 becomes 40, the blocks merged in
    // position order.
    EXPECT_EQ(p.read(">gi|2001\n7 1\n8 2\n9 3\n>gi|2001\n0 4\n"), "");
    EXPECT_EQ(p.first.m_user_plot_points, (PlotPoints{{40, 1}, {40, 4}, {41, 2}, {42, 3}}));

    // Still given when a block naming a row comes last.
    EXPECT_EQ(p.read(">gi|2001\n7 1\n>gb|U00096.3|\n1 1\n"), "");
    EXPECT_EQ(p.first.m_user_plot_points, (PlotPoints{{40, 1}}));
    EXPECT_EQ(p.second.m_user_plot_points, (PlotPoints{{1, 1}}));

    p.second.m_selected = 1;
    // An annotation block goes to the one selected row, so two selected rows are refused, and
    // none, like an unknown identifier, is not found.
    EXPECT_EQ(p.read(">gi|2001\n7 1\n"), "To read annotation based plot data, please select no more than one genome");
    p.first.m_selected = p.second.m_selected = 0;
    EXPECT_EQ(p.read(">gi|2001\n7 1\n"), NOT_FOUND);
    EXPECT_EQ(p.read(">gi|999\n7 1\n"), NOT_FOUND);
}

TEST(UserPlotFile, RefusedFilesAndIdentifiers)
{
    PlotPage p;
    // The parser refuses an identifier of 256 characters, one with an embedded NUL (the 13-byte
    // length keeps it in the string), and an empty one.
    EXPECT_EQ(p.read(">" + std::string(256, 'A') + "\n1 1\n"), "Unable to parse SeqId");
    EXPECT_EQ(p.read(std::string(">gi|1\0" "001\n1 1\n", 13)), "Unable to parse SeqId");
    EXPECT_EQ(p.read(">\n1 1\n"), "Unable to parse SeqId");

    GenomePage empty;
    // An empty page is refused before the path is opened.
    EXPECT_EQ(thrown_message([&] { load_genome_plot(empty, "/nonexistent"); }),
              "Please load a genome before loading a genome plot");
    EXPECT_EQ(thrown_message([&] { load_genome_plot(p.page, "/nonexistent/plot.txt"); }),
              "Unable to open genome plot file");
    TempFile file(">gi|1001\n3 4\n");
    load_genome_plot(p.page, file.path());
    EXPECT_EQ(p.first.m_user_plot_points, (PlotPoints{{3, 4}}));
}

} // namespace
