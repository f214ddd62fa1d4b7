#include "gunzipped_file.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "corpus_path.h"

namespace {

bool is_file(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

class Unpacked {
public:
    ~Unpacked()
    {
        for (const auto& entry : paths)
            std::remove(entry.second.c_str());
    }
    std::map<std::string, std::string> paths;
};

std::string unpack(const std::string& source)
{
    const char* dir = std::getenv("TMPDIR");
    const std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/orrelin-bench-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return std::string();
    close(fd);
    const std::string target = name.data();
    const std::string command = "gzip -dc '" + source + "' > '" + target + "'";
    if (std::system(command.c_str()) != 0) {
        std::remove(target.c_str());
        return std::string();
    }
    return target;
}

} // namespace

std::string gunzipped_corpus_file(const std::string& relative)
{
    static Unpacked unpacked;
    auto known = unpacked.paths.find(relative);
    if (known != unpacked.paths.end())
        return known->second;
    const std::string source = corpus_file(relative);
    if (corpus_dir().empty() || !is_file(source))
        return std::string();
    const std::string target = unpack(source);
    if (!target.empty())
        unpacked.paths[relative] = target;
    return target;
}
