#ifndef ORRELIN_BENCH_GUNZIPPED_FILE_H
#define ORRELIN_BENCH_GUNZIPPED_FILE_H

// Corpus files kept gzip-compressed, unpacked once into a temporary file for
// the benchmarks that hand a reader a path.

#include <string>

// A temporary copy of the gunzipped corpus file, made on the first call and
// removed at exit; the empty text when the corpus or the file is missing.
std::string gunzipped_corpus_file(const std::string& relative);

#endif
