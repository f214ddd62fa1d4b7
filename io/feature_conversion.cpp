#include "io/feature_conversion.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <ncbi.h>
#include <objfeat.h>
#include <objloc.h>
#include <sequtil.h>

#include "io/seq_id_name.h"
#include "model/amino_acid_names.h"
#include "model/translation.h"

namespace {

void set_if(std::string& slot, const char* text)
{
    if (text)
        slot = text;
}

// Whether the fuzz of a position says that the feature goes on beyond it
// that way (lim lt, lim gt).
bool open_by(const IntFuzz* fuzz, Int4 limit)
{
    const Uint1 LIMIT = 4;
    return fuzz && fuzz->choice == LIMIT && fuzz->a == limit;
}

// One piece of a location, its bases 0-based, its strand and open ends.
MarkedPiece marked_piece(SeqLocPtr piece, uint32_t from, uint32_t to)
{
    const Int4 GREATER = 1, LESS = 2;
    MarkedPiece marked{WalkPiece{from, to, SeqLocStrand(piece) == Seq_strand_minus ? 1 : 0}, false, false};
    if (piece->choice == SEQLOC_INT && piece->data.ptrvalue) {
        const SeqInt* interval = static_cast<const SeqInt*>(piece->data.ptrvalue);
        marked.open_low = open_by(interval->if_from, LESS);
        marked.open_high = open_by(interval->if_to, GREATER);
    } else if (piece->choice == SEQLOC_PNT && piece->data.ptrvalue) {
        const SeqPnt* point = static_cast<const SeqPnt*>(piece->data.ptrvalue);
        marked.open_low = open_by(point->fuzz, LESS);
        marked.open_high = open_by(point->fuzz, GREATER);
    }
    return marked;
}

// The pieces the toolkit can place, in the order the location walks them.
// A location with pieces on the record's own sequence and on others keeps
// those on its own: the others' bases are not the record's.
std::vector<MarkedPiece> placed_pieces(GeneAnnotation& a, SeqLocPtr location, const valnode* local_ids)
{
    std::vector<MarkedPiece> local, every;
    for (SeqLocPtr piece = SeqLocFindNext(location, nullptr); piece; piece = SeqLocFindNext(location, piece)) {
        const int64_t from = SeqLocStart(piece);
        const int64_t to = SeqLocStop(piece);
        if (from < 0 || to < 0)
            continue;
        every.push_back(marked_piece(piece, uint32_t(from), uint32_t(to)));
        const SeqIdPtr id = SeqLocId(piece);
        if (!local_ids || (id && SeqIdIn(id, const_cast<valnode*>(local_ids))))
            local.push_back(every.back());
    }
    if (local.empty() || local.size() == every.size())
        return every;
    a.far_pieces = true;
    return local;
}

// The extremes of the location, and for a location of several pieces each
// piece the toolkit can place; the walk they make and its partial ends.
void take_range(GeneAnnotation& a, SeqLocPtr location, const valnode* local_ids)
{
    int64_t start = SeqLocStart(location);
    int64_t stop = SeqLocStop(location);
    if (start < 0 || stop < 0)
        start = stop = 0;
    const std::vector<MarkedPiece> pieces = placed_pieces(a, location, local_ids);
    if (a.far_pieces && !pieces.empty()) {
        start = pieces.front().piece.first;
        stop = pieces.front().piece.last;
    }
    if (!IS_one_loc(location, TRUE)) {
        for (const MarkedPiece& p : pieces) {
            start = std::min<int64_t>(start, p.piece.first);
            stop = std::max<int64_t>(stop, p.piece.last);
            a.segments.push_back(Segment(p.piece.first, p.piece.last));
        }
        a.segments.sort();
    }
    a.gene_start = uint32_t(start);
    a.gene_stop = uint32_t(stop);
    a.strand = SeqLocStrand(location) == Seq_strand_minus ? 1 : 0;
    a.partial_ends = partial_ends_of(pieces);
    std::vector<WalkPiece> walk;
    for (const MarkedPiece& p : pieces)
        walk.push_back(p.piece);
    if (!walk.empty())
        a.take_walk(std::move(walk));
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

// The one-letter code of a code break's amino acid ('*' a stop), given as
// a letter (ncbieaa) or as a number of the standard alphabet (ncbistdaa,
// ncbi8aa); a gap names none.
char code_break_letter(const CodeBreak* code_break)
{
    const Uint1 NCBIEAA = 1, NCBI8AA = 2, NCBISTDAA = 3;
    static const char STANDARD[] = "XABCDEFGHIKLMNPQRSTVWXYZU*OJ";
    const long value = long(code_break->aa.value.intvalue);
    switch (code_break->aa.choice) {
    case NCBIEAA: return value == '-' ? 'X' : char(value);
    case NCBI8AA:
    case NCBISTDAA: return value >= 0 && value < long(sizeof STANDARD - 1) ? STANDARD[value] : 'X';
    default: return 'X';
    }
}

// The base its first codon starts at (the region's frame, 1 to 3), and
// its code breaks as codon exceptions.
void take_codons(GeneAnnotation& a, const CdRegion* region)
{
    if (!region)
        return;
    if (region->frame >= 1 && region->frame <= 3)
        a.codon_start = region->frame;
    for (const CodeBreak* cb = region->code_break; cb; cb = cb->next) {
        const int64_t first = cb->loc ? SeqLocStart(cb->loc) : -1;
        const int64_t last = cb->loc ? SeqLocStop(cb->loc) : -1;
        if (first < 0 || last < first)
            continue;
        const int32_t strand = SeqLocStrand(cb->loc) == Seq_strand_minus ? 1 : 0;
        a.codon_exceptions.push_back(
            CodonException{uint32_t(first), uint32_t(last), strand, amino_acid_name(code_break_letter(cb))});
    }
}

void take_coding_region(GeneAnnotation& a, const SeqFeat* sfp)
{
    a.set_type(sfp->pseudo ? PSEUDO_GENE : CDS);
    a.read_from = FROM_PRODUCT_FEATURE;
    a.info[INFO_GENE] = product_name(a.ids.get());
    const CdRegion* region = static_cast<const CdRegion*>(sfp->data.value.ptrvalue);
    a.genetic_code = genetic_code_of(region);
    take_codons(a, region);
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

GeneAnnotation& assign_feature(GeneAnnotation& a, seqfeat* const& feature, const valnode* local_ids)
{
    const SeqFeat* sfp = feature;
    if (!sfp)
        throw "GeneAnnotation::=: NULL sfp";
    if (!sfp->location)
        throw "GeneAnnotation::=: NULL sfp->location";
    take_range(a, sfp->location, local_ids);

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
