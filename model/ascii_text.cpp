/*
 * Helpers read bytes as ASCII only: case changes and trims touch just the ASCII letters and
 * is_space's six blanks, and the number readers move a caller's pointer across a range the caller
 * owns.
 */
#include "model/ascii_text.h"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <limits>

std::string upper_case(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

std::string lower_case(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

std::string trim_left(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && is_space(text[i]))
        ++i;
    return text.substr(i);
}

std::string trim_right(const std::string& text)
{
    size_t n = text.size();
    while (n > 0 && is_space(text[n - 1]))
        --n;
    return text.substr(0, n);
}

bool read_line(std::istream& in, std::string& line)
{
    return bool(std::getline(in, line));
}

uint64_t read_number(const char*& p, const char* end)
{
    const uint64_t most = std::numeric_limits<uint64_t>::max();
    uint64_t value = 0;
    for (; p < end && is_digit(*p); ++p) {
        const unsigned digit = unsigned(*p - '0');
        // (most - digit) / 10 is the largest value that still takes another digit. With digit 6 it
        // is 1844674407370955160, so 1844674407370955161 saturates, and every later digit keeps
        // the maximum.
        value = value > (most - digit) / 10 ? most : value * 10 + digit;
    }
    return value;
}

bool find_digit(const char*& p, const char* end)
{
    p = std::find_if(p, end, is_digit);
    return p < end;
}

int32_t read_typed_int32(const std::string& text)
{
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // strtoll clamps at the long long range, and min and max then hold that to int32_t.
    return int32_t(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, value)));
}
