/*
 * Turns the Find window's query text into the typed queries for name, number, keyword and DNA
 * searches, each throwing a message text on bad input.
 */
#include "view/search/find_queries.h"

#include <algorithm>
#include <sstream>

#include "model/ascii_text.h"
#include "view/search/oligo_text.h"

std::string parse_name_query(const std::string& text)
{
    return lower_case(remove_white_space(text));
}

int32_t parse_integer_query(const std::string& text)
{
    const int32_t number = read_typed_int32(text);
    if (number < 0)
        throw "Negative integers not allowed";
    return number;
}

std::list<std::string> split_keywords(const std::string& text)
{
    std::istringstream words(lower_case(text));
    std::list<std::string> list;
    // Extraction splits on any run of white space, so no empty words appear; blank text gives an
    // empty list.
    for (std::string word; words >> word;)
        list.push_back(word);
    return list;
}

std::list<DNA3Seq> parse_dna_query(const std::string& text)
{
    std::list<DNA3Seq> pieces;
    std::string piece;
    bool other_strand = false;
    auto end_piece = [&]() {
        // A sign at the start, or two signs in a row, leaves an empty piece, which is skipped
        // here.
        if (piece.empty())
            return;
        DNA3Seq seq(piece);
        if (!seq.is_acgt())
            throw "Non-{A,T,G,C} base encountered in search sequence";
        pieces.push_back(other_strand ? seq.reverse_complement() : seq);
        piece.clear();
    };
    for (char c : text) {
        if (is_space(c))
            continue;
        if (c == '+' || c == '-') {
            end_piece();
            // The sign sets the strand of the piece that follows. In "ACG-TTA", ACG stays as typed
            // and TTA comes as TAA; text before any sign stays on the given strand.
            other_strand = c == '-';
        } else {
            piece += c;
        }
    }
    end_piece();
    return pieces;
}
