/*
 * Groups a Seq-entry's features by data choice, one list for each choice below SEQFEAT_MAX, and
 * holds the entry walk that fills them. each_feature runs the toolkit's SeqEntryList with a
 * callback that goes through every feature table of each Bioseq or set, inside a CallbackGuard, so
 * that what visit throws is held during the walk and thrown after it.
 */
#include "io/feature_collection.h"

#include <ncbi.h>
#include <objfeat.h>
#include <objsset.h>
#include <sequtil.h>

#include "toolkit_callback.h"

namespace {

struct FeatureWalk {
    // A reference is enough: the walk and the function both live only for one each_feature call.
    const std::function<void(valnode*, seqfeat*)>& visit;
    CallbackGuard guard;
};

SeqAnnotPtr annotations_of(SeqEntryPtr sep)
{
    // An entry without data has no annotations.
    if (!sep->data.ptrvalue)
        return nullptr;
    if (IS_Bioseq(sep))
        return static_cast<BioseqPtr>(sep->data.ptrvalue)->annot;
    return static_cast<BioseqSetPtr>(sep->data.ptrvalue)->annot;
}

void LIBCALLBACK visit_features(SeqEntryPtr sep, Pointer data, Int4, Int2)
{
    FeatureWalk& walk = *static_cast<FeatureWalk*>(data);
    walk.guard.run([&] {
        for (SeqAnnotPtr sap = annotations_of(sep); sap; sap = sap->next) {
            const Uint1 FEATURE_TABLE = 1;
            if (sap->type != FEATURE_TABLE)
                continue;
            for (SeqFeatPtr sfp = static_cast<SeqFeatPtr>(sap->data); sfp; sfp = sfp->next)
                walk.visit(sep, sfp);
        }
    });
}

} // namespace

FeatureLists::FeatureLists() : lists(SEQFEAT_MAX) {}

const std::vector<seqfeat*>& FeatureLists::operator[](unsigned choice) const
{
    static const std::vector<seqfeat*> none;
    // A choice at or past SEQFEAT_MAX gets this shared empty list.
    return choice < lists.size() ? lists[choice] : none;
}

void FeatureLists::add(seqfeat* feature)
{
    // A feature whose choice is out of range is dropped rather than growing the lists.
    if (feature->data.choice < lists.size())
        lists[feature->data.choice].push_back(feature);
}

void FeatureLists::collect(valnode* entry)
{
    each_feature(entry, [this](valnode*, seqfeat* feature) { add(feature); });
}

void FeatureLists::append(const FeatureLists& other)
{
    // Both objects hold SEQFEAT_MAX lists, so every index here exists in other.
    for (size_t choice = 0; choice < lists.size(); ++choice)
        lists[choice].insert(lists[choice].end(), other.lists[choice].begin(), other.lists[choice].end());
}

void each_feature(valnode* entry, const std::function<void(valnode* holder, seqfeat* feature)>& visit)
{
    FeatureWalk walk = {visit, CallbackGuard()};
    SeqEntryList(entry, &walk, visit_features, 0, 0);
    walk.guard.rethrow();
}
