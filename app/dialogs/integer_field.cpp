/*
 * Parses the integer at the start of a field into a 64-bit value, and throws the given message
 * when it falls outside the inclusive range.
 */
#include "app/dialogs/integer_field.h"

#include "app/dialogs/control_helpers.h"
#include "model/ascii_text.h"

int64_t text_to_int_in(const std::string& text, int64_t lowest, int64_t highest, const char* message)
{
    size_t i = 0;
    while (i < text.size() && is_space(text[i]))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    // Past 2^40 every range of a field is left behind: stop counting there
    // instead of overflowing.
    const int64_t beyond = int64_t(1) << 40;
    int64_t magnitude = 0;
    // Reading stops once magnitude reaches 2^40, so at most one more digit is added and int64
    // cannot overflow. "4294967297" keeps all its digits and is refused by any 32-bit range.
    // Trailing characters are ignored, so "12abc" reads 12, and an empty text reads 0.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && magnitude < beyond; ++i)
        magnitude = magnitude * 10 + (text[i] - '0');
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < lowest || value > highest)
        throw message;
    return value;
}

int64_t EditTextConrolToIntIn(const Window* window, ControlID id, int64_t lowest, int64_t highest,
                              const char* message)
{
    return text_to_int_in(EditTextConrolToString(window, id), lowest, highest, message);
}
