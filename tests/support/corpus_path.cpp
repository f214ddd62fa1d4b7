/*
 * Locates the shared corpus folder and reads its files. corpus_dir checks that the folder exists,
 * and corpus_file joins a relative path onto it. unpacked_text loads a file whole, through gzip
 * when its name says it is packed, and file_names lists a folder.
 */
#include "tests/support/corpus_path.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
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

std::string unpacked_text(const std::string& path)
{
    // Only a name that ends in ".gz" after at least one other character is piped through gzip -dc,
    // with gzip's error output discarded.
    const bool packed = path.size() > 3 && path.compare(path.size() - 3, 3, ".gz") == 0;
    FILE* in = packed ? popen(("gzip -dc '" + path + "' 2>/dev/null").c_str(), "r")
                      : std::fopen(path.c_str(), "rb");
    if (!in)
        return std::string();
    std::string text;
    char block[1 << 16];
    for (size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;)
        text.append(block, n);
    // A damaged packed file gives nothing rather than its first part.
    if (packed)
        return pclose(in) == 0 ? text : std::string();
    std::fclose(in);
    return text;
}

std::vector<std::string> file_names(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        // Every name beginning with a dot is skipped, "." and ".." among them.
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}
