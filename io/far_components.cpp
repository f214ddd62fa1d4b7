#include "far_components.h"

#include <limits>

#include <ncbi.h>
#include <explore.h>
#include <objmgr.h>
#include <objsset.h>
#include <pmfapi.h>
#include <sequtil.h>
#include <sqnutils.h>

#include "ncbi_network.h"
#include "toolkit_callback.h"

namespace {

const Uint1 REPR_SEGMENTED = 3;
const Uint1 REPR_DELTA = 8;

struct FetchWalk {
    std::vector<SeqEntryOwner>& fetched;
    CallbackGuard guard;
};

struct ShiftWalk {
    int32_t offset;
    CallbackGuard guard;
};

// Switches fetching off again when this fetch switched it on.
class FetchRestore {
public:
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
            const Uint1 FEATURE_TABLE = 1;
            if (sap->type != FEATURE_TABLE)
                continue;
            for (SeqFeatPtr sfp = static_cast<SeqFeatPtr>(sap->data); sfp; sfp = sfp->next)
                shift_location(sfp->location, walk.offset);
        }
    });
}

SeqIdPtr segment_id(SeqLocPtr slp)
{
    SeqIdPtr sip = SeqLocId(slp);
    if (!sip) {
        const SeqLocPtr first = SeqLocFindNext(slp, nullptr);
        sip = first ? SeqLocId(first) : nullptr;
    }
    return sip;
}

void fetch_one(FetchWalk& walk, SeqLocPtr slp, SeqMgrSegmentContextPtr context)
{
    const SeqIdPtr sip = slp ? segment_id(slp) : nullptr;
    if (!sip || sip->choice != SEQID_GI || sip->data.intvalue <= 0 ||
        sip->data.intvalue > std::numeric_limits<Int4>::max())
        return;
    SeqEntryOwner entry(PubSeqSynchronousQuery(Int4(sip->data.intvalue), 0, 0));
    if (!entry || !IS_Bioseq(entry.get()))
        return;
    const SeqEntryPtr sep = entry.get();
    walk.fetched.push_back(std::move(entry));

    const BioseqPtr bsp = BioseqFind(sip);
    if (!bsp)
        return;
    const Uint2 entity = ObjMgrGetEntityIDForPointer(bsp);
    if (entity != context->entityID && SeqMgrFeaturesAreIndexed(entity) == 0)
        SeqMgrIndexFeatures(entity, nullptr);

    ShiftWalk shift = {context->cumOffset, CallbackGuard()};
    SeqEntryList(sep, &shift, shift_features, 0, 0);
    shift.guard.rethrow();
}

Boolean LIBCALLBACK fetch_segment(SeqLocPtr slp, SeqMgrSegmentContextPtr context)
{
    FetchWalk& walk = *static_cast<FetchWalk*>(context->userdata);
    walk.guard.run([&] { fetch_one(walk, slp, context); });
    return TRUE;
}

bool assembled(BioseqPtr bsp)
{
    return bsp->repr == REPR_DELTA || bsp->repr == REPR_SEGMENTED;
}

void LIBCALLBACK note_assembled(BioseqPtr bsp, Pointer data)
{
    if (assembled(bsp))
        *static_cast<bool*>(data) = true;
}

void LIBCALLBACK visit_bioseq_for_segments(BioseqPtr bsp, Pointer data)
{
    FetchWalk& walk = *static_cast<FetchWalk*>(data);
    if (!assembled(bsp))
        return;
    walk.guard.run([&] {
        if (net_fetch_flag == 0)
            enable_net_fetch();
    });
    SeqMgrExploreSegments(bsp, &walk, fetch_segment);
}

} // namespace

void FarComponents::fetch(valnode* entry)
{
    // The toolkit walks segments through its feature indexes. Entries
    // without segments are not indexed: indexing is slow, and the toolkit
    // overflows a buffer on a long feature key while it indexes.
    bool any = false;
    VisitBioseqsInSep(entry, &any, note_assembled);
    if (!any)
        return;
    SeqMgrIndexFeatures(ObjMgrGetEntityIDForChoice(entry), nullptr);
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
        if (SeqLocId(location))
            shift_pieces(static_cast<SeqLocPtr>(location->data.ptrvalue), offset);
        break;
    default:
        break;
    }
}
