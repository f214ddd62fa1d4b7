#ifndef ORRELIN_MODEL_ASCII_TEXT_H
#define ORRELIN_MODEL_ASCII_TEXT_H

// Small text helpers shared by the file readers, the location parser and the
// searches. Bytes are read as ASCII whatever the program's locale, so a
// file reads the same on every machine; other bytes are left as they are.

#include <cstdint>
#include <iosfwd>
#include <string>

inline bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

std::string upper_case(std::string text);
std::string lower_case(std::string text);
std::string trim_left(const std::string& text);
std::string trim_right(const std::string& text);

// The rest of the current line without its line end, which is consumed.
// False when the stream is already at its end.
bool read_line(std::istream& in, std::string& line);

// Numbers come in two forms. This one saturates: a number too large for 64
// bits stays at the largest value instead of wrapping. It serves callers that
// hold the number to a bound of their own afterwards (base counts, the base
// numbers of a table, colour channels, GI numbers), so an overlong number
// fails that bound rather than wrapping into one that passes. The other
// form fails on overflow: the location parser's digits_to_int
// (model/location_text.h), whose numbers name bases and must fit 32 bits.
// The number whose digits start at p, which moves past them.
uint64_t read_number(const char*& p, const char* end);

// A whole number typed by the user, read as atoi reads it (leading blanks, a
// sign, the digits up to the first other character; 0 without digits) but
// held to the int32_t range instead of atoi's undefined result outside it.
int32_t read_typed_int32(const std::string& text);

// Moves p to the next decimal digit; false when there is none before end.
bool find_digit(const char*& p, const char* end);

#endif
