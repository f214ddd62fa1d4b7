/*
 * Thin wrappers that put the answers of the platform's open and save dialogs into the caller's
 * containers.
 */
#include "app/dialogs/file_dialogs.h"

#include <optional>

#include "platform/services.h"

int GetFiles(std::vector<std::string>& files)
{
    const std::vector<std::string> chosen = file_dialogs().open_files();
    files.insert(files.end(), chosen.begin(), chosen.end());
    return 1;
}

int GetSaveFileName(std::string& path)
{
    const std::optional<std::string> chosen = file_dialogs().save_file();
    if (!chosen)
        return 0;
    path = *chosen;
    return 1;
}
