#ifndef ORRELIN_MODEL_ANNOTATION_H
#define ORRELIN_MODEL_ANNOTATION_H

// One annotation of a genome record, and the record that keeps the sequence
// and its annotations.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/seq_id.h"
#include "model/sequence.h"

enum AnnotationType {
    CDS = 0,
    GENE = 1,
    PSEUDO_GENE = 2,
    RNA = 3,
    TRNA = 4,
    MISC = 5,
    PCR_PRIMER = 6,
    USER = 7,
    INTERGENIC = 8
};

enum InfoSlot {
    INFO_GENE = 0,
    INFO_LOCUS_TAG,
    INFO_PRODUCT,
    INFO_EC_NUMBER,
    INFO_NOTE,
    INFO_TM,
    INFO_GC,
    INFO_HAIRPIN_TM,
    INFO_DIMER_TM,
    INFO_COG_CODE,
    INFO_COG_ID,
    INFO_SLOT_COUNT
};

// Bits of the features an annotation was read from: a gene feature, a CDS
// or RNA feature, or both when the second followed the first with the same
// range; with both, whether the gene feature too was a join (of a gene
// split by an insertion), which then had the pieces of the annotation.
// None: the annotation was made otherwise.
enum FeatureSource {
    FROM_GENE_FEATURE = 1,
    FROM_PRODUCT_FEATURE = 2,
    FROM_GENE_FEATURE_IN_PIECES = 4
};

// One piece of a joined location: first and last base, 0-based, inclusive.
typedef std::pair<uint32_t, uint32_t> Segment;

// One piece of a location in the order its file walks the location: first
// and last base as in a Segment, and the strand it lies on (1: the
// complement).
struct WalkPiece {
    uint32_t first;
    uint32_t last;
    int32_t strand;

    bool operator==(const WalkPiece& other) const
    {
        return first == other.first && last == other.last && strand == other.strand;
    }
};

// Ends of a location that its file marks as lying beyond what it holds,
// in the direction of the feature: the 5' end is where its walk begins.
enum PartialEnd {
    PARTIAL_5PRIME = 1,
    PARTIAL_3PRIME = 2
};

// A piece as its file gives it, with the marks of open ends on its lower
// and upper base ('<' and '>' in a flat file).
struct MarkedPiece {
    WalkPiece piece;
    bool open_low;
    bool open_high;
};

// The PartialEnd bits of a walk: whether its first piece is open where the
// walk begins (its lower base, its upper one on the complement strand) and
// its last piece where the walk ends.
int32_t partial_ends_of(const std::vector<MarkedPiece>& walk);

// A codon that the file reads as another amino acid than the genetic code
// would (a selenocysteine, a stop completed by the poly(A) tail): its bases,
// 0-based and inclusive, its strand, and the amino acid as the file names
// it (Sec, TERM, ...).
struct CodonException {
    uint32_t first;
    uint32_t last;
    int32_t strand;
    std::string amino_acid;

    bool operator==(const CodonException& other) const
    {
        return first == other.first && last == other.last && strand == other.strand &&
               amino_acid == other.amino_acid;
    }
};

class GeneAnnotation {
public:
    int32_t type;
    int32_t strand;
    uint32_t gene_start;
    uint32_t gene_stop;   // below gene_start: the range runs through the origin
    std::list<Segment> segments;
    int32_t genetic_code;   // of a coding region: the number of its code; 0: none given, the standard one
    int32_t gene_depth;
    int32_t all_depth;
    int32_t selected;
    SeqIdChain ids;
    std::vector<std::string> info;
    std::unique_ptr<float[]> color;   // red, green, blue, alpha in 0..1; null: the type's colour
    bool on_gene_track;
    // The flat-file features the annotation was read from (FeatureSource
    // bits), so that an export writes those features again, and the key of
    // an RNA feature (ncRNA, tmRNA, ...; empty: the type's own key).
    int32_t read_from;
    std::string rna_key;
    // What the file says of the location beyond its range and pieces, so
    // that an export writes it again and the annotation's bases follow it:
    // the ends it marks partial (PartialEnd bits), and its pieces in the
    // order it walks them, each on its own strand, when that is not the
    // segments (or the range) in order on the annotation's strand, as in a
    // gene spliced from both strands. far_pieces: the file put pieces on
    // other records, which the annotation lacks. An annotation made or
    // edited in the program has complete ends and no walk of its own.
    int32_t partial_ends;
    std::vector<WalkPiece> walk;
    bool far_pieces;
    // Of a coding region: the base of the walk (1 to 3) that its first
    // codon starts at, and the codons its file reads otherwise.
    int32_t codon_start;
    std::vector<CodonException> codon_exceptions;
    // Tells this annotation apart from every other one the process made, so
    // that a holder can find it again after the list around it changed;
    // never reused. A copy is a new annotation with a number of its own; an
    // assignment writes over the contents and keeps the number.
    uint64_t serial;

    GeneAnnotation();
    GeneAnnotation(const GeneAnnotation& other);
    GeneAnnotation& operator=(const GeneAnnotation& other);

    // Back to the state of a new annotation.
    void clear();

    uint32_t length(uint32_t seq_length) const;
    void set_type(int value);

    bool operator<(const GeneAnnotation& other) const;
    bool operator==(const GeneAnnotation& other) const;

    bool match_seqid(const valnode* chain) const;

    // Folds the annotation onto a circle of the given length; returns
    // whether it then runs through the origin. Joins are folded only on a
    // circular sequence: on a linear one a join from base 0 to the last base
    // is just a join.
    bool normalize_wrap(uint32_t seq_length, int circular);

    // Mirrors the segments for a reverse complement of the sequence; they
    // stay in walking order. The walk and the codon exceptions follow, each
    // piece on the other strand.
    void mirror_segments(uint32_t seq_length);

    // The pieces in the order the annotation is walked from its 5' end,
    // each on its strand: the walk its file gave, else the segments (or
    // the range) on the annotation's strand.
    std::vector<WalkPiece> walked_pieces() const;

    // Keeps the pieces as the annotation's walk unless they are the walk
    // its segments and strand already give.
    void take_walk(std::vector<WalkPiece> pieces);

    // Forgets what the file said of the location beyond the range and
    // pieces, once they have been edited: the annotation is then as one
    // made in the program.
    void forget_file_location();

    // Drops the codon exceptions that lie past the end of a sequence of
    // the length: such a codon could never be read.
    void drop_codon_exceptions_past(uint32_t seq_length);

    bool wraps() const { return gene_stop < gene_start; }

private:
    // The walk of the segments (or the range) on the annotation's strand.
    std::vector<WalkPiece> implied_walk() const;

    // A range through the origin of a circle as the walk of its two pieces,
    // from its start to the last base and from the first base to its stop.
    std::vector<WalkPiece> halves_of_range(uint32_t seq_length) const;
};

bool seqid_list_match(const valnode* a, const valnode* b);

bool circular_overlap(int32_t a1, int32_t a2, int32_t b1, int32_t b2, int32_t seq_length);

// A position, taken as a signed value, brought onto a circle of the given
// length; a length of 0 leaves it as it is.
uint32_t reduce_to_circle(int32_t value, uint32_t length);

enum ScaleMode {
    GENE_CENTRIC = 0,
    ANNOTATION_SIZE_CENTRIC = 1
};

enum TaxonSlot {
    TAXON_MOLECULE = 0,
    TAXON_ORGANISM,
    TAXON_LINEAGE,
    TAXON_GENUS,
    TAXON_SPECIES,
    TAXON_SUBSPECIES,
    TAXON_SLOT_COUNT
};

typedef std::list<GeneAnnotation> AnnotationList;

class GenomeRecord {
public:
    SeqIdChain ids;
    DNA3Seq seq;
    int32_t reversed;
    int32_t gene_track_count;
    int32_t annotation_count;
    int32_t circular;
    float gc_fraction;
    float a_fraction;
    float t_fraction;
    float c_fraction;
    float g_fraction;
    float other_fraction;
    int32_t scale_mode;
    std::vector<std::string> taxa;
    AnnotationList annotations;

    GenomeRecord();

    AnnotationList::iterator insert_annotation(AnnotationList::iterator position,
                                               const GeneAnnotation& annotation);
    AnnotationList::iterator erase_annotation(AnnotationList::iterator position);
    void clear_annotations();
    void sort_annotations();
    void replace_annotation(const GeneAnnotation& annotation, AnnotationList::iterator it);
    void clear_selection();
    void reverse_complement();

    // Folds the annotations onto the circle, sorts them and gives each a row
    // on the gene track and on the all-annotations track; add_intergenic 1
    // also fills the stretches no annotation covers with intergenic spaces.
    void compute_gene_depth(const int& add_intergenic);

    // Both lay the record out again with intergenic spaces.
    bool delete_selected_annotations();
    int import_annotations(const GenomeRecord& other);
};

#endif
