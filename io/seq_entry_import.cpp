#include "io/seq_entry_import.h"

#include <ncbi.h>
#include <objmgr.h>
#include <objsset.h>
#include <sequtil.h>

#include "io/entry_feature_index.h"
#include "io/far_components.h"
#include "feature_annotations.h"
#include "flat_entry.h"
#include "io/residue_stream.h"
#include "model/status_text.h"
#include "io/taxonomy.h"

namespace {

// The toolkit keeps objects it loaded on the way (far records among them)
// in a cache, released when the import ends, however it ends. Releasing
// walks every object the toolkit holds (a whole set of records among them),
// so it is done only when there is something to release.
class CacheRelease {
public:
    CacheRelease() = default;
    ~CacheRelease()
    {
        if (ObjMgrGet()->tempcnt > 0)
            ObjMgrFreeCache(0);
    }
    CacheRelease(const CacheRelease&) = delete;
    CacheRelease& operator=(const CacheRelease&) = delete;
};

struct BioseqChoice {
    SeqIdPtr target;
    BioseqPtr chosen;
};

void LIBCALLBACK choose_bioseq(SeqEntryPtr sep, Pointer data, Int4 index, Int2)
{
    BioseqChoice& choice = *static_cast<BioseqChoice*>(data);
    const BioseqPtr bsp = static_cast<BioseqPtr>(sep->data.ptrvalue);
    if (!bsp)
        return;
    if (choice.target ? SeqIdIn(choice.target, bsp->id) != FALSE : index == 0)
        choice.chosen = bsp;
}

// A delta Bioseq built of far locations has no residues of its own.
bool made_of_far_pieces(BioseqPtr bsp)
{
    const Uint1 DELTA_LOCATION = 1;
    const ValNode* first = static_cast<const ValNode*>(bsp->seq_ext);
    return bsp->repr == Seq_repr_delta && first && first->choice == DELTA_LOCATION;
}

uint32_t checked_length(BioseqPtr bsp)
{
    const Int4 length = BioseqGetLen(bsp);
    if (length < 0 || uint64_t(length) > MAX_SEQUENCE_LENGTH)
        throw "Unable to determine sequence length";
    return uint32_t(length);
}

void start_sequence(GenomeRecord& record, uint32_t length)
{
    record.seq = DNA3Seq(length, BASE_PAD);
    status_text << "Loading sequence data ..." << status_flush;
    record.gc_fraction = record.a_fraction = record.t_fraction = 0;
    record.c_fraction = record.g_fraction = record.other_fraction = 0;
}

void read_sequence(GenomeRecord& record, BioseqPtr bsp)
{
    if (made_of_far_pieces(bsp)) {
        const uint32_t length = checked_length(bsp);
        if (length == 0)
            throw "Unable to determine sequence length";
        start_sequence(record, length);
        for (DNA3Seq::iterator at = record.seq.begin(); at != record.seq.end(); ++at)
            at.set_code(BASE_N);
        return;
    }
    ResidueStream stream(bsp);
    if (!stream.is_open())
        throw "Didn't read any sequence data. If downloading, obtain the file directly from NCBI";
    start_sequence(record, checked_length(bsp));
    Composition counts = {};
    stream.store(record.seq, 0, counts);
    set_composition(record, counts, record.seq.len);
}

// The BioSource of the record's own entry, else that of the nearest set
// that encloses it: members of a set of records each name their organism,
// or the set names the one they share.
valnode* nearest_source(const EntryRecord& held)
{
    valnode* source = SeqEntryGetSeqDescr(held.entry, Seq_descr_source, nullptr);
    for (auto set = held.enclosing.begin(); !source && set != held.enclosing.end(); ++set)
        source = SeqEntryGetSeqDescr(*set, Seq_descr_source, nullptr);
    return source;
}

int import_record(GenomeRecord& record, const EntryRecord& held, const EntryFeatureIndex& index, valnode* target)
{
    if (!held.entry)
        throw "loadASN got a NULL SeqEntryPtr";
    const CacheRelease release;
    FarComponents components;
    components.fetch(held.entry);

    valnode* const source = nearest_source(held);
    taxaInfo(record, source);

    BioseqChoice choice = {target, nullptr};
    BioseqList(held.entry, &choice, choose_bioseq, 0, 0);
    if (!choice.chosen)
        throw "loadASN: Unable to find a single DNA molecule!";
    record.ids.reset(SeqIdSetDup(choice.chosen->id));
    read_sequence(record, choice.chosen);
    const Uint1 CIRCULAR = 2;
    record.circular = choice.chosen->topology == CIRCULAR ? 1 : 0;

    // A set of several sequences (a pop-set) holds the features of each;
    // only those located on the chosen one are its record's, wherever in
    // the outermost entry they are held.
    FeatureLists far_features;
    for (const SeqEntryOwner& component : components.entries())
        far_features.collect(component.get());
    FeatureLists features = index.features_of(choice.chosen->id, far_features);
    features.append(far_features);
    add_feature_annotations(record, features);
    // Coding regions that name no genetic code of their own take the
    // organism's.
    const int genetic_code = source_genetic_code(source);
    for (GeneAnnotation& a : record.annotations) {
        if ((a.type == CDS || a.type == GENE) && a.genetic_code == 0)
            a.genetic_code = genetic_code;
        a.drop_codon_exceptions_past(record.seq.len);
    }

    record.compute_gene_depth(1);
    return 1;
}

} // namespace

int loadASN(GenomeRecord& record, valnode* entry, valnode* target)
{
    const EntryFeatureIndex index(entry);
    return import_record(record, EntryRecord{entry, {}}, index, target);
}

int loadASN(GenomeRecord& record, const EntryRecord& held, const EntryFeatureIndex& features)
{
    return import_record(record, held, features, nullptr);
}
