#ifndef ORRELIN_TESTS_GENBANK_TEXT_H
#define ORRELIN_TESTS_GENBANK_TEXT_H

// GenBank texts that tests write as fixtures.

#include <string>
#include <vector>

// A GenBank sequence section ("ORIGIN" to "//") holding the bases.
std::string genbank_origin(const std::string& bases);

// One feature of a fixture record: its key, location and gene name (none
// when empty).
struct FixtureFeature {
    std::string key;
    std::string location;
    std::string gene;
};

// A linear GenBank record named name (LOCUS, ACCESSION and VERSION) of the
// bases and features.
std::string genbank_text(const std::string& name, const std::string& bases,
                         const std::vector<FixtureFeature>& features = {});

#endif
