#ifndef ORRELIN_VIEW_PLOTS_PLOT_HEADER_IDS_H
#define ORRELIN_VIEW_PLOTS_PLOT_HEADER_IDS_H

// The sequence identifiers a user plot header names, FASTA style ("gi|123",
// "gb|U00096.3|"); an identifier without a database tag is tried as a local
// identifier and as a GenBank accession.

#include <string>

#include "model/seq_id.h"

// Fails with "Unable to parse SeqId" for an identifier the toolkit cannot
// read, and for one longer than 255 bytes or holding a NUL byte, which
// never reaches the toolkit.
SeqIdChain plot_header_ids(const std::string& identifier);

#endif
