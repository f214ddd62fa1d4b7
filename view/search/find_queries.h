#ifndef ORRELIN_VIEW_SEARCH_FIND_QUERIES_H
#define ORRELIN_VIEW_SEARCH_FIND_QUERIES_H

// The Find window's query text, read for each kind of search.

#include <cstdint>
#include <list>
#include <string>

#include "model/sequence.h"

// Lower case, without white space.
std::string parse_name_query(const std::string& text);

// The leading whole number, as atoi reads it (0 without digits); one beyond
// the 32-bit range is held at its end. Throws "Negative integers not
// allowed".
int32_t parse_integer_query(const std::string& text);

// The words, lower-cased, in text order.
std::list<std::string> split_keywords(const std::string& text);

// Pieces separated by '+' and '-': a piece after a '-' is meant on the
// other strand and comes reverse-complemented. White space is skipped and
// empty pieces dropped. Throws "Non-{A,T,G,C} base encountered in search
// sequence" for a piece with any other letter.
std::list<DNA3Seq> parse_dna_query(const std::string& text);

#endif
