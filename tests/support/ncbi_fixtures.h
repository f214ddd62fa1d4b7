#ifndef ORRELIN_TESTS_NCBI_FIXTURES_H
#define ORRELIN_TESTS_NCBI_FIXTURES_H

// NCBI toolkit objects and files that the io tests make from ASN.1 text:
// the fixtures kept in tests/io/fixtures, texts held by a test, and the
// binary replies the stand-in for NCBI's services sends.

#include <string>

#include "io/ncbi_owners.h"

struct seqfeat;

// Path of a fixture of the io tests, e.g. io_fixture("nuc_prot.asn").
std::string io_fixture(const std::string& name);

// The Seq-entry of an ASN.1 text ("Seq-entry ::= ..."); fails the test
// when the toolkit cannot read it.
SeqEntryOwner seq_entry_from_text(const std::string& text);
SeqEntryOwner seq_entry_from_file(const std::string& path);

// A Seq-feat read from its ASN.1 text, freed with its owner.
struct SeqFeatFreer {
    void operator()(seqfeat* feature) const;
};
typedef std::unique_ptr<seqfeat, SeqFeatFreer> SeqFeatOwner;
SeqFeatOwner seq_feat_from_text(const std::string& text);

// Writes the binary (BER) form of a text Seq-entry or Entrez2 reply file.
void write_binary_seq_entry(const std::string& text_path, const std::string& binary_path);
void write_binary_entrez_reply(const std::string& text_path, const std::string& binary_path);

// The ASN.1 text the toolkit writes for a Seq-entry.
std::string seq_entry_text(valnode* entry);

// The ASN.1 text of a binary Entrez2 request; empty when it cannot be read.
std::string entrez_request_text(const std::string& binary);

#endif
