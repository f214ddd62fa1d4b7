#ifndef ORRELIN_TESTS_TEMP_FILE_H
#define ORRELIN_TESTS_TEMP_FILE_H

// A file that holds a test's fixture text for as long as the test needs it;
// the readers take paths.

#include <string>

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

// The whole content of a file.
std::string read_file(const std::string& path);

#endif
