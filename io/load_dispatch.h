#ifndef ORRELIN_IO_LOAD_DISPATCH_H
#define ORRELIN_IO_LOAD_DISPATCH_H

// One entry point for reading a file of any known type record by record,
// and the two for records downloaded from NCBI by GenInfo identifier (GI).

#include <string>

#include "model/annotation.h"
#include "io/file_type.h"

// Reads the next record of the file into the record, which comes in empty,
// with the reader of the type (a FileType value). Returns 1 when another
// record may follow. A caller keeps one position per file, at offset 0
// first, and calls again with a fresh record while the result is 1; a
// record that comes back without sequence (a master entry of a flat file
// that lists the pieces of others) holds no genome and is passed over, the
// entries after it being read on. FASTA files and
// protein tables are read whole in one call, which returns 0. Throws
// "Unknown file format!" for a type that has no reader, and the readers'
// messages.
int load_genome_file(GenomeRecord& record, const std::string& path, const int& type, FilePosition& position);

// One load of a file, record by record, from its first call to its last.
// A reader may keep what it parsed between calls (an NCBI ASN.1 set is
// parsed once for all its records); that is let go when the load ends,
// whether or not it read every record.
class FileLoad {
public:
    FileLoad() = default;
    ~FileLoad();
    FileLoad(const FileLoad&) = delete;
    FileLoad& operator=(const FileLoad&) = delete;
};

// The NCBI record of the GI; the second form also saves it as ASN.1 text
// to the path. Return 1; failures are thrown.
int download_record(GenomeRecord& record, const int& gi);
int download_and_save_record(GenomeRecord& record, const int& gi, const std::string& path);

#endif
