#ifndef ORRELIN_VIEW_EXPORT_PS_NUMBER_H
#define ORRELIN_VIEW_EXPORT_PS_NUMBER_H

// Numbers of the PostScript file as a text stream writes them by default
// (general notation, 6 significant digits: 0.075, 1, 1200), made without
// the stream's per-number formatting, which a frame of a million numbers
// would feel.

#include <charconv>
#include <ostream>

inline std::ostream& put_number(std::ostream& out, float value)
{
    char text[32];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    out.write(text, end.ptr - text);
    return out;
}

// Numbers separated by single blanks: put_numbers(out, {x, y}) writes "x y".
template <size_t N>
std::ostream& put_numbers(std::ostream& out, const float (&values)[N])
{
    for (size_t i = 0; i < N; ++i) {
        if (i > 0)
            out.put(' ');
        put_number(out, values[i]);
    }
    return out;
}

// The numbers, the word, the line end: put_line(out, {x, y}, "moveto")
// writes "x y moveto".
template <size_t N>
void put_line(std::ostream& out, const float (&values)[N], const char* word)
{
    put_numbers(out, values) << ' ' << word << '\n';
}

#endif
