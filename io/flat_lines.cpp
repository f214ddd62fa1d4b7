/*
 * Stream and text helpers for the flat-file readers. read_field peeks up to a width of the current
 * line without taking its line end, and unread seeks back over that field so the line can be read
 * whole. bytes_left measures the rest of a seekable stream, and the word helpers split and rejoin
 * on white space.
 */
#include "io/flat_lines.h"

#include <algorithm>
#include <istream>
#include <limits>

bool read_field(std::istream& in, std::string& field, size_t width)
{
    field.clear();
    std::streambuf* buffer = in.rdbuf();
    // sgetc looks at the next character without taking it, so an empty stream can be told apart
    // from an empty line.
    int c = buffer->sgetc();
    if (c == std::char_traits<char>::eof()) {
        in.setstate(std::ios::eofbit);
        return false;
    }
    while (field.size() < width && c != std::char_traits<char>::eof() && c != '\n') {
        field.push_back(char(c));
        // The '\n' that stops the loop is looked at but never taken, so the stream stays at the
        // line end.
        c = buffer->snextc();
    }
    return true;
}

void skip_line(std::istream& in)
{
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

void unread(std::istream& in, const std::string& field)
{
    // seekg does nothing on a stream with failbit set, so a stream stopped by end of file is
    // cleared first.
    in.clear();
    in.seekg(-std::streamoff(field.size()), std::ios::cur);
}

uint64_t bytes_left(std::istream& in)
{
    in.clear();
    const std::streampos here = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streampos end = in.tellg();
    // The position is put back, so the caller's reading goes on where it was.
    in.seekg(here);
    // An unseekable stream gives -1 from tellg; 0 is returned then, so every stated size is
    // refused.
    if (here == std::streampos(-1) || end == std::streampos(-1) || end < here)
        return 0;
    return uint64_t(std::streamoff(end - here));
}

bool begins_with(const std::string& text, const char* word)
{
    return text.compare(0, std::char_traits<char>::length(word), word) == 0;
}

bool is_blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return is_space(c); });
}

std::vector<std::string> split_words(const std::string& text)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        // For example, "  ab  c " gives {"ab", "c"}; trailing blanks leave i equal to start, so no
        // empty word is pushed.
        while (i < text.size() && is_space(text[i]))
            ++i;
        const size_t start = i;
        while (i < text.size() && !is_space(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::string join_words(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& w : words)
        text += (text.empty() ? "" : " ") + w;
    return text;
}
