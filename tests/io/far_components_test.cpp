#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ncbi.h>
#include <objloc.h>
#include <sequtil.h>
// The toolkit's Message macro would rename gtest's.
#undef Message

#include "io/far_components.h"
#include "tests/support/ncbi_fixtures.h"
#include "io/ncbi_network.h"
#include "tests/support/record_text.h"
#include "io/seq_entry_import.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_file.h"

namespace {

// Parses the named fixture into a Seq-entry and loads it into a fresh record, passing nullptr as
// loadASN's third argument.
GenomeRecord import_fixture(const std::string& name)
{
    const SeqEntryOwner entry = seq_entry_from_file(io_fixture(name));
    GenomeRecord record;
    loadASN(record, entry.get(), nullptr);
    return record;
}

// A location read from its ASN.1 text, through a feature that holds it.
class Location {
public:
    // Wraps the location text in a minimal gene feature, because the parser reads whole Seq-feats;
    // e.g. "pnt { point 7 , id gi 5 }" becomes that feature's location.
    explicit Location(const std::string& text)
        : feature(seq_feat_from_text("Seq-feat ::= { data gene { } , location " + text + " }"))
    {
    }
    valnode* get() const { return feature->location; }

    // Lists each piece the toolkit iterator yields as start..stop followed by a blank; e.g. a
    // packed-int of 1..2 and 4..6 gives "1..2 4..6 ". A location with no pieces gives an empty
    // string.
    std::string pieces() const
    {
        std::string text;
        for (SeqLocPtr piece = SeqLocFindNext(get(), nullptr); piece; piece = SeqLocFindNext(get(), piece))
            text += std::to_string(SeqLocStart(piece)) + ".." + std::to_string(SeqLocStop(piece)) + " ";
        return text;
    }

private:
    SeqFeatOwner feature;
};

} // namespace

TEST(FarComponents, SegmentedBioseqTakesItsComponentsResiduesAndFeatures)
{
    const TempDir dir;
    // Each component is served as a binary Seq-entry file named after its gi, so the requests for
    // 3101 and 3102 find their records in the temporary directory.
    write_binary_seq_entry(io_fixture("component_3101.asn"), dir.file("gi_3101.bin"));
    write_binary_seq_entry(io_fixture("component_3102.asn"), dir.file("gi_3102.bin"));
    const StandIn stand_in(dir.path());
    const LocalNcbiServices services(stand_in.port());

    const GenomeRecord record = import_fixture("segmented.asn");

    EXPECT_EQ("ACGTACGTACGTACGTTTTTCCCCCGGGGG", record.seq.to_string());
    // each component's features are moved by the component's offset
    const std::vector<std::string> expected = {
        "1 0 0..29 |0=whole",
        "1 0 2..5 |0=c1",
        "1 1 16..18 |0=c2",
        "5 0 22..22 |2=misc_feature",
    };
    EXPECT_EQ(expected, shown_annotations(record));
    // Checked after the components were fetched: the import leaves net_fetch_flag at 0.
    EXPECT_EQ(0, net_fetch_flag);

    const std::vector<std::string> requests = stand_in.requests();
    ASSERT_GE(requests.size(), 2u);
    // Components are requested in order, one request per gi, with maxplex and extrafeat both 0.
    // The ASSERT_GE above stops the test before indexing if fewer than two requests arrived.
    EXPECT_EQ("maxplex=0&extrafeat=0&val=3101", requests[0]);
    EXPECT_EQ("maxplex=0&extrafeat=0&val=3102", requests[1]);
}

TEST(FarComponents, DeltaOfFarLocationsIsAllUnknownBasesWithItsOwnFeatures)
{
    // No component can be fetched through a closed port. The 40 unknown bases therefore follow the
    // fixture's length field, and only the delta's own feature d is kept.
    const ClosedPort closed;
    const LocalNcbiServices services(closed.port());
    const GenomeRecord record = import_fixture("delta_far.asn");
    EXPECT_EQ(std::string(40, 'N'), record.seq.to_string());
    EXPECT_EQ(std::vector<std::string>{"1 0 5..9 |0=d"}, shown_annotations(record));
    EXPECT_EQ(0, net_fetch_flag);
}

TEST(FarComponents, DeltaOfFarLocationsWithoutLengthIsRefused)
{
    // a length of 0, and none at all (the toolkit then cannot tell it)
    const char* const lengths[] = {"    length 0 ,\n", ""};
    for (const char* length : lengths) {
        std::string text = read_file(io_fixture("delta_far.asn"));
        // Replaces the fixture's length line, comma included, with each variant. Loading must then
        // throw the length message instead of producing a record.
        text.replace(text.find("    length 40 ,\n"), 15, length);
        const SeqEntryOwner entry = seq_entry_from_text(text);
        GenomeRecord record;
        try {
            loadASN(record, entry.get(), nullptr);
            // Reached only when loadASN returns; the streamed text names the variant that was
            // wrongly accepted.
            FAIL() << length;
        } catch (const char* message) {
            EXPECT_STREQ("Unable to determine sequence length", message);
        }
        EXPECT_EQ(0, net_fetch_flag);
    }
}

TEST(FarComponents, EntryWithPiecesIsLeftAsItWas)
{
    // A delta of a 20-base far interval and a 6-base unknown gap. Its protein feature's location
    // mixes two equal points on another gi with an empty and a whole location.
    const SeqEntryOwner entry = seq_entry_from_text(
        "Seq-entry ::= seq { id { local str \"d\" } ,"
        " inst { repr delta , mol dna , length 26 , ext delta {"
        "  loc int { from 0 , to 19 , id gi 4101 } ,"
        "  literal { length 6 , seq-data gap { type unknown } } } } ,"
        " annot { { data ftable { { data prot { name { \"p\" } } ,"
        "  location mix { mix { pnt { point 77 , id gi 1002 } , pnt { point 77 , id gi 1002 } } ,"
        "   mix { empty local str \"n1\" , whole local str \"d\" } } } } } } }");
    // The entry's text is taken before loading, so the check below shows that loadASN leaves the
    // input entry unchanged, its locations included.
    const std::string before = seq_entry_text(entry.get());
    GenomeRecord record;
    loadASN(record, entry.get(), nullptr);
    // 20 far bases plus the 6-base gap give 26 N.
    EXPECT_EQ(std::string(26, 'N'), record.seq.to_string());
    EXPECT_EQ(before, seq_entry_text(entry.get()));
}

TEST(FarComponents, LocationsAreShiftedByTheOffset)
{
    const struct {
        const char* location;
        const char* shifted;
    } cases[] = {
        {"int { from 2 , to 5 , id gi 5 }", "12..15 "},
        {"pnt { point 7 , id gi 5 }", "17..17 "},
        {"packed-int { { from 1 , to 2 , id gi 5 } , { from 4 , to 6 , id gi 5 } }", "11..12 14..16 "},
        {"mix { int { from 1 , to 2 , id gi 5 } , pnt { point 9 , id gi 5 } }", "11..12 19..19 "},
        // pieces on several sequences cannot be placed on one
        {"mix { int { from 1 , to 2 , id gi 5 } , int { from 4 , to 6 , id gi 6 } }", "1..2 4..6 "},
    };
    // Each location is shifted by 10 in place. E.g. int 2..5 on gi 5 becomes 12..15 and the point
    // at 7 becomes 17..17, while the mix on gi 5 and gi 6 keeps its positions.
    for (const auto& c : cases) {
        const Location location(c.location);
        shift_location(location.get(), 10);
        EXPECT_EQ(c.shifted, location.pieces()) << c.location;
    }
}

TEST(FarComponents, IntervalWithoutDataCannotBeShifted)
{
    const Location location("int { from 2 , to 5 , id gi 5 }");
    // Frees the interval behind the location and clears the pointer, leaving an int location with
    // no data; shift_location must then throw.
    SeqIntFree(static_cast<SeqIntPtr>(location.get()->data.ptrvalue));
    location.get()->data.ptrvalue = nullptr;
    try {
        shift_location(location.get(), 10);
        FAIL();
    } catch (const char* message) {
        EXPECT_STREQ("Unable to apply annotation offset", message);
    }
}
