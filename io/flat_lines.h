#ifndef ORRELIN_IO_FLAT_LINES_H
#define ORRELIN_IO_FLAT_LINES_H

// Line and field reading shared by the flat-file readers. Lines of any length
// are read whole into strings; a reader that limits a line checks its length.
// The character, case, line and number helpers come with it.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "model/ascii_text.h"

// Up to width characters of the current line, stopping before its line end,
// which stays in the stream. False when the stream is already at its end.
bool read_field(std::istream& in, std::string& field, size_t width);

void skip_line(std::istream& in);

// Goes back over a field just read, so that its line is read again.
void unread(std::istream& in, const std::string& field);

// How many bytes follow the stream's position: no stated size may exceed it.
uint64_t bytes_left(std::istream& in);

bool begins_with(const std::string& text, const char* word);
// Nothing but white space (or nothing at all).
bool is_blank(std::string_view text);
std::vector<std::string> split_words(const std::string& text);
std::string join_words(const std::vector<std::string>& words);

#endif
