#ifndef ORRELIN_TESTS_BIOPYTHON_READING_H
#define ORRELIN_TESTS_BIOPYTHON_READING_H

// GenBank files as Biopython reads them (SeqIO.parse(..., "genbank")), for
// the tests that check that other tools read what the program writes.

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A feature's key and its location in INSDC form ("none" when Biopython
// dropped it).
typedef std::pair<std::string, std::string> FeatureText;

// What else the tests compare of a feature.
struct FeatureDetail {
    bool far = false;          // it has pieces on other records, which its location leaves out
    std::string translation;   // a CDS's /translation
    std::string gene;          // a CDS's or gene feature's /gene
    std::vector<std::string> products;   // its /product values
};

struct BiopythonRecord {
    std::string topology;
    std::vector<std::string> accessions;
    std::string sequence;   // upper case; empty without one
    std::vector<FeatureText> features;
    std::vector<FeatureDetail> details;   // one for each feature
};

struct BiopythonFile {
    std::vector<BiopythonRecord> records;
    std::vector<std::string> warnings;
    std::string error;   // why Biopython could not read on; empty when it could
};

// What Biopython makes of each file (GenBank, or EMBL when its first line
// begins "ID"), in the order given; nothing when no python3 with Biopython
// is installed.
std::optional<std::vector<BiopythonFile>> read_with_biopython(const std::vector<std::string>& paths);

// The /product values of the record's features of that key, sorted.
std::vector<std::string> products_of(const BiopythonRecord& record, const std::string& key);

// The features as a GenBank text holds them, record by record: each key
// with its location, the lines of a wrapped location joined.
std::vector<std::vector<FeatureText>> written_features(const std::string& text);

// Those of the first record, sorted, to compare whatever their order.
std::vector<FeatureText> sorted_features(const std::string& text);

#endif
