#ifndef ORRELIN_TESTS_RECORD_FIXTURES_H
#define ORRELIN_TESTS_RECORD_FIXTURES_H

// Annotations and records made by hand, for the tests and the benchmarks.

#include <cstdint>
#include <string>

#include "model/annotation.h"

inline GeneAnnotation make_annotation(int type, uint32_t start, uint32_t stop, int strand = 0)
{
    GeneAnnotation a;
    a.type = type;
    a.gene_start = start;
    a.gene_stop = stop;
    a.strand = strand;
    return a;
}

// The names a record's title and header are made of.
struct RecordNames {
    const char* organism;
    const char* genus;
    const char* species;
    const char* subspecies;
    const char* molecule;
};

inline void set_names(GenomeRecord& record, const RecordNames& names)
{
    record.taxa[TAXON_ORGANISM] = names.organism;
    record.taxa[TAXON_GENUS] = names.genus;
    record.taxa[TAXON_SPECIES] = names.species;
    record.taxa[TAXON_SUBSPECIES] = names.subspecies;
    record.taxa[TAXON_MOLECULE] = names.molecule;
}

#endif
