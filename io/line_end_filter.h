#ifndef ORRELIN_IO_LINE_END_FILTER_H
#define ORRELIN_IO_LINE_END_FILTER_H

// The bytes of a flat file as its readers see them. Files saved on classic
// Mac OS end their lines with a lone carriage return; this buffer hands such
// a return on as a line feed, so one line-reading rule serves every file. A
// return before a line feed is handed on as it is (the readers take it as
// white space). Every byte stays one byte, so stream positions are file
// offsets and a stored FilePosition finds the same place again.

#include <streambuf>
#include <vector>

class LineEndFilter : public std::streambuf {
public:
    explicit LineEndFilter(std::streambuf& source);

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    std::streambuf& source;
    std::vector<char> buffer;
    std::streamoff buffer_start;   // file offset of the buffer's first byte
};

#endif
