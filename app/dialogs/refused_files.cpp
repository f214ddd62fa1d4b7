/*
 * Builds the explanation line for files that failed to load, naming as many as alert_text gives
 * back unchanged, from five down to one, so the closing count is never cut off.
 */
#include "app/dialogs/refused_files.h"

#include <algorithm>

#include "platform/services.h"

namespace {

const size_t MOST_NAMED = 5;

std::string line_of(const RefusedFile& file)
{
    // A path with no slash is named whole.
    const size_t slash = file.path.find_last_of('/');
    return (slash == std::string::npos ? file.path : file.path.substr(slash + 1)) + ": " + file.reason;
}

std::string text_naming(const std::vector<RefusedFile>& files, size_t named)
{
    std::string text;
    for (size_t i = 0; i < named; ++i)
        text += (i == 0 ? "" : "\n") + line_of(files[i]);
    if (named < files.size())
        text += "\nand " + std::to_string(files.size() - named) + " more";
    return text;
}

} // namespace

std::string RefusedFilesText(const std::vector<RefusedFile>& files)
{
    // Each round names one file fewer. Example: seven files give five lines and "and 2 more"; if
    // that changes, four lines and "and 3 more". An empty list gives an empty text.
    for (size_t named = std::min(files.size(), MOST_NAMED);; --named) {
        const std::string text = text_naming(files, named);
        if (named <= 1 || alert_text(text) == text)
            return text;
    }
}
