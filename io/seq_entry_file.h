#ifndef ORRELIN_IO_SEQ_ENTRY_FILE_H
#define ORRELIN_IO_SEQ_ENTRY_FILE_H

// The Seq-entries of an NCBI ASN.1 file, one after the other: each read at
// its offset, and all of them tried first in a child process, for the
// toolkit's parser crashes on some damaged files where it should fail.

#include <cstdint>
#include <ios>
#include <string>
#include <vector>

#include "io/file_stamp.h"
#include "io/ncbi_owners.h"

// The Seq-entry that starts at the offset of the file, opened in the mode
// ("r" text, "rb" binary), or null when none follows; moves the offset
// past it. Throws when a text file holds no Seq-entry at all.
SeqEntryOwner read_seq_entry(const std::string& path, const std::string& mode, std::streamoff& offset);

// Which of the entries from an offset on the parser reads without
// crashing: all of them, or those before the one that crashed it.
class TriedEntries {
public:
    // Parses every entry from the offset to the end of the file in a child
    // process, which ends each by telling where the next begins.
    static TriedEntries from(const std::string& path, const std::string& mode, std::streamoff offset);

    // Whether the trial says how an entry that starts at the offset of
    // the file, as it is now, parses.
    bool knows(const std::string& path, std::streamoff offset) const;
    // Whether the entry there, which the trial knows, parses safely.
    bool parses_safely(std::streamoff offset) const;

private:
    std::string path;
    FileStamp stamp;
    std::vector<int64_t> starts; // of the entries parsed, and where the last one ended
    bool survived = false;
};

#endif
