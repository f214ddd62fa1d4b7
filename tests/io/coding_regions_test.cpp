// Coding regions read from GenBank, EMBL and NCBI ASN.1 and written again:
// the partial ends, codon start, start codons, codon exceptions, pieces on
// both strands or out of order, pieces on other records and gene features
// as their file gives them. The three fixtures hold the same record.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "flat_file_fixtures.h"
#include "io/asn_reader.h"
#include "io/fasta_writer.h"
#include "io/genbank_writer.h"
#include "model/coding_protein.h"
#include "tests/support/biopython_reading.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/temp_file.h"

namespace {

// Reads a fixture by its name. A .asn name is loaded as NCBI ASN.1 and must give 1. Any other name
// is read as EMBL when it holds .embl and as GenBank otherwise, and must yield exactly one record.
GenomeRecord read_fixture(const std::string& name)
{
    const std::string path = io_fixture(name);
    if (name.find(".asn") != std::string::npos) {
        GenomeRecord record;
        FilePosition position = 0;
        EXPECT_EQ(1, loadASN(record, path, position));
        return record;
    }
    FileRecords read = read_all_records(path, name.find(".embl") != std::string::npos ? FILE_EMBL : FILE_GENBANK);
    EXPECT_EQ(read.records.size(), 1u) << read.message;
    // An empty record comes back when nothing was read, so later comparisons fail instead of
    // reading past the end.
    return read.records.empty() ? GenomeRecord() : *read.records.front();
}

// All three hold the same record, so every test that loops over them expects one result from each.
const char* const FIXTURES[] = {"coding_regions.gb", "coding_regions.embl", "coding_regions.asn"};

// The proteins of the coding annotations by their first base.
std::map<uint32_t, std::string> proteins_of(const GenomeRecord& record)
{
    std::map<uint32_t, std::string> proteins;
    // Only annotations for which codes_protein holds are kept, keyed by gene_start, and one
    // without a protein is entered as none.
    for (const GeneAnnotation& a : record.annotations)
        if (codes_protein(a))
            proteins[a.gene_start] = coding_protein(a, record.seq, 1).value_or("none");
    return proteins;
}

// Keys are first bases counted from 0, so key 0 is the CDS written <1..31 and key 160 is the one
// written <161..>176.
const std::map<uint32_t, std::string> PROTEINS = {
    {0, "KFGPKFGPK"},   // codon start 2
    {40, "MKFGP"},      // GTG starts a bacterial protein
    {60, "VKFGPW"},     // ... but not one whose 5' end is partial
    {80, "MKUG"},       // a selenocysteine
    {100, "MKF"},       // spliced from both strands
    {120, "MPG"},       // exons joined in another order than their positions'
    {140, "MF"},
    {150, "none"},      // a piece on another record
    {160, "KPGFV"},     // codon start 3, a last codon held in part
};

std::string exported(const GenomeRecord& record)
{
    std::ostringstream out;
    // Only the annotation kinds in the list are written.
    write_genbank(record, out, {CDS, GENE, PSEUDO_GENE, RNA, TRNA});
    return out.str();
}

std::string feature_table(const std::string& text)
{
    // Keeps the feature table from the first CDS line up to ORIGIN, dropping the header above it
    // and the bases below it.
    const size_t from = text.find("     CDS");
    return text.substr(from, text.find("ORIGIN") - from);
}

// The feature keys and locations, sorted, and each translation by the
// location of its CDS.
std::vector<FeatureText> locations_of(const std::string& text)
{
    // These are the features of the first written record; sorting them makes the comparison blind
    // to feature order.
    std::vector<FeatureText> features = written_features(text).at(0);
    std::sort(features.begin(), features.end());
    return features;
}

std::map<std::string, std::string> translations_of(const std::string& text)
{
    std::map<std::string, std::string> found;
    std::istringstream in(text);
    std::string location;
    for (std::string line; std::getline(in, line);) {
        // Qualifiers start in column 21, so the rest of a CDS line is its location, and each
        // translation is filed under the last CDS line seen.
        if (line.compare(0, 8, "     CDS") == 0)
            location = line.substr(21);
        const size_t at = line.find("/translation=\"");
        if (at != std::string::npos)
            found[location] = line.substr(at + 14, line.size() - at - 15);
    }
    return found;
}

// Both flat files must give back this feature table. Locations count from 1, and the CDS at
// 151..156 has no translation because its protein needs a piece on another record.
const char* const FLAT_FILE_EXPORT =
    "     CDS             <1..31\n"
    "                     /gene=\"cs2\"\n"
    "                     /codon_start=2\n"
    "                     /translation=\"KFGPKFGPK\"\n"
    "     CDS             41..58\n"
    "                     /gene=\"gtgc\"\n"
    "                     /transl_table=11\n"
    "                     /translation=\"MKFGP\"\n"
    "     CDS             complement(61..>78)\n"
    "                     /gene=\"gtgp\"\n"
    "                     /transl_table=11\n"
    "                     /translation=\"VKFGPW\"\n"
    "     CDS             81..95\n"
    "                     /gene=\"sec\"\n"
    "                     /transl_except=(pos:87..89,aa:Sec)\n"
    "                     /translation=\"MKUG\"\n"
    "     gene            join(complement(101..106),111..116)\n"
    "                     /gene=\"rps12\"\n"
    "     CDS             join(complement(101..106),111..116)\n"
    "                     /gene=\"rps12\"\n"
    "                     /translation=\"MKF\"\n"
    "     CDS             join(131..136,121..126)\n"
    "                     /gene=\"unord\"\n"
    "                     /translation=\"MPG\"\n"
    "     CDS             141..149\n"
    "                     /gene=\"orfX\"\n"
    "                     /product=\"lonely protein\"\n"
    "                     /translation=\"MF\"\n"
    "     CDS             151..156\n"
    "                     /gene=\"far\"\n"
    "     gene            <161..>176\n"
    "                     /gene=\"cs3\"\n"
    "     CDS             <161..>176\n"
    "                     /gene=\"cs3\"\n"
    "                     /codon_start=3\n"
    "                     /translation=\"KPGFV\"\n"
    "     mRNA            join(<181..185,190..>195)\n"
    "                     /gene=\"m\"\n";

} // namespace

TEST(CodingRegions, ProteinsAreTheOnesTheFileDescribes)
{
    // Each fixture gives the same proteins, keyed by first base.
    for (const char* name : FIXTURES)
        EXPECT_EQ(proteins_of(read_fixture(name)), PROTEINS) << name;
}

TEST(CodingRegions, FlatFilesAreWrittenAsTheyWereRead)
{
    // EMBL input is written as GenBank too, so both fixtures must give this one table.
    EXPECT_EQ(feature_table(exported(read_fixture("coding_regions.gb"))), FLAT_FILE_EXPORT);
    EXPECT_EQ(feature_table(exported(read_fixture("coding_regions.embl"))), FLAT_FILE_EXPORT);
}

TEST(CodingRegions, AsnLocationsAndProteinsAreWrittenAsTheFlatFilesGiveThem)
{
    // ASN.1 output is compared by sorted features and by translations rather than as text. Its
    // codon exception and codon start are checked on their own.
    const std::string flat = exported(read_fixture("coding_regions.gb"));
    const std::string asn = exported(read_fixture("coding_regions.asn"));
    EXPECT_EQ(locations_of(asn), locations_of(flat));
    EXPECT_EQ(translations_of(asn), translations_of(flat));
    EXPECT_NE(asn.find("/transl_except=(pos:87..89,aa:Sec)"), std::string::npos);
    EXPECT_NE(asn.find("/codon_start=3"), std::string::npos);
}

// The export holds the CDS with a piece on another record as the pieces
// the program has: read back, it no longer knows of the other piece.
TEST(CodingRegions, WrittenRecordReadsBackTheSameButForThePieceOnAnotherRecord)
{
    std::map<uint32_t, std::string> proteins = PROTEINS;
    // Once written, the CDS at 151..156 keeps only its local piece, so read back it translates to
    // MK instead of none.
    proteins[150] = "MK";
    for (const char* name : FIXTURES) {
        const std::string once = exported(read_fixture(name));
        GenomeRecord back;
        FilePosition position = 0;
        read_genbank_text(back, once, position);
        std::string twice = exported(back);
        const std::string made = "     CDS             151..156\n";
        // The second export differs only by a translation line after that CDS line. It is searched
        // from there and erased from its line start, and the rest must then match the first export
        // byte for byte.
        const size_t at = twice.find("/translation=\"MK\"\n", twice.find(made));
        ASSERT_NE(at, std::string::npos) << name;
        twice.erase(twice.rfind('\n', at) + 1, std::string("                     /translation=\"MK\"\n").size());
        EXPECT_EQ(twice, once) << name;
        EXPECT_EQ(proteins_of(back), proteins) << name;
    }
}

TEST(CodingRegions, ReverseComplementKeepsEndsStrandsAndProteins)
{
    for (const char* name : FIXTURES) {
        GenomeRecord record = read_fixture(name);
        record.reverse_complement();
        std::vector<std::string> kept;
        // Reversing moves every first base, so the proteins are compared as sorted lists and not
        // by key.
        for (const auto& p : proteins_of(record))
            kept.push_back(p.second);
        std::vector<std::string> before;
        for (const auto& p : PROTEINS)
            before.push_back(p.second);
        std::sort(kept.begin(), kept.end());
        std::sort(before.begin(), before.end());
        EXPECT_EQ(kept, before) << name;

        const std::string text = exported(record);
        // The numbers fit a record of 200 bases, where position p becomes 201 − p: <1..31 becomes
        // complement(170..>200), and the partial ends change sides with the strand.
        for (const char* location :
             {"complement(170..>200)", "complement(143..160)", "<123..140", "complement(106..120)",
              "join(95..100,complement(85..90))", "complement(join(75..80,65..70))", "complement(52..60)",
              "complement(45..50)", "complement(<25..>40)", "complement(join(<6..11,16..>20))"})
            EXPECT_NE(text.find(" " + std::string(location) + "\n"), std::string::npos) << name << " " << location;
        // The codon exception at 87..89 becomes 201 − 89 to 201 − 87, that is 112..114, on the
        // other strand.
        EXPECT_NE(text.find("/transl_except=(pos:complement(112..114),aa:Sec)"), std::string::npos) << name;
    }
}

TEST(CodingRegions, FastaEntriesFollowThePieces)
{
    const GenomeRecord record = read_fixture("coding_regions.gb");
    std::ostringstream proteins, bases;
    // Both writers get the CDS and gene kinds. Each protein must stand on a line of its own, and
    // the one marked none is skipped.
    write_protein_fasta(record, proteins, {CDS, GENE});
    write_annotation_fasta(record, bases, {CDS, GENE});
    for (const auto& p : PROTEINS)
        if (p.second != "none")
            EXPECT_NE(proteins.str().find("\n" + p.second + "\n"), std::string::npos) << p.second;
    // The complement of 101..106, then 111..116; 131..136, then 121..126.
    EXPECT_NE(bases.str().find("\nATGAAATTTTAA\n"), std::string::npos);
    EXPECT_NE(bases.str().find("\nATGCCCGGGTAG\n"), std::string::npos);
}

TEST(CodingRegions, BiopythonReadsTheExportAsTheFile)
{
    // Biopython reads both the fixture and the export, and the test is skipped when
    // read_with_biopython gives nothing.
    const TempDir folder;
    const std::string written = folder.file("export.gb");
    std::ofstream(written) << exported(read_fixture("coding_regions.gb"));
    const auto read = read_with_biopython({io_fixture("coding_regions.gb"), written});
    if (!read)
        GTEST_SKIP() << "python3 with Biopython is absent; skipped";
    ASSERT_EQ(read->size(), 2u);
    ASSERT_EQ((*read)[0].records.size(), 1u);
    ASSERT_EQ((*read)[1].records.size(), 1u);
    // Source features are left out on both sides, and the remaining features must match in order.
    std::vector<FeatureText> file, back;
    for (const FeatureText& f : (*read)[0].records[0].features)
        if (f.first != "source")
            file.push_back(f);
    for (const FeatureText& f : (*read)[1].records[0].features)
        if (f.first != "source")
            back.push_back(f);
    EXPECT_EQ(back, file);
}
