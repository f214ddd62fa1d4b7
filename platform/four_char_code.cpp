/*
 * Packs four bytes into a 32-bit code, first byte highest, and unpacks it: "ABCD" gives 0x41424344
 * and back.
 */
#include "platform/four_char_code.h"

uint32_t four_char_code(const std::string& text)
{
    // Throws a C string, which guarded() shows as the alert text.
    if (text.size() != 4)
        throw "four_char_code: A code has four characters";
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 |
           uint32_t(uint8_t(text[2])) << 8 | uint32_t(uint8_t(text[3]));
}

std::string four_char_text(uint32_t code)
{
    return std::string{char(code >> 24), char(code >> 16 & 0xff), char(code >> 8 & 0xff), char(code & 0xff)};
}
