#ifndef ORRELIN_IO_FASTA_READER_H
#define ORRELIN_IO_FASTA_READER_H

// FASTA files read through the NCBI toolkit.

#include <string>

#include "model/annotation.h"

// Every record of the file, one after the other, becomes one linear
// sequence with one GENE annotation for each record. Returns 1.
int loadFASTA(GenomeRecord& record, const std::string& path);

#endif
