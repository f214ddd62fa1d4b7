#ifndef ORRELIN_IO_FEATURE_TABLE_H
#define ORRELIN_IO_FEATURE_TABLE_H

// The feature table of a flat file, as both the GenBank and the EMBL reader
// take it: which feature keys make which annotations, which qualifiers fill
// which fields, and the rule that merges a CDS, RNA or tRNA feature into the
// gene feature just before it when both cover the same bases.

#include <iosfwd>
#include <string>

#include "model/annotation.h"

// What a feature-table line holds. The values matter only to the readers.
enum FeatureKey {
    FEATURE_END = 0,      // the table is over
    FEATURE_SOURCE = 1,
    FEATURE_GENE = 2,
    FEATURE_CDS = 3,
    FEATURE_RNA = 4,      // any key holding "RNA" but tRNA
    FEATURE_TRNA = 5,
    FEATURE_MISC = 6,     // any other key
    FEATURE_USER = 7,     // the program's own key for user-defined annotations
    FEATURE_NONE = 8      // no key: a qualifier or a line to pass over
};

// The key of an upper-cased feature key field. Only GenBank files carry the
// key USER.
FeatureKey classify_feature_key(const std::string& field, bool user_key);

// Where the two formats differ in reading qualifiers.
struct QualifierDialect {
    bool custom_color;                                          // /custom_color is read
    SeqIdChain (*protein_id)(SeqIdChain, const std::string&);   // a CDS's /protein_id
    SeqIdChain (*db_xref)(SeqIdChain, const std::string&);      // a CDS's /db_xref
};

// One feature being read: its annotation, made at the end of the list, or
// the gene annotation it merged into, and the identifiers its qualifiers
// name.
struct Feature {
    // The word is the key as the file writes it.
    Feature(FeatureKey key, const std::string& word, bool after_gene, const QualifierDialect& dialect,
            AnnotationList& annotations);

    // Reads the location that starts at the stream's position; a feature
    // right after a gene with the same first and last base merges into it.
    void read_location(std::istream& in);
    void apply(const std::string& name, const std::string& value);
    void finish();

    FeatureKey key;
    bool after_gene;
    const QualifierDialect& dialect;
    AnnotationList& annotations;
    GeneAnnotation* target;
    SeqIdChain ids;
};

// Reads the feature table from the current line to its end into the
// annotation list. Lines gives the format's line rules:
//   FeatureKey next_key(bool skipping)  - the next line's key; a line without
//       one is passed over when skipping, else left at its qualifier column
//   std::string key_word() - that key as the file writes it
//   void skip_rest_of_line()
//   FeatureKey next_qualifier(std::string& name, std::string& value) -
//       FEATURE_NONE with the qualifier read, or the key of the line that
//       ends the feature's qualifiers
//   std::istream& stream(), static const QualifierDialect dialect
template <class Lines> void read_feature_table(Lines& lines, AnnotationList& annotations)
{
    FeatureKey previous = FEATURE_NONE;
    FeatureKey key = lines.next_key(true);
    std::string name, value;
    while (key != FEATURE_END) {
        FeatureKey next;
        if (key == FEATURE_SOURCE) {
            lines.skip_rest_of_line();
            next = lines.next_key(true);
        } else if (key == FEATURE_NONE) {
            next = lines.next_key(true);
        } else {
            Feature feature(key, lines.key_word(), previous == FEATURE_GENE, Lines::dialect, annotations);
            feature.read_location(lines.stream());
            while ((next = lines.next_qualifier(name, value)) == FEATURE_NONE)
                feature.apply(name, value);
            feature.finish();
        }
        previous = key;
        key = next;
    }
}

#endif
