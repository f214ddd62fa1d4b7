#ifndef ORRELIN_IO_FLAT_LINES_H
#define ORRELIN_IO_FLAT_LINES_H

// Line and field reading shared by the flat-file readers. Lines of any length
// are read whole into strings; a reader that limits a line checks its length.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

inline bool is_white(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Up to width characters of the current line, stopping before its line end,
// which stays in the stream. False when the stream is already at its end.
bool read_field(std::istream& in, std::string& field, size_t width);

// The rest of the current line without its line end, which is consumed.
// False when the stream is already at its end.
bool read_line(std::istream& in, std::string& line);

void skip_line(std::istream& in);

// Goes back over a field just read, so that its line is read again.
void unread(std::istream& in, const std::string& field);

// How many bytes follow the stream's position: no stated size may exceed it.
uint64_t bytes_left(std::istream& in);

bool begins_with(const std::string& text, const char* word);
// Nothing but white space (or nothing at all).
bool is_blank(std::string_view text);
std::string trim_left(const std::string& text);
std::string trim_right(const std::string& text);
std::string upper_case(std::string text);
std::string lower_case(std::string text);
std::vector<std::string> split_words(const std::string& text);
std::string join_words(const std::vector<std::string>& words);

// The number whose digits start at p, which moves past them; a number too
// large for 64 bits stays at the largest value instead of wrapping.
uint64_t read_number(const char*& p, const char* end);

// Moves p to the next decimal digit; false when there is none before end.
bool find_digit(const char*& p, const char* end);

#endif
