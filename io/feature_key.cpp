/*
 * Accepts a key of at most 15 characters, each a letter, digit, '_', '-', '\'' or '*', with at
 * least one letter; an empty key fails the letter test.
 */
#include "io/feature_key.h"

#include <algorithm>

namespace {

const size_t LONGEST_KEY = 15;

bool is_letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool is_key_character(char c)
{
    return is_letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '\'' || c == '*';
}

} // namespace

bool well_formed_feature_key(const std::string& key)
{
    return key.size() <= LONGEST_KEY && std::all_of(key.begin(), key.end(), is_key_character) &&
           std::any_of(key.begin(), key.end(), is_letter);
}
