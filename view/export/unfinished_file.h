#ifndef ORRELIN_VIEW_EXPORT_UNFINISHED_FILE_H
#define ORRELIN_VIEW_EXPORT_UNFINISHED_FILE_H

#include <string>

// Removes a picture file that could not be finished, so that no broken
// picture is left behind. Only a regular file goes: a path naming a
// device or a pipe is the user's, never the export's to remove.
void remove_unfinished_file(const std::string& path);

#endif
