/*
 * Checks the text written for an annotation, streamed as a pair of record length and annotation,
 * and for a whole record, along with wrap_string and the editor helpers for trimming, folding line
 * breaks and testing digits. Annotations come from make_annotation in the record fixtures and are
 * decorated by returning modified copies, so cases read as nested calls.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/description_text.h"
#include "tests/support/record_fixtures.h"

namespace {

GeneAnnotation with_info(GeneAnnotation a, InfoSlot slot, const std::string& value)
{
    a.info[slot] = value;
    return a;
}

GeneAnnotation with_ids(GeneAnnotation a, const std::string& text)
{
    a.ids = SeqIdChain::parse(text);
    EXPECT_TRUE(a.ids) << text;
    return a;
}

// The pair carries the record length the text uses to fold ranges and count bases.
std::string describe(const GeneAnnotation& a, unsigned length)
{
    std::ostringstream out;
    out << std::make_pair(length, a);
    return out.str();
}

std::string describe(const GenomeRecord& r)
{
    std::ostringstream out;
    out << r;
    return out.str();
}

GenomeRecord record_with(const std::vector<int>& types)
{
    GenomeRecord r;
    for (int type : types)
        r.annotations.push_back(make_annotation(type, 0, 10));
    return r;
}

} // namespace

TEST(AnnotationDescription, Texts)
{
    // Strings of 49, 48 and 47 letters put a blank exactly at or just before the note's wrap
    // points.
    const std::string a49(49, 'a'), b48(48, 'b'), b47(47, 'b');
    // The header names the type, then the gene name, else the locus tag, else the identifiers,
    // then the range, written complement(a..b) on strand 1; 4990..5009 on 5000 bases prints as
    // 4990..9 and counts 20. Type 12 reads as Misc and Tm lines appear only for primers. The note
    // ends without a newline: a blank that is its 50th character becomes a break, one at the 49th
    // stays, and later lines, starting with two spaces, break at a blank after 48 letters but not
    // after 47.
    const struct {
        const char* what;
        GeneAnnotation annotation;
        std::string text;
    } cases[] = {
        {"named, with a GI", with_ids(with_info(make_annotation(CDS, 0, 1400), INFO_GENE, "dnaA"), "gi|12345"),
         "CDS: dnaA gi|12345 [0..1400]\nLength = 1401 bases\n"},
        {"through the origin", make_annotation(MISC, 4990, 9), "Misc: [4990..9]\nLength = 20 bases\n"},
        {"past the end", make_annotation(MISC, 4990, 5009), "Misc: [4990..9]\nLength = 20 bases\n"},
        {"locus tag", with_info(make_annotation(RNA, 5, 9), INFO_LOCUS_TAG, "b0001"), "RNA: b0001 [5..9]\nLength = 5 bases\n"},
        {"gene name before locus tag",
         with_info(with_info(make_annotation(GENE, 5, 9), INFO_LOCUS_TAG, "b0001"), INFO_GENE, "thrL"),
         "GENE: thrL [5..9]\nLength = 5 bases\n"},
        {"identifiers without a name", with_ids(make_annotation(PSEUDO_GENE, 5, 9), "gb|U00096.3|"),
         "PSEUDO-GENE: gb|U00096.3| [5..9]\nLength = 5 bases\n"},
        {"complement", make_annotation(TRNA, 10, 20, 1), "tRNA: complement(10..20)\nLength = 11 bases\n"},
        {"user", make_annotation(USER, 1, 1), "User defined: [1..1]\nLength = 1 bases\n"},
        {"space", make_annotation(INTERGENIC, 1, 2), "Intergenic space: [1..2]\nLength = 2 bases\n"},
        {"unknown type", make_annotation(12, 1, 2), "Misc: [1..2]\nLength = 2 bases\n"},
        {"product and EC",
         with_info(with_info(make_annotation(CDS, 1, 2), INFO_PRODUCT, "kinase"), INFO_EC_NUMBER, "2.7.1.1"),
         "CDS: [1..2]\nLength = 2 bases\nProduct = kinase\nEC = 2.7.1.1\n"},
        {"long word note", with_info(make_annotation(CDS, 1, 2), INFO_NOTE, std::string(120, 'n')),
         "CDS: [1..2]\nLength = 2 bases\nNote = " + std::string(120, 'n')},
        {"note wraps at the 50th character", with_info(make_annotation(CDS, 1, 2), INFO_NOTE, a49 + " bbb"),
         "CDS: [1..2]\nLength = 2 bases\nNote = " + a49 + "\n  bbb"},
        {"note keeps a blank before the 50th", with_info(make_annotation(CDS, 1, 2), INFO_NOTE, a49.substr(1) + " bbb"),
         "CDS: [1..2]\nLength = 2 bases\nNote = " + a49.substr(1) + " bbb"},
        {"later note lines wrap after 48", with_info(make_annotation(CDS, 1, 2), INFO_NOTE, a49 + " " + b48 + " c"),
         "CDS: [1..2]\nLength = 2 bases\nNote = " + a49 + "\n  " + b48 + "\n  c"},
        {"later note lines keep a blank before", with_info(make_annotation(CDS, 1, 2), INFO_NOTE, a49 + " " + b47 + " c"),
         "CDS: [1..2]\nLength = 2 bases\nNote = " + a49 + "\n  " + b47 + " c"},
        {"primer values",
         with_info(with_info(with_info(make_annotation(PCR_PRIMER, 1, 20), INFO_TM, "Tm = 60.1"), INFO_HAIRPIN_TM,
                             "Hairpin Tm = 12"),
                   INFO_DIMER_TM, "Dimer Tm = 3"),
         "PCR Primer: [1..20]\nLength = 20 bases\nTm = 60.1\nHairpin Tm = 12\nDimer Tm = 3\n"},
        {"primer values only for primers", with_info(make_annotation(MISC, 1, 20), INFO_TM, "Tm = 60.1"),
         "Misc: [1..20]\nLength = 20 bases\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(c.annotation, 5000), c.text) << c.what;
}

TEST(AnnotationDescription, StartPastTheEndFailsAfterTheFirstLine)
{
    std::ostringstream out;
    try {
        // The header is written before length throws on start 6000, so it stays in the stream.
        out << std::make_pair(5000u, make_annotation(CDS, 6000, 5));
        ADD_FAILURE();
    } catch (const char* message) {
        EXPECT_STREQ(message, "annotation:length: gene_start is out of bounds!");
    }
    EXPECT_EQ(out.str(), "CDS: [6000..5]\n");
}

TEST(RecordDescription, Texts)
{
    // Only gene, pseudo gene, CDS, RNA, tRNA and Misc are counted; the intergenic, primer and user
    // annotations are not, so the total is 3.
    GenomeRecord ecoli = record_with({CDS, GENE, CDS, INTERGENIC, PCR_PRIMER, USER});
    ecoli.taxa[TAXON_ORGANISM] = "Escherichia coli";
    ecoli.taxa[TAXON_MOLECULE] = "genomic";
    ecoli.ids = SeqIdChain::parse("gb|U00096.3|");
    EXPECT_EQ(describe(ecoli), "Escherichia coli [genomic] gb|U00096.3|\nAnnotations:\n"
                               "\t1 gene, 0 pseudo gene, 2 CDS,\n\t0 RNA, 0 tRNA, 0 Misc\n\tTotal = 3\n");

    GenomeRecord parts = record_with({PSEUDO_GENE, RNA, TRNA, TRNA, MISC});
    // Without an organism the genus and subspecies lead, and with no identifiers no newline comes
    // before Annotations.
    parts.taxa[TAXON_GENUS] = "Escherichia";
    parts.taxa[TAXON_SUBSPECIES] = "K-12";
    EXPECT_EQ(describe(parts), "Escherichia K-12 Annotations:\n"
                               "\t0 gene, 1 pseudo gene, 0 CDS,\n\t1 RNA, 2 tRNA, 1 Misc\n\tTotal = 5\n");

    GenomeRecord bare;
    bare.ids = SeqIdChain::parse("gi|49175990|lcl|seq1");
    // A chain of two identifiers prints them back to back.
    EXPECT_EQ(describe(bare), "gi|49175990lcl|seq1\nAnnotations:\n"
                              "\t0 gene, 0 pseudo gene, 0 CDS,\n\t0 RNA, 0 tRNA, 0 Misc\n\tTotal = 0\n");
}

TEST(WrapString, BreaksAtWhiteSpaceFromTheWidthOn)
{
    // A blank becomes a line break when it is the width-th character of the line or later, so aaa
    // bbb breaks at width 4 but aa bb does not; a word longer than the width stays whole, and
    // width 0 throws.
    const struct {
        const char* text;
        unsigned width;
        const char* wrapped;
    } cases[] = {
        {"aaa bbb ccc", 4, "aaa\nbbb\nccc"},
        {"aa bb", 4, "aa bb"},
        {"a b", 1, "a\nb"},
        {"abcdefgh ij", 4, "abcdefgh\nij"},
        {"", 40, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrap_string(c.text, c.width), c.wrapped) << c.text << " / " << c.width;
    try {
        wrap_string("text", 0);
        ADD_FAILURE();
    } catch (const char* message) {
        EXPECT_STREQ(message, "annotation:wrap_string: m_len == 0");
    }
}

TEST(EditorTextHelpers, TrimFoldAndDigits)
{
    // trim_whitespace strips both ends only; fold_line_breaks turns each run of \r and \n into one
    // space and leaves tabs; all_digits is true for empty text and false for a sign.
    const struct {
        const char* text;
        const char* trimmed;
        const char* folded;
        bool digits;
    } cases[] = {
        {"", "", "", true},
        {"  x y  ", "x y", "  x y  ", false},
        {"   ", "", "   ", false},
        {"\t\nx\r\n", "x", "\t x ", false},
        {"a\r\nb\n\nc", "a\r\nb\n\nc", "a b c", false},
        {"a\rb", "a\rb", "a b", false},
        {"\n", "", " ", false},
        {"0123456789", "0123456789", "0123456789", true},
        {"12a", "12a", "12a", false},
        {"-1", "-1", "-1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trim_whitespace(c.text), c.trimmed) << c.text;
        EXPECT_EQ(fold_line_breaks(c.text), c.folded) << c.text;
        EXPECT_EQ(all_digits(c.text), c.digits) << c.text;
    }
}
