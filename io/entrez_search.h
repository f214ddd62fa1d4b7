#ifndef ORRELIN_IO_ENTREZ_SEARCH_H
#define ORRELIN_IO_ENTREZ_SEARCH_H

// Searches of NCBI's Entrez for the records the Download window offers.

#include <cstdint>
#include <list>
#include <string>

enum EntrezSearchKey {
    SEARCH_ACCESSION = 0,
    SEARCH_GI = 1,
    SEARCH_ORGANISM = 2,
    SEARCH_TEXT = 3
};

struct DownloadResult {
    int32_t gi;
    std::string title;
};

// One result for each document summary the service returns, in its order.
// A search that finds nothing gives none; one that cannot reach the
// service, whose server could not be verified, that gets no answer in time
// or a reply that cannot be read fails with a message that says why
// ("Error searching NCBI: NCBI could not be reached: connection refused").
std::list<DownloadResult> EntrezSearch(const std::string& text, const int32_t& key);

// The identifiers of the records the text names under the key; fails as
// EntrezSearch does.
std::list<int32_t> EntrezQuery(const std::string& text, const int32_t& key);

#endif
