#ifndef ORRELIN_IO_DOWNLOAD_H
#define ORRELIN_IO_DOWNLOAD_H

// Records downloaded from NCBI by GenInfo identifier (GI).

#include <string>

#include "model/annotation.h"

// Fetches the record of the GI and imports the Bioseq that carries the GI.
// Returns 1; failures are thrown, among them NCBI not reached, a server that
// could not be verified, no answer in time and a reply that cannot be read
// ("Error downloading (NCBI did not answer within 20 seconds). Please
// download directly from NCBI").
int loadNetASN(GenomeRecord& record, const int& gi);

// The same, and saves the downloaded Seq-entry as ASN.1 text to the path.
int loadNetASN(GenomeRecord& record, const int& gi, const std::string& path);

#endif
