#ifndef ORRELIN_IO_SEQ_ID_NAME_H
#define ORRELIN_IO_SEQ_ID_NAME_H

// Names that imported annotations take from NCBI Seq-ids.

#include <string>

struct valnode;

// One Seq-id (not the rest of its chain) in the short FASTA form:
// "gi|12345", "ref|NP_995567.1|" (text ids end in a bar), "lcl|seq1".
std::string short_fasta_id(const valnode* id);

// The name of a coding region's protein: its short FASTA form without the
// type in front and without the bar that closes a text id
// ("ref|NP_995567.1|" gives "NP_995567.1", "gi|12345" gives "12345").
std::string product_name(const valnode* id);

// The name of a FASTA record: the text between the first and the second bar
// of its short FASTA form ("gb|AB000001.1|" gives "AB000001.1"); the whole
// text when it holds no bar.
std::string record_name(const valnode* id);

#endif
