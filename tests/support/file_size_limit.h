#ifndef ORRELIN_TESTS_FILE_SIZE_LIMIT_H
#define ORRELIN_TESTS_FILE_SIZE_LIMIT_H

// A disk that fills up, for as long as one lives: no file of the process
// grows past the given size. A write past it fails as on a full disk
// (EFBIG) rather than stopping the process, and files already larger are
// only read, so they stay whole.

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &m_before) != 0)
            throw std::runtime_error("cannot read the file size limit");
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            throw std::runtime_error("cannot limit the file size");
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before;
    void (*m_signal)(int);
};

#endif
