/*
 * Reads one Seq-entry from an ASN.1 file with the NCBI toolkit and pairs its coding regions with
 * the record's annotations. SeqEntryList walks the entry and gathers the CDS features that have a
 * product and a location. coding_regions_of then finds each product's Bioseq, matches its ids
 * against the record's annotations, and keeps those with a piece on the record, adding partial
 * ends and protein residues.
 */
#include "tests/support/entry_coding_regions.h"

#include <ncbi.h>
#include <objsset.h>
#include <seqport.h>
#include <sequtil.h>

#include "io/asn_reader.h"
#include "io/ncbi_owners.h"

namespace {

// The Seq-entry that starts at the offset, as the toolkit reads it.
SeqEntryOwner entry_at(const std::string& path, std::streamoff offset)
{
    // The file is opened as the type GetAsnFileType gives for the path; a failed open gives an
    // empty owner, which coding_regions_of takes as no regions.
    AsnIoOwner aip(AsnIoOpen(const_cast<char*>(path.c_str()), const_cast<char*>(GetAsnFileType(path).c_str())));
    if (!aip)
        return SeqEntryOwner();
    AsnIoSeek(aip.get(), Int4(offset));
    return SeqEntryOwner(SeqEntryAsnRead(aip.get(), nullptr));
}

SeqAnnotPtr annotations_of(SeqEntryPtr sep)
{
    if (!sep->data.ptrvalue)
        return nullptr;
    return IS_Bioseq(sep) ? static_cast<BioseqPtr>(sep->data.ptrvalue)->annot
                          : static_cast<BioseqSetPtr>(sep->data.ptrvalue)->annot;
}

// The coding regions with a product, wherever the entry annotates them.
void LIBCALLBACK collect_coding_regions(SeqEntryPtr sep, Pointer data, Int4, Int2)
{
    const Uint1 FEATURE_TABLE = 1;
    auto& found = *static_cast<std::vector<SeqFeatPtr>*>(data);
    for (SeqAnnotPtr annot = annotations_of(sep); annot; annot = annot->next) {
        if (annot->type != FEATURE_TABLE)
            continue;
        for (SeqFeatPtr sfp = static_cast<SeqFeatPtr>(annot->data); sfp; sfp = sfp->next)
            if (sfp->data.choice == SEQFEAT_CDREGION && sfp->product && sfp->location)
                found.push_back(sfp);
    }
}

std::string residues_of(BioseqPtr protein)
{
    std::string residues;
    // The port reads the whole protein in the NCBIeaa alphabet; only residue bytes are kept, and a
    // stop '*' becomes '-'.
    SeqPortPtr port = SeqPortNew(protein, 0, -1, 0, Seq_code_ncbieaa);
    for (Uint1 r; port && (r = SeqPortGetResidue(port)) != SEQPORT_EOF;)
        if (IS_residue(r))
            residues += r == '*' ? '-' : char(r);
    SeqPortFree(port);
    return residues;
}

const GeneAnnotation* annotation_of_product(const GenomeRecord& record, SeqIdPtr product)
{
    // The first annotation that SeqIdIn matches with the product's ids is returned; later ones are
    // never looked at.
    for (const GeneAnnotation& a : record.annotations)
        if (a.ids && SeqIdIn(a.ids.get(), product))
            return &a;
    return nullptr;
}

int32_t partial_ends_of_location(SeqLocPtr location)
{
    const Uint2 found = SeqLocPartialCheck(location);
    // Only the toolkit's SLP_START and SLP_STOP bits become PARTIAL_5PRIME and PARTIAL_3PRIME; any
    // other partial kinds it reports are dropped.
    return ((found & SLP_START) ? PARTIAL_5PRIME : 0) | ((found & SLP_STOP) ? PARTIAL_3PRIME : 0);
}

// Whether a piece of the location lies on the record's sequence.
bool on_record(SeqLocPtr location, const GenomeRecord& record)
{
    // Each piece of a mixed location is checked, so a region spanning several records counts as
    // soon as any one piece lies on this record.
    for (SeqLocPtr piece = SeqLocFindNext(location, nullptr); piece; piece = SeqLocFindNext(location, piece)) {
        const SeqIdPtr id = SeqLocId(piece);
        if (id && SeqIdIn(id, record.ids.get()))
            return true;
    }
    return false;
}

} // namespace

std::vector<EntryCodingRegion> coding_regions_of(const GenomeRecord& record, const std::string& path,
                                                 std::streamoff offset)
{
    std::vector<EntryCodingRegion> regions;
    const SeqEntryOwner entry = entry_at(path, offset);
    if (!entry)
        return regions;
    std::vector<SeqFeatPtr> features;
    SeqEntryList(entry.get(), &features, collect_coding_regions, 0, 0);
    for (SeqFeatPtr cds : features) {
        const SeqIdPtr product = SeqLocId(cds->product);
        const BioseqPtr protein = product ? BioseqFind(product) : nullptr;
        const GeneAnnotation* a = protein ? annotation_of_product(record, protein->id) : nullptr;
        if (a && on_record(cds->location, record))
            regions.push_back({a, partial_ends_of_location(cds->location), residues_of(protein)});
    }
    return regions;
}
