#include "engine/exact_search.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/annotation_index.h"
#include "model/pattern_search.h"

namespace {

typedef std::vector<const DNA3Seq*> Pieces;

// The first occurrence of a piece that starts at or after a base, or the
// sequence length when there is none, searched afresh each time.
class PlainFinder {
public:
    PlainFinder(const GenomeRecord& rec, const Pieces& pieces)
        : seq(rec.seq), circular(rec.circular), query(pieces)
    {
    }
    uint32_t next(size_t piece, uint32_t from) const
    {
        return uint32_t(find_sequence(seq, *query[piece], seq.begin() + from, circular).index);
    }

private:
    const DNA3Seq& seq;
    int circular;
    const Pieces& query;
};

// The same answers from every piece's occurrences, found once, so a query
// whose later pieces are rare does not search the genome again for each
// occurrence of its first piece.
class IndexedFinder {
public:
    IndexedFinder(const GenomeRecord& rec, const Pieces& pieces) : length(rec.seq.len)
    {
        const PlainFinder plain(rec, pieces);
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
            starts.emplace_back();
            for (uint32_t at = plain.next(piece, 0); at < length; at = plain.next(piece, at + 1))
                starts.back().push_back(at);
        }
    }
    uint32_t next(size_t piece, uint32_t from) const
    {
        const std::vector<uint32_t>& s = starts[piece];
        const auto found = std::lower_bound(s.begin(), s.end(), from);
        return found == s.end() ? length : *found;
    }

private:
    uint32_t length;
    std::vector<std::vector<uint32_t>> starts;
};

// One strand of the search. `covered` counts the bases of a match from its
// start up to where the search for its next piece begins: no match may
// cover more than the sequence, which on a circle would take it round a
// second time.
template <class Finder, class Record>
class StrandSearch {
public:
    StrandSearch(const GenomeRecord& rec, const Pieces& pieces, const Finder& finder,
                 Record& record)
        : length(rec.seq.len), circular(rec.circular != 0), query(pieces), find(finder),
          record_match(record)
    {
    }

    void run(int32_t strand)
    {
        std::vector<uint32_t> stops;
        const uint32_t first_length = query[0]->len;
        for (uint32_t from = 0;;) {
            const uint32_t start = find.next(0, from);
            if (start == length)
                return;
            stops.clear();
            if (first_length <= length && query.size() == 1)
                stops.push_back(stop_of(start, first_length));
            else if (first_length <= length)
                match_following_pieces(1, after(start, first_length), first_length, stops);
            // The later pieces are searched up to the end of the sequence,
            // so on a linear record a later first piece would only move
            // their search on, and nothing more can complete. On a circle a
            // piece through the origin is followed past it, and a later
            // first piece may complete where this one did not.
            if (stops.empty() && !circular)
                return;
            for (uint32_t stop : stops)
                record_match(exact_match(start, stop, strand));
            from = start + 1;
        }
    }

private:
    uint32_t length;
    bool circular;
    const Pieces& query;
    const Finder& find;
    Record& record_match;

    static SearchMatch exact_match(uint32_t start, uint32_t stop, int32_t strand)
    {
        SearchMatch m;
        m.start = start;
        m.stop = stop;
        m.kind = MATCH_EXACT;
        m.strand = strand;
        return m;
    }

    // The last base of an occurrence, on the circle.
    uint32_t stop_of(uint32_t occurrence, uint32_t piece_length) const
    {
        return uint32_t((uint64_t(occurrence) + piece_length - 1) % length);
    }

    // The base after an occurrence: past the origin when the occurrence
    // runs through it; the end, where nothing is found, when it ends on the
    // last base.
    uint32_t after(uint32_t occurrence, uint32_t piece_length) const
    {
        const uint64_t next = uint64_t(occurrence) + piece_length;
        return next > length ? uint32_t(next % length) : uint32_t(next);
    }

    // The stops of the pieces from `piece` on, searched from `from`. Every
    // occurrence of an inner piece is tried in turn, each followed by the
    // first complete continuation after it, until one has none; the last
    // piece takes only its first occurrence. False when nothing completes.
    bool match_following_pieces(size_t piece, uint32_t from, uint64_t covered,
                                std::vector<uint32_t>& stops)
    {
        const uint32_t piece_length = query[piece]->len;
        for (uint32_t at = from;;) {
            const uint32_t occurrence = find.next(piece, at);
            if (occurrence == length)
                return false;
            // A later occurrence would reach further still.
            const uint64_t through = covered + (occurrence - from) + piece_length;
            if (through > length)
                return false;
            if (piece + 1 == query.size()) {
                stops.push_back(stop_of(occurrence, piece_length));
                return true;
            }
            if (!match_following_pieces(piece + 1, after(occurrence, piece_length), through, stops))
                return false;
            at = occurrence + 1;
        }
    }
};

// Strand 0 with the query, strand 1 with its reverse complement.
template <class Finder, class Record>
void search_both_strands(const GenomeRecord& rec, const std::list<DNA3Seq>& pieces, Record record)
{
    std::list<DNA3Seq> reverse;
    for (const DNA3Seq& piece : pieces)
        reverse.push_front(piece.reverse_complement());
    const std::list<DNA3Seq>* strands[2] = {&pieces, &reverse};
    for (int32_t strand = 0; strand < 2; ++strand) {
        Pieces order;
        for (const DNA3Seq& piece : *strands[strand])
            order.push_back(&piece);
        const Finder finder(rec, order);
        StrandSearch<Finder, Record>(rec, order, finder, record).run(strand);
    }
}

} // namespace

AnnotationRefList find_exact_matches(const GenomeRecord& rec, const std::list<DNA3Seq>& pieces,
                                     MatchList& matches)
{
    AnnotationRefList refs;
    if (pieces.empty())
        return refs;
    AnnotationIndex index(rec);
    search_both_strands<IndexedFinder>(
        rec, pieces, [&](const SearchMatch& m) { record_match(index, m, matches, refs); });
    finish_annotation_refs(refs);
    return refs;
}

AnnotationRefList find_exact_matches_plain(const GenomeRecord& rec,
                                           const std::list<DNA3Seq>& pieces,
                                           MatchList& matches)
{
    AnnotationRefList refs;
    if (pieces.empty())
        return refs;
    search_both_strands<PlainFinder>(
        rec, pieces, [&](const SearchMatch& m) { record_match(rec, m, matches, refs); });
    finish_annotation_refs(refs);
    return refs;
}
