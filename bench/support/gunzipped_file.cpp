/*
 * Unpacks a gzip corpus file into a temporary file on first request and caches it by relative
 * path, so later calls return the same path.
 */
#include "bench/support/gunzipped_file.h"

#include <map>
#include <memory>

#include "tests/support/corpus_path.h"
#include "tests/support/temp_file.h"

std::string gunzipped_corpus_file(const std::string& relative)
{
    static std::map<std::string, std::unique_ptr<TempFile>> unpacked;
    auto known = unpacked.find(relative);
    if (known != unpacked.end())
        return known->second->path();
    if (corpus_dir().empty())
        return std::string();
    const std::string text = unpacked_text(corpus_file(relative));
    // A failed or empty unpack is not cached, so a later call tries again.
    if (text.empty())
        return std::string();
    return unpacked.emplace(relative, std::make_unique<TempFile>(text)).first->second->path();
}
