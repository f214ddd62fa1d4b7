/*
 * Tests how an annotation's bases are read from a DNA3Seq. annotation_sequence walks a range on
 * either strand, optionally through segments and through the origin of a circle. annotation_bases
 * follows an explicit walk of pieces that each carry their own strand, and walk_offset finds a
 * base's position in that walk. Small sequences give exact expected bases. Corpus flat files check
 * the walk by translating it and comparing with the /translation of the same file, whose genome
 * comes from its ORIGIN section.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/annotation_sequence.h"
#include "tests/support/corpus.h"
#include "model/translation.h"

namespace {

// Only type, strand and segments are set; gene_start, gene_stop and walk keep their defaults
// unless a test sets them.
GeneAnnotation annotation(std::vector<Segment> segments, int strand)
{
    GeneAnnotation a;
    a.type = CDS;
    a.strand = strand;
    a.segments.assign(segments.begin(), segments.end());
    return a;
}

// start and stop are both inclusive: 2..5 of ACGTTGCAGA gives GTTG.
std::string walk(const std::string& bases, const std::vector<Segment>& segments, int strand,
                 uint32_t start, uint32_t stop)
{
    return annotation_sequence(annotation(segments, strand), DNA3Seq(bases), start, stop).to_string();
}

// A missing file gives an empty string. origin_bases then returns empty, and the length assertion
// fails instead of a later translation.
std::string file_text(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The letters of a piece of flat file, upper case: a protein or the bases
// of the ORIGIN section, without the blanks, line ends and numbers.
std::string letters_of(const std::string& text)
{
    std::string letters;
    // Casting to unsigned char keeps isalpha and toupper defined for bytes above 127.
    for (char c : text)
        if (std::isalpha((unsigned char)c))
            letters += char(std::toupper((unsigned char)c));
    return letters;
}

std::string origin_bases(const std::string& path)
{
    const std::string text = file_text(path);
    const size_t origin = text.find("\nORIGIN");
    // When ORIGIN is missing, from stays npos and the function returns empty. Otherwise the bases
    // start on the line after the ORIGIN header.
    const size_t from = origin == std::string::npos ? origin : text.find('\n', origin + 1);
    if (from == std::string::npos)
        return std::string();
    // Reads up to the // line that ends the record; letters_of drops the position numbers and
    // blanks.
    return letters_of(text.substr(from, text.find("\n//", from) - from));
}

// The /translation text of the feature whose location is given.
std::string translation_of(const std::string& path, const std::string& location)
{
    const std::string text = file_text(path);
    const std::string key = "/translation=\"";
    // The location must be preceded by a blank and end its line, so 780..1514 cannot match inside
    // a longer location. The first /translation after it is taken. If the location is absent,
    // searching from npos fails too, and both give an empty string.
    const size_t feature = text.find(" " + location + "\n");
    const size_t from = text.find(key, feature);
    if (feature == std::string::npos || from == std::string::npos)
        return std::string();
    const size_t to = text.find('"', from + key.size());
    return letters_of(text.substr(from + key.size(), to - from - key.size()));
}

} // namespace

TEST(AnnotationSequence, WalksOnBothStrandsThroughSegmentsAndTheOrigin)
{
    // Through the origin, positions 8, 9, 0 and 1 of ten give GAAC, and the complement strand
    // reads the reverse complement, GTTC. Positions past the end wrap by the length, so 12..13
    // reads as 2..3, GT, and 5..4 reads the whole circle from position 5.
    const std::string ten = "ACGTTGCAGA";
    const struct {
        const char* what;
        std::string bases;
        std::vector<Segment> segments;
        int strand;
        uint32_t start, stop;
        const char* expected;
    } cases[] = {
        {"segments", "ACGTACGTACGT", {{2, 4}, {8, 9}}, 0, 2, 9, "GTAAC"},
        {"segments, complement strand", "ACGTACGTACGT", {{2, 4}, {8, 9}}, 1, 2, 9, "GTTAC"},
        {"one range", ten, {}, 0, 2, 5, "GTTG"},
        {"through the origin", ten, {}, 0, 8, 1, "GAAC"},
        {"through the origin, complement strand", ten, {}, 1, 8, 1, "GTTC"},
        {"the whole sequence", ten, {}, 0, 0, 9, "ACGTTGCAGA"},
        {"the whole circle from inside", ten, {}, 0, 5, 4, "GCAGAACGTT"},
        {"a start past the end", ten, {}, 0, 12, 13, "GT"},
        {"a start past the end, through the origin", ten, {}, 0, 15, 2, "GCAGAACG"},
        {"a trailing space stored past the end", ten, {}, 0, 7, 12, "AGAACG"},
        {"a join through the origin", ten, {{7, 9}, {1, 2}}, 0, 7, 2, "AGACG"},
        {"a join through the origin, complement strand", ten, {{7, 9}, {1, 2}}, 1, 7, 2, "CGTCT"},
        {"a join numbered past the end", ten, {{7, 8}, {10, 12}}, 0, 7, 2, "AGACG"},
        {"a range inside a join", ten, {{1, 3}, {6, 8}}, 0, 2, 7, "GTCA"},
        {"a segment before the range", ten, {{0, 1}, {4, 6}}, 0, 3, 8, "TGC"},
        {"a single base", ten, {}, 0, 9, 9, "A"},
        // Pieces that share bases (ribosomal slippage) each give them all.
        {"pieces sharing a base", ten, {{0, 3}, {3, 5}}, 0, 0, 5, "ACGTTTG"},
        {"pieces sharing bases, complement strand", ten, {{0, 3}, {2, 5}}, 1, 0, 5, "CAACACGT"},
    };
    // With segments, only bases inside both the segments and start..stop are taken: segments 2..4
    // and 8..9 of ACGTACGTACGT give GTA then AC, GTAAC.
    for (const auto& c : cases)
        EXPECT_EQ(walk(c.bases, c.segments, c.strand, c.start, c.stop), c.expected) << c.what;
}

TEST(AnnotationSequence, EmptySequenceGivesNoBases)
{
    // An empty sequence with no segments yields zero bases.
    EXPECT_EQ(annotation_sequence(annotation({}, 0), DNA3Seq(), 0, 0).len, 0u);
}

TEST(AnnotationSequence, OtherCodesStayInTheSequence)
{
    // Codes other than A, C, G and T pass through unchanged on the forward strand. On the
    // complement strand the order reverses, N stays N and the gap dash comes out as N.
    EXPECT_EQ(walk("AN-CT", {}, 0, 0, 4), "AN-CT");
    EXPECT_EQ(walk("AN-CT", {}, 1, 0, 4), "AGNNT");
}

TEST(AnnotationSequence, ProteinsGivenInFlatFilesThroughTheOrigin)
{
    SKIP_WITHOUT_CORPUS();
    // Start and stop are the flat-file location minus one, so 242..45 becomes 241..44. In that
    // range the stop lies before the start because it runs through the origin.
    const struct {
        const char* file;
        const char* location;
        std::vector<Segment> segments;
        int strand;
        uint32_t start, stop;
    } cases[] = {
        {"genbank/bp_bad_origin_wrap_CDS.gb", "242..45", {}, 0, 241, 44},
        {"genbank/bp_bad_origin_wrap_CDS.gb", "complement(238..50)", {}, 1, 237, 49},
        {"genbank/bperl_M12730.gb", "join(1959..2355,1..92)", {{1958, 2354}, {0, 91}}, 0, 1958, 91},
        {"genbank/bperl_M12730.gb", "780..1514", {}, 0, 779, 1513},
    };
    for (const auto& c : cases) {
        const std::string path = corpus_file(c.file);
        const DNA3Seq genome(origin_bases(path));
        ASSERT_GT(genome.len, 0u) << c.file;
        const std::string expected = translation_of(path, c.location);
        ASSERT_FALSE(expected.empty()) << c.location;
        const DNA3Seq bases = annotation_sequence(annotation(c.segments, c.strand), genome, c.start, c.stop);
        // A missing translation becomes the text none, so the comparison fails with a readable
        // value.
        EXPECT_EQ(translate_protein(bases, 0, 1).value_or("none"), expected) << c.file << " " << c.location;
    }
}

// A reader that keeps the pieces in ascending order leaves the join for the
// fold to turn into one range through the origin; the walk gives the same.
TEST(AnnotationSequence, FoldedJoinGivesTheSameBases)
{
    SKIP_WITHOUT_CORPUS();
    const std::string path = corpus_file("genbank/bperl_M12730.gb");
    const DNA3Seq genome(origin_bases(path));
    // The pieces are in ascending order, 1..92 then 1959..2355, and the gene range spans the
    // record from 0 to 2354.
    GeneAnnotation join = annotation({{0, 91}, {1958, 2354}}, 0);
    join.gene_start = 0;
    join.gene_stop = 2354;
    // normalize_wrap must succeed here, because the walk below uses the gene_start and gene_stop
    // it leaves behind.
    ASSERT_TRUE(join.normalize_wrap(genome.len, 1));
    const DNA3Seq bases = annotation_sequence(join, genome, join.gene_start, join.gene_stop);
    // The walked length must equal the annotation's own length on a circle of genome.len, so no
    // base is dropped or counted twice.
    EXPECT_EQ(bases.len, join.length(genome.len));
    EXPECT_EQ(translate_protein(bases, 0, 1).value_or("none"),
              translation_of(path, "join(1959..2355,1..92)"));
}

TEST(AnnotationBases, FollowTheWalkEachPieceOnItsStrand)
{
    const std::string bases = "AACCGGTTACGTACGTAAAATTTTCCCC";
    // With a walk, each piece gives its start, stop and strand, and the pieces are read in the
    // walk's order. For example, {0,3,1} of AACC gives GGTT and {8,11,0} then adds ACGT. A piece
    // from 26 to 1 reads positions 26, 27, 0 and 1, which gives CCAA.
    const struct {
        std::vector<Segment> segments;
        int strand;
        std::vector<WalkPiece> walk;
        const char* expected;
    } cases[] = {
        {{}, 0, {}, "AACCGGTTACGTACGTAAAATTTTCCCC"},
        {{{0, 3}, {8, 11}}, 0, {}, "AACCACGT"},
        {{{0, 3}, {8, 11}}, 1, {}, "ACGTGGTT"},
        // Spliced from both strands: the complement of the first piece,
        // then the second as it stands.
        {{{0, 3}, {8, 11}}, 0, {{0, 3, 1}, {8, 11, 0}}, "GGTTACGT"},
        // Pieces on one strand in another order than the positions'.
        {{{0, 3}, {8, 11}}, 0, {{8, 11, 0}, {0, 3, 0}}, "ACGTAACC"},
        // A piece through the origin.
        {{{0, 1}, {26, 27}}, 0, {{26, 1, 0}}, "CCAA"},
    };
    for (const auto& c : cases) {
        GeneAnnotation a = annotation(c.segments, c.strand);
        // gene_start and gene_stop span the segments, or the whole 28-base sequence (0..27) when
        // there are none.
        a.gene_start = c.segments.empty() ? 0 : c.segments.front().first;
        a.gene_stop = c.segments.empty() ? 27 : c.segments.back().second;
        a.walk = c.walk;
        EXPECT_EQ(annotation_bases(a, DNA3Seq(bases)).to_string(), c.expected) << c.expected;
    }
}

TEST(AnnotationBases, OffsetOfABaseInTheWalk)
{
    GeneAnnotation a = annotation({{0, 3}, {8, 11}}, 0);
    a.walk = {{0, 3, 1}, {8, 11, 0}};
    // Offsets count along the walk. The first piece is read on the complement strand, so its
    // position 3 comes first (0) and position 0 fourth (3). Position 9 in the second piece follows
    // the first piece's four bases, at 4 + 1 = 5. The last argument is the sequence length, 28.
    EXPECT_EQ(walk_offset(a, 3, 1, 28), std::optional<uint64_t>(0));
    EXPECT_EQ(walk_offset(a, 0, 1, 28), std::optional<uint64_t>(3));
    EXPECT_EQ(walk_offset(a, 9, 0, 28), std::optional<uint64_t>(5));
    EXPECT_EQ(walk_offset(a, 9, 1, 28), std::nullopt);   // not on that strand
    EXPECT_EQ(walk_offset(a, 5, 0, 28), std::nullopt);   // between the pieces
}

TEST(AnnotationBases, PiecesHoldingMoreThanASequenceCanAreRefused)
{
    // Each of the 2200 pieces covers the whole million-base sequence, so together they would hold
    // 2.2 billion bases. annotation_bases throws a C string instead of building them.
    const DNA3Seq seq(std::string(1000000, 'A'));
    GeneAnnotation a = annotation({{0, 999999}}, 0);
    a.gene_stop = 999999;
    a.walk.assign(2200, WalkPiece{0, 999999, 0});
    EXPECT_THROW(annotation_bases(a, seq), const char*);
}
