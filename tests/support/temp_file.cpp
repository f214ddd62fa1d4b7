/*
 * Fixtures on disk for the tests: TempFile and TempDir make uniquely named entries under TMPDIR
 * (or /tmp when it is unset or empty) and delete them in their destructors, and two helpers read a
 * whole file and list a folder's names.
 */
#include "tests/support/temp_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

std::vector<char> name_pattern()
{
    const char* dir = std::getenv("TMPDIR");
    // mkstemp and mkdtemp replace the trailing six X's in place, so the pattern goes into a
    // writable, NUL-terminated buffer.
    std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/orrelin-test-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return buffer;
}

} // namespace

TempFile::TempFile(const std::string& content)
{
    std::vector<char> buffer = name_pattern();
    const int fd = mkstemp(buffer.data());
    if (fd < 0)
        throw std::runtime_error("cannot make a temporary file");
    // The descriptor only reserves the name; the content is written through an ofstream, which
    // truncates the empty file first.
    close(fd);
    name = buffer.data();
    std::ofstream out(name, std::ios::binary);
    out << content;
}

TempFile::~TempFile()
{
    std::remove(name.c_str());
}

TempDir::TempDir()
{
    std::vector<char> buffer = name_pattern();
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("cannot make a temporary folder");
    name = buffer.data();
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps a failure from throwing out of the destructor.
    std::filesystem::remove_all(name, ignored);
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened gives no characters, so its content reads as empty.
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> folder_files(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator's order is unspecified, so sorting makes two listings comparable.
    std::sort(names.begin(), names.end());
    return names;
}
