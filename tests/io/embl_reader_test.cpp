/*
 * Exercises the EMBL reader: read_embl_text parses one entry from a string starting at a
 * FilePosition, fills a GenomeRecord and advances the position, and loadEMBL does the same from a
 * file path. The load helper starts every read at position 0, so only tests that keep one
 * FilePosition across calls see later entries. HEADER, FEATURES and a 120-base sequence block
 * together form the shared RECORD. Faults surface as thrown messages compared word for word, so a
 * changed reader message must be matched here.
 */
#include <gtest/gtest.h>

#include <string>

#include "io/embl_reader.h"
#include "flat_file_fixtures.h"
#include "tests/support/record_text.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"

namespace {

// OS holds a run of spaces inside the name, which HeaderFields expects collapsed to one; the ID
// line names mRNA, yet HeaderFields expects the molecule taxon to read Unknown.
const std::string HEADER =
    "ID   X56734; SV 1; linear; mRNA; STD; PLN; 120 BP.\n"
    "XX\n"
    "AC   X56734; S46826;\n"
    "XX\n"
    "SV   X56734.1\n"
    "XX\n"
    "DE   Trifolium repens mRNA for non-cyanogenic beta-glucosidase\n"
    "XX\n"
    "OS   Trifolium   repens (white clover)\n"
    "OC   Eukaryota; Viridiplantae.\n"
    "XX\n";

// Ten feature keys that fold into six annotations: each gene merges with the CDS, mRNA or tRNA at
// its location, while the joined CDS and the misc_feature stand alone. The join and the note each
// continue on a second FT line, which tests continuation handling.
const std::string FEATURES =
    "FH   Key             Location/Qualifiers\n"
    "FH\n"
    "FT   source          1..120\n"
    "FT                   /organism=\"Trifolium repens\"\n"
    "FT                   /mol_type=\"mRNA\"\n"
    "FT   gene            5..50\n"
    "FT                   /gene=\"bglA\"\n"
    "FT                   /locus_tag=\"T001\"\n"
    "FT   CDS             5..50\n"
    "FT                   /product=\"beta-glucosidase\"\n"
    "FT                   /EC_number=\"3.2.1.21\"\n"
    "FT                   /transl_table=4\n"
    "FT                   /protein_id=\"CAA40058.1\"\n"
    "FT                   /db_xref=\"UniProtKB/Swiss-Prot:P26204\"\n"
    "FT   gene            complement(60..80)\n"
    "FT   CDS             complement(60..80)\n"
    "FT                   /pseudo\n"
    "FT   gene            85..95\n"
    "FT   mRNA            85..95\n"
    "FT                   /product=\"an mRNA\"\n"
    "FT   gene            96..100\n"
    "FT   tRNA            96..100\n"
    "FT   CDS             join(101..105,\n"
    "FT                   110..115)\n"
    "FT                   /product=\"no gene\"\n"
    "FT                   /note=\"split over\n"
    "FT                   two lines\"\n"
    "FT   misc_feature    116..120\n"
    "FT                   /standard_name=\"named\"\n"
    "FT                   /db_xref=\"X:1\"\n"
    "FT                   /custom_color=\"RGBA:1,2,3,4\"\n"
    "XX\n";

const std::string RECORD = HEADER + FEATURES + embl_sequence(fixture_bases(120));

// Because pos is reset, a reused Loaded always reads the first entry of the text; result is 1 when
// an entry was read and 0 when none was left.
void load(Loaded& out, const std::string& text)
{
    out.pos = 0;
    out.result = read_embl_text(out.rec, text, out.pos);
}

} // namespace

TEST(LoadEMBL, HeaderFields)
{
    Loaded r;
    load(r, RECORD);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.rec.circular, 0);
    // The SV line's versioned accession wins over both AC accessions.
    EXPECT_EQ(ids_text(r.rec.ids), "emb|X56734.1|");
    EXPECT_EQ(r.rec.taxa[TAXON_MOLECULE], "Unknown");
    EXPECT_EQ(r.rec.taxa[TAXON_ORGANISM], "Trifolium repens (white clover)");
    EXPECT_EQ(r.rec.seq.len, 120u);
    EXPECT_FLOAT_EQ(r.rec.t_fraction, 0.4f);
    EXPECT_FLOAT_EQ(r.rec.gc_fraction, 0.4f);
}

TEST(LoadEMBL, FeaturesAndMerges)
{
    Loaded r;
    load(r, RECORD);
    ASSERT_EQ(features_of(r.rec).size(), 6u);

    // Positions are zero-based: the gene at 5..50 is found at 4 and stops at 49. The merged
    // annotation carries the qualifiers of both the gene and its CDS.
    const GeneAnnotation* gene = feature_at(r.rec, 4, GENE);
    ASSERT_TRUE(gene);
    EXPECT_EQ(gene->gene_stop, 49u);
    EXPECT_EQ(gene->info[INFO_GENE], "bglA");
    EXPECT_EQ(gene->info[INFO_LOCUS_TAG], "T001");
    EXPECT_EQ(gene->info[INFO_PRODUCT], "beta-glucosidase");
    EXPECT_EQ(gene->info[INFO_EC_NUMBER], "3.2.1.21");
    // The Swiss-Prot db_xref yields an sp identifier, listed before the emb identifier from
    // protein_id.
    EXPECT_EQ(ids_text(gene->ids), "sp|P26204| emb|CAA40058.1|");
    EXPECT_EQ(gene->genetic_code, 4);

    // The /pseudo CDS merges with its gene as PSEUDO_GENE, and its complement location gives
    // strand 1.
    const GeneAnnotation* pseudo = feature_at(r.rec, 59, PSEUDO_GENE);
    ASSERT_TRUE(pseudo);
    EXPECT_EQ(pseudo->strand, 1);

    const GeneAnnotation* mrna = feature_at(r.rec, 84, RNA);
    ASSERT_TRUE(mrna);
    EXPECT_EQ(mrna->info[INFO_PRODUCT], "an mRNA");
    ASSERT_TRUE(feature_at(r.rec, 95, TRNA));

    // The joined CDS has no gene. Its stop is the last range's end, 115 read as 114; each range
    // becomes one segment; and the two-line note is rejoined with a single space.
    const GeneAnnotation* alone = feature_at(r.rec, 100, GENE);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->gene_stop, 114u);
    EXPECT_EQ(alone->segments.size(), 2u);
    EXPECT_EQ(alone->info[INFO_NOTE], "split over two lines");

    // EMBL files carry no colour of the program's own.
    const GeneAnnotation* misc = feature_at(r.rec, 115, MISC);
    ASSERT_TRUE(misc);
    // For a misc_feature, standard_name lands in INFO_GENE and db_xref in INFO_LOCUS_TAG.
    EXPECT_EQ(misc->info[INFO_GENE], "named");
    EXPECT_EQ(misc->info[INFO_LOCUS_TAG], "X:1");
    EXPECT_FALSE(misc->color);
}

// The topology word is matched in any letter case, and text with no ID line at all reads as
// circular.
TEST(LoadEMBL, TopologyFromTheIdLine)
{
    const std::pair<const char*, int> lines[] = {
        {"ID   X; SV 1; linear; DNA\n", 0},
        {"ID   X; SV 1; CIRCULAR; DNA\n", 1},
        {"ID   X; SV 1; cIrCuLaR; DNA\n", 1},
        {"XX\n", 1},
    };
    for (const auto& line : lines) {
        Loaded r;
        load(r, line.first + embl_sequence("acgt"));
        EXPECT_EQ(r.rec.circular, line.second) << line.first;
    }
}

// The last AC line's accession wins over the earlier ones, and an SV line adds its version. AC
// lines with no accession leave no identifier, so ids_text gives an empty string.
TEST(LoadEMBL, Accessions)
{
    const std::pair<const char*, const char*> cases[] = {
        {"AC   X00001;\n", "emb|X00001|"},
        {"AC   X00001; X00002;\nAC   X00003;\n", "emb|X00003|"},
        {"AC   X00001;\nSV   X00001.4\n", "emb|X00001.4|"},
        {"AC   ;\nAC\n", ""},
    };
    for (const auto& c : cases) {
        Loaded r;
        load(r, c.first + embl_sequence("acgt"));
        EXPECT_EQ(ids_text(r.rec.ids), c.second) << c.first;
    }
}

// Bases of both cases come out upper case. n, r and y all read as N, the dash is kept, and
// other_fraction is 4 of 12.
TEST(LoadEMBL, BasesOfEveryKind)
{
    Loaded r;
    load(r, "ID   X\nSQ   Sequence 12 BP; 2 A; 2 C; 2 G; 2 T; 4 other;\n     aAcC gGtT nr-y 12\n//\n");
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.rec.seq.to_string(), "AACCGGTTNN-N");
    EXPECT_FLOAT_EQ(r.rec.other_fraction, 4.0f / 12);
}

// A shared FilePosition walks both entries, skipping the blank line between them. A third call
// finds nothing, returns 0 and leaves the record with no bases and no identifiers.
TEST(LoadEMBL, EntriesFollowOneAnother)
{
    const std::string first = "ID   A; linear\nAC   A00001;\n" + embl_sequence("acgtacgt");
    const std::string second = "\nID   B; circular\nAC   B00002;\n" + embl_sequence("tttt");
    const std::string text = first + second;
    FilePosition pos = 0;
    GenomeRecord a, b, c;
    EXPECT_EQ(read_embl_text(a, text, pos), 1);
    EXPECT_EQ(a.seq.to_string(), "ACGTACGT");
    EXPECT_EQ(a.circular, 0);
    EXPECT_EQ(read_embl_text(b, text, pos), 1);
    EXPECT_EQ(b.seq.to_string(), "TTTT");
    EXPECT_EQ(b.circular, 1);
    EXPECT_EQ(ids_text(b.ids), "emb|B00002|");
    EXPECT_EQ(read_embl_text(c, text, pos), 0);
    EXPECT_EQ(c.seq.len, 0u);
    EXPECT_FALSE(c.ids);
}

// A CON entry without an SQ block still ends at its // line, so reading on from r.pos gets entry
// N.
TEST(LoadEMBL, EntryWithoutSequenceEndsAtItsTerminator)
{
    const std::string master = "ID   M; linear; CON\nAC   M00001;\nFH   Key\nFT   source          1..100\n"
                               "XX\nCO   join(A00001.1:1..100)\n//\n";
    const std::string text = master + "ID   N\nAC   N00001;\n" + embl_sequence("acgt");
    Loaded r;
    load(r, text);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.rec.seq.len, 0u);
    EXPECT_EQ(ids_text(r.rec.ids), "emb|M00001|");

    GenomeRecord n;
    EXPECT_EQ(read_embl_text(n, text, r.pos), 1);
    EXPECT_EQ(ids_text(n.ids), "emb|N00001|");
    EXPECT_EQ(n.seq.to_string(), "ACGT");
}

TEST(LoadEMBL, FeatureTableWithoutFhLine)
{
    Loaded r;
    load(r, "ID   X\nFT   gene            1..4\nFT                   /gene=\"g\"\n" + embl_sequence("acgt"));
    ASSERT_EQ(r.result, 1);
    ASSERT_TRUE(feature_at(r.rec, 0, GENE));
    EXPECT_EQ(feature_at(r.rec, 0, GENE)->info[INFO_GENE], "g");
}

// Every newline becomes a lone carriage return, and all six features and 120 bases must still be
// found.
TEST(LoadEMBL, ClassicMacLineEnds)
{
    std::string text;
    for (char c : RECORD)
        text += c == '\n' ? '\r' : c;
    Loaded r;
    load(r, text);
    ASSERT_EQ(r.result, 1);
    EXPECT_EQ(features_of(r.rec).size(), 6u);
    EXPECT_EQ(r.rec.seq.len, 120u);
}

TEST(LoadEMBL, WritesItsStatusLine)
{
    Loaded r;
    EXPECT_EQ(first_status_line([&] { load(r, RECORD); }), "Parsing EMBL records ...");
}

// A path that cannot be opened throws instead of returning 0.
TEST(LoadEMBL, ReadsFilesByPath)
{
    TempFile file(RECORD);
    GenomeRecord rec;
    FilePosition pos = 0;
    EXPECT_EQ(loadEMBL(rec, file.path(), pos), 1);
    EXPECT_EQ(rec.seq.len, 120u);
    EXPECT_EQ(thrown_message([&] { loadEMBL(rec, std::string("/nonexistent/x.embl"), pos); }), "Unable to open EMBL file");
}

TEST(LoadEMBL, LocationFaultsNameTheirLineAfterEarlierEntries)
{
    // Six lines: ID, SQ, three sequence lines and the terminator.
    std::string first = "ID   A\nSQ   Sequence 150 BP; 150 A; 0 C; 0 G; 0 T; 0 other;\n";
    for (int i = 0; i < 3; ++i)
        first += "     " + std::string(50, 'a') + "\n";
    first += "//\n";
    const std::string bad = "ID   B\nFH   Key\nFT   gene            bond(1,2)\n";
    const std::string message = ":read_range: Did not find expected \"join\" : line #";
    GenomeRecord a, b;
    FilePosition pos = 0;
    EXPECT_EQ(thrown_message([&] { read_embl_text(a, bad, pos); }), message + "4");
    pos = 0;
    EXPECT_EQ(read_embl_text(a, first + bad, pos), 1);
    EXPECT_EQ(thrown_message([&] { read_embl_text(b, first + bad, pos); }), message + "10");
}

// Each text must throw exactly its message. The SQ counts need numbers, and the bases read must
// match the stated length in both directions. A // must close the block before another entry
// starts. The feature table must not run into a blank line, a CC line or the end. Qualifiers need
// a slash and closed quotes, and overlong lines name the routine that read them.
TEST(LoadEMBL, Failures)
{
    const std::string ft = "ID   X\nFH   Key\nFT   gene            1..4\n";
    const std::string sq = "ID   X\nSQ   Sequence 4 BP; 1 A; 1 C; 1 G; 1 T; 0 other;\n";
    // In the last case, sq.substr(7) drops the seven characters of "ID   X\n", so the SQ line
    // follows the feature lines directly. In the 999999999 case, an A count beside a length of 1
    // BP gives the bases error, not a count error.
    const std::pair<std::string, std::string> cases[] = {
        {"ID   X\nSQ   Sequence 4 BP; 1 A; 1 C; 1 G; 1 T;\n     acgt\n//\n",
         "Unable to count number of \"others\"'s"},
        {"ID   X\nSQ   Sequence 4 BP; 1 C; 1 G; 1 T; 0 other;\n     acgt\n//\n", "Unable to count number of A's"},
        {"ID   X\nSQ   Sequence 4 BP; A; 1 C; 1 G; 1 T; 0 other;\n     acgt\n//\n", "Unable to count number of A's"},
        {"ID   X\nSQ   Sequence 4 BP; 1 A; 1 C; 1 G; 0 other;\n     acgt\n//\n", "Unable to count number of T's"},
        {sq + "     acg\n//\n", "Did not read enough bases!"},
        {sq + "     acgtt\n//\n", "Did not read enough bases!"},
        {sq, ":read_sequence: Could not find end-of-sequence terminator!"},
        {sq + "     acgt\n", ":read_sequence: Could not find end-of-sequence terminator!"},
        {sq + "     ac\nID   Y\nSQ   Sequence 2 BP;\n     gt\n//\n",
         ":read_sequence: Could not find end-of-sequence terminator!"},
        {"ID   X\nSQ   Sequence 1 BP; 999999999 A; 0 C; 0 G; 0 T; 0 other;\n     a\n//\n", "Did not read enough bases!"},
        {ft + "\n", "Premature end of file or blank line encountered"},
        {ft + "CC   x\n", "Premature end of file or blank line encountered"},
        {ft, "Unable to read next annotation key"},
        {ft + "FT                   gene=\"x\"\n", ":parse_field: Unable to find key start"},
        {ft + "FT                   /note=\"open\nFT\n", "Unexpected blank line or end of file encountered!"},
        {ft + "FT                   /note=\"open\n", "Unexpected blank line or end of file encountered!"},
        {ft + "FT                   /note=\"" + std::string(120, 'x') + "\"\n", ":parse_field: Line too long"},
        {"ID   X\nFT   source          1..4\nFT                   /note=\"" + std::string(90, 'x') + "\"\n",
         ":read_feature_key: Line too long"},
        {"ID   X\nSQ   " + std::string(2046, ' ') + "\n//\n", ":read_sequence: Line too long"},
        {"ID   X\nFT   CDS             1..4\n" "FT                   /protein_id=\"CAA40058.1\"\n" "FT                   /db_xref=\"db:xx|yy\"\n" + sq.substr(7) + "acgt\n//\n",
         ":write_accession_SWISS_PROT: Unable to parse SeqId"},
    };
    for (const auto& c : cases) {
        GenomeRecord rec;
        FilePosition pos = 0;
        EXPECT_EQ(thrown_message([&] { read_embl_text(rec, c.first, pos); }), c.second) << c.first;
    }
}
