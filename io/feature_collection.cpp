#include "io/feature_collection.h"

#include <ncbi.h>
#include <objfeat.h>
#include <objsset.h>
#include <sequtil.h>

#include "toolkit_callback.h"

namespace {

struct CollectWalk {
    FeatureLists& lists;
    SeqIdPtr target;
    CallbackGuard guard;
};

SeqAnnotPtr annotations_of(SeqEntryPtr sep)
{
    if (!sep->data.ptrvalue)
        return nullptr;
    if (IS_Bioseq(sep))
        return static_cast<BioseqPtr>(sep->data.ptrvalue)->annot;
    return static_cast<BioseqSetPtr>(sep->data.ptrvalue)->annot;
}

bool carries_target(SeqEntryPtr sep, SeqIdPtr target)
{
    return IS_Bioseq(sep) && sep->data.ptrvalue &&
           SeqIdIn(target, static_cast<BioseqPtr>(sep->data.ptrvalue)->id);
}

bool located_on(SeqFeatPtr sfp, SeqIdPtr target)
{
    const SeqIdPtr id = sfp->location ? SeqLocId(sfp->location) : nullptr;
    return id && SeqIdIn(id, target);
}

void LIBCALLBACK collect_features(SeqEntryPtr sep, Pointer data, Int4, Int2)
{
    CollectWalk& walk = *static_cast<CollectWalk*>(data);
    walk.guard.run([&] {
        const bool take_all = !walk.target || carries_target(sep, walk.target);
        for (SeqAnnotPtr sap = annotations_of(sep); sap; sap = sap->next) {
            const Uint1 FEATURE_TABLE = 1;
            if (sap->type != FEATURE_TABLE)
                continue;
            for (SeqFeatPtr sfp = static_cast<SeqFeatPtr>(sap->data); sfp; sfp = sfp->next) {
                if (take_all || sfp->data.choice == SEQFEAT_PROT || located_on(sfp, walk.target))
                    walk.lists.add(sfp);
            }
        }
    });
}

} // namespace

FeatureLists::FeatureLists() : lists(SEQFEAT_MAX) {}

const std::vector<seqfeat*>& FeatureLists::operator[](unsigned choice) const
{
    static const std::vector<seqfeat*> none;
    return choice < lists.size() ? lists[choice] : none;
}

void FeatureLists::add(seqfeat* feature)
{
    if (feature->data.choice < lists.size())
        lists[feature->data.choice].push_back(feature);
}

void FeatureLists::collect(valnode* entry, valnode* target)
{
    CollectWalk walk = {*this, target, CallbackGuard()};
    SeqEntryList(entry, &walk, collect_features, 0, 0);
    walk.guard.rethrow();
}
