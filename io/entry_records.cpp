#include "io/entry_records.h"

#include <ncbi.h>
#include <objsset.h>
#include <sequtil.h>

namespace {

// Set classes whose members are whole records: studies and database
// collections. The others (nuc-prot, segset, conset, parts, gen-prod-set,
// equiv, pdb-entry, read sets, named annotation, a set that names no
// class) make up one record, or say nothing of their members.
bool holds_records(Uint1 set_class)
{
    switch (set_class) {
    case BioseqseqSet_class_gibb:
    case BioseqseqSet_class_gi:
    case BioseqseqSet_class_genbank:
    case BioseqseqSet_class_pir:
    case BioseqseqSet_class_pub_set:
    case BioseqseqSet_class_swissprot:
    case BioseqseqSet_class_mut_set:
    case BioseqseqSet_class_pop_set:
    case BioseqseqSet_class_phy_set:
    case BioseqseqSet_class_eco_set:
    case BioseqseqSet_class_wgs_set:
    case BioseqseqSet_class_small_genome_set: return true;
    default: return false;
    }
}

void LIBCALLBACK note_nucleotide(SeqEntryPtr sep, Pointer found, Int4, Int2)
{
    const BioseqPtr bsp = static_cast<BioseqPtr>(sep->data.ptrvalue);
    if (bsp && !ISA_aa(bsp->mol))
        *static_cast<bool*>(found) = true;
}

// The Bioseqs the import chooses among: those of parts sets are not.
bool holds_nucleotide(SeqEntryPtr sep)
{
    bool found = false;
    BioseqList(sep, &found, note_nucleotide, 0, 0);
    return found;
}

void gather(SeqEntryPtr sep, const std::vector<valnode*>& enclosing, std::vector<EntryRecord>& records)
{
    const BioseqSetPtr set = IS_Bioseq_set(sep) ? static_cast<BioseqSetPtr>(sep->data.ptrvalue) : nullptr;
    if (!set || !holds_records(set->_class)) {
        if (holds_nucleotide(sep))
            records.push_back(EntryRecord{sep, enclosing});
        return;
    }
    std::vector<valnode*> inner = {sep};
    inner.insert(inner.end(), enclosing.begin(), enclosing.end());
    for (SeqEntryPtr member = set->seq_set; member; member = member->next)
        gather(member, inner, records);
}

} // namespace

std::vector<EntryRecord> entry_records(valnode* entry)
{
    std::vector<EntryRecord> records;
    if (entry)
        gather(entry, {}, records);
    if (records.empty())
        records.push_back(EntryRecord{entry, {}});
    return records;
}
