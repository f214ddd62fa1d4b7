#ifndef ORRELIN_IO_SEQ_ID_KEYS_H
#define ORRELIN_IO_SEQ_ID_KEYS_H

// Coarse keys of NCBI Seq-ids, under which things that carry Seq-ids are
// filed so that matching ones are found without a walk of them all: two ids
// the toolkit holds equal always share a key, so each candidate filed under
// an id's keys is then checked with the toolkit's own comparison.

#include <string>
#include <vector>

struct valnode;

// The keys of one Seq-id (not the rest of its chain). The toolkit holds
// text ids of the different databases equal by accession (or by name),
// whatever their version and letter case, so those keys leave both out.
std::vector<std::string> seq_id_keys(const valnode* id);

#endif
