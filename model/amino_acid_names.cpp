/*
 * Maps between one-letter amino acid codes and the flat files' names, by scanning one table in
 * order in each direction.
 */
#include "model/amino_acid_names.h"

#include "model/ascii_text.h"

namespace {

struct AminoAcid {
    char letter;
    const char* name;
};

const AminoAcid NAMES[] = {
    {'A', "Ala"}, {'R', "Arg"}, {'N', "Asn"}, {'D', "Asp"}, {'C', "Cys"}, {'Q', "Gln"}, {'E', "Glu"},
    {'G', "Gly"}, {'H', "His"}, {'I', "Ile"}, {'L', "Leu"}, {'K', "Lys"}, {'M', "Met"}, {'F', "Phe"},
    {'P', "Pro"}, {'S', "Ser"}, {'T', "Thr"}, {'W', "Trp"}, {'Y', "Tyr"}, {'V', "Val"}, {'U', "Sec"},
    {'O', "Pyl"}, {'B', "Asx"}, {'Z', "Glx"}, {'J', "Xle"}, {'-', "TERM"}, {'X', "OTHER"},
};

} // namespace

char amino_acid_letter(const std::string& name)
{
    // Both sides are compared in upper case, so "ala" and "ALA" both give 'A'. An unknown name
    // falls to 'X', the letter of OTHER.
    const std::string upper = upper_case(name);
    for (const AminoAcid& a : NAMES)
        if (upper == upper_case(a.name))
            return a.letter;
    return 'X';
}

std::string amino_acid_name(char letter)
{
    // '*' is folded to '-', so both ways of writing a stop give TERM.
    if (letter == '*')
        letter = '-';
    for (const AminoAcid& a : NAMES)
        if (a.letter == letter)
            return a.name;
    return "OTHER";
}
