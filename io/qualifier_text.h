#ifndef ORRELIN_IO_QUALIFIER_TEXT_H
#define ORRELIN_IO_QUALIFIER_TEXT_H

// One feature qualifier of a flat file, "/key=value" or "/key" alone.

#include <functional>
#include <string>
#include <string_view>

// Gives the text of the next line of a value that runs on, valid until the
// next call; throws the reader's message when there is none or it is blank.
typedef std::function<std::string_view()> NextValueLine;

// Reads the qualifier that starts in line (the text after the feature key
// columns). A value that opens with a double quote or a parenthesis may run
// on over further lines, which are joined with single blanks; inside quotes
// a doubled double quote stands for one. Returns false when the line holds
// no '/'.
bool read_qualifier(std::string_view line, std::string& key, std::string& value,
                    const NextValueLine& next_line);

// The text of a quoted value as a flat file holds it: each inner double
// quote doubled.
std::string quote_value(const std::string& value);

#endif
