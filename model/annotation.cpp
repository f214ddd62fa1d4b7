/*
 * Implements the annotations of a genome record and the record's list of them. Positions are
 * 0-based, inclusive, on a sequence that may be circular, and a range wraps when its stop lies
 * below its start. Reversing the record mirrors every annotation's range, segments, walk and codon
 * exceptions, then sorts the list again. A file's own walk is stored only when it differs from the
 * walk implied by the segments and strand, so most annotations keep it empty.
 */
#include "model/annotation.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <utility>

#include <ncbi.h>
#include <objloc.h>
#include <sequtil.h>

namespace {

// Results of SeqIdComp that decide a match: 2 is a match, 0 is a mismatch. Any other result lets
// the search go on.
const Uint1 SEQID_COMP_YES = 2;
const Uint1 SEQID_COMP_NO = 0;

bool is_gi(const valnode* id)
{
    return id->choice == SEQID_GI;
}

// Mirror image of a position for a reverse complement; positions past the
// end (a trailing intergenic space) mirror from the second turn.
uint32_t mirror(uint32_t x, uint32_t length)
{
    // With a length of 10, position 2 mirrors to 7, and so does 12, one turn further on.
    return x < length ? length - x - 1 : 2 * length - x - 1;
}

uint64_t next_annotation_serial()
{
    // Atomic, so annotations made on different threads still get distinct numbers. The first
    // number is 1, so 0 is never given.
    static std::atomic<uint64_t> last(0);
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace

// info starts as INFO_SLOT_COUNT empty texts, and codon_start at the first base.
GeneAnnotation::GeneAnnotation()
    : type(INTERGENIC), strand(0), gene_start(0), gene_stop(0), genetic_code(0), gene_depth(0), all_depth(0),
      selected(0), info(INFO_SLOT_COUNT), on_gene_track(false), read_from(0), partial_ends(0), far_pieces(false),
      codon_start(1), serial(next_annotation_serial())
{
}

// Delegating to the default constructor draws a new serial first. The assignment then copies
// everything else.
GeneAnnotation::GeneAnnotation(const GeneAnnotation& other) : GeneAnnotation()
{
    *this = other;
}

GeneAnnotation& GeneAnnotation::operator=(const GeneAnnotation& other)
{
    // Every field is copied except serial. The colour is copied into new storage, so the two
    // annotations never share it.
    if (this == &other)
        return *this;
    type = other.type;
    strand = other.strand;
    gene_start = other.gene_start;
    gene_stop = other.gene_stop;
    genetic_code = other.genetic_code;
    gene_depth = other.gene_depth;
    all_depth = other.all_depth;
    selected = other.selected;
    on_gene_track = other.on_gene_track;
    read_from = other.read_from;
    rna_key = other.rna_key;
    partial_ends = other.partial_ends;
    walk = other.walk;
    far_pieces = other.far_pieces;
    codon_start = other.codon_start;
    codon_exceptions = other.codon_exceptions;
    ids = other.ids;
    color.reset();
    if (other.color) {
        color.reset(new float[4]);
        std::copy(other.color.get(), other.color.get() + 4, color.get());
    }
    info = other.info;
    segments = other.segments;
    return *this;
}

void GeneAnnotation::clear()
{
    *this = GeneAnnotation();
}

uint32_t GeneAnnotation::length(uint32_t seq_length) const
{
    if (!wraps())
        return gene_stop - gene_start + 1;
    if (seq_length < gene_start)
        throw "annotation:length: gene_start is out of bounds!";
    // On a sequence of length 100, a range from 90 to 9 gives 100 - 90 + 9 + 1 = 20 bases.
    return seq_length - gene_start + gene_stop + 1;
}

void GeneAnnotation::set_type(int value)
{
    // The unsigned cast turns negative values into large ones, so they are refused too. Only 0 to
    // INTERGENIC are accepted.
    if (unsigned(value) > INTERGENIC)
        throw "GeneAnnotation: Unknown gene type";
    type = value;
}

bool GeneAnnotation::operator<(const GeneAnnotation& other) const
{
    // Wrapping annotations sort before all others; the rest sort by start, then stop. Strand is
    // not compared.
    if (wraps() != other.wraps())
        return wraps();
    if (gene_start != other.gene_start)
        return gene_start < other.gene_start;
    return gene_stop < other.gene_stop;
}

bool GeneAnnotation::operator==(const GeneAnnotation& other) const
{
    // When both have ids, only the first id of each decides: gi numbers are compared as numbers,
    // other ids through SeqIdComp. Otherwise strand and range decide, and segments are not
    // compared.
    if (ids && other.ids) {
        const valnode* a = ids.get();
        const valnode* b = other.ids.get();
        if (is_gi(a) && is_gi(b))
            return a->data.intvalue == b->data.intvalue;
        return SeqIdComp(const_cast<valnode*>(a), const_cast<valnode*>(b)) == SEQID_COMP_YES;
    }
    return strand == other.strand && gene_start == other.gene_start && gene_stop == other.gene_stop;
}

bool GeneAnnotation::match_seqid(const valnode* chain) const
{
    return seqid_list_match(ids.get(), chain);
}

bool seqid_list_match(const valnode* a, const valnode* b)
{
    if (!a || !b)
        return false;
    // Two gi heads are compared by number alone. Otherwise every pair is tried, and the first
    // definite answer ends the search, so a mismatch found first gives false even if a later pair
    // would match.
    if (is_gi(a) && is_gi(b))
        return a->data.intvalue == b->data.intvalue;
    for (const valnode* x = a; x; x = x->next) {
        for (const valnode* y = b; y; y = y->next) {
            const Uint1 result = SeqIdComp(const_cast<valnode*>(x), const_cast<valnode*>(y));
            if (result == SEQID_COMP_YES)
                return true;
            if (result == SEQID_COMP_NO)
                return false;
        }
    }
    return false;
}

bool GeneAnnotation::normalize_wrap(uint32_t seq_length, int circular)
{
    // On length 100, pieces (0,9),(90,99) become the range 90 to 9 with no segments. Pieces
    // (0,9),(40,49),(90,99) have gaps of 31 and 41, so the list turns to (90,99),(0,9),(40,49),
    // running from 90 to 49.
    if (circular && gene_start == 0 && !segments.empty()) {
        // A join with one piece at the origin and one at the last base runs
        // through the origin. The walk through it skips the widest gap
        // between its pieces, so it starts after that gap.
        auto head = std::find_if(segments.begin(), segments.end(),
                                 [](const Segment& s) { return s.first == 0; });
        auto tail = std::find_if(segments.begin(), segments.end(), [&](const Segment& s) {
            return s.second == seq_length - 1 && s.first > 0;
        });
        if (head != segments.end() && tail != segments.end()) {
            if (segments.size() == 2) {
                gene_start = tail->first;
                gene_stop = head->second;
                segments.clear();
                // Its two halves, walked through the origin, are the range.
                if (walk == halves_of_range(seq_length))
                    walk.clear();
                return true;
            }
            auto first = segments.begin();
            uint32_t widest = 0;
            for (auto prev = segments.begin(), it = std::next(prev); it != segments.end(); prev = it++) {
                // Overlapping or touching pieces are skipped, which keeps the unsigned difference
                // from wrapping around.
                if (it->first > prev->second && it->first - prev->second > widest) {
                    widest = it->first - prev->second;
                    first = it;
                }
            }
            // When no positive gap was found, first is still the first piece, so nothing is
            // reordered and the plain fold below applies.
            if (first != segments.begin()) {
                segments.splice(segments.end(), segments, segments.begin(), first);
                gene_start = segments.front().first;
                gene_stop = segments.back().second;
                // The pieces now stand in the order of a walk through the
                // origin, which may be the walk the file gave.
                if (walk == implied_walk())
                    walk.clear();
                return true;
            }
        }
    }
    // A stop past the end is brought back by one turn: on length 100, a range from 95 to 104
    // becomes 95 to 4 and wraps.
    if (gene_stop < seq_length)
        return gene_stop < gene_start;
    gene_stop -= seq_length;
    return true;
}

void GeneAnnotation::mirror_segments(uint32_t seq_length)
{
    for (Segment& s : segments)
        s = Segment(mirror(s.second, seq_length), mirror(s.first, seq_length));
    segments.reverse();
    // The walk keeps its order: the 5' end stays where the walk begins.
    for (WalkPiece& p : walk)
        p = WalkPiece{mirror(p.last, seq_length), mirror(p.first, seq_length), p.strand == 0 ? 1 : 0};
    for (CodonException& c : codon_exceptions) {
        // A codon's bases swap and mirror the way a segment's do.
        const uint32_t first = mirror(c.last, seq_length);
        c.last = mirror(c.first, seq_length);
        c.first = first;
        c.strand = c.strand == 0 ? 1 : 0;
    }
}

std::vector<WalkPiece> GeneAnnotation::halves_of_range(uint32_t seq_length) const
{
    // On the forward strand the walk runs from the start half to the origin half. The complement
    // strand is walked from the stop half first.
    std::vector<WalkPiece> halves = {{gene_start, seq_length - 1, strand}, {0, gene_stop, strand}};
    if (strand != 0)
        std::reverse(halves.begin(), halves.end());
    return halves;
}

std::vector<WalkPiece> GeneAnnotation::walked_pieces() const
{
    return walk.empty() ? implied_walk() : walk;
}

std::vector<WalkPiece> GeneAnnotation::implied_walk() const
{
    std::vector<WalkPiece> pieces;
    // Without segments the range itself is the one piece.
    if (segments.empty())
        pieces.push_back(WalkPiece{gene_start, gene_stop, strand});
    for (const Segment& s : segments)
        pieces.push_back(WalkPiece{s.first, s.second, strand});
    // The complement strand is walked from its last piece back.
    if (strand != 0)
        std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

void GeneAnnotation::take_walk(std::vector<WalkPiece> pieces)
{
    walk.clear();
    // An empty walk and an implied walk give the same walked_pieces, so two annotations with the
    // same location compare equal.
    if (pieces != implied_walk())
        walk = std::move(pieces);
}

void GeneAnnotation::drop_codon_exceptions_past(uint32_t seq_length)
{
    codon_exceptions.erase(std::remove_if(codon_exceptions.begin(), codon_exceptions.end(),
                                          [&](const CodonException& c) {
                                              // A codon with either end at or past the length is
                                              // dropped.
                                              return c.first >= seq_length || c.last >= seq_length;
                                          }),
                           codon_exceptions.end());
}

void GeneAnnotation::forget_file_location()
{
    // The codon exceptions, rna_key and read_from are kept.
    partial_ends = 0;
    walk.clear();
    far_pieces = false;
    codon_start = 1;
}

int32_t partial_ends_of(const std::vector<MarkedPiece>& walk)
{
    if (walk.empty())
        return 0;
    const MarkedPiece& first = walk.front();
    const MarkedPiece& last = walk.back();
    int32_t ends = 0;
    // On the complement strand a walk begins at the upper base. So a lone complement piece open at
    // its upper base gives PARTIAL_5PRIME.
    if (first.piece.strand ? first.open_high : first.open_low)
        ends |= PARTIAL_5PRIME;
    if (last.piece.strand ? last.open_low : last.open_high)
        ends |= PARTIAL_3PRIME;
    return ends;
}

bool circular_overlap(int32_t a1, int32_t a2, int32_t b1, int32_t b2, int32_t seq_length)
{
    const uint32_t length = uint32_t(seq_length);
    const uint32_t A1 = reduce_to_circle(a1, length), A2 = reduce_to_circle(a2, length);
    const uint32_t B1 = reduce_to_circle(b1, length), B2 = reduce_to_circle(b2, length);
    const bool a_wraps = A1 > A2;
    const bool b_wraps = B1 > B2;
    // Two wrapping ranges both hold the origin, so they always overlap. With one wrapping, the
    // other overlaps if it reaches past that range's start or below its stop.
    if (a_wraps && b_wraps)
        return true;
    if (a_wraps)
        return B2 >= A1 || B1 <= A2;
    if (b_wraps)
        return A2 >= B1 || A1 <= B2;
    if (B1 <= A2 && B2 >= A1)
        return true;
    // Neither wraps and the ranges miss each other: they still count as overlapping when an end
    // given as exactly the length reduces to base 0.
    return (B2 == 0 && uint32_t(b2) == length) || (A2 == 0 && uint32_t(a2) == length);
}

uint32_t reduce_to_circle(int32_t value, uint32_t length)
{
    if (length == 0)
        return uint32_t(value);
    if (value >= 0)
        return uint32_t(value) % length;
    // The 64-bit negation keeps INT32_MIN from overflowing. With length 10, 23 gives 3 and -3
    // gives 7.
    return length - uint32_t(-int64_t(value)) % length;
}

// A record starts circular, with TAXON_SLOT_COUNT empty taxon texts.
GenomeRecord::GenomeRecord()
    : reversed(0), gene_track_count(0), annotation_count(0), circular(1), gc_fraction(0),
      a_fraction(0), t_fraction(0), c_fraction(0), g_fraction(0), other_fraction(0),
      scale_mode(ANNOTATION_SIZE_CENTRIC), taxa(TAXON_SLOT_COUNT)
{
}

AnnotationList::iterator GenomeRecord::insert_annotation(AnnotationList::iterator position,
                                                         const GeneAnnotation& annotation)
{
    return annotations.insert(position, annotation);
}

AnnotationList::iterator GenomeRecord::erase_annotation(AnnotationList::iterator position)
{
    return annotations.erase(position);
}

void GenomeRecord::clear_annotations()
{
    annotations.clear();
}

void GenomeRecord::sort_annotations()
{
    annotations.sort();
}

void GenomeRecord::replace_annotation(const GeneAnnotation& annotation, AnnotationList::iterator it)
{
    // The iterator is looked up in this list. One not found, such as end(), appends a copy
    // instead. The assignment keeps the replaced element's serial.
    for (auto e = annotations.begin(); e != annotations.end(); ++e) {
        if (e == it) {
            *e = annotation;
            return;
        }
    }
    annotations.push_back(annotation);
}

void GenomeRecord::clear_selection()
{
    // Only the selected are written: a walk that reads alone leaves the
    // lines of a large record clean.
    for (GeneAnnotation& a : annotations)
        if (a.selected != 0)
            a.selected = 0;
}

void GenomeRecord::reverse_complement()
{
    const uint32_t length = seq.len;
    for (GeneAnnotation& a : annotations) {
        // The ends swap as they mirror, so a wrapping range still wraps: on length 100, 90 to 9
        // stays 90 to 9.
        const uint32_t start = mirror(a.gene_stop, length);
        a.gene_stop = mirror(a.gene_start, length);
        a.gene_start = start;
        a.mirror_segments(length);
        a.strand = a.strand == 0 ? 1 : 0;
    }
    // Mirroring turns the order of the annotations around, so the list is sorted again.
    sort_annotations();
    seq = seq.reverse_complement();
    // The other strand pairs every A with a T and every G with a C, so its
    // composition is this one with those shares swapped.
    std::swap(a_fraction, t_fraction);
    std::swap(g_fraction, c_fraction);
    reversed = reversed ? 0 : 1;
}
