#ifndef ORRELIN_TESTS_TEMP_FILE_H
#define ORRELIN_TESTS_TEMP_FILE_H

// A file that holds a test's fixture text for as long as the test needs it;
// the readers take paths.

#include <string>
#include <vector>

class TempFile {
public:
    explicit TempFile(const std::string& content);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return name; }

private:
    std::string name;
};

// A folder for the files of one test, removed with what it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return name; }
    std::string file(const std::string& leaf) const { return name + "/" + leaf; }

private:
    std::string name;
};

// The names of the files a folder holds, sorted: what a failed save must
// not have added to.
std::vector<std::string> folder_files(const std::string& folder);

// The whole content of a file.
std::string read_file(const std::string& path);

#endif
