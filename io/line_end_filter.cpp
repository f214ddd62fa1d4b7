/*
 * Reads the source in 64 KiB blocks, turns each lone carriage return into a line feed in place,
 * and keeps in buffer_start the source offset of the block's first byte, so positions are source
 * offsets. A seek within the block moves only the read pointer; any other seek moves the source
 * and empties the buffer for the next underflow.
 */
#include "io/line_end_filter.h"

#include <cstring>

namespace {

const size_t BLOCK = 1 << 16;

} // namespace

LineEndFilter::LineEndFilter(std::streambuf& source_buffer)
    : source(source_buffer), buffer(BLOCK), buffer_start(0)
{
    // Positions count from where the source stands now; a source that cannot tell its position
    // leaves them counting from 0.
    const pos_type start = source.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (start != pos_type(off_type(-1)))
        buffer_start = start;
    setg(buffer.data(), buffer.data(), buffer.data());
}

LineEndFilter::int_type LineEndFilter::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    buffer_start += egptr() - eback();
    const std::streamsize n = source.sgetn(buffer.data(), std::streamsize(buffer.size()));
    char* begin = buffer.data();
    char* end = begin + (n > 0 ? n : 0);
    for (char* cr = begin; (cr = static_cast<char*>(std::memchr(cr, '\r', size_t(end - cr)))); ++cr) {
        // A return that ends the block peeks at the source's next byte without taking it, so a
        // "\r\n" split across two blocks is kept; at end of file the return becomes a line feed.
        const int next = cr + 1 < end ? traits_type::to_int_type(cr[1]) : source.sgetc();
        if (next != '\n')
            *cr = '\n';
    }
    setg(begin, begin, end);
    return begin == end ? traits_type::eof() : traits_type::to_int_type(*begin);
}

LineEndFilter::pos_type LineEndFilter::seekoff(off_type offset, std::ios_base::seekdir way,
                                               std::ios_base::openmode which)
{
    const off_type here = buffer_start + (gptr() - eback());
    if (way == std::ios_base::cur)
        return offset == 0 ? pos_type(here) : seekpos(pos_type(here + offset), which);
    if (way == std::ios_base::beg)
        return seekpos(pos_type(offset), which);
    // The source has moved: what the buffer holds no longer follows on.
    const pos_type end = source.pubseekoff(offset, std::ios_base::end, std::ios_base::in);
    if (end == pos_type(off_type(-1)))
        return end;
    buffer_start = off_type(end);
    setg(buffer.data(), buffer.data(), buffer.data());
    return end;
}

LineEndFilter::pos_type LineEndFilter::seekpos(pos_type position, std::ios_base::openmode which)
{
    const off_type target = position;
    if (!(which & std::ios_base::in) || target < 0)
        return pos_type(off_type(-1));
    if (target >= buffer_start && target <= buffer_start + (egptr() - eback())) {
        setg(eback(), eback() + (target - buffer_start), egptr());
        return position;
    }
    if (source.pubseekpos(position, std::ios_base::in) == pos_type(off_type(-1)))
        return pos_type(off_type(-1));
    buffer_start = target;
    setg(buffer.data(), buffer.data(), buffer.data());
    return position;
}
