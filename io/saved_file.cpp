#include "io/saved_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const int NAME_TRIES = 100;

// Creates a file of a name no other has, beside the target. The mode given
// to open passes through the umask, as for any new file; a replaced file's
// own mode is set afterwards. Returns the name, or "" when none was made.
std::string create_beside(const fs::path& target, const fs::file_status& replaced)
{
    std::random_device random;
    const std::string stem = (target.parent_path() / ("." + target.filename().string() + ".")).string();
    for (int i = 0; i < NAME_TRIES; ++i) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", unsigned(random()));
        const std::string name = stem + suffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return std::string();
        const bool kept = !fs::exists(replaced) || ::fchmod(fd, mode_t(replaced.permissions())) == 0;
        if (::close(fd) == 0 && kept)
            return name;
        ::unlink(name.c_str());
        return std::string();
    }
    return std::string();
}

}

SavedFile::SavedFile(const std::string& target, const char* open_failure) : m_target(target), m_path(target)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    // A device, a pipe, a folder, or a link that leads nowhere: written
    // directly, and the writer's own open reports what cannot be.
    if (fs::exists(status) ? !fs::is_regular_file(status) : fs::is_symlink(fs::symlink_status(target, error)))
        return;
    // Through a link the file it leads to is replaced, and the link stays.
    if (fs::exists(status)) {
        m_target = fs::canonical(target, error).string();
        if (error)
            throw open_failure;
    }
    m_path = create_beside(m_target, status);
    if (m_path.empty())
        throw open_failure;
    m_pending = true;
}

SavedFile::~SavedFile()
{
    if (m_pending)
        ::unlink(m_path.c_str());
}

void SavedFile::commit(const char* write_failure)
{
    if (!m_pending)
        return;
    m_pending = false;
    if (std::rename(m_path.c_str(), m_target.c_str()) != 0) {
        ::unlink(m_path.c_str());
        throw write_failure;
    }
}
