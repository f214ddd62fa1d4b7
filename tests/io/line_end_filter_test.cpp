/*
 * Tests LineEndFilter, a stream buffer over another buffer that reads a lone carriage return as a
 * line feed and leaves every byte at its file offset. Lines are read through it with getline.
 * tellg and seekg on the stream give and take positions in the underlying bytes.
 */
#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "io/line_end_filter.h"

namespace {

// Wraps the bytes in a filter and splits what it gives with getline.
std::vector<std::string> lines_of(const std::string& bytes)
{
    std::stringbuf source(bytes);
    LineEndFilter filter(source);
    std::istream in(&filter);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(LineEndFilter, EveryLineEndReadsAsALine)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(lines_of("a\nb\n"), (Lines{"a", "b"}));
    EXPECT_EQ(lines_of("a\rb\rc"), (Lines{"a", "b", "c"}));
    // Before a line feed the return stays, for the readers to trim.
    EXPECT_EQ(lines_of("a\r\nb\r\n"), (Lines{"a\r", "b\r"}));
    // Two returns in a row make an empty line between a and b.
    EXPECT_EQ(lines_of("a\r\rb"), (Lines{"a", "", "b"}));
}

TEST(LineEndFilter, ReturnAtTheEndOfABlockLooksAhead)
{
    // The first block ends with the return; the line feed opens the next.
    std::string bytes(65535, 'x');
    bytes += "\r\ny\r";
    const auto lines = lines_of(bytes);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].back(), '\r');
    EXPECT_EQ(lines[1], "y");
}

TEST(LineEndFilter, PositionsAreFileOffsets)
{
    std::string bytes;
    // Each line\r is 5 bytes, so 30000 of them make 150000 bytes, and 20000 lines end at offset
    // 100000.
    for (int i = 0; i < 30000; ++i)
        bytes += "line\r";
    std::stringbuf source(bytes);
    LineEndFilter filter(source);
    std::istream in(&filter);
    std::string line;
    for (int i = 0; i < 20000; ++i)
        std::getline(in, line);
    EXPECT_EQ(std::streamoff(in.tellg()), 100000);

    in.seekg(8);
    EXPECT_EQ(in.get(), 'e');
    // Offset 149998 is the last e. The final return then reads as a line feed, and the stream ends
    // after it.
    in.seekg(149998);
    EXPECT_EQ(in.get(), 'e');
    EXPECT_EQ(in.get(), '\n');
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());

    // clear resets the end-of-file state so the next seek can work.
    in.clear();
    in.seekg(0, std::ios::end);
    EXPECT_EQ(std::streamoff(in.tellg()), 150000);
    in.seekg(3);
    EXPECT_EQ(in.get(), 'e');
}
