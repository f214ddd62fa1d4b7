#ifndef ORRELIN_IO_ACCESSION_H
#define ORRELIN_IO_ACCESSION_H

// Sequence identifiers of the flat files. Each reading function takes the
// identifiers held so far and returns those to keep: the new one first, then
// the old ones of other kinds.

#include <string>

#include "model/seq_id.h"

// A GenBank accession ("gb|" is put before a text without '|'). While
// identifiers are held, a text that does not parse throws its message with
// the line number.
SeqIdChain write_accession(SeqIdChain chain, const std::string& text);

SeqIdChain write_accession_GI(SeqIdChain chain, long gi);

// The GI number whose digits start at text[from], like atoi: 0 without
// digits; one too large stays at the largest value.
long gi_number(const std::string& text, size_t from);

// An EMBL accession ("emb|" before a text without '|').
SeqIdChain write_accession_EMBL(SeqIdChain chain, const std::string& text);

// A Swiss-Prot accession, from an EMBL cross-reference.
SeqIdChain write_accession_SWISS_PROT(SeqIdChain chain, const std::string& text);

// The first GenBank identifier as the flat files print it, with or without
// its version; the empty text when there is none.
std::string genbank_accession(const SeqIdChain& chain, bool with_version);

// The accession of the record's first identifier that has one, whatever
// its database (GenBank, EMBL, DDBJ, RefSeq, third-party annotation), with
// or without its version; the empty text when none has.
std::string first_accession(const SeqIdChain& chain, bool with_version);

// What a flat-file entry gives as its accession: the first accession
// (without version), else the local name; the empty text when the record
// has neither.
std::string entry_accession(const SeqIdChain& chain);

// The name of a flat-file entry: its accession, else "unnamed".
std::string entry_name(const SeqIdChain& chain);

// The number of the first GI identifier, 0 when there is none.
long first_gi(const SeqIdChain& chain);

#endif
