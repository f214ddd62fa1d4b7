/*
 * Tests how accession identifiers are written into a SeqIdChain and read back. Each write function
 * takes the chain by value and returns it with the new identifier put first, replacing any earlier
 * one of the same kind. ids_text prints the chain in order for comparison. genbank_accession,
 * first_gi and gi_number read the texts that the writer needs back out of a chain or a line.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "io/accession.h"
#include "model/location_text.h"
#include "tests/support/record_text.h"
#include "tests/support/thrown.h"

TEST(Accessions, NewIdentifierFirstThenOtherKinds)
{
    SeqIdChain ids = write_accession(SeqIdChain(), "U00096");
    ids = write_accession_GI(std::move(ids), 12345);
    // The GI just written goes ahead of the older gb entry.
    EXPECT_EQ(ids_text(ids), "gi|12345 gb|U00096|");
    // The versioned accession replaces the unversioned gb entry rather than adding a second one,
    // and moves to the front.
    ids = write_accession(std::move(ids), "U00096.3");
    EXPECT_EQ(ids_text(ids), "gb|U00096.3| gi|12345");
    ids = write_accession_GI(std::move(ids), 7);
    EXPECT_EQ(ids_text(ids), "gi|7 gb|U00096.3|");
    ids = write_accession_EMBL(std::move(ids), "X00001");
    EXPECT_EQ(ids_text(ids), "emb|X00001| gi|7 gb|U00096.3|");
}

TEST(Accessions, TextThatNamesItsKindIsParsedAsItStands)
{
    // Text that names its kind keeps that kind, even when it is passed to the EMBL writer.
    EXPECT_EQ(ids_text(write_accession(SeqIdChain(), "emb|X00001|")), "emb|X00001|");
    EXPECT_EQ(ids_text(write_accession_EMBL(SeqIdChain(), "gb|U00096|")), "gb|U00096|");
}

TEST(Accessions, SwissProtFromAnEmblCrossReference)
{
    SeqIdChain ids = write_accession_SWISS_PROT(SeqIdChain(), "P12345");
    EXPECT_EQ(ids_text(ids), "sp|P12345|");
    ids = write_accession_EMBL(std::move(ids), "CAA1.1");
    // The new sp entry replaces the old one and leads, while the emb entry written between them
    // stays.
    ids = write_accession_SWISS_PROT(std::move(ids), "Q99999");
    EXPECT_EQ(ids_text(ids), "sp|Q99999| emb|CAA1.1|");
}

TEST(Accessions, UnparsableText)
{
    // Nothing held yet: nothing comes of it.
    EXPECT_FALSE(write_accession(SeqIdChain(), "xx|yy"));
    // Only write_accession's message carries this line number; the EMBL and SWISS_PROT messages
    // end without one.
    line_count = 3;
    EXPECT_EQ(thrown_message([] { write_accession(write_accession(SeqIdChain(), "U1"), "xx|yy"); }),
              ":write_accession: Unable to parse SeqId : line #3");
    EXPECT_EQ(thrown_message([] { write_accession_EMBL(write_accession(SeqIdChain(), "U1"), "xx|yy"); }),
              ":write_accession_EMBL: Unable to parse SeqId");
    EXPECT_EQ(thrown_message([] { write_accession_SWISS_PROT(write_accession(SeqIdChain(), "U1"), "xx|yy"); }),
              ":write_accession_SWISS_PROT: Unable to parse SeqId");
}

TEST(Accessions, TextsForTheWriter)
{
    SeqIdChain ids = write_accession(SeqIdChain(), "U00096.3");
    ids = write_accession_GI(std::move(ids), 12345);
    // Passing false drops the version, so U00096.3 is written as U00096.
    EXPECT_EQ(genbank_accession(ids, false), "U00096");
    EXPECT_EQ(genbank_accession(ids, true), "U00096.3");
    EXPECT_EQ(first_gi(ids), 12345);
    const SeqIdChain embl = write_accession_EMBL(SeqIdChain(), "X00001.1");
    // With no gb entry the GenBank text is empty, and with no gi entry first_gi gives 0.
    EXPECT_EQ(genbank_accession(embl, true), "");
    EXPECT_EQ(first_gi(embl), 0);
}

TEST(Accessions, LongAccessionIsWrittenWhole)
{
    // Found by fuzzing: the toolkit's own printing overflowed here.
    const std::string accession = "U0" + std::string(150, 'A');
    const SeqIdChain ids = write_accession(SeqIdChain(), accession + ".2");
    ASSERT_TRUE(ids);
    EXPECT_EQ(genbank_accession(ids, true), accession + ".2");
    EXPECT_EQ(genbank_accession(ids, false), accession);
}

TEST(Accessions, NameWithoutAccession)
{
    const SeqIdChain ids = write_accession(SeqIdChain(), "gb||LOCUSNAME");
    // An empty accession slot gives the locus name in its place.
    EXPECT_EQ(genbank_accession(ids, true), "LOCUSNAME");
}

TEST(Accessions, GiNumbersReadLikeAtoi)
{
    // Digits are read from the given offset up to the first non-digit; no digits give 0, and too
    // many saturate at LONG_MAX.
    EXPECT_EQ(gi_number("GI:123abc", 3), 123);
    EXPECT_EQ(gi_number("GI:", 3), 0);
    EXPECT_EQ(gi_number("GI:99999999999999999999999", 3), LONG_MAX);
}
