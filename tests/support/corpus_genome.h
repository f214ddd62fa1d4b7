#ifndef ORRELIN_TESTS_CORPUS_GENOME_H
#define ORRELIN_TESTS_CORPUS_GENOME_H

// Real genomes for the tests that compare a search's fast path with its
// plain one. Only what those tests need is read from a GenBank file, packed
// or not: each record's bases, its topology, and one range per feature (the
// first and the last position its location names, complement marking the
// strand), so a join through the origin wraps.

#include <list>
#include <string>

#include "annotation.h"

// The records of the file; an empty list when it cannot be read. With a
// limit, only that many bases of the file are read, the record where it
// runs out cut short with the annotations that start in what is kept.
std::list<GenomeRecord> read_corpus_genomes(const std::string& path, size_t limit = 0);

// The genomes of the shared corpus that such tests run on.
std::list<std::string> corpus_genome_files();

#endif
