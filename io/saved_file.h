#ifndef ORRELIN_IO_SAVED_FILE_H
#define ORRELIN_IO_SAVED_FILE_H

// A user's file saved the way editors save one: the writer writes a new
// file beside the target, flushes, checks and closes it, and only then is it
// renamed over the target. A save that fails at any point leaves the target
// as it was and no new file behind.
//
//   SavedFile saved(target, "Unable to open ...");
//   write, check and close saved.path();   // throw on any failure
//   saved.commit("Unable to write ...");
//
// A replaced file keeps its permissions, and a link to one stays a link; a
// new file gets those the umask gives. A target that is not a regular file,
// such as a device or a pipe, holds nothing to keep and cannot be renamed
// over: it is written directly.

#include <string>

class SavedFile {
public:
    // Makes the new, empty file; throws open_failure when it cannot.
    SavedFile(const std::string& target, const char* open_failure);
    // Removes the new file unless it was committed.
    ~SavedFile();
    SavedFile(const SavedFile&) = delete;
    SavedFile& operator=(const SavedFile&) = delete;

    // Where the writer writes: the new file, or the target itself when that
    // is written directly.
    const std::string& path() const { return m_path; }

    // Puts the written and closed file in the target's place; throws
    // write_failure, after removing the new file, when it cannot.
    void commit(const char* write_failure);

private:
    std::string m_target;
    std::string m_path;
    bool m_pending = false;   // m_path is a new file not yet in place
};

#endif
