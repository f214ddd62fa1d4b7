#include <gtest/gtest.h>

#include <ncbi.h>
#include <objloc.h>
#include <sequtil.h>
// The toolkit's Message macro would rename gtest's.
#undef Message

#include "tests/support/ncbi_fixtures.h"
#include "io/ncbi_network.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_file.h"

namespace {

// The last base of a whole sequence the toolkit does not hold: it asks the
// fetch procedures for the record when fetching is on.
int last_base_of(int gi)
{
    ValNodePtr id = ValNodeNew(nullptr);
    id->choice = SEQID_GI;
    id->data.intvalue = gi;
    ValNodePtr location = ValNodeNew(nullptr);
    location->choice = SEQLOC_WHOLE;
    location->data.ptrvalue = id;
    const int stop = SeqLocStop(location);
    SeqLocFree(location);
    return stop;
}

} // namespace

TEST(NcbiNetwork, RecordsAreFetchedOnlyWhileFetchingIsOn)
{
    const TempDir dir;
    write_binary_seq_entry(io_fixture("single_gene.asn"), dir.file("gi_5.bin"));
    write_binary_seq_entry(io_fixture("single_gene.asn"), dir.file("gi_6.bin"));
    const StandIn stand_in(dir.path());
    const LocalNcbiServices services(stand_in.port());

    EXPECT_GT(0, last_base_of(5));
    EXPECT_TRUE(stand_in.requests().empty());
    {
        const NetFetchSession fetching;
        EXPECT_EQ(1, net_fetch_flag);
        last_base_of(6);
        EXPECT_FALSE(stand_in.requests().empty());
    }
    EXPECT_EQ(0, net_fetch_flag);
    const size_t seen = stand_in.requests().size();
    EXPECT_GT(0, last_base_of(5));
    EXPECT_EQ(seen, stand_in.requests().size());
}
