#ifndef ORRELIN_TESTS_THROWN_H
#define ORRELIN_TESTS_THROWN_H

// The message text a call throws, for checking failures verbatim; the empty
// text when it throws none.

#include <functional>
#include <string>

inline std::string thrown_message(const std::function<void()>& call)
{
    try {
        call();
    } catch (const char* message) {
        return message;
    }
    return std::string();
}

#endif
