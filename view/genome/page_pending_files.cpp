/*
 * Loads each queued path by its guessed type, keeps going past failed loads, empties the queue,
 * then throws once if any failed.
 */
#include "view/genome/genome_page.h"

#include "io/file_type.h"

void GenomePage::open_pending_files()
{
    bool failed = false;
    for (const std::string& path : m_pending_files) {
        try {
            load_file(path, guess_file_type(path));
        } catch (const char*) {
            failed = true;
        }
    }
    m_pending_files.clear();
    if (failed)
        throw "Error opening one or more files!";
}
