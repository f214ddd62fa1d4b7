#include "io/feature_conversion.h"

#include <algorithm>
#include <iterator>

#include <ncbi.h>
#include <objfeat.h>
#include <objloc.h>
#include <sequtil.h>

#include "io/seq_id_name.h"
#include "model/translation.h"

namespace {

void set_if(std::string& slot, const char* text)
{
    if (text)
        slot = text;
}

// The extremes of the location, and for a location of several pieces each
// piece the toolkit can place.
void take_range(GeneAnnotation& a, SeqLocPtr location)
{
    int64_t start = SeqLocStart(location);
    int64_t stop = SeqLocStop(location);
    if (start < 0 || stop < 0)
        start = stop = 0;
    if (!IS_one_loc(location, TRUE)) {
        for (SeqLocPtr piece = SeqLocFindNext(location, nullptr); piece;
             piece = SeqLocFindNext(location, piece)) {
            const int64_t from = SeqLocStart(piece);
            const int64_t to = SeqLocStop(piece);
            if (from < 0 || to < 0)
                continue;
            start = std::min(start, from);
            stop = std::max(stop, to);
            a.segments.push_back(Segment(uint32_t(from), uint32_t(to)));
        }
        a.segments.sort();
    }
    a.gene_start = uint32_t(start);
    a.gene_stop = uint32_t(stop);
    a.strand = SeqLocStrand(location) == Seq_strand_minus ? 1 : 0;
}

void take_gene(GeneAnnotation& a, const SeqFeat* sfp)
{
    a.set_type(sfp->pseudo ? PSEUDO_GENE : GENE);
    a.read_from = FROM_GENE_FEATURE;
    const GeneRef* gene = static_cast<const GeneRef*>(sfp->data.value.ptrvalue);
    if (gene) {
        set_if(a.info[INFO_GENE], gene->locus);
        set_if(a.info[INFO_LOCUS_TAG], gene->locus_tag);
    }
}

// The number of a coding region's genetic code, 0 when it names none the
// toolkit's tables hold. The code is a list of choices, an id among them,
// under a head node.
int genetic_code_of(const CdRegion* region)
{
    const Uint1 HEAD = 254, ID = 2;
    ValNodePtr part = region ? region->genetic_code : nullptr;
    if (part && part->choice == HEAD)
        part = static_cast<ValNodePtr>(part->data.ptrvalue);
    for (; part; part = part->next)
        if (part->choice == ID && part->data.intvalue > 0 && part->data.intvalue < 1000 &&
            known_genetic_code(int(part->data.intvalue)))
            return int(part->data.intvalue);
    return 0;
}

void take_coding_region(GeneAnnotation& a, const SeqFeat* sfp)
{
    a.set_type(sfp->pseudo ? PSEUDO_GENE : CDS);
    a.read_from = FROM_PRODUCT_FEATURE;
    a.info[INFO_GENE] = product_name(a.ids.get());
    a.genetic_code = genetic_code_of(static_cast<const CdRegion*>(sfp->data.value.ptrvalue));
}

// The feature key of an RNA-ref's type. snRNA, scRNA and snoRNA are
// classes of ncRNA in flat files; a type the toolkit does not name is a
// misc_RNA.
const char* rna_key_of(Uint1 type)
{
    static const char* const KEYS[] = {"misc_RNA", "precursor_RNA", "mRNA",  "tRNA",  "rRNA",    "ncRNA",
                                       "ncRNA",    "ncRNA",         "ncRNA", "tmRNA", "misc_RNA"};
    return type < std::size(KEYS) ? KEYS[type] : "misc_RNA";
}

void take_rna(GeneAnnotation& a, const SeqFeat* sfp)
{
    const RnaRef* rna = static_cast<const RnaRef*>(sfp->data.value.ptrvalue);
    if (!rna)
        throw "GeneAnnotation::=: NULL rrp";
    a.read_from = FROM_PRODUCT_FEATURE;
    a.rna_key = rna_key_of(rna->type);
    const unsigned NO_EXTENSION = 0, NAME = 1, TRNA_EXTENSION = 2, GENERAL = 3;
    switch (rna->ext.choice) {
    case NO_EXTENSION:
        a.set_type(RNA);
        break;
    case NAME:
        a.set_type(RNA);
        set_if(a.info[INFO_PRODUCT], static_cast<const char*>(rna->ext.value.ptrvalue));
        break;
    case TRNA_EXTENSION:
        a.set_type(TRNA);
        a.info[INFO_PRODUCT] = "Codon";
        break;
    case GENERAL: {
        // ncRNA, tmRNA and misc_RNA carry their product here.
        a.set_type(RNA);
        const RNAGen* general = static_cast<const RNAGen*>(rna->ext.value.ptrvalue);
        if (general)
            set_if(a.info[INFO_PRODUCT], general->product);
        break;
    }
    default:
        break;
    }
}

void take_import_feature(GeneAnnotation& a, const SeqFeat* sfp)
{
    a.set_type(MISC);
    const ImpFeat* imp = static_cast<const ImpFeat*>(sfp->data.value.ptrvalue);
    if (!imp)
        throw "GeneAnnotation::gene: NULL ifp";
    set_if(a.info[INFO_PRODUCT], imp->key);
    if (sfp->qual && sfp->qual->val) {
        std::string& note = a.info[INFO_NOTE];
        if (!note.empty())
            note += "; ";
        note += sfp->qual->val;
    }
}

} // namespace

GeneAnnotation& assign_feature(GeneAnnotation& a, seqfeat* const& feature)
{
    const SeqFeat* sfp = feature;
    if (!sfp)
        throw "GeneAnnotation::=: NULL sfp";
    if (!sfp->location)
        throw "GeneAnnotation::=: NULL sfp->location";
    take_range(a, sfp->location);

    a.ids.reset();
    if (sfp->product) {
        const SeqIdPtr product = SeqLocId(sfp->product);
        if (product)
            a.ids.reset(SeqIdDup(product));
    }
    set_if(a.info[INFO_NOTE], sfp->comment);

    switch (sfp->data.choice) {
    case SEQFEAT_GENE: take_gene(a, sfp); break;
    case SEQFEAT_CDREGION: take_coding_region(a, sfp); break;
    case SEQFEAT_PROT: throw "GeneAnnotation::=: Protein record assigned to gene!";
    case SEQFEAT_RNA: take_rna(a, sfp); break;
    case SEQFEAT_IMP: take_import_feature(a, sfp); break;
    default: break;
    }
    return a;
}
