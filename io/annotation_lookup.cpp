#include "io/annotation_lookup.h"

#include <ncbi.h>
#include <objloc.h>

#include "io/seq_id_name.h"
#include "model/ascii_text.h"

namespace {

bool is_text_id(unsigned choice)
{
    switch (choice) {
    case SEQID_GENBANK: case SEQID_EMBL: case SEQID_PIR: case SEQID_SWISSPROT:
    case SEQID_OTHER: case SEQID_DDBJ: case SEQID_PRF: case SEQID_TPG:
    case SEQID_TPE: case SEQID_TPD: case SEQID_GPIPE: case SEQID_NAMED_ANNOT_TRACK:
        return true;
    default:
        return false;
    }
}

// Keys under which an identifier is filed. The toolkit holds text ids of
// the different databases equal by accession (or by name), whatever their
// version and letter case, so those keys leave both out.
std::vector<std::string> id_keys(const valnode* id)
{
    std::vector<std::string> keys;
    if (id->choice == SEQID_GI) {
        keys.push_back("gi:" + std::to_string(id->data.intvalue));
    } else if (is_text_id(id->choice) && id->data.ptrvalue) {
        const TextSeqId* text = static_cast<const TextSeqId*>(id->data.ptrvalue);
        if (text->accession)
            keys.push_back("text:" + upper_case(text->accession));
        if (text->name)
            keys.push_back("text:" + upper_case(text->name));
    } else {
        keys.push_back("id:" + upper_case(short_fasta_id(id)));
    }
    return keys;
}

} // namespace

void AnnotationLookup::add(GeneAnnotation& annotation)
{
    const Entry entry = {added++, &annotation};
    const Range range(annotation.strand, annotation.gene_start, annotation.gene_stop);
    first_by_range.emplace(range, entry);
    if (!annotation.ids) {
        first_without_ids_by_range.emplace(range, entry);
        return;
    }
    for (const valnode* id = annotation.ids.get(); id; id = id->next) {
        for (const std::string& key : id_keys(id)) {
            Bucket& bucket = by_id_key[key];
            if (bucket.empty() || bucket.back().annotation != &annotation)
                bucket.push_back(entry);
        }
    }
}

template <typename Match>
const AnnotationLookup::Entry* AnnotationLookup::first_in_buckets(const valnode* chain,
                                                                Match match) const
{
    const Entry* best = nullptr;
    for (const valnode* id = chain; id; id = id->next) {
        for (const std::string& key : id_keys(id)) {
            const auto found = by_id_key.find(key);
            if (found == by_id_key.end())
                continue;
            for (const Entry& entry : found->second) {
                if (best && best->rank <= entry.rank)
                    break;
                if (match(*entry.annotation)) {
                    best = &entry;
                    break;
                }
            }
        }
    }
    return best;
}

GeneAnnotation* AnnotationLookup::find_equal(const GeneAnnotation& probe) const
{
    const Range range(probe.strand, probe.gene_start, probe.gene_stop);
    if (!probe.ids) {
        const auto found = first_by_range.find(range);
        return found == first_by_range.end() ? nullptr : found->second.annotation;
    }
    // Against an annotation with identifiers the comparison is by the first
    // identifiers, against one without by the range.
    const Entry* best = first_in_buckets(probe.ids.get(), [&](const GeneAnnotation& a) {
        return a == probe;
    });
    const auto by_range = first_without_ids_by_range.find(range);
    if (by_range != first_without_ids_by_range.end() && (!best || by_range->second.rank < best->rank))
        best = &by_range->second;
    return best ? best->annotation : nullptr;
}

GeneAnnotation* AnnotationLookup::find_seqid(const valnode* chain) const
{
    const Entry* best = first_in_buckets(chain, [&](const GeneAnnotation& a) {
        return a.match_seqid(chain);
    });
    return best ? best->annotation : nullptr;
}
