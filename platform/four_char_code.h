#ifndef ORRELIN_PLATFORM_FOUR_CHAR_CODE_H
#define ORRELIN_PLATFORM_FOUR_CHAR_CODE_H

// Four-character codes name the commands ('ffnd', 'new ') and the windows'
// control signatures ('FIND'): 32 bits, the first character in the high
// byte, as they are written in the interface files.

#include <cstdint>
#include <string>

constexpr uint32_t four_char_code(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 |
           uint32_t(uint8_t(text[2])) << 8 | uint32_t(uint8_t(text[3]));
}

// The code of a text of exactly four characters; throws for any other text.
uint32_t four_char_code(const std::string& text);

// The four characters of a code.
std::string four_char_text(uint32_t code);

#endif
