/*
 * Errors of the check or the removal stay in a local code, so nothing throws.
 */
#include "view/export/unfinished_file.h"

#include <filesystem>
#include <system_error>

void remove_unfinished_file(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        std::filesystem::remove(path, error);
}
