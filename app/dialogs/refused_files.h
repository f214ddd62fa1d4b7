#ifndef ORRELIN_APP_DIALOGS_REFUSED_FILES_H
#define ORRELIN_APP_DIALOGS_REFUSED_FILES_H

// The files of one open-documents request that loaded nothing, and the
// explanation line of the alert that names them.

#include <string>
#include <vector>

struct RefusedFile {
    std::string path;
    std::string reason;  // the message the load failed with
};

// One line a file, its name (the last part of its path), ": " and the
// reason, for the first five; more files end the text with "and N more".
// Fewer files are named when the lines would not fit in an alert, so that
// the count is never cut off.
std::string RefusedFilesText(const std::vector<RefusedFile>& files);

#endif
