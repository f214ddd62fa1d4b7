// The flat-file location parser on any bytes, as the readers hand it the
// rest of a feature line and the lines after it. Whatever it reads, the walk
// it gives holds the pieces it gives, in some order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "model/location_text.h"

namespace {

bool walk_holds_the_pieces(const LocationDetail& detail, const std::list<Segment>& segments,
                           const std::pair<uint32_t, uint32_t>& range)
{
    std::list<Segment> walked;
    for (const WalkPiece& p : detail.walk)
        walked.push_back(Segment(p.first, p.last));
    walked.sort();
    if (segments.empty())
        return walked.size() == 1 && walked.front() == range;
    return walked == segments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::pair<uint32_t, uint32_t> range;
    std::list<Segment> segments;
    LocationDetail detail;
    try {
        read_range(in, range, segments, detail);
    } catch (const char*) {
        return 0;
    }
    if (!walk_holds_the_pieces(detail, segments, range))
        __builtin_trap();
    return 0;
}
