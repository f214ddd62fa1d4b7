#ifndef ORRELIN_TESTS_CORPUS_GENOME_H
#define ORRELIN_TESTS_CORPUS_GENOME_H

// Real genomes for the tests that compare a search's fast path with its
// plain one, and for the benchmarks: the records of a GenBank file, packed
// or not, as the program's GenBank reader gives them.

#include <list>
#include <string>

#include "model/annotation.h"

// The records of the file, read one after the other until one comes without
// sequence; an empty list when the file cannot be read. The reader's
// failures are thrown as it throws them. With a limit, reading stops once
// that many bases are read, the record where they run out cut short to its
// first bases and the annotations that lie wholly in them, laid out again.
std::list<GenomeRecord> read_corpus_genomes(const std::string& path, size_t limit = 0);

// The genomes of the shared corpus that such tests run on.
std::list<std::string> corpus_genome_files();

#endif
