/*
 * Tests for read_genbank_text and loadGBK. Most tests load one shared record, built from HEADER,
 * FEATURES and 300 bases, through load into a fresh Loaded holder, then check the GenomeRecord it
 * fills: header fields, base composition, the rules that merge a gene with the feature after it,
 * topology, identifiers, line ends and layout order. A FilePosition passed back in moves a read on
 * to the next entry in the same text, and the global line_count keeps counting across those calls.
 * Bad input is checked through thrown_message, each message ending in the line number the reader
 * had reached.
 */
#include <gtest/gtest.h>

#include <string>

#include "flat_file_fixtures.h"
#include "io/flat_lines.h"
#include "io/genbank_reader.h"
#include "model/location_text.h"
#include "tests/support/record_text.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"

namespace {

// Holds the header forms under test: topology written in upper case, an ACCESSION list continued
// on a second line, a VERSION line with a GI, and a SOURCE line with runs of spaces, which reach
// the organism taxon as single spaces.
const std::string HEADER =
    "LOCUS       U00096                   300 bp    DNA     CIRCULAR BCT 01-JAN-2000\n"
    "DEFINITION  A test plasmid.\n"
    "ACCESSION   U00096 AE000111\n"
    "            AE000112\n"
    "VERSION     U00096.3  GI:12345\n"
    "KEYWORDS    .\n"
    "SOURCE      Escherichia   coli  K-12\n"
    "  ORGANISM  Escherichia coli\n"
    "            Bacteria; Proteobacteria.\n"
    "REFERENCE   1  (bases 1 to 300)\n"
    "  AUTHORS   Someone,A.\n";

// Every feature kind, the merge rules, the identifier forms and the colour
// extension.
const std::string FEATURES =
    "FEATURES             Location/Qualifiers\n"
    "     source          1..300\n"
    "                     /organism=\"Escherichia coli\"\n"
    "                     /db_xref=\"taxon:562\"\n"
    "     gene            10..99\n"
    "                     /gene=\"aaaA\"\n"
    "                     /locus_tag=\"b0001\"\n"
    "     CDS             10..99\n"
    "                     /gene=\"aaaA\"\n"
    "                     /product=\"first protein\"\n"
    "                     /EC_number=\"1.2.3.4\"\n"
    "                     /protein_id=\"AAC73112.1\"\n"
    "                     /db_xref=\"GI:1786182\"\n"
    "                     /db_xref=\"ASAP:ABE-0000006\"\n"
    "                     /custom_color=\"RGBA:255,0,0,255\"\n"
    "                     /translation=\"MKRISTTITTTITITTGNGAGMKRISTTITTTITITTGNGAG\n"
    "                     MKRISTTITT\"\n"
    "     gene            complement(110..130)\n"
    "                     /gene=\"bbbB\"\n"
    "                     /pseudo\n"
    "     CDS             complement(join(110..115,120..130))\n"
    "                     /note=\"merged into\n"
    "                     the pseudo gene\"\n"
    "     gene            140..170\n"
    "                     /gene=\"cccC\"\n"
    "     CDS             140..160\n"
    "                     /product=\"shorter than its gene\"\n"
    "     CDS             join(175..180,185..190)\n"
    "                     /product=\"no gene before it\"\n"
    "     CDS             complement(200..205)\n"
    "                     /locus_tag=\"b0009\"\n"
    "     gene            210..220\n"
    "                     /gene=\"rrsA\"\n"
    "     rRNA            210..220\n"
    "                     /product=\"16S ribosomal RNA\"\n"
    "     gene            225..235\n"
    "                     /gene=\"thrW\"\n"
    "     tRNA            225..235\n"
    "                     /product=\"tRNA-Thr\"\n"
    "                     /anticodon=(pos:complement(227..229),\n"
    "                     aa:Thr)\n"
    "     ncRNA           240..245\n"
    "                     /gene=\"ncr\"\n"
    "                     /note=\"say \"\"hi\"\"\"\n"
    "     misc_feature    250..255\n"
    "                     /gene=\"lost\"\n"
    "                     /standard_name=\"kept\"\n"
    "                     /db_xref=\"ASAP:ABE-1\"\n"
    "                     /custom_color=\"RGBA:12 34 56\"\n"
    "     USER            256..258\n"
    "                     /gene=\"mine\"\n"
    "                     /locus_tag=\"u1\"\n"
    "                     /product=\"made by hand\"\n"
    "     signature       260..265\n"
    "                     /tm=\"60.1\"\n"
    "                     /note=\"primer\"\n"
    "     repeat_region   291..20\n";

// The FEATURES table ends with repeat_region 291..20, which only reads as one range because the
// LOCUS line marks this 300-base record as circular.
const std::string RECORD = HEADER + FEATURES + genbank_origin(fixture_bases(300));

// Resets pos to 0, so each call reads the text from its first entry, and keeps the return value;
// in these tests it is 1 when an entry was read and 0 when none was.
void load(Loaded& out, const std::string& text)
{
    out.pos = 0;
    out.result = read_genbank_text(out.rec, text, out.pos);
}

// Copies the segment list into a vector so it can be compared with a brace-initialised vector
// literal.
std::vector<Segment> segments_of(const GeneAnnotation& a)
{
    return std::vector<Segment>(a.segments.begin(), a.segments.end());
}

} // namespace

// The ACCESSION line's secondary accessions appear nowhere in ids: after VERSION there are only
// the GI and the versioned accession.
TEST(LoadGBK, HeaderFields)
{
    Loaded r;
    load(r, RECORD);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.rec.circular, 1);
    // The VERSION line replaces the accession: its GI, then the versioned id.
    EXPECT_EQ(ids_text(r.rec.ids), "gi|12345 gb|U00096.3|");
    EXPECT_EQ(r.rec.taxa[TAXON_MOLECULE], "Unknown");
    EXPECT_EQ(r.rec.taxa[TAXON_ORGANISM], "Escherichia coli K-12");
    EXPECT_EQ(r.rec.seq.len, 300u);
    EXPECT_EQ(r.rec.seq.to_string(), upper_case(fixture_bases(300)));
}

// These fractions come from counting the sequence, because RECORD has no BASE COUNT line;
// gc_fraction is c plus g, 0.2 + 0.2 = 0.4.
TEST(LoadGBK, CompositionFromTheSequence)
{
    Loaded r;
    load(r, RECORD);
    EXPECT_FLOAT_EQ(r.rec.a_fraction, 0.2f);
    EXPECT_FLOAT_EQ(r.rec.c_fraction, 0.2f);
    EXPECT_FLOAT_EQ(r.rec.g_fraction, 0.2f);
    EXPECT_FLOAT_EQ(r.rec.t_fraction, 0.4f);
    EXPECT_FLOAT_EQ(r.rec.gc_fraction, 0.4f);
    EXPECT_FLOAT_EQ(r.rec.other_fraction, 0.0f);
}

// Positions are zero-based and inclusive: the file's 10..99 is read as gene_start 9, gene_stop 98.
// Strand 0 is forward and complement gives 1. Only protein_id and the GI db_xref become ids; the
// ASAP db_xref does not. A colour channel of 255 reads as 1.0.
TEST(LoadGBK, GeneAndCdsWithTheSameRangeMerge)
{
    Loaded r;
    load(r, RECORD);
    const GeneAnnotation* gene = feature_at(r.rec, 9, GENE);
    ASSERT_TRUE(gene);
    EXPECT_EQ(gene->gene_stop, 98u);
    EXPECT_EQ(gene->strand, 0);
    EXPECT_EQ(gene->info[INFO_GENE], "aaaA");
    EXPECT_EQ(gene->info[INFO_LOCUS_TAG], "b0001");
    EXPECT_EQ(gene->info[INFO_PRODUCT], "first protein");
    EXPECT_EQ(gene->info[INFO_EC_NUMBER], "1.2.3.4");
    EXPECT_EQ(ids_text(gene->ids), "gi|1786182 gb|AAC73112.1|");
    ASSERT_TRUE(gene->color);
    EXPECT_EQ(gene->color[0], 1.0f);
    EXPECT_EQ(gene->color[1], 0.0f);
    EXPECT_EQ(gene->color[3], 1.0f);

    // The pseudo gene takes the CDS's note and its pieces.
    const GeneAnnotation* pseudo = feature_at(r.rec, 109, PSEUDO_GENE);
    ASSERT_TRUE(pseudo);
    EXPECT_EQ(pseudo->gene_stop, 129u);
    EXPECT_EQ(pseudo->strand, 1);
    EXPECT_EQ(pseudo->info[INFO_NOTE], "merged into the pseudo gene");
    EXPECT_EQ(pseudo->segments, (std::list<Segment>{{109, 114}, {119, 129}}));
}

// Only /transl_table values 4 and 11 survive. A missing qualifier, a number outside the toolkit's
// tables, trailing letters and a value too large for any integer all leave genetic_code at 0.
TEST(LoadGBK, CodingRegionsKeepTheirGeneticCode)
{
    const std::pair<const char*, int> cases[] = {
        {"                     /transl_table=4\n", 4},
        {"                     /transl_table=11\n", 11},
        {"", 0},
        // Numbers the toolkit's tables do not hold leave the standard code.
        {"                     /transl_table=7\n", 0},
        {"                     /transl_table=4x\n", 0},
        {"                     /transl_table=99999999999999999999\n", 0},
    };
    for (const auto& c : cases) {
        Loaded r;
        // The gene and CDS at 1..30 share a range, so they merge into one GENE at 0. The
        // complement(2..10) CDS has no gene before it with its range, so it stays a CDS at start
        // 1. Both must carry the case's code.
        load(r, std::string("LOCUS       X 30 bp DNA linear\nFEATURES             Location/Qualifiers\n"
                            "     gene            1..30\n"
                            "     CDS             1..30\n") +
                    c.first + "     CDS             complement(2..10)\n" + c.first + genbank_origin(fixture_bases(30)));
        ASSERT_EQ(r.result, 1) << c.first;
        ASSERT_TRUE(feature_at(r.rec, 0, GENE)) << c.first;
        EXPECT_EQ(feature_at(r.rec, 0, GENE)->genetic_code, c.second) << c.first;
        ASSERT_TRUE(feature_at(r.rec, 1, CDS)) << c.first;
        EXPECT_EQ(feature_at(r.rec, 1, CDS)->genetic_code, c.second) << c.first;
    }
}

TEST(LoadGBK, CdsWithAProductStandsForItsGene)
{
    Loaded r;
    load(r, RECORD);
    // After a gene of another range the CDS stays a CDS.
    ASSERT_TRUE(feature_at(r.rec, 139, GENE));
    const GeneAnnotation* cds = feature_at(r.rec, 139, CDS);
    ASSERT_TRUE(cds);
    EXPECT_EQ(cds->gene_stop, 159u);
    EXPECT_EQ(cds->info[INFO_PRODUCT], "shorter than its gene");

    // This CDS has a product and no gene before it, so it is read as a GENE. Its stop, 189, is the
    // end of its last piece (190 - 1).
    const GeneAnnotation* alone = feature_at(r.rec, 174, GENE);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->gene_stop, 189u);
    EXPECT_EQ(segments_of(*alone), (std::vector<Segment>{{174, 179}, {184, 189}}));

    // This CDS has only a locus_tag and no product, so it stays a CDS; its complement location
    // gives strand 1.
    const GeneAnnotation* plain = feature_at(r.rec, 199, CDS);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->strand, 1);
    EXPECT_EQ(plain->info[INFO_LOCUS_TAG], "b0009");
}

// An rRNA or ncRNA feature becomes type RNA and a tRNA becomes TRNA. Each merged annotation takes
// the gene's /gene and the RNA feature's /product. A doubled quote inside a qualifier value reads
// as one quote.
TEST(LoadGBK, RnaFeaturesMergeIntoTheirGenes)
{
    Loaded r;
    load(r, RECORD);
    const GeneAnnotation* rrna = feature_at(r.rec, 209, RNA);
    ASSERT_TRUE(rrna);
    EXPECT_EQ(rrna->info[INFO_GENE], "rrsA");
    EXPECT_EQ(rrna->info[INFO_PRODUCT], "16S ribosomal RNA");
    const GeneAnnotation* trna = feature_at(r.rec, 224, TRNA);
    ASSERT_TRUE(trna);
    EXPECT_EQ(trna->info[INFO_GENE], "thrW");
    EXPECT_EQ(trna->info[INFO_PRODUCT], "tRNA-Thr");
    const GeneAnnotation* ncrna = feature_at(r.rec, 239, RNA);
    ASSERT_TRUE(ncrna);
    EXPECT_EQ(ncrna->info[INFO_NOTE], "say \"hi\"");
}

// On a misc_feature, /standard_name replaces /gene ("lost" gives way to "kept") and db_xref goes
// into INFO_LOCUS_TAG. The three space-separated channels give colour 12/255, 34/255, 56/255 with
// alpha 0. A signature feature reads as MISC, keeping its /note but not its /tm.
TEST(LoadGBK, MiscUserAndSignatureFeatures)
{
    Loaded r;
    load(r, RECORD);
    const GeneAnnotation* misc = feature_at(r.rec, 249, MISC);
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->info[INFO_GENE], "kept");
    EXPECT_EQ(misc->info[INFO_LOCUS_TAG], "ASAP:ABE-1");
    ASSERT_TRUE(misc->color);
    EXPECT_EQ(misc->color[0], 12 * (1.0f / 255.0f));
    EXPECT_EQ(misc->color[2], 56 * (1.0f / 255.0f));
    EXPECT_EQ(misc->color[3], 0.0f);

    const GeneAnnotation* user = feature_at(r.rec, 255, USER);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->info[INFO_GENE], "mine");
    EXPECT_EQ(user->info[INFO_LOCUS_TAG], "u1");
    EXPECT_EQ(user->info[INFO_PRODUCT], "made by hand");

    const GeneAnnotation* signature = feature_at(r.rec, 259, MISC);
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->info[INFO_NOTE], "primer");
    EXPECT_EQ(signature->info[INFO_TM], "");
}

// The repeat_region 291..20 runs through the origin, so its start, 290, is above its stop, 19, and
// the layout sorts it first. annotations holds more entries than features_of returns, and
// annotation_count must follow annotations.size().
TEST(LoadGBK, LayoutPutsTheOriginSpanningRangeFirst)
{
    Loaded r;
    load(r, RECORD);
    const auto features = features_of(r.rec);
    ASSERT_EQ(features.size(), 13u);
    EXPECT_EQ(features[0]->gene_start, 290u);
    EXPECT_EQ(features[0]->gene_stop, 19u);
    EXPECT_EQ(features[0]->type, MISC);
    EXPECT_EQ(r.rec.annotation_count, int32_t(r.rec.annotations.size()));
    EXPECT_GT(r.rec.annotations.size(), features.size());
}

// "circular" counts in any letter case and even when fused to another word after the name, as in
// "ds-DNAcircular". A LOCUS line without it reads as linear, and the word inside the locus name
// itself is ignored.
TEST(LoadGBK, TopologyFromTheLocusLine)
{
    const std::pair<const char*, int> lines[] = {
        {"LOCUS       X 10 bp DNA linear\n", 0},
        {"LOCUS       X 10 bp DNA CIRCULAR\n", 1},
        {"LOCUS       X 10 bp DNA Circular BCT\n", 1},
        {"LOCUS       X 10 bp DNA\n", 0},
        {"LOCUS       X 10 bp ds-DNAcircular\n", 1},
        // The name does not count, whatever it holds.
        {"LOCUS       AB00004circularN        10 bp    DNA     linear   UNK 01-JAN-1980\n", 0},
        {"LOCUS       circular 10 bp DNA circular\n", 1},
    };
    for (const auto& line : lines) {
        Loaded r;
        load(r, line.first + genbank_origin("acgtacgtac"));
        EXPECT_EQ(r.rec.circular, line.second) << line.first;
    }
}

TEST(LoadGBK, IdentifierForms)
{
    struct Case {
        std::string lines;
        std::string ids;
    };
    const Case cases[] = {
        {"ACCESSION   X00001\n", "gb|X00001|"},
        {"ACCESSION   X00001\nVERSION     X00001.2\n", "gb|X00001.2|"},
        {"VERSION     X00001.2  GI:99\n", "gi|99 gb|X00001.2|"},
        {"VERSION     GI:99\n", "gi|99"},
        {"VERSION     X00001.2  gi:99\n", "gi|99 gb|X00001.2|"},
        // Only "GI:" and digits make a GI: a colon elsewhere is part of the
        // accession, as the writer writes it.
        {"VERSION     X:1.2  GI:99\n", "gi|99 gb|X:1.2|"},
        {"VERSION     GI:1.2\n", "gb|GI:1.2|"},
        // An empty ACCESSION line takes nothing from the line after it.
        {"ACCESSION   \nVERSION     X00001.2\n", "gb|X00001.2|"},
        {"ACCESSION\nVERSION     X00001.2\n", "gb|X00001.2|"},
        {"ACCESSION   \n", ""},
    };
    // Each case sits between a bare LOCUS line and a four-base sequence, so ids hold only what the
    // case's lines give.
    for (const Case& c : cases) {
        Loaded r;
        load(r, "LOCUS       X\n" + c.lines + genbank_origin("acgt"));
        EXPECT_EQ(ids_text(r.rec.ids), c.ids) << c.lines;
    }
}

// The BASE COUNT numbers sum to 2 + 3 + 4 + 1 + 2 = 12, the sequence length. gc_fraction is (3 +
// 4) / 12, and the two n's make other_fraction 2/12.
TEST(LoadGBK, BaseCountGivesLengthAndComposition)
{
    Loaded r;
    load(r, "LOCUS       X\nBASE COUNT        2 a      3 c      4 g      1 t      2 others\n" +
                genbank_origin("aacccggggtnn"));
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.rec.seq.to_string(), "AACCCGGGGTNN");
    EXPECT_FLOAT_EQ(r.rec.gc_fraction, 7.0f / 12);
    EXPECT_FLOAT_EQ(r.rec.other_fraction, 2.0f / 12);
}

// Gap dashes are stored in place and count toward the length: 4 bases, 4 dashes, 2 n and 4 bases
// make 14.
TEST(LoadGBK, GapsKeepTheirPlaces)
{
    Loaded r;
    load(r, "LOCUS       X\n" + genbank_origin("acgt----nnacgt"));
    EXPECT_EQ(r.rec.seq.len, 14u);
    EXPECT_EQ(r.rec.seq.to_string(), "ACGT----NNACGT");
}

// Every "\n" of RECORD is turned into "\r\n" and then into "\r". Each variant must give the same
// bases, ids, organism and, feature by feature in layout order, the same starts, stops and
// qualifier maps.
TEST(LoadGBK, LineEndsOfEverySystemReadAlike)
{
    Loaded unix_file;
    load(unix_file, RECORD);
    for (const char* end : {"\r\n", "\r"}) {
        std::string text;
        for (char c : RECORD)
            text += c == '\n' ? std::string(end) : std::string(1, c);
        Loaded other;
        load(other, text);
        ASSERT_EQ(other.result, 1);
        EXPECT_EQ(other.rec.seq.to_string(), unix_file.rec.seq.to_string());
        EXPECT_EQ(ids_text(other.rec.ids), ids_text(unix_file.rec.ids));
        EXPECT_EQ(other.rec.taxa[TAXON_ORGANISM], unix_file.rec.taxa[TAXON_ORGANISM]);
        const auto a = features_of(unix_file.rec);
        const auto b = features_of(other.rec);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i]->gene_start, b[i]->gene_start);
            EXPECT_EQ(a[i]->gene_stop, b[i]->gene_stop);
            EXPECT_EQ(a[i]->info, b[i]->info);
        }
    }
}

// A 300-character qualifier value on one line must come back whole, with nothing cut at some
// buffer length.
TEST(LoadGBK, LongQualifierLinesReadWhole)
{
    const std::string word(300, 'x');
    Loaded r;
    load(r, "LOCUS       X\nFEATURES             Location/Qualifiers\n"
            "     misc_feature    1..4\n"
            "                     /note=\"" + word + " end\"\n" + genbank_origin("acgt"));
    ASSERT_EQ(r.result, 1);
    ASSERT_TRUE(feature_at(r.rec, 0, MISC));
    EXPECT_EQ(feature_at(r.rec, 0, MISC)->info[INFO_NOTE], word + " end");
}

// Empty and whitespace-only lines between feature lines are skipped. The /gene after a blank line
// still belongs to the gene above it, and the next feature is still read.
TEST(LoadGBK, BlankLinesInTheFeatureTableArePassedOver)
{
    Loaded r;
    load(r, "LOCUS       X\nFEATURES             Location/Qualifiers\n"
            "     gene            1..4\n\n"
            "                     /gene=\"g\"\n   \n"
            "     misc_feature    2..3\n\n" + genbank_origin("acgt"));
    ASSERT_EQ(r.result, 1);
    ASSERT_TRUE(feature_at(r.rec, 0, GENE));
    EXPECT_EQ(feature_at(r.rec, 0, GENE)->info[INFO_GENE], "g");
    EXPECT_TRUE(feature_at(r.rec, 1, MISC));
}

// Two entries in one text are read by passing the same pos to successive calls. A third call finds
// nothing: it returns 0, leaves the record empty and does not move pos.
TEST(LoadGBK, EntriesFollowOneAnother)
{
    const std::string first = "LOCUS       A 8 bp DNA linear\n" + genbank_origin("acgtacgt");
    const std::string second = "LOCUS       B 4 bp DNA circular\nACCESSION   B00002\n" + genbank_origin("tttt");
    const std::string text = first + second;
    FilePosition pos = 0;
    GenomeRecord a, b, c;
    EXPECT_EQ(read_genbank_text(a, text, pos), 1);
    EXPECT_EQ(a.seq.to_string(), "ACGTACGT");
    EXPECT_EQ(a.circular, 0);
    // The next call starts at the line end before the terminator.
    EXPECT_EQ(std::streamoff(pos), std::streamoff(first.size() - 4));
    EXPECT_EQ(read_genbank_text(b, text, pos), 1);
    EXPECT_EQ(b.seq.to_string(), "TTTT");
    EXPECT_EQ(b.circular, 1);
    EXPECT_EQ(ids_text(b.ids), "gb|B00002|");
    const FilePosition last = pos;
    EXPECT_EQ(read_genbank_text(c, text, pos), 0);
    EXPECT_EQ(c.seq.len, 0u);
    EXPECT_EQ(pos, last);
}

// An entry with no ORIGIN ends at its "//" line. It still counts as read (result 1), with no
// bases, its accession kept and its source feature giving no annotation. The WGS and CONTIG lines,
// including CONTIG's continuation line, must not stop the read.
TEST(LoadGBK, EntryWithoutSequenceEndsAtItsTerminator)
{
    const std::string master = "LOCUS       M 5000 rc DNA linear\nACCESSION   M00001\n"
                               "FEATURES             Location/Qualifiers\n"
                               "     source          1..5000\n"
                               "WGS         AAAA02000001-AAAA02050231\n"
                               "CONTIG      join(AL391218.9:105173..108462,gap(100),\n"
                               "            AL391218.9:1..100)\n"
                               "//\n";
    const std::string next = "LOCUS       N 4 bp DNA linear\nACCESSION   N00001\n" + genbank_origin("acgt");
    Loaded r;
    load(r, master + next);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.rec.seq.len, 0u);
    EXPECT_EQ(ids_text(r.rec.ids), "gb|M00001|");
    EXPECT_TRUE(r.rec.annotations.empty());

    // The entry after the master is read on, and the line numbers go on
    // counting from the master's terminator.
    GenomeRecord n;
    EXPECT_EQ(read_genbank_text(n, master + next, r.pos), 1);
    EXPECT_EQ(ids_text(n.ids), "gb|N00001|");
    EXPECT_EQ(n.seq.to_string(), "ACGT");
    EXPECT_EQ(line_count, 12u);
}

TEST(LoadGBK, MasterAloneOrFirstInTheFile)
{
    // A text of only a terminator reads as one empty entry, and pos must move past 0, or the next
    // call would read the same terminator again without end.
    const std::string master = "//\n";
    FilePosition pos = 0;
    GenomeRecord a, b;
    EXPECT_EQ(read_genbank_text(a, master, pos), 1);
    EXPECT_GT(std::streamoff(pos), 0) << "never the start of the file again";
    EXPECT_EQ(read_genbank_text(b, master, pos), 0);
    EXPECT_EQ(b.seq.len, 0u);
}

// When the text ends before any sequence, the read returns 0 and puts pos back to 0. The gene read
// before the end stays in the record's annotations.
TEST(LoadGBK, EndOfFileBeforeTheSequence)
{
    Loaded r;
    load(r, "LOCUS       X\nACCESSION   X00001\nFEATURES             Location/Qualifiers\n"
            "     gene            1..4\nCONTIG      join(X00002.1:1..4)\n");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.pos, FilePosition(0));
    EXPECT_EQ(r.rec.seq.len, 0u);
    EXPECT_EQ(r.rec.annotations.size(), 1u);
}

TEST(LoadGBK, LineCountRunsOnThroughTheEntriesOfAFile)
{
    // Six lines: LOCUS, ORIGIN, three sequence lines and the terminator.
    const std::string first = "LOCUS       A\n" + genbank_origin(std::string(150, 'a'));
    const std::string text = first + "LOCUS       B\n" + genbank_origin("acgt");
    FilePosition pos = 0;
    GenomeRecord a, b;
    read_genbank_text(a, text, pos);
    // One more than the lines read, the stream standing on the line end of
    // the last sequence line.
    EXPECT_EQ(line_count, 5u);
    read_genbank_text(b, text, pos);
    EXPECT_EQ(line_count, 9u);

    // A fault in a later entry is numbered as in a file of its own, after
    // every line of the entries before it.
    const std::string bad = "LOCUS       C\nFEATURES             Location/Qualifiers\n"
                            "     gene            bond(1,2)\n";
    const std::string message = ":read_range: Did not find expected \"join\" : line #";
    GenomeRecord c, d;
    pos = 0;
    EXPECT_EQ(thrown_message([&] { read_genbank_text(c, bad, pos); }), message + "4");
    pos = 0;
    // This call reads first; the next call, given the moved pos, reaches the bad entry.
    read_genbank_text(c, first + bad, pos);
    EXPECT_EQ(thrown_message([&] { read_genbank_text(d, first + bad, pos); }), message + "10");
}

TEST(LoadGBK, WritesItsStatusLine)
{
    Loaded r;
    // Only the first status line written while loading is compared.
    EXPECT_EQ(first_status_line([&] { load(r, RECORD); }), "Parsing genbank records ...");
}

TEST(LoadGBK, ReadsFilesByPath)
{
    // loadGBK opens the path itself; the record written to the temporary file must load as fully
    // as from text.
    TempFile file(RECORD);
    GenomeRecord rec;
    FilePosition pos = 0;
    EXPECT_EQ(loadGBK(rec, file.path(), pos), 1);
    EXPECT_EQ(rec.seq.len, 300u);
}

TEST(LoadGBK, FailuresCarryTheLineNumber)
{
    const std::string features = "LOCUS       X\nFEATURES             Location/Qualifiers\n";
    struct Case {
        std::string text;
        std::string message;
    };
    // In order, the cases are: a qualifier line without its slash; an open quote that meets a
    // blank line or the end of the text; a feature line with nothing after it; an unknown location
    // operator; BASE COUNT promising 40 bases where 39 follow; a missing terminator, with and
    // without BASE COUNT; a '|' in VERSION; BASE COUNT with two counts; a BASE COUNT line padded
    // by 120 spaces; and an ORIGIN line of over 2046 characters.
    const Case cases[] = {
        {features + "     gene            1..4\n                     gene=\"x\"\n" + genbank_origin("acgt"),
         ":parse_field: Unable to find key start : line #5"},
        {features + "     gene            1..4\n                     /note=\"open\n\n",
         "Unexpected blank line or end of file encountered : line #6"},
        {features + "     gene            1..4\n                     /note=\"open\n",
         "Unexpected blank line or end of file encountered : line #6"},
        {features + "     gene            1..4\n", "Unable to read next annotation key : line #4"},
        {features + "     gene            bond(1,2)\n", ":read_range: Did not find expected \"join\" : line #4"},
        {"LOCUS       X\nBASE COUNT       10 a 10 c 10 g 10 t\n" + genbank_origin(std::string(39, 'a')),
         "Did not read enough bases : line #4"},
        {"LOCUS       X\nBASE COUNT       1 a 1 c 1 g 1 t\nORIGIN\n        1 acgt\n",
         ":read_sequence: Could not find end-of-sequence terminator : line #4"},
        {"LOCUS       X\nORIGIN\n        1 acgt\n", ":count_bases: Could not find end-of-sequence terminator : line #2"},
        {"LOCUS       X\nACCESSION   X00001\nVERSION     xx|yy\n" + genbank_origin("acgt"),
         ":write_accession: Unable to parse SeqId : line #4"},
        {"LOCUS       X\nBASE COUNT       1 a 1 c\n" + genbank_origin("ac"),
         ":read_base_count_gbk: Unable to read base counts : line #3"},
        {"LOCUS       X\nBASE COUNT       1 a 1 c 1 g 1 t" + std::string(120, ' ') + "\n" + genbank_origin("acgt"),
         ":read_base_count_gbk: Line too long : line #3"},
        {"LOCUS       X\nORIGIN      " + std::string(2046, 'x') + "\n//\n", ":read_sequence: Line too long : line #2"},
    };
    for (const Case& c : cases) {
        GenomeRecord rec;
        FilePosition pos = 0;
        EXPECT_EQ(thrown_message([&] { read_genbank_text(rec, c.text, pos); }), c.message) << c.text;
    }
}

// Each case puts one channel over 255, including an 11-digit green, and each must be named in its
// own message: red, green, blue, then alpha.
TEST(LoadGBK, ColourChannelsOutOfBounds)
{
    const char* channels[] = {"256,0,0,0", "0,99999999999,0,0", "0,0,300,0", "0,0,0,1000"};
    const char* messages[] = {
        ":load_custom_color_gbk: red channel out of bounds",
        ":load_custom_color_gbk: green channel out of bounds",
        ":load_custom_color_gbk: blue channel out of bounds",
        ":load_custom_color_gbk: alpha channel out of bounds",
    };
    for (int i = 0; i < 4; ++i) {
        GenomeRecord rec;
        FilePosition pos = 0;
        const std::string text = "LOCUS       X\nFEATURES             Location/Qualifiers\n"
                                 "     misc_feature    1..4\n"
                                 "                     /custom_color=\"RGBA:" + std::string(channels[i]) + "\"\n" +
                                 genbank_origin("acgt");
        EXPECT_EQ(thrown_message([&] { read_genbank_text(rec, text, pos); }), messages[i]);
    }
}

// BASE COUNT states about two trillion bases for a four-base sequence. The read fails with the
// same message as a short sequence and seq.len stays 0.
TEST(LoadGBK, StatedLengthBeyondTheFileIsRefusedBeforeAllocating)
{
    GenomeRecord rec;
    FilePosition pos = 0;
    const std::string text = "LOCUS       X\nBASE COUNT 999999999999 a 999999999999 c 1 g 1 t\n" + genbank_origin("acgt");
    EXPECT_EQ(thrown_message([&] { read_genbank_text(rec, text, pos); }), "Did not read enough bases : line #3");
    EXPECT_EQ(rec.seq.len, 0u);
}

TEST(LoadGBK, SequenceRunningIntoTheNextEntry)
{
    // No terminator: the bases must not take in the next entry's header.
    const std::string text = "LOCUS       A\nORIGIN\n        1 acgtacgt\n"
                             "LOCUS       B\nDEFINITION  b.\n" + genbank_origin("acgt");
    GenomeRecord rec;
    FilePosition pos = 0;
    EXPECT_EQ(thrown_message([&] { read_genbank_text(rec, text, pos); }),
              ":count_bases: Could not find end-of-sequence terminator : line #2");
}

TEST(LoadGBK, AnnotationsOutsideTheSequenceAreRefused)
{
    // Each location leaves the four-base sequence in some way: a stop past its end, a start past
    // its end, position 0, a join piece past its end, or a range on another accession. Each must
    // throw a message that is not empty.
    for (const char* location : {"1..5", "5..6", "0..2", "join(1..2,4..9)", "X00001:1..2"}) {
        GenomeRecord rec;
        FilePosition pos = 0;
        const std::string text = "LOCUS       X\nFEATURES             Location/Qualifiers\n"
                                 "     misc_feature    " + std::string(location) + "\n" + genbank_origin("acgt");
        const std::string message = thrown_message([&] { read_genbank_text(rec, text, pos); });
        EXPECT_FALSE(message.empty()) << location;
    }
}

TEST(LoadGBK, RangeRunningOnPastTheEndFoldsThroughTheOrigin)
{
    Loaded r;
    // The range 3..6 on four bases is kept, its stop folded through the origin: zero-based 5,
    // minus the length 4, gives 1.
    load(r, "LOCUS       X\nFEATURES             Location/Qualifiers\n"
            "     misc_feature    3..6\n" + genbank_origin("acgt"));
    ASSERT_EQ(r.result, 1);
    const GeneAnnotation* misc = feature_at(r.rec, 2, MISC);
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->gene_stop, 1u);
}

TEST(LoadGBK, UnopenableFile)
{
    GenomeRecord rec;
    FilePosition pos = 0;
    // line_count is set beforehand, and the message carries that value, 7, since no line of the
    // missing file is read.
    line_count = 7;
    EXPECT_EQ(thrown_message([&] { loadGBK(rec, std::string("/nonexistent/x.gb"), pos); }),
              "Unable to open Genbank Flat File (gbk) : line #7");
}
