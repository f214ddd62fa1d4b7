#include "view/plots/plot_line.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string_view>

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The next run of characters that are not white space from position i
// on, empty at the line's end; i is left after it.
std::string_view next_token(std::string_view line, size_t& i)
{
    while (i < line.size() && is_blank(line[i]))
        ++i;
    const size_t begin = i;
    while (i < line.size() && !is_blank(line[i]))
        ++i;
    return line.substr(begin, i - begin);
}

// A whole number from the token's start (a sign and digits, the rest
// ignored, 0 without digits). A position below 0 or past 32 bits names no
// base: kept modulo 2^32 it would land on some other base, or past the end
// of every genome and so blame the file's headers.
uint32_t position_of(std::string_view token)
{
    size_t i = 0;
    const bool negative = i < token.size() && token[i] == '-';
    if (i < token.size() && (token[i] == '-' || token[i] == '+'))
        ++i;
    uint64_t value = 0;
    for (; i < token.size() && is_digit(token[i]); ++i) {
        value = value * 10 + uint64_t(token[i] - '0');
        if (value > UINT32_MAX)
            throw "Unable to read genome plot position";
    }
    if (negative && value != 0)
        throw "Unable to read genome plot position";
    return uint32_t(value);
}

// The longest start of the token that is a decimal number (sign, digits,
// point, exponent); 0 when there is none.
float value_of(std::string_view token)
{
    size_t i = 0;
    if (i < token.size() && (token[i] == '-' || token[i] == '+'))
        ++i;
    size_t digits = 0;
    for (; i < token.size() && is_digit(token[i]); ++i)
        ++digits;
    if (i < token.size() && token[i] == '.')
        for (++i; i < token.size() && is_digit(token[i]); ++i)
            ++digits;
    if (digits == 0)
        return 0;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        size_t j = i + 1;
        if (j < token.size() && (token[j] == '-' || token[j] == '+'))
            ++j;
        if (j < token.size() && is_digit(token[j])) {
            while (j < token.size() && is_digit(token[j]))
                ++j;
            i = j;
        }
    }
    // Read in the C locale: a point is the decimal mark whatever the
    // user's language.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const std::string number(token.substr(0, i));
    errno = 0;
    const float value = strtof_l(number.c_str(), nullptr, c_locale);
    if (errno == ERANGE && std::isinf(value))
        throw "Unable to read genome plot value";
    return value;
}

} // namespace

PlotLineKind classify_plot_line(const std::string& line, PlotPoints& points, uint32_t& counter)
{
    size_t first = 0;
    while (first < line.size() && is_blank(line[first]))
        ++first;
    if (first == line.size())
        return PLOT_BLANK;
    if (line[first] == '#')
        return PLOT_COMMENT;
    if (line[first] == '>')
        return PLOT_HEADER;
    size_t end = first;
    const std::string_view word1 = next_token(line, end);
    const std::string_view word2 = next_token(line, end);
    size_t rest = end;
    if (counter == 0 && !word2.empty() && next_token(line, rest).empty()) {
        points.emplace_back(position_of(word1), value_of(word2));
        return PLOT_DATA;
    }
    for (size_t i = first;;) {
        const std::string_view word = next_token(line, i);
        if (word.empty())
            return PLOT_DATA;
        points.emplace_back(counter++, value_of(word));
    }
}

std::string header_identifier(const std::string& line)
{
    size_t i = line.find('>') + 1;
    while (i < line.size() && is_blank(line[i]))
        ++i;
    size_t end = i;
    while (end < line.size() && !is_blank(line[end]))
        ++end;
    return line.substr(i, end - i);
}
