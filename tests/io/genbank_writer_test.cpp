/*
 * Tests the GenBank writer at three levels: whole records through write_genbank, one annotation
 * through write_gbk, and the helpers write_gbk_location, write_gbk_qualifier, locus_line and
 * number_text. The small_record fixture and its exact text pin the whole layout. Other tests build
 * a record, write it to a string with the written helper, and look for single lines. Several tests
 * then read the text back with read_genbank_text, expect_genbank_round_trip or Biopython, to check
 * that what is written parses to the same content. The type list given to write_genbank picks
 * which annotation types are written, while the source feature and the sequence are written
 * whatever it holds.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "io/accession.h"
#include "flat_file_fixtures.h"
#include "io/flat_lines.h"
#include "io/genbank_writer.h"
#include "tests/support/biopython_reading.h"
#include "tests/support/record_fixtures.h"
#include "tests/support/record_text.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"

namespace {

// Builds a 61-base circular record with one annotation of each kind the exact text below shows.
// Positions are 0-based and inclusive, so 0..8 is written as 1..9. A fourth make_annotation
// argument of 1 gives the complement strand, as the pseudo gene's complement(20..30) shows.
GenomeRecord small_record()
{
    GenomeRecord rec;
    // 9 bases, then 17 codons making 51 bases, then one more base: 61 bp in all, matching the
    // LOCUS line and an ORIGIN of one full 60-base line plus a line holding only the last g.
    std::string bases = "atgaaataa";
    for (int i = 0; i < 17; ++i)
        bases += "cgt";
    rec.seq = DNA3Seq(bases + "g");
    rec.circular = 1;
    // The accession gives the entry name U00096 without its version, while the VERSION line keeps
    // U00096.3 and appends the GI.
    rec.ids = write_accession_GI(write_accession(SeqIdChain(), "U00096.3"), 12345);
    rec.taxa[TAXON_MOLECULE] = "Unknown";
    rec.taxa[TAXON_ORGANISM] = "Escherichia coli";

    // A GENE is written as a gene feature holding only /gene and /locus_tag, then a CDS feature
    // over the same range carrying the rest. The EC number appears in neither. The bases atg aaa
    // taa translate to MK, with the final stop left out.
    GeneAnnotation gene = make_annotation(GENE, 0, 8);
    gene.info[INFO_GENE] = "abcA";
    gene.info[INFO_LOCUS_TAG] = "b0001";
    // Quotes inside a value are doubled in the output, giving a ""quoted"" protein.
    gene.info[INFO_PRODUCT] = "a \"quoted\" protein";
    gene.info[INFO_EC_NUMBER] = "1.1.1.1";
    // The annotation's accession becomes /protein_id on the CDS and its GI becomes the /db_xref
    // GI:99.
    gene.ids = write_accession_GI(write_accession(SeqIdChain(), "AAC73112.1"), 99);
    // Colour components are scaled by 255 and lose their fraction: 0.5 gives 127.5, written as
    // 127, so the qualifier reads RGBA:255,127,0,255.
    gene.color.reset(new float[4]{1.0f, 0.5f, 0.0f, 1.0f});
    rec.annotations.push_back(gene);

    // Written as a gene feature with a bare /pseudo flag and no CDS; its note is left out of the
    // text.
    GeneAnnotation pseudo = make_annotation(PSEUDO_GENE, 19, 29, 1);
    pseudo.info[INFO_GENE] = "psd";
    pseudo.info[INFO_NOTE] = "not written";
    rec.annotations.push_back(pseudo);

    // An RNA annotation is written as rRNA, with 39..49 becoming 40..50.
    GeneAnnotation rrna = make_annotation(RNA, 39, 49);
    rrna.info[INFO_LOCUS_TAG] = "r1";
    rec.annotations.push_back(rrna);

    // A PCR primer becomes a signature feature with four empty qualifiers. The intergenic
    // annotation after it is not in the exact test's type list, so the expected text has no
    // feature for it.
    rec.annotations.push_back(make_annotation(PCR_PRIMER, 50, 57));
    rec.annotations.push_back(make_annotation(INTERGENIC, 58, 60));
    return rec;
}

// Keywords take 12-column headers, and DEFINITION joins organism and molecule. A source feature
// spans the whole sequence, then the features follow in record order with qualifiers at column 22.
// ORIGIN holds 60 bases a line in blocks of 10, each line led by its 1-based position
// right-aligned in nine columns.
const char* const SMALL_RECORD_TEXT =
    "LOCUS       U00096                    61 bp    DNA     circular UNK 01-JAN-1980\n"
    "DEFINITION  Escherichia coli Unknown\n"
    "ACCESSION   U00096\n"
    "VERSION     U00096.3 GI:12345\n"
    "KEYWORDS    .\n"
    "SOURCE      Escherichia coli\n"
    "  ORGANISM  Escherichia coli\n"
    "FEATURES             Location/Qualifiers\n"
    "     source          1..61\n"
    "                     /organism=\"Escherichia coli\"\n"
    "     gene            1..9\n"
    "                     /gene=\"abcA\"\n"
    "                     /locus_tag=\"b0001\"\n"
    "     CDS             1..9\n"
    "                     /gene=\"abcA\"\n"
    "                     /locus_tag=\"b0001\"\n"
    "                     /product=\"a \"\"quoted\"\" protein\"\n"
    "                     /db_xref=\"GI:99\"\n"
    "                     /custom_color=\"RGBA:255,127,0,255\"\n"
    "                     /protein_id=\"AAC73112.1\"\n"
    "                     /translation=\"MK\"\n"
    "     gene            complement(20..30)\n"
    "                     /gene=\"psd\"\n"
    "                     /pseudo\n"
    "     rRNA            40..50\n"
    "                     /locus_tag=\"r1\"\n"
    "     signature       51..58\n"
    "                     /tm=\"\"\n"
    "                     /gc=\"\"\n"
    "                     /hairpin_tm=\"\"\n"
    "                     /dimer_tm=\"\"\n"
    "ORIGIN      \n"
    "        1 atgaaataac gtcgtcgtcg tcgtcgtcgt cgtcgtcgtc gtcgtcgtcg tcgtcgtcgt\n"
    "       61 g\n"
    "//\n";

// Writes the whole record, keeping only annotations whose type is in types, and returns the text.
std::string written(const GenomeRecord& rec, const std::list<int>& types)
{
    std::ostringstream out;
    write_genbank(rec, out, types);
    return out.str();
}

// Writes one qualifier at the qualifier indent. Wrap 1 breaks the value between words within 57
// columns. Wrap 0 cuts it into 58-character pieces whatever they hold, as the translation test
// shows.
std::string qualifier_text(const std::string& key, const std::string& value, int wrap)
{
    std::ostringstream out;
    write_gbk_qualifier(out, key, value, 1, wrap);
    return out.str();
}

// Splits on line feeds. A final line feed adds no empty last line, because getline fails at the
// end of the stream.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// The type list is in a different order from the features in the text, so features follow the
// record's order, not the list's.
TEST(WriteGenbank, SmallRecordExactly)
{
    EXPECT_EQ(written(small_record(), {CDS, GENE, PSEUDO_GENE, RNA, PCR_PRIMER}), SMALL_RECORD_TEXT);
}

TEST(WriteGenbank, OnlyTheChosenTypes)
{
    // With only INTERGENIC chosen, no gene or CDS is written, and the intergenic range 58..60
    // comes out as a misc_feature.
    const std::string text = written(small_record(), {INTERGENIC});
    EXPECT_EQ(text.find("     gene"), std::string::npos);
    EXPECT_NE(text.find("     misc_feature    59..61\n"), std::string::npos);
}

TEST(WriteGenbank, RecordWithoutIdentifiersOrSequence)
{
    // A default record with no sequence, identifiers or taxa. circular is set to 0, which the
    // LOCUS line shows as linear.
    GenomeRecord rec;
    rec.circular = 0;
    // Without identifiers the entry is named unnamed, gets an empty ACCESSION and has no VERSION
    // line. The source runs 1..0 for the empty sequence. DEFINITION holds the empty organism and
    // molecule joined by one blank. ORIGIN is followed at once by the closing //.
    EXPECT_EQ(written(rec, {}),
              "LOCUS       unnamed                    0 bp    DNA     linear   UNK 01-JAN-1980\n"
              "DEFINITION   \n"
              "ACCESSION   \n"
              "KEYWORDS    .\n"
              "SOURCE      \n"
              "  ORGANISM  \n"
              "FEATURES             Location/Qualifiers\n"
              "     source          1..0\n"
              "                     /organism=\"\"\n"
              "ORIGIN      \n"
              "//\n");
}

// A record without identifiers, as a sequence typed in or read from a file
// that names none.
GenomeRecord record_without_identifiers()
{
    GenomeRecord rec;
    rec.seq = DNA3Seq("acgtacgtacgt");
    rec.taxa[TAXON_ORGANISM] = "Testella aurea";
    return rec;
}

TEST(WriteGenbank, RecordWithoutIdentifiersReadsBackWithoutOne)
{
    // An empty type list still writes the source and the sequence, which is all this record has.
    const std::string text = written(record_without_identifiers(), {});
    GenomeRecord back;
    FilePosition pos = 0;
    // Reading from position 0 must return 1 for the one entry. The text is streamed only if the
    // ids check fails.
    ASSERT_EQ(read_genbank_text(back, text, pos), 1);
    EXPECT_EQ(ids_text(back.ids), "") << text;
    // The reader gives the bases back in upper case.
    EXPECT_EQ(back.seq.to_string(), "ACGTACGTACGT");
}

TEST(WriteGenbank, RecordWithoutIdentifiersReadsInBiopythonWithoutAccession)
{
    // The text goes to a temporary file so an external Python reader can open it. The test skips
    // itself when that reader cannot run.
    const TempFile file(written(record_without_identifiers(), {}));
    const auto read = read_with_biopython({file.path()});
    if (!read)
        GTEST_SKIP() << "python3 with Biopython is absent; skipped";
    ASSERT_EQ(read->size(), 1u);
    const BiopythonFile& back = read->at(0);
    // GoogleTest builds the streamed message only when the expectation fails, so at(0) is reached
    // only when there is a warning to show; the same holds for the accession below.
    EXPECT_TRUE(back.warnings.empty()) << back.warnings.at(0);
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_TRUE(back.records[0].accessions.empty()) << back.records[0].accessions.at(0);
    EXPECT_EQ(back.records[0].sequence, "ACGTACGTACGT");
}

TEST(WriteGenbank, TypeOutOfBoundsBeforeAnythingIsWritten)
{
    // Every type in the list is checked before the header is written. Both 9 and -1 lie outside
    // the known types, and the stream is still empty after the throw.
    std::ostringstream out;
    EXPECT_EQ(thrown_message([&] { write_genbank(small_record(), out, {CDS, 9}); }), "Export annotation out of bounds!");
    EXPECT_EQ(out.str(), "");
    // This call writes into the same stream, and only its message is checked.
    EXPECT_EQ(thrown_message([&] { write_genbank(small_record(), out, {-1}); }), "Export annotation out of bounds!");
    GeneAnnotation odd = make_annotation(CDS, 0, 2);
    // write_gbk checks the type of the single annotation it writes and throws on an unknown one.
    odd.type = 12;
    GenomeRecord rec;
    rec.seq = DNA3Seq("acgt");
    EXPECT_EQ(thrown_message([&] { write_gbk(odd, out, rec); }),
              "annotation_export:GeneAnnotation::write_gbk: Uknown annotation type");
}

TEST(WriteGenbank, Locations)
{
    // Each case pairs an annotation and a topology with the location text it must give for a
    // 4500-base sequence.
    struct Case {
        GeneAnnotation a;
        int circular;
        const char* text;
    };
    GeneAnnotation joined = make_annotation(CDS, 99, 399, 1);
    joined.segments = {{99, 199}, {299, 399}};
    // Segments, when present, are written instead of the annotation's own range: the range 0..50
    // with the one segment 4..9 gives 5..10.
    GeneAnnotation single = make_annotation(CDS, 0, 50);
    single.segments = {{4, 9}};
    // A start after the stop marks a range through the origin. The three segments run from 4400 to
    // the end and then on from the sequence's start.
    GeneAnnotation round = make_annotation(CDS, 4400, 99);
    round.segments = {{4400, 4499}, {0, 49}, {59, 99}};
    GeneAnnotation piece_round = make_annotation(MISC, 1435, 1620);
    // The second segment runs from 3237 down to 1620, so it passes the origin itself.
    piece_round.segments = {{1435, 1458}, {3237, 1620}};
    GeneAnnotation long_join = make_annotation(CDS, 0, 4499, 1);
    // Nine 400-base pieces, one every 500 bases from 0..399 up to 4000..4399, enough text to need
    // a second line.
    for (uint32_t first = 0; first < 4500; first += 500)
        long_join.segments.push_back({first, first + 399});
    // Worked example for the INTERGENIC case: its stop of 4599 passes the 4500-base end, and 4599
    // - 4500 = 99 in 0-based terms, so the second piece is 1..100.
    const Case cases[] = {
        {make_annotation(CDS, 122, 455), 1, "123..456"},
        {make_annotation(MISC, 4, 9, 1), 1, "complement(5..10)"},
        {joined, 1, "complement(join(100..200,300..400))"},
        {single, 1, "5..10"},
        // Through the origin: the two pieces, on either strand; a stop past
        // the end (the layout's space before the origin) is taken round.
        {make_annotation(CDS, 3980, 135), 1, "join(3981..4500,1..136)"},
        {make_annotation(CDS, 3980, 135, 1), 1, "complement(join(3981..4500,1..136))"},
        {make_annotation(INTERGENIC, 4400, 4599), 1, "join(4401..4500,1..100)"},
        {round, 1, "join(4401..4500,1..50,60..100)"},
        // A piece through the origin stands as it is, which the reader takes
        // back as it was.
        {piece_round, 1, "join(1436..1459,3238..1621)"},
        // On a linear sequence the reader would sort the pieces of a join.
        {make_annotation(CDS, 3980, 135), 0, "3981..136"},
        // Lines end by column 79, after a comma, and go on in column 22.
        {long_join, 1,
         "complement(join(1..400,501..900,1001..1400,1501..1900,\n"
         "                     2001..2400,2501..2900,3001..3400,3501..3900,4001..4400))"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        // 4500 is the sequence length used to split ranges that pass the end. c.circular decides
        // whether they are split at all.
        write_gbk_location(c.a, out, 4500, c.circular);
        EXPECT_EQ(out.str(), c.text);
    }
}

TEST(WriteGenbank, LocusLines)
{
    // The name is padded to 16 columns, then one blank, then the length right-aligned in 11
    // columns. The length therefore ends at column 40, since 12 + 16 + 1 + 11 = 40. The largest
    // 32-bit length has 10 digits and still leaves one blank before it.
    struct Case {
        std::string name;
        uint32_t length;
        int circular;
        const char* line;
    };
    const Case cases[] = {
        {"AB000001", 400, 0, "LOCUS       AB000001                 400 bp    DNA     linear   UNK 01-JAN-1980"},
        {"NC_000913", 4641652, 1, "LOCUS       NC_000913            4641652 bp    DNA     circular UNK 01-JAN-1980"},
        {"ABCDEFGHIJKLMNOP", 4294967295u, 0,
         "LOCUS       ABCDEFGHIJKLMNOP  4294967295 bp    DNA     linear   UNK 01-JAN-1980"},
        // A longer name pushes the rest to the right, one blank after it.
        {"NZ_ABCDEFGHIJ010000001", 9609, 1,
         "LOCUS       NZ_ABCDEFGHIJ010000001        9609 bp    DNA     circular UNK 01-JAN-1980"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(locus_line(c.name, c.length, c.circular), c.line);
}

TEST(WriteGenbank, NameAndAccessionComeFromTheFirstAccessionOfAnyDatabase)
{
    struct Case {
        const char* ids;
        const char* name;
        const char* header;
    };
    // A GI alone gives the name unnamed, an empty accession and a VERSION line holding only the GI
    // after a blank. An accession without a version, as in dbj|AB000001|, gets no VERSION line, so
    // KEYWORDS follows. A local id such as lcl|contig7 serves as both name and accession.
    const Case cases[] = {
        {"gb|U00096.3|", "U00096", "ACCESSION   U00096\nVERSION     U00096.3\n"},
        // Without an accession the entry is named, but gets none.
        {"gi|12345", "unnamed", "ACCESSION   \nVERSION      GI:12345\n"},
        {"emb|AE017046.1|", "AE017046", "ACCESSION   AE017046\nVERSION     AE017046.1\n"},
        {"ref|NC_005816.1|", "NC_005816", "ACCESSION   NC_005816\nVERSION     NC_005816.1\n"},
        {"dbj|AB000001|", "AB000001", "ACCESSION   AB000001\nKEYWORDS"},
        {"lcl|contig7", "contig7", "ACCESSION   contig7\nKEYWORDS"},
    };
    for (const Case& c : cases) {
        GenomeRecord rec;
        rec.seq = DNA3Seq("acgt");
        // Each parsed chain replaces the one before, so with several words only the last is kept;
        // every case here has one word.
        for (const std::string& id : split_words(c.ids)) {
            SeqIdChain parsed = SeqIdChain::parse(id);
            ASSERT_TRUE(parsed) << id;
            rec.ids = std::move(parsed);
        }
        const std::string text = written(rec, {});
        const std::string name = c.name;
        // Checks that the text opens with the 12-column LOCUS header, the name and a blank, which
        // is 12 + name length + 1 characters.
        EXPECT_EQ(text.compare(0, 12 + name.size() + 1, "LOCUS       " + name + " "), 0) << text;
        EXPECT_NE(text.find(c.header), std::string::npos) << text;
    }
}

TEST(WriteGenbank, GeneFeatureCoversTheRangeAndTheCdsCarriesThePieces)
{
    GeneAnnotation gene = make_annotation(GENE, 189, 254);
    // The segments leave a gap at 201..209 inside the gene's range 189..254.
    gene.segments = {{189, 200}, {210, 254}};
    gene.info[INFO_PRODUCT] = "p";
    std::ostringstream out;
    GenomeRecord rec;
    rec.seq = DNA3Seq(std::string(300, 'a'));
    write_gbk(gene, out, rec);
    const auto lines = lines_of(out.str());
    ASSERT_GE(lines.size(), 3u);
    // The gene feature spans the whole range, while the CDS that follows carries the join of the
    // segments.
    EXPECT_EQ(lines[0], "     gene            190..255");
    EXPECT_EQ(lines[1], "     CDS             join(190..201,211..255)");
    EXPECT_EQ(lines[2], "                     /product=\"p\"");
}

TEST(WriteGenbank, GeneticCodeIsWrittenAndTranslatesTheProtein)
{
    GenomeRecord rec;
    // Codons atg tga tgg taa.
    rec.seq = DNA3Seq("atgtgatggtaa");
    GeneAnnotation cds = make_annotation(CDS, 0, 11);
    // Under code 4 the middle tga reads as W, giving MWW, and the table number is written as an
    // unquoted /transl_table.
    cds.genetic_code = 4;
    std::ostringstream out;
    write_gbk(cds, out, rec);
    EXPECT_EQ(out.str(),
              "     CDS             1..12\n"
              "                     /transl_table=4\n"
              "                     /translation=\"MWW\"\n");
    // Code 0 writes no /transl_table. Here tga is a stop inside the CDS and shows as '-', while
    // the closing taa is left out in both cases.
    cds.genetic_code = 0;
    std::ostringstream standard;
    write_gbk(cds, standard, rec);
    EXPECT_EQ(standard.str(),
              "     CDS             1..12\n"
              "                     /translation=\"M-W\"\n");
    // A code-4 CDS must also come through writing and reading back.
    rec.annotations.push_back(make_annotation(CDS, 0, 11));
    rec.annotations.back().genetic_code = 4;
    expect_genbank_round_trip(rec);
}

TEST(WriteGenbank, CdsShorterThanACodonHasNoTranslation)
{
    std::ostringstream out;
    GenomeRecord rec;
    rec.seq = DNA3Seq("atgaaa");
    // Two bases make no whole codon, so no /translation line is written.
    write_gbk(make_annotation(CDS, 0, 1), out, rec);
    EXPECT_EQ(out.str(), "     CDS             1..2\n");
}

TEST(WriteGenbank, WordWrapKeepsLinesWithin57Columns)
{
    // Adds words word0 to word6, the digit being the length so far modulo 7, until the value
    // passes 100 characters; the trailing blank is then trimmed.
    std::string product;
    while (product.size() < 100)
        product += "word" + std::to_string(product.size() % 7) + " ";
    product = trim_right(product);
    const auto lines = lines_of(qualifier_text("product", product, 1));
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Every line starts with 21 blanks, which puts the text at column 22.
        ASSERT_EQ(lines[i].compare(0, 21, std::string(21, ' ')), 0);
        const std::string text = lines[i].substr(21);
        // At most 57 columns of text after the 21-column indent, so no line passes column 78.
        EXPECT_LE(text.size(), 57u);
        // No line could have taken the next line's first word.
        if (i + 1 < lines.size()) {
            EXPECT_GT(text.size() + 1 + split_words(lines[i + 1])[0].size(), 57u);
        }
        // Rejoining the lines with single blanks must give the qualifier exactly, so wrapping only
        // turns blanks into line breaks and drops or adds no character.
        joined += (i ? " " : "") + text;
    }
    EXPECT_EQ(joined, "/product=\"" + product + "\"");
}

TEST(WriteGenbank, LongWordStandsWholeOnItsLine)
{
    const std::string word(80, 'x');
    // The 80-character word is longer than 57 columns, so it takes a line of its own without being
    // broken, and the words around it go to their own lines.
    EXPECT_EQ(qualifier_text("note", "a " + word + " b", 1),
              "                     /note=\"a\n"
              "                     " + word + "\n"
              "                     b\"\n");
}

TEST(WriteGenbank, WrappedValueKeepsItsWordsAndItsOpeningQuoteWithTheFirst)
{
    // A line that ends at the opening quote reads as an empty value.
    const std::string word(70, 'L');
    // Leading and trailing blanks are trimmed, and the run of blanks and the line feed between the
    // words becomes one break. The 70-letter word stays on the /gene=" line, making it 7 + 70 = 77
    // columns long.
    EXPECT_EQ(qualifier_text("gene", "   " + word + "  \n b  ", 1),
              "                     /gene=\"" + word + "\n"
              "                     b\"\n");
    // write_gbk_qualifier writes a value of blanks and a tab alone as an empty pair of quotes.
    EXPECT_EQ(qualifier_text("note", " \t ", 1), "                     /note=\"\"\n");
}

TEST(WriteGenbank, ValuesOfBlanksAloneAreNotWritten)
{
    // An empty /protein_id would not read back.
    GenomeRecord rec;
    rec.seq = DNA3Seq("atgaaataa");
    GeneAnnotation cds = make_annotation(CDS, 0, 8);
    // write_gbk drops a qualifier whose value holds only blanks, so the note does not appear even
    // as empty quotes, unlike the direct write_gbk_qualifier call above.
    cds.info[INFO_NOTE] = " \t ";
    std::ostringstream out;
    write_gbk(cds, out, rec);
    EXPECT_EQ(out.str(), "     CDS             1..9\n                     /translation=\"MK\"\n");
}

TEST(WriteGenbank, TranslationIsCutEvery58Characters)
{
    // With wrap 0, the 115 characters of /translation=", 100 letters and the closing quote are cut
    // into 58 and then the remaining 57.
    const std::string protein(100, 'M');
    const auto lines = lines_of(qualifier_text("translation", protein, 0));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 21u + 58u);
    EXPECT_EQ(lines[1].size(), 21u + 57u);
    EXPECT_EQ(lines[0].substr(21) + lines[1].substr(21), "/translation=\"" + protein + "\"");
}

TEST(WriteGenbank, SequenceLines)
{
    GenomeRecord rec;
    // 62 bases: a full 60-base line, then position 61 holding n and -, both written as given.
    rec.seq = DNA3Seq(std::string(60, 'a') + "n-");
    const std::string text = written(rec, {});
    EXPECT_NE(text.find("ORIGIN      \n        1 " + std::string(10, 'a') + " aaaaaaaaaa aaaaaaaaaa aaaaaaaaaa"
                        " aaaaaaaaaa aaaaaaaaaa\n       61 n-\n//\n"),
              std::string::npos);
}

TEST(WriteGenbank, NumberText)
{
    // Plain decimal, with a leading minus for negative numbers.
    EXPECT_EQ(number_text(0), "0");
    EXPECT_EQ(number_text(-12), "-12");
    EXPECT_EQ(number_text(1234567890), "1234567890");
}

TEST(WriteGenbank, SmallRecordReadsBack)
{
    expect_genbank_round_trip(small_record());
}

TEST(WriteGenbank, EveryKindOfAnnotationReadsBack)
{
    // Adds to the fixture a joined complement CDS, a user feature with a 120-letter word, quotes
    // and a colour, a MISC range through the origin, gap characters in the sequence and an
    // organism name long enough to wrap.
    GenomeRecord rec = small_record();
    GeneAnnotation joined = make_annotation(CDS, 30, 38, 1);
    joined.segments = {{30, 32}, {36, 38}};
    rec.annotations.push_back(joined);
    GeneAnnotation user = make_annotation(USER, 1, 60);
    user.info[INFO_NOTE] = std::string(120, 'n') + " and \"quotes\"";
    user.color.reset(new float[4]{0.0f, 1.0f / 255, 254.0f / 255, 0.5f});
    rec.annotations.push_back(user);
    rec.annotations.push_back(make_annotation(MISC, 55, 3));
    // Replaces bases 40..43 with nn--, keeping the length at 61.
    rec.seq = DNA3Seq(rec.seq.to_string().substr(0, 40) + "nn--" + rec.seq.to_string().substr(44));
    rec.taxa[TAXON_ORGANISM] = "An organism whose name is long enough to need more than one line of its own "
                               + std::string(70, 'z');
    const std::string text = expect_genbank_round_trip(rec);
    // Nothing written is longer than a wrapped line, but for the long words.
    for (const std::string& line : lines_of(text)) {
        // The 70 z's and the 120 n's cannot be broken, so their lines may pass 79 columns; every
        // other line must fit.
        const bool long_word = line.find("zzzz") != std::string::npos || line.find("nnnn") != std::string::npos;
        EXPECT_TRUE(long_word || line.size() <= 79u) << line;
    }
}

TEST(WriteGenbank, WhatEachTypeComesBackAs)
{
    GenomeRecord rec;
    rec.seq = DNA3Seq(std::string(200, 'a'));
    rec.taxa[TAXON_MOLECULE] = "genomic";
    GeneAnnotation gene = make_annotation(GENE, 0, 29);
    gene.segments = {{0, 9}, {20, 29}};
    gene.info[INFO_GENE] = "g1";
    gene.info[INFO_PRODUCT] = "p1";
    rec.annotations.push_back(gene);
    GeneAnnotation cds = make_annotation(CDS, 40, 49);
    cds.info[INFO_PRODUCT] = "p2";
    rec.annotations.push_back(cds);
    rec.annotations.push_back(make_annotation(CDS, 50, 59));
    GeneAnnotation pseudo = make_annotation(PSEUDO_GENE, 60, 69);
    pseudo.info[INFO_GENE] = "g3";
    rec.annotations.push_back(pseudo);
    GeneAnnotation trna = make_annotation(TRNA, 60, 69);
    trna.info[INFO_LOCUS_TAG] = "t3";
    rec.annotations.push_back(trna);
    GeneAnnotation misc = make_annotation(MISC, 80, 89);
    misc.info[INFO_GENE] = "lost";
    misc.info[INFO_NOTE] = "n";
    misc.info[INFO_PRODUCT] = "p";
    rec.annotations.push_back(misc);
    GeneAnnotation primer = make_annotation(PCR_PRIMER, 90, 99);
    primer.info[INFO_TM] = "60";
    rec.annotations.push_back(primer);
    GeneAnnotation user = make_annotation(USER, 100, 109);
    user.info[INFO_GENE] = "u";
    user.info[INFO_LOCUS_TAG] = "l";
    user.info[INFO_NOTE] = "n";
    user.info[INFO_PRODUCT] = "p";
    rec.annotations.push_back(user);

    GenomeRecord back;
    FilePosition pos = 0;
    ASSERT_EQ(read_genbank_text(back, written(rec, {GENE, CDS, PSEUDO_GENE, TRNA, MISC, PCR_PRIMER, USER}), pos), 1);
    // The molecule given as genomic comes back as Unknown.
    EXPECT_EQ(back.taxa[TAXON_MOLECULE], "Unknown");
    // The gene and its CDS merge, the pieces the CDS's.
    const GeneAnnotation* g = feature_at(back, 0, GENE);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->info[INFO_PRODUCT], "p1");
    EXPECT_EQ(g->segments, gene.segments);
    // A CDS with a product and no gene before it comes back as its gene.
    EXPECT_TRUE(feature_at(back, 40, GENE));
    // A CDS with no product and no gene before it stays a CDS.
    EXPECT_TRUE(feature_at(back, 50, CDS));
    // The tRNA right after the pseudo gene of its range merges into it.
    const GeneAnnotation* t = feature_at(back, 60, TRNA);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->info[INFO_GENE], "g3");
    EXPECT_EQ(t->info[INFO_LOCUS_TAG], "t3");
    // The pseudo gene no longer stands as a feature of its own.
    EXPECT_FALSE(feature_at(back, 60, PSEUDO_GENE));
    const GeneAnnotation* m = feature_at(back, 80, MISC);
    ASSERT_TRUE(m);
    // A MISC feature loses its gene name but keeps its note and product.
    EXPECT_EQ(m->info[INFO_GENE], "");
    EXPECT_EQ(m->info[INFO_NOTE], "n");
    EXPECT_EQ(m->info[INFO_PRODUCT], "p");
    // A PCR primer comes back as a MISC feature, and its melting temperature is not kept.
    const GeneAnnotation* p = feature_at(back, 90, MISC);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->info[INFO_TM], "");
    const GeneAnnotation* u = feature_at(back, 100, USER);
    ASSERT_TRUE(u);
    // A USER feature keeps all of its info.
    EXPECT_EQ(u->info, user.info);
}

TEST(WriteGenbank, SpaceBeforeTheOriginIsWrittenThroughIt)
{
    // The layout stores the space from the last annotation round to the
    // first with a stop past the end of the sequence.
    GenomeRecord rec;
    rec.seq = DNA3Seq(std::string(100, 'a'));
    // One MISC at 10..20 on a 100-base circular sequence. compute_gene_depth then fills the spaces
    // around it with intergenic ranges.
    rec.annotations.push_back(make_annotation(MISC, 10, 20));
    rec.compute_gene_depth(1);
    const std::string text = written(rec, {MISC, INTERGENIC});
    // The space after the feature runs from 21 past the end round to 9, written as 22..100 and
    // 1..10.
    EXPECT_NE(text.find("     misc_feature    join(22..100,1..10)\n"), std::string::npos);
    GenomeRecord back;
    FilePosition pos = 0;
    EXPECT_EQ(read_genbank_text(back, text, pos), 1);
    ASSERT_TRUE(feature_at(back, 21, MISC));
    // Read back, the range starts at 21 and stops at 9, so the stop is taken round the origin and
    // not left past the end.
    EXPECT_EQ(feature_at(back, 21, MISC)->gene_stop, 9u);
}
