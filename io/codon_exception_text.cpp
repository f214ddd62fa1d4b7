/*
 * Reads and writes /transl_except values. Reading strips all whitespace, then moves one pointer
 * through the fixed tokens in order and stores bases 0-based. Writing adds 1 back, so text like
 * "(pos:213..215,aa:Sec)" survives the round trip.
 */
#include "io/codon_exception_text.h"

#include "model/ascii_text.h"

namespace {

const std::string POSITION = "pos:";
const std::string COMPLEMENT = "complement(";
const std::string AMINO_ACID = "aa:";

// A 1-based base number at p, moved past it.
bool read_base(const char*& p, const char* end, uint32_t& base)
{
    const char* start = p;
    const uint64_t number = read_number(p, end);
    // Zero is refused because bases are 1-based, and numbers above UINT32_MAX cannot be stored.
    // For example, "213" gives base 212.
    if (p == start || number == 0 || number > UINT32_MAX)
        return false;
    base = uint32_t(number - 1);
    return true;
}

bool is_letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool skip(const char*& p, const char* end, const std::string& text)
{
    // The length check comes before the string is built, so the comparison never reads past end.
    if (size_t(end - p) < text.size() || std::string(p, text.size()) != text)
        return false;
    p += text.size();
    return true;
}

} // namespace

std::optional<CodonException> read_codon_exception(const std::string& value)
{
    std::string text;
    for (char c : value)
        if (!is_space(c))
            text.push_back(c);
    const char* p = text.data();
    const char* end = p + text.size();
    CodonException codon{0, 0, 0, std::string()};
    if (!skip(p, end, "(") || !skip(p, end, POSITION))
        return std::nullopt;
    // The strand value 1 marks complement. Its closing parenthesis is required further on, before
    // the comma.
    codon.strand = skip(p, end, COMPLEMENT) ? 1 : 0;
    if (!read_base(p, end, codon.first))
        return std::nullopt;
    codon.last = codon.first;
    // The range is optional: "pos:7" gives first = last = 6. A reversed range such as "5..3" is
    // rejected.
    if (skip(p, end, "..") && (!read_base(p, end, codon.last) || codon.last < codon.first))
        return std::nullopt;
    if ((codon.strand && !skip(p, end, ")")) || !skip(p, end, ",") || !skip(p, end, AMINO_ACID))
        return std::nullopt;
    // Amino acids are named in letters; anything else could not be
    // written again as it was read.
    const char* name = p;
    while (p < end && is_letter(*p))
        ++p;
    codon.amino_acid.assign(name, p);
    if (codon.amino_acid.empty() || !skip(p, end, ")"))
        return std::nullopt;
    return codon;
}

std::string codon_exception_text(const CodonException& codon)
{
    // Widening before adding 1 keeps the sum out of uint32_t. Base 212 is written as "213".
    std::string bases = std::to_string(uint64_t(codon.first) + 1);
    if (codon.last != codon.first)
        bases += ".." + std::to_string(uint64_t(codon.last) + 1);
    if (codon.strand)
        bases = COMPLEMENT + bases + ")";
    return "(" + POSITION + bases + "," + AMINO_ACID + codon.amino_acid + ")";
}
