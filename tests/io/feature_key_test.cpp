/*
 * Tests well_formed_feature_key and how damaged RNA keys are read and written again. The GenBank
 * and EMBL inputs each put the five DAMAGED keys on RNA features that follow a gene with the same
 * range, then add one sound ncRNA. After reading, each damaged RNA carries no key of its own and
 * is written back as rRNA, while the sound key is written as read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flat_file_fixtures.h"
#include "io/feature_key.h"
#include "tests/support/biopython_reading.h"

TEST(FeatureKey, OnlyInsdcCharactersWithALetterFitTheKeyField)
{
    const struct {
        std::string key;
        bool well_formed;
    } cases[] = {
        {"ncRNA", true},
        {"precursor_RNA", true},
        {"5'UTR", true},
        {"-10_signal", true},
        {"misc*RNA", true},
        {"abcdefghijklmno", true},
        {"abcdefghijklmnop", false},   // leaves no blank before the location
        {"", false},
        {"16", false},                 // no letter
        {"rRNA ", false},
        {"m RNA", false},
        {"\x01rRNA", false},
        {"rRNA\x08", false},
        {std::string("ncRNA\0z", 7), false},
        {"mRNA\x7f", false},
        {"r\xc3\xa9RNA", false},
        {"rRNA\tx", false},
    };
    // A key must be 1 to 15 characters long, hold at least one letter, and contain only printable
    // ASCII without blanks. Tabs, control bytes, NUL, DEL and UTF-8 bytes all fail.
    for (const auto& c : cases)
        EXPECT_EQ(well_formed_feature_key(c.key), c.well_formed) << c.key;
}

namespace {

const std::string BASES = fixture_bases(120);

// Keys a damaged file gave the fuzzers, each in an RNA feature after its
// gene, with one sound ncRNA after them.
const std::vector<std::string> DAMAGED = {"\x01rRNA", "rRNA\x08", std::string("ncRNA\0z", 7), "mRNA \x7f\x7fz",
                                          "r\x0b\xc3TRNA"};

// The i-th feature's 1-based range; e.g. i = 2 gives 21..28. The checks below look it up at the
// 0-based start 10 * i.
std::string location(size_t i)
{
    return std::to_string(10 * i + 1) + ".." + std::to_string(10 * i + 8);
}

std::string genbank_input()
{
    std::vector<FixtureFeature> features;
    for (size_t i = 0; i < DAMAGED.size(); ++i) {
        features.push_back({"gene", location(i), "g" + std::to_string(i)});
        features.push_back({DAMAGED[i], location(i), "g" + std::to_string(i)});
    }
    features.push_back({"ncRNA", location(DAMAGED.size()), "sound"});
    return genbank_text("KEYS", BASES, features);
}

std::string embl_input()
{
    std::string text = "ID   KEYS; SV 1; linear; DNA; STD; BCT; 120 BP.\nXX\nAC   KEYS;\nXX\n"
                       "FH   Key             Location/Qualifiers\n";
    for (size_t i = 0; i < DAMAGED.size(); ++i) {
        text += "FT   gene            " + location(i) + "\n";
        // Pads each key to the 16-column key field of an FT line. Every damaged key is shorter
        // than 16, so the padding count stays positive.
        text += "FT   " + DAMAGED[i] + std::string(16 - DAMAGED[i].size(), ' ') + location(i) + "\n";
    }
    text += "FT   ncRNA           " + location(DAMAGED.size()) + "\nXX\n";
    return text + embl_sequence(BASES);
}

// The record opens with every feature; the damaged keys are dropped and
// the RNAs written as rRNA, the sound key as it was read.
void expect_written_with_sound_keys(const GenomeRecord& rec)
{
    // Each gene and its RNA with the same range merge into one annotation, so six remain: five
    // merged pairs and the sound ncRNA.
    ASSERT_EQ(features_of(rec).size(), DAMAGED.size() + 1);
    for (size_t i = 0; i < DAMAGED.size(); ++i) {
        const GeneAnnotation* rna = feature_at(rec, uint32_t(10 * i), RNA);
        ASSERT_TRUE(rna) << i;
        // The damaged key is dropped, leaving rna_key empty, and the annotation shows it was read
        // from both a gene and a product feature.
        EXPECT_EQ(rna->rna_key, "") << i;
        EXPECT_EQ(rna->read_from, FROM_GENE_FEATURE | FROM_PRODUCT_FEATURE) << i;
    }
    const std::string text = expect_genbank_round_trip(rec);
    // The spaces between the features are written as misc_feature.
    const std::vector<std::vector<FeatureText>> records = written_features(text);
    std::vector<FeatureText> written;
    for (const FeatureText& f : records.at(0))
        if (f.first != "misc_feature")
            written.push_back(f);
    // Expected written order: the source over all 120 bases, each gene followed by its RNA as
    // rRNA, then the sound ncRNA.
    std::vector<FeatureText> expected = {{"source", "1..120"}};
    for (size_t i = 0; i < DAMAGED.size(); ++i) {
        expected.push_back({"gene", location(i)});
        expected.push_back({"rRNA", location(i)});
    }
    expected.push_back({"ncRNA", location(DAMAGED.size())});
    EXPECT_EQ(written, expected) << text;
}

} // namespace

TEST(FeatureKey, DamagedRnaKeysOfGenbankAreWrittenWithTheTypesKey)
{
    Loaded read;
    read.result = read_genbank_text(read.rec, genbank_input(), read.pos);
    EXPECT_EQ(read.result, 1);
    expect_written_with_sound_keys(read.rec);
}

TEST(FeatureKey, DamagedRnaKeysOfEmblAreWrittenWithTheTypesKey)
{
    Loaded read;
    read.result = read_embl_text(read.rec, embl_input(), read.pos);
    EXPECT_EQ(read.result, 1);
    expect_written_with_sound_keys(read.rec);
}
