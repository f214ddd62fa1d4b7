/*
 * Finds the shared corpus folder, from ORRELIN_CORPUS when set and the built-in path otherwise,
 * and builds paths of files in it.
 */
#include "corpus.h"

#include <cstdlib>
#include <sys/stat.h>

std::string corpus_dir()
{
    const char* override_dir = std::getenv("ORRELIN_CORPUS");
    std::string dir = override_dir ? override_dir : ORRELIN_CORPUS_DIR;
    struct stat info;
    if (stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::string();
    return dir;
}

std::string corpus_file(const std::string& relative)
{
    return corpus_dir() + "/" + relative;
}
