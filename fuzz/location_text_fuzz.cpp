// The flat-file location parser on any bytes, as the readers hand it the
// rest of a feature line and the lines after it.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "model/location_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::pair<uint32_t, uint32_t> range;
    std::list<Segment> segments;
    try {
        read_range(in, range, segments);
    } catch (const char*) {
    }
    return 0;
}
