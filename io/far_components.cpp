/*
 * Walks every Bioseq of the entry and, for each one built of pieces, switches network fetching on
 * if needed, fetches by GI the record of each piece, keeps it, and shifts that record's feature
 * locations by the piece's start in the assembled sequence. Offsets add up over all pieces,
 * fetched or not. Each toolkit callback runs its work inside a CallbackGuard, whose rethrow,
 * called once the walk has returned, throws what the work threw; FetchRestore turns fetching off
 * at the end of fetch when it was off at the start.
 */
#include "io/far_components.h"

#include <algorithm>
#include <limits>

#include <ncbi.h>
#include <objsset.h>
#include <pmfapi.h>
#include <sequtil.h>
#include <sqnutils.h>

#include "bioseq_pieces.h"
#include "io/ncbi_network.h"
#include "toolkit_callback.h"

namespace {

struct ShiftWalk {
    int32_t offset;
    CallbackGuard guard;
};

// Switches fetching off again when this fetch switched it on.
class FetchRestore {
public:
    // The flag is read on construction, before any Bioseq of the walk can switch fetching on.
    FetchRestore() : kept(net_fetch_flag) {}
    ~FetchRestore()
    {
        if (kept == 0 && net_fetch_flag == 1)
            disable_net_fetch();
    }
    FetchRestore(const FetchRestore&) = delete;
    FetchRestore& operator=(const FetchRestore&) = delete;

private:
    int kept;
};

void shift_pieces(SeqLocPtr first, int32_t offset)
{
    // Each piece of a packed, mix or equiv list is shifted in turn, nested lists through
    // shift_location's own cases.
    for (SeqLocPtr piece = first; piece; piece = piece->next)
        shift_location(piece, offset);
}

void LIBCALLBACK shift_features(SeqEntryPtr sep, Pointer data, Int4, Int2)
{
    ShiftWalk& walk = *static_cast<ShiftWalk*>(data);
    walk.guard.run([&] {
        if (!IS_Bioseq(sep))
            return;
        const BioseqPtr bsp = static_cast<BioseqPtr>(sep->data.ptrvalue);
        for (SeqAnnotPtr sap = bsp ? bsp->annot : nullptr; sap; sap = sap->next) {
            // Only feature tables hold Seq-feats; annotations of any other type are passed over.
            const Uint1 FEATURE_TABLE = 1;
            if (sap->type != FEATURE_TABLE)
                continue;
            for (SeqFeatPtr sfp = static_cast<SeqFeatPtr>(sap->data); sfp; sfp = sfp->next)
                shift_location(sfp->location, walk.offset);
        }
    });
}

SeqIdPtr piece_id(SeqLocPtr location)
{
    // When SeqLocId gives no id, the first sub-location's id stands for the piece.
    SeqIdPtr sip = SeqLocId(location);
    if (!sip) {
        const SeqLocPtr first = SeqLocFindNext(location, nullptr);
        sip = first ? SeqLocId(first) : nullptr;
    }
    return sip;
}

// Fetches the record of a piece located on a GI, and moves its features to
// where the piece starts in the assembled sequence.
void fetch_piece(std::vector<SeqEntryOwner>& fetched, SeqLocPtr location, int32_t offset)
{
    const SeqIdPtr sip = piece_id(location);
    // Only a positive GI that fits Int4 can be queried; any other id or value leaves the piece
    // unfetched.
    if (!sip || sip->choice != SEQID_GI || sip->data.intvalue <= 0 ||
        sip->data.intvalue > std::numeric_limits<Int4>::max())
        return;
    SeqEntryOwner entry(PubSeqSynchronousQuery(Int4(sip->data.intvalue), 0, 0));
    if (!entry || !IS_Bioseq(entry.get()))
        return;
    const SeqEntryPtr sep = entry.get();
    // The record is kept even when its Seq-id cannot then be found, so it is freed with the
    // FarComponents object.
    fetched.push_back(std::move(entry));
    // Features are shifted only when the toolkit can now find the piece's Bioseq by its id.
    if (!BioseqFind(sip))
        return;
    ShiftWalk shift = {offset, CallbackGuard()};
    SeqEntryList(sep, &shift, shift_features, 0, 0);
    shift.guard.rethrow();
}

// The pieces are walked here rather than through the toolkit's feature
// indexes: indexing rewrites the entry's features (a downloaded record
// would no longer be saved as it came) and breaks on some of them.
void fetch_pieces(std::vector<SeqEntryOwner>& fetched, BioseqPtr bsp)
{
    // The sum is kept in 64 bits so that a length past Int4's range is caught, not wrapped: with
    // the offset at 2,147,483,000, a piece of 1,000 makes the callback return false.
    int64_t offset = 0;
    for_each_piece(bsp, [&](SeqLocPtr location, int32_t length) {
        if (location) {
            fetch_piece(fetched, location, int32_t(offset));
            // A located piece's length comes from its location, a negative result counting as
            // zero; a piece without a location keeps the length passed in.
            length = std::max<Int4>(0, SeqLocLen(location));
        }
        offset += length;
        return offset <= std::numeric_limits<Int4>::max();
    });
}

struct FetchWalk {
    std::vector<SeqEntryOwner>& fetched;
    CallbackGuard guard;
};

void LIBCALLBACK visit_bioseq_for_segments(BioseqPtr bsp, Pointer data)
{
    FetchWalk& walk = *static_cast<FetchWalk*>(data);
    if (!built_of_pieces(bsp))
        return;
    walk.guard.run([&] {
        // Fetching is switched on only at the first Bioseq that needs it; FetchRestore in fetch
        // switches it off again.
        if (net_fetch_flag == 0)
            enable_net_fetch();
        fetch_pieces(walk.fetched, bsp);
    });
}

} // namespace

void FarComponents::fetch(valnode* entry)
{
    FetchRestore restore;
    FetchWalk walk = {fetched, CallbackGuard()};
    VisitBioseqsInSep(entry, &walk, visit_bioseq_for_segments);
    walk.guard.rethrow();
}

void shift_location(valnode* location, int32_t offset)
{
    if (!location)
        return;
    switch (location->choice) {
    case SEQLOC_INT: {
        const SeqIntPtr interval = static_cast<SeqIntPtr>(location->data.ptrvalue);
        if (!interval)
            throw "Unable to apply annotation offset";
        // Both ends move: an interval 10..20 shifted by 1000 becomes 1010..1020. A null interval
        // or point throws instead of being passed over.
        interval->from += offset;
        interval->to += offset;
        break;
    }
    case SEQLOC_PNT: {
        const SeqPntPtr point = static_cast<SeqPntPtr>(location->data.ptrvalue);
        if (!point)
            throw "Unable to apply annotation offset";
        point->point += offset;
        break;
    }
    case SEQLOC_PACKED_INT:
    case SEQLOC_MIX:
    case SEQLOC_EQUIV:
        // A list is shifted only when SeqLocId finds one Seq-id for it; pieces on several
        // sequences keep their coordinates.
        if (SeqLocId(location))
            shift_pieces(static_cast<SeqLocPtr>(location->data.ptrvalue), offset);
        break;
    default:
        break;
    }
}
