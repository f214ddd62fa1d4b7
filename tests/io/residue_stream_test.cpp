/*
 * Tests ResidueStream, which reads a bioseq's residues from toolkit objects built from ASN.1 text
 * and stores them into a DNA3Seq from a given position, counting each base kind into a
 * Composition. A stream over a bioseq with no residues, or whose pieces point back to itself, is
 * not open. Segmented and delta bioseqs are read piece by piece, in the order of their parts.
 */
#include <gtest/gtest.h>

#include <string>

#include <ncbi.h>
#include <objseq.h>
#include <objsset.h>
// The toolkit's Message macro would rename gtest's.
#undef Message

#include "tests/support/ncbi_fixtures.h"
#include "io/residue_stream.h"

namespace {

// The entry is expected to hold a single bioseq, not a set.
BioseqPtr bioseq_of(const SeqEntryOwner& entry)
{
    return static_cast<BioseqPtr>(entry->data.ptrvalue);
}

// Wraps the inst text in a Seq-entry with the local id "s".
SeqEntryOwner single_bioseq(const std::string& inst)
{
    return seq_entry_from_text("Seq-entry ::= seq { id { local str \"s\" } , inst { " + inst + " } }");
}

} // namespace

TEST(ResidueStream, ResiduesAreStoredFromThePositionOnAndCounted)
{
    const SeqEntryOwner entry = single_bioseq("repr raw , mol dna , length 6 , seq-data iupacna \"ACGTNR\"");
    DNA3Seq seq(10, BASE_PAD);
    Composition counts = {};
    ResidueStream stream(bioseq_of(entry));
    ASSERT_TRUE(stream.is_open());
    // Stored from position 3 on; positions 0..2 and 9 keep BASE_PAD, and "R" is stored as N.
    stream.store(seq, 3, counts);
    EXPECT_EQ(BASE_PAD, (seq.begin() + 2).base());
    EXPECT_EQ("ACGTNN", seq.to_string().substr(3, 6));
    EXPECT_EQ(BASE_PAD, (seq.begin() + 9).base());
    EXPECT_EQ(1u, counts.a);
    EXPECT_EQ(1u, counts.c);
    EXPECT_EQ(1u, counts.g);
    EXPECT_EQ(1u, counts.t);
    // N and R both count as other.
    EXPECT_EQ(2u, counts.other);
}

TEST(ResidueStream, ResiduesPastTheEndAreNotStored)
{
    const SeqEntryOwner entry = single_bioseq("repr raw , mol dna , length 6 , seq-data iupacna \"ACGTAC\"");
    DNA3Seq seq(4, BASE_PAD);
    Composition counts = {};
    // Only 3 of the 6 residues fit from position 1 of a 4-base sequence, and only those are
    // counted.
    ResidueStream(bioseq_of(entry)).store(seq, 1, counts);
    EXPECT_EQ(std::string(1, DNA3Seq::c_base(BASE_PAD)) + "ACG", seq.to_string());
    EXPECT_EQ(3u, counts.a + counts.c + counts.g + counts.t + counts.other);
}

TEST(ResidueStream, BioseqWithoutResiduesCannotBeStreamed)
{
    const SeqEntryOwner entry = single_bioseq("repr virtual , mol dna");
    // A virtual bioseq holds no residues to read.
    EXPECT_FALSE(ResidueStream(bioseq_of(entry)).is_open());
}

TEST(ResidueStream, PiecesThatLeadBackToTheBioseqCannotBeStreamed)
{
    const SeqEntryOwner itself = seq_entry_from_text(
        "Seq-entry ::= seq { id { local str \"self\" } , inst { repr seg , mol dna , length 10 ,"
        " ext seg { int { from 0 , to 9 , id local str \"self\" } } } }");
    // A segment that names the bioseq itself is refused, as is a pair of bioseqs that each name
    // the other.
    EXPECT_FALSE(ResidueStream(bioseq_of(itself)).is_open());

    const SeqEntryOwner pair = seq_entry_from_text(
        "Seq-entry ::= set { class genbank , seq-set {"
        " seq { id { local str \"a\" } , inst { repr seg , mol dna , length 10 ,"
        "   ext seg { int { from 0 , to 9 , id local str \"b\" } } } } ,"
        " seq { id { local str \"b\" } , inst { repr delta , mol dna , length 10 ,"
        "   ext delta { loc int { from 0 , to 9 , id local str \"a\" } } } } } }");
    const BioseqSet* set = static_cast<const BioseqSet*>(pair->data.ptrvalue);
    EXPECT_FALSE(ResidueStream(static_cast<BioseqPtr>(set->seq_set->data.ptrvalue)).is_open());
}

TEST(ResidueStream, SegmentedBioseqOfHeldPiecesIsStreamed)
{
    const SeqEntryOwner pair = seq_entry_from_text(
        "Seq-entry ::= set { class genbank , seq-set {"
        " seq { id { local str \"whole\" } , inst { repr seg , mol dna , length 6 ,"
        "   ext seg { int { from 2 , to 5 , id local str \"piece\" } ,"
        "             int { from 0 , to 1 , id local str \"piece\" } } } } ,"
        " seq { id { local str \"piece\" } , inst { repr raw , mol dna , length 6 ,"
        "   seq-data iupacna \"ACGTTG\" } } } }");
    const BioseqSet* set = static_cast<const BioseqSet*>(pair->data.ptrvalue);
    DNA3Seq seq(6, BASE_PAD);
    Composition counts = {};
    ResidueStream(static_cast<BioseqPtr>(set->seq_set->data.ptrvalue)).store(seq, 0, counts);
    // Parts are read in order: "piece" 2..5 gives GTTG, then 0..1 gives AC.
    EXPECT_EQ("GTTGAC", seq.to_string());
}

TEST(ResidueStream, GapLiteralsAreGivenBackAfterStreaming)
{
    const SeqEntryOwner entry = single_bioseq(
        "repr delta , mol dna , length 6 , ext delta {"
        " literal { length 2 , seq-data iupacna \"AC\" } ,"
        " literal { length 4 , seq-data gap { type unknown } } }");
    DNA3Seq seq(6, BASE_PAD);
    Composition counts = {};
    ResidueStream(bioseq_of(entry)).store(seq, 0, counts);
    // A gap literal is stored as N.
    EXPECT_EQ("ACNNNN", seq.to_string());

    const ValNode* second = static_cast<const ValNode*>(bioseq_of(entry)->seq_ext)->next;
    const SeqLit* gap = static_cast<const SeqLit*>(second->data.ptrvalue);
    // After streaming, the gap literal still has its gap type and data.
    EXPECT_EQ(Seq_code_gap, gap->seq_data_type);
    EXPECT_NE(nullptr, gap->seq_data);
}
