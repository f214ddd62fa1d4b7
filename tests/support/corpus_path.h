#ifndef ORRELIN_TESTS_CORPUS_PATH_H
#define ORRELIN_TESTS_CORPUS_PATH_H

// The shared folder of real-world input files sits beside the project; a
// fresh clone of the project alone has none. The tests and the benchmarks
// find its files the same way.

#include <string>
#include <vector>

// The corpus folder, or the empty text when it is absent. ORRELIN_CORPUS in
// the environment names another place.
std::string corpus_dir();

// Path of a corpus file, e.g. corpus_file("genbank/bp_iro.gb").
std::string corpus_file(const std::string& relative);

// The whole content of a file, gunzipped when its name ends in ".gz" (the
// corpus keeps its large genomes packed); the empty text when it cannot be
// read.
std::string unpacked_text(const std::string& path);

// The names of the files in a folder, its hidden ones left out; none when
// the folder cannot be read.
std::vector<std::string> file_names(const std::string& folder);

#endif
