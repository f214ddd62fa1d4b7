/*
 * Checks GenomePage's NCBI download commands against a local server that answers from files in a
 * temporary directory. The fixture writes a binary Seq-entry for GI 1001 into that directory,
 * starts the server on it and points LocalNcbiServices at its port. Each test then calls
 * download_record or download_and_save_record and checks the rows, zoom and status title.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "row_builder.h"
#include "status_titles.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"
#include "view/genome/genome_page.h"

namespace {

// The stand-in for NCBI answers a query for GI 1001 with a fixture of the
// io tests, or with nothing at all.
class PageDownload : public testing::Test {
protected:
    // Order matters: the record file is written before the server is created on the directory. An
    // empty fixture name writes nothing, so the query for 1001 finds no record.
    void serve(const std::string& fixture)
    {
        if (!fixture.empty())
            write_binary_seq_entry(io_fixture(fixture), dir.file("gi_1001.bin"));
        stand_in.reset(new StandIn(dir.path()));
        services.reset(new LocalNcbiServices(stand_in->port()));
    }

    // Members are destroyed in reverse order, so page, services and stand_in all go before dir.
    TempDir dir;
    std::unique_ptr<StandIn> stand_in;
    std::unique_ptr<LocalNcbiServices> services;
    GenomePage page;
};

} // namespace

TEST_F(PageDownload, RecordJoinsAsTheTopRow)
{
    serve("nuc_prot.asn");
    StatusTitles titles;
    EXPECT_EQ(page.download_record(1001), 1);
    ASSERT_EQ(page.m_genomes.size(), 1u);
    const Genome& row = page.m_genomes.front();
    EXPECT_GT(row.m_length, 0u);
    EXPECT_EQ(row.m_length, row.m_record.seq.len);
    // With no earlier rows, zoom becomes half the record's length.
    EXPECT_EQ(page.m_zoom, row.m_length / 2) << "the first load fits the view to it";
    EXPECT_EQ(row.m_half_width, row.m_length / 2);
    EXPECT_TRUE(StatusTitles::timed(titles.last(), "Download record")) << titles.last();

    const std::string saved = dir.file("saved.asn");
    // The saving command adds a second row as well and writes the record as ASN.1 text, which
    // starts with the Seq-entry header.
    EXPECT_EQ(page.download_and_save_record(1001, saved), 1);
    EXPECT_EQ(page.m_genomes.size(), 2u);
    EXPECT_EQ(read_file(saved).find("Seq-entry ::= "), 0u);
}

TEST_F(PageDownload, FailuresLeaveThePageAsItWas)
{
    // An empty fixture name leaves the server with nothing for GI 1001.
    serve("");
    RowBuilder(100).add_to(page);
    const uint32_t zoom = page.m_zoom;
    StatusTitles titles;
    // Both commands throw, each with its own wording, and neither adds a row, changes zoom or
    // shows the timed title.
    EXPECT_EQ(thrown_message([&] { page.download_record(1001); }),
              "Error downloading (sep was NULL). Please download directly from NCBI");
    EXPECT_EQ(thrown_message([&] { page.download_and_save_record(1001, dir.file("saved.asn")); }),
              "Error downloading: sep was NULL");
    EXPECT_EQ(page.m_genomes.size(), 1u);
    EXPECT_EQ(page.m_zoom, zoom);
    EXPECT_FALSE(titles.shown_timed("Download record"));
}
