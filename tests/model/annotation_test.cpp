/*
 * Exercises the annotation model: GeneAnnotation's defaults, circular length, type checks,
 * copying, identity, identifier matching, wrap folding, walks and partial ends, and GenomeRecord's
 * sorting, list upkeep, copying and reverse complement. The helpers in the anonymous namespace
 * build an annotation from a range with optional pieces, type and strand, and attach a parsed
 * identifier chain, so each test states only the values it checks. Most tests run a table of cases
 * through one loop and stream the inputs into the failure message, so a failing row names itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "model/annotation.h"

namespace {

// Empty segments leave a plain range; the vector is copied in by iterators so it can fill whatever
// container type segments is.
GeneAnnotation make(uint32_t start, uint32_t stop, std::vector<Segment> segments = {},
                    int type = CDS, int strand = 0)
{
    GeneAnnotation a;
    a.type = type;
    a.strand = strand;
    a.gene_start = start;
    a.gene_stop = stop;
    a.segments.assign(segments.begin(), segments.end());
    return a;
}

// Copied into a vector so results compare directly against brace-listed vectors in EXPECT_EQ.
std::vector<Segment> segments_of(const GeneAnnotation& a)
{
    return std::vector<Segment>(a.segments.begin(), a.segments.end());
}

// A text that fails to parse is reported as a failure in the calling test, but the annotation is
// still returned so the remaining checks run.
GeneAnnotation with_ids(GeneAnnotation a, const std::string& text)
{
    a.ids = SeqIdChain::parse(text);
    EXPECT_TRUE(a.ids) << text;
    return a;
}

} // namespace

TEST(GeneAnnotation, NewAnnotationDefaults)
{
    GeneAnnotation a;
    EXPECT_EQ(a.type, INTERGENIC);
    EXPECT_EQ(a.info.size(), 11u);
    EXPECT_FALSE(a.ids);
    EXPECT_FALSE(a.color);
    EXPECT_FALSE(a.on_gene_track);
}

TEST(GeneAnnotation, LengthOnTheCircle)
{
    // Length counts both ends: 10..20 is 11 bases, and 995..5 on a 1000-base circle is 995..999
    // plus 0..5, also 11. A start past the length, as 1005 here, throws a C string, caught by its
    // pointer type.
    EXPECT_EQ(make(10, 20).length(1000), 11u);
    EXPECT_EQ(make(995, 5).length(1000), 11u);
    try {
        make(1005, 5).length(1000);
        ADD_FAILURE();
    } catch (const char* message) {
        EXPECT_STREQ(message, "annotation:length: gene_start is out of bounds!");
    }
}

TEST(GeneAnnotation, SetTypeRejectsUnknownTypes)
{
    GeneAnnotation a;
    a.set_type(TRNA);
    EXPECT_EQ(a.type, TRNA);
    // Both 9 and -1 are rejected, and the type stays TRNA after each throw, so set_type checks
    // before it assigns.
    for (int bad : {9, -1}) {
        try {
            a.set_type(bad);
            ADD_FAILURE() << bad;
        } catch (const char* message) {
            EXPECT_STREQ(message, "GeneAnnotation: Unknown gene type");
        }
        EXPECT_EQ(a.type, TRNA);
    }
}

TEST(GeneAnnotation, OrderPutsWrappingFirstThenStartThenStop)
{
    GenomeRecord r;
    // The wrapping 995..5 sorts first; the two that share start 10 then order by stop.
    r.annotations = {make(10, 20), make(995, 5), make(10, 15)};
    r.sort_annotations();
    std::vector<std::pair<uint32_t, uint32_t>> order;
    for (const auto& a : r.annotations)
        order.emplace_back(a.gene_start, a.gene_stop);
    EXPECT_EQ(order, (std::vector<std::pair<uint32_t, uint32_t>>{{995, 5}, {10, 15}, {10, 20}}));
}

TEST(GeneAnnotation, CopiesOwnTheirColourAndIdentifiers)
{
    GeneAnnotation target;
    {
        // source lives only in this block, so the checks after it pass only if assignment gave
        // target its own colour array and identifier chain.
        GeneAnnotation source = with_ids(make(1, 2), "gi|42");
        source.color.reset(new float[4]{0.1f, 0.2f, 0.3f, 1.0f});
        source.info[INFO_GENE] = "dnaA";
        target = source;
        EXPECT_NE(target.color.get(), source.color.get());
        EXPECT_NE(target.ids.get(), source.ids.get());
    }
    ASSERT_TRUE(target.color);
    EXPECT_FLOAT_EQ(target.color[2], 0.3f);
    EXPECT_TRUE(target.match_seqid(SeqIdChain::parse("gi|42").get()));
    EXPECT_EQ(target.info[INFO_GENE], "dnaA");
    // Self-assignment must keep the identifiers, and assigning a fresh annotation must release
    // both owned pointers.
    const GeneAnnotation& self = target;
    target = self;
    EXPECT_TRUE(target.ids);
    target = GeneAnnotation();
    EXPECT_FALSE(target.ids);
    EXPECT_FALSE(target.color);
}

TEST(GeneAnnotation, SerialNumbersFollowTheElementNotItsContents)
{
    GeneAnnotation first;
    GeneAnnotation second;
    // Each construction draws a new serial; assignment and clear leave the target's serial as it
    // was, while copy construction draws one unlike either source.
    EXPECT_NE(first.serial, second.serial);
    const uint64_t kept = first.serial;
    first = make(3, 9);
    first.clear();
    EXPECT_EQ(first.serial, kept);
    const GeneAnnotation copy(first);
    EXPECT_NE(copy.serial, first.serial);
    EXPECT_NE(copy.serial, second.serial);
}

TEST(GeneAnnotation, IdentityTest)
{
    // Without identifiers: strand and range decide, the type does not.
    EXPECT_TRUE(make(5, 9, {}, CDS) == make(5, 9, {}, GENE));
    EXPECT_FALSE(make(5, 9, {}, CDS, 0) == make(5, 9, {}, CDS, 1));
    // With identifiers on one side only, the comparison falls back to strand and range, which
    // match here.
    EXPECT_TRUE(with_ids(make(5, 9), "gi|7") == make(5, 9));
    // With identifiers on both sides only the first identifiers count.
    EXPECT_TRUE(with_ids(make(1, 2), "gi|7") == with_ids(make(5, 9), "gi|7"));
    EXPECT_FALSE(with_ids(make(5, 9), "gi|7") == with_ids(make(5, 9), "gi|8"));
    // The same accession on both sides makes two annotations equal despite different ranges; a
    // different accession makes them unequal.
    EXPECT_TRUE(with_ids(make(1, 2), "gb|U00096.3|") == with_ids(make(5, 9), "gb|U00096.3|"));
    EXPECT_FALSE(with_ids(make(5, 9), "gb|U00096.3|") == with_ids(make(5, 9), "gb|U00097.1|"));
}

TEST(GeneAnnotation, SeqIdMatching)
{
    // Each row parses two chains and states whether seqid_list_match takes them for the same
    // sequence; an accession-only chain still matches one that puts a GI before the same
    // accession.
    const struct { const char* a; const char* b; bool match; } cases[] = {
        {"gi|42", "gi|42", true},
        {"gi|42", "gi|43", false},
        {"gi|42|gb|U00096.3|", "gi|43|gb|U00096.3|", false},   // first GIs decide
        {"gb|U00096.3|", "gb|U00096.3|", true},
        {"gb|U00096.3|", "gb|U00097.3|", false},
        {"lcl|seq1", "gb|U00096.3|", false},                    // never comparable
        {"gb|U00096.3|", "gi|42|gb|U00096.3|", true},
        {"ref|NC_000913.3|", "ref|NC_000913.3|", true},
    };
    for (const auto& c : cases) {
        SeqIdChain a = SeqIdChain::parse(c.a), b = SeqIdChain::parse(c.b);
        ASSERT_TRUE(a && b) << c.a << " / " << c.b;
        EXPECT_EQ(seqid_list_match(a.get(), b.get()), c.match) << c.a << " / " << c.b;
    }
    GeneAnnotation a = with_ids(make(0, 1), "gi|42");
    // A null chain matches nothing, and neither does an annotation without identifiers; a gb tag
    // with nothing after it does not parse.
    EXPECT_FALSE(a.match_seqid(nullptr));
    EXPECT_FALSE(make(0, 1).match_seqid(SeqIdChain::parse("gi|42").get()));
    EXPECT_FALSE(SeqIdChain::parse("gb|"));
}

TEST(GeneAnnotation, NormalizeWrap)
{
    const uint32_t L = 1000;
    // On the circular 1000-base record a join holding base 0 and base 999 becomes one range from
    // the piece after the gap to the end of the piece after the origin: {0..49, 900..999} folds to
    // 900..49, and with just two pieces the pieces are dropped since the range alone describes
    // them. A plain range past the end is reduced, 990..1009 to 990..9, while 990..999 ends on the
    // last base and does not wrap.
    const struct {
        GeneAnnotation in;
        int circular;
        bool wraps;
        uint32_t start, stop;
        std::vector<Segment> segments;
    } cases[] = {
        {make(0, 999, {{0, 49}, {900, 999}}), 1, true, 900, 49, {}},
        // A piece that is only base 0 still lies after the origin.
        {make(0, 999, {{0, 0}, {900, 999}}), 1, true, 900, 0, {}},
        // A linear record's join from the first to the last base is no wrap.
        {make(0, 999, {{0, 49}, {900, 999}}), 0, false, 0, 999, {{0, 49}, {900, 999}}},
        // More pieces keep every piece, rotated to walking order.
        {make(0, 999, {{0, 49}, {100, 200}, {900, 999}}), 1, true, 900, 200,
         {{900, 999}, {0, 49}, {100, 200}}},
        {make(0, 999, {{0, 9}, {20, 30}, {700, 800}, {990, 999}}), 1, true, 700, 30,
         {{700, 800}, {990, 999}, {0, 9}, {20, 30}}},
        {make(990, 1009), 1, true, 990, 9, {}},
        {make(990, 999), 1, false, 990, 999, {}},
        {make(995, 5), 1, true, 995, 5, {}},
        {make(0, 999), 1, false, 0, 999, {}},
    };
    for (const auto& c : cases) {
        GeneAnnotation a = c.in;
        // The return says whether the folded annotation crosses the origin, as 995..5 does and
        // 0..999 does not.
        EXPECT_EQ(a.normalize_wrap(L, c.circular), c.wraps) << c.in.gene_start << ".." << c.in.gene_stop;
        EXPECT_EQ(a.gene_start, c.start);
        EXPECT_EQ(a.gene_stop, c.stop);
        EXPECT_EQ(segments_of(a), c.segments);
        // Folding again changes nothing.
        GeneAnnotation again = a;
        EXPECT_EQ(again.normalize_wrap(L, c.circular), c.wraps);
        EXPECT_EQ(again.gene_start, a.gene_start);
        EXPECT_EQ(again.gene_stop, a.gene_stop);
        EXPECT_EQ(segments_of(again), segments_of(a));
    }
}

TEST(CircularOverlap, Cases)
{
    // Ranges are inclusive on a circle of length L, and ends outside 0..L-1 are reduced first, so
    // 1005..1010 becomes 5..10 and meets 4..6. Sharing one base counts (100..200, 200..300),
    // adjacent ends do not; 990..9 covers 990..999 and 0..9, so it misses 900..950 but meets
    // 980..995.
    const struct { int a1, a2, b1, b2, L; bool overlap; } cases[] = {
        {990, 9, 5, 7, 1000, true},
        {5, 7, 990, 9, 1000, true},
        {990, 9, 900, 950, 1000, false},
        {990, 9, 980, 995, 1000, true},
        {100, 200, 201, 300, 1000, false},
        {100, 200, 200, 300, 1000, true},
        {0, 1000, 500, 600, 1000, true},     // ends exactly at L: the whole circle
        {500, 600, 0, 1000, 1000, true},
        {990, 5, 3, 995, 1000, true},        // both wrap
        {1005, 1010, 4, 6, 1000, true},      // reduced onto the circle
        {-10, -5, 990, 992, 1000, true},     // -10 is base 990
        {-10, -5, 100, 200, 1000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(circular_overlap(c.a1, c.a2, c.b1, c.b2, c.L), c.overlap)
            << c.a1 << ".." << c.a2 << " / " << c.b1 << ".." << c.b2;
}

TEST(GenomeRecord, NewRecordDefaults)
{
    GenomeRecord r;
    // A new record is circular, size-centric, holds six taxon slots and an empty sequence.
    EXPECT_EQ(r.circular, 1);
    EXPECT_EQ(r.scale_mode, ANNOTATION_SIZE_CENTRIC);
    EXPECT_EQ(r.taxa.size(), 6u);
    EXPECT_EQ(r.seq.len, 0u);
}

TEST(GenomeRecord, ReplaceAnnotation)
{
    GenomeRecord r, other;
    r.annotations = {make(1, 5), make(10, 20)};
    other.annotations = {make(100, 200)};
    // An iterator into the record's own list replaces that element in place.
    r.replace_annotation(make(2, 6), std::next(r.annotations.begin()));
    EXPECT_EQ(std::next(r.annotations.begin())->gene_start, 2u);
    // end() appends the replacement.
    r.replace_annotation(make(30, 40), r.annotations.end());
    EXPECT_EQ(r.annotations.back().gene_start, 30u);
    // An iterator into another record's list appends too and leaves that list as it was: two
    // originals, one replaced, two appended, four in all.
    r.replace_annotation(make(50, 60), other.annotations.begin());
    EXPECT_EQ(r.annotations.size(), 4u);
    EXPECT_EQ(other.annotations.front().gene_start, 100u);
}

TEST(GenomeRecord, CopyAndAssignOwnTheirIdentifiers)
{
    GenomeRecord copy;
    {
        GenomeRecord source;
        source.ids = SeqIdChain::parse("gb|U00096.3|");
        source.seq = DNA3Seq(std::string("ACGT"));
        source.taxa[TAXON_ORGANISM] = "Escherichia coli";
        source.annotations.push_back(with_ids(make(0, 1), "gi|9"));
        // The copy is taken from a copy inside the block and then self-assigned, so each check
        // after the block reads identifiers, sequence, taxa and annotation identifiers that copy
        // owns.
        GenomeRecord first(source);
        copy = first;
        const GenomeRecord& self = copy;
        copy = self;
    }
    ASSERT_TRUE(copy.ids);
    EXPECT_TRUE(seqid_list_match(copy.ids.get(), SeqIdChain::parse("gb|U00096.3|").get()));
    EXPECT_EQ(copy.seq.to_string(), "ACGT");
    EXPECT_EQ(copy.taxa[TAXON_ORGANISM], "Escherichia coli");
    EXPECT_TRUE(copy.annotations.front().match_seqid(SeqIdChain::parse("gi|9").get()));
}

TEST(GenomeRecord, ReverseComplementTwiceRestoresTheRecord)
{
    GenomeRecord r;
    r.seq = DNA3Seq(std::string(1000, 'A'));
    {
        auto it = r.seq.begin() + 10;
        // Base 10 is made C so its image is traceable: on 1000 bases index i goes to 999 - i,
        // where it reads as the complement G at 989.
        it.set_base('C');
    }
    GeneAnnotation joined = make(99, 399, {{99, 199}, {299, 399}}, CDS, 0);
    joined.gene_depth = 3;
    r.annotations = {make(10, 20, {}, GENE, 1), joined, make(990, 9, {}, MISC),
                     make(990, 1009, {}, INTERGENIC)};
    r.sort_annotations();
    const GenomeRecord original = r;

    r.reverse_complement();
    EXPECT_EQ(r.reversed, 1);
    EXPECT_EQ(r.seq.subseq(989, 1, 0).to_string(), "G");
    for (const auto& a : r.annotations) {
        if (a.type == CDS) {
            // The CDS 99..399 maps to 999-399 = 600 through 999-99 = 900, its strand flips and
            // depth is kept; pieces 299..399 and 99..199 become 600..700 and 800..900.
            EXPECT_EQ(a.gene_start, 600u);
            EXPECT_EQ(a.gene_stop, 900u);
            EXPECT_EQ(a.strand, 1);
            EXPECT_EQ(a.gene_depth, 3);
            // Pieces stay ascending, so later walks meet them in order.
            EXPECT_EQ(segments_of(a), (std::vector<Segment>{{600, 700}, {800, 900}}));
        }
    }

    r.reverse_complement();
    EXPECT_EQ(r.reversed, 0);
    EXPECT_EQ(r.seq.to_string(), original.seq.to_string());
    // A trailing space past the end comes back folded onto the circle, and
    // so sorts among the wrapping annotations.
    auto summary = [](const GenomeRecord& record) {
        std::vector<std::tuple<int, uint32_t, uint32_t, int, std::vector<Segment>>> rows;
        for (const auto& a : record.annotations)
            rows.emplace_back(a.type, a.gene_start, a.gene_stop % 1000, a.strand, segments_of(a));
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    EXPECT_EQ(summary(r), summary(original));
}

TEST(GenomeRecord, ReverseComplementSwapsThePairedShares)
{
    GenomeRecord r;
    r.seq = DNA3Seq(std::string("AAAAATTGGCN"));
    r.gc_fraction = 0.3f;
    r.a_fraction = 0.4f;
    r.t_fraction = 0.2f;
    r.g_fraction = 0.1f;
    r.c_fraction = 0.2f;
    r.other_fraction = 0.1f;
    auto shares = [](const GenomeRecord& record) {
        return std::vector<float>{record.gc_fraction, record.a_fraction, record.t_fraction,
                                  record.g_fraction,  record.c_fraction, record.other_fraction};
    };

    r.reverse_complement();
    // The A/T and G/C shares trade places while GC and other stay; the expected values are the
    // stored ones swapped, which five A in eleven bases would not give by counting.
    EXPECT_EQ(shares(r), (std::vector<float>{0.3f, 0.2f, 0.4f, 0.2f, 0.1f, 0.1f}));
    r.reverse_complement();
    EXPECT_EQ(shares(r), (std::vector<float>{0.3f, 0.4f, 0.2f, 0.1f, 0.2f, 0.1f}));
}

TEST(GenomeRecord, SelectionAndListUpkeep)
{
    GenomeRecord r;
    r.annotations = {make(1, 2), make(3, 4)};
    for (auto& a : r.annotations)
        a.selected = 1;
    r.clear_selection();
    for (const auto& a : r.annotations)
        EXPECT_EQ(a.selected, 0);
    // insert_annotation returns the new element's position and erase_annotation the one after the
    // erased element.
    auto it = r.insert_annotation(r.annotations.begin(), make(0, 0));
    EXPECT_EQ(it, r.annotations.begin());
    it = r.erase_annotation(it);
    EXPECT_EQ(it->gene_start, 1u);
    r.clear_annotations();
    EXPECT_TRUE(r.annotations.empty());
}

TEST(GeneAnnotation, WalkIsKeptOnlyWhereTheSegmentsAndStrandDoNotGiveIt)
{
    // take_walk keeps the walk only where walked_pieces could not rebuild it from the ascending
    // segments and strand: forward pieces in ascending order or complement pieces in descending
    // order are dropped. Either way walked_pieces returns the walk given.
    const struct {
        int strand;
        std::vector<WalkPiece> walk;
        bool kept;
    } cases[] = {
        {0, {{9, 19, 0}, {29, 39, 0}}, false},
        {1, {{29, 39, 1}, {9, 19, 1}}, false},
        {1, {{9, 19, 1}, {29, 39, 1}}, true},    // the complement walked from its first piece
        {0, {{29, 39, 0}, {9, 19, 0}}, true},    // pieces out of order
        {0, {{9, 19, 1}, {29, 39, 0}}, true},    // pieces on both strands
    };
    for (const auto& c : cases) {
        GeneAnnotation a = make(9, 39, {{9, 19}, {29, 39}}, CDS, c.strand);
        a.take_walk(c.walk);
        EXPECT_EQ(!a.walk.empty(), c.kept);
        EXPECT_EQ(a.walked_pieces(), c.walk);
    }
    const GeneAnnotation range = make(5, 9, {}, CDS, 1);
    // Without segments the walk is one piece made from the range and strand.
    EXPECT_EQ(range.walked_pieces(), (std::vector<WalkPiece>{{5, 9, 1}}));
}

TEST(GeneAnnotation, PartialEndsFollowTheWalk)
{
    // On a forward piece the first flag marks a partial 5' end and the second a partial 3' end; on
    // a complement piece they swap. The 5' mark is read from the walk's first piece and the 3'
    // mark from its last, so in the seventh row the complement first piece's second flag gives 5'.
    const struct {
        std::vector<MarkedPiece> walk;
        int32_t ends;
    } cases[] = {
        {{{{0, 9, 0}, true, false}}, PARTIAL_5PRIME},
        {{{{0, 9, 0}, false, true}}, PARTIAL_3PRIME},
        {{{{0, 9, 1}, true, false}}, PARTIAL_3PRIME},
        {{{{0, 9, 1}, false, true}}, PARTIAL_5PRIME},
        {{{{0, 9, 0}, true, false}, {{20, 29, 0}, false, true}}, PARTIAL_5PRIME | PARTIAL_3PRIME},
        // Marks inside the walk leave its ends complete.
        {{{{0, 9, 0}, false, true}, {{20, 29, 0}, true, false}}, 0},
        {{{{20, 29, 1}, false, true}, {{30, 39, 0}, false, false}}, PARTIAL_5PRIME},
        {{}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(partial_ends_of(c.walk), c.ends);
}

TEST(GenomeRecord, ReverseComplementKeepsTheWalkEndsAndCodonsTrue)
{
    GenomeRecord r;
    r.seq = DNA3Seq(std::string(100, 'A'));
    GeneAnnotation a = make(10, 59, {{10, 19}, {50, 59}});
    a.walk = {{10, 19, 1}, {50, 59, 0}};
    a.partial_ends = PARTIAL_5PRIME;
    a.codon_exceptions = {{53, 55, 0, "Sec"}};
    r.annotations = {a};
    r.reverse_complement();
    const GeneAnnotation& b = r.annotations.front();
    // On 100 bases 10..19 maps to 99-19 = 80 through 89 and 50..59 to 40..49, each strand flips
    // and the walk keeps its order, so PARTIAL_5PRIME still holds; the exception 53..55 moves to
    // 44..46 on strand 1.
    EXPECT_EQ(b.walk, (std::vector<WalkPiece>{{80, 89, 0}, {40, 49, 1}}));
    EXPECT_EQ(b.partial_ends, PARTIAL_5PRIME);
    EXPECT_EQ(b.codon_exceptions, (std::vector<CodonException>{{44, 46, 1, "Sec"}}));
    r.reverse_complement();
    EXPECT_EQ(r.annotations.front().walk, a.walk);
    EXPECT_EQ(r.annotations.front().codon_exceptions, a.codon_exceptions);
}

TEST(GeneAnnotation, EditedLocationForgetsWhatTheFileSaidButTheCodons)
{
    GeneAnnotation a = make(10, 59, {{10, 19}, {50, 59}});
    a.walk = {{50, 59, 0}, {10, 19, 0}};
    a.partial_ends = PARTIAL_3PRIME;
    a.far_pieces = true;
    a.codon_start = 2;
    a.codon_exceptions = {{53, 55, 0, "Sec"}};
    const GeneAnnotation copy = a;
    EXPECT_EQ(copy.walk, a.walk);
    EXPECT_EQ(copy.codon_start, 2);
    EXPECT_TRUE(copy.far_pieces);

    // forget_file_location drops the walk, partial ends and far-pieces flag and sets codon_start
    // back to 1, but keeps the codon exceptions.
    a.forget_file_location();
    EXPECT_TRUE(a.walk.empty());
    EXPECT_EQ(a.partial_ends, 0);
    EXPECT_FALSE(a.far_pieces);
    EXPECT_EQ(a.codon_start, 1);
    EXPECT_EQ(a.codon_exceptions.size(), 1u);

    a.codon_exceptions.push_back({98, 100, 0, "TERM"});
    // With limit 100 the exception ending at base 100 is dropped while 53..55 stays.
    a.drop_codon_exceptions_past(100);
    EXPECT_EQ(a.codon_exceptions, copy.codon_exceptions);
}
