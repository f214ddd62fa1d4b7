/*
 * Expands an oligo of IUPAC codes into every concrete sequence it stands for. Each code is looked
 * up as its string of bases, and the number of sequences is checked against MAX_OLIGO_EXPANSION
 * before any sequence is built. The sequences are then enumerated by advancing an index per
 * position.
 */
#include "engine/degenerate_oligo.h"

#include <cctype>
#include <cstdint>
#include <utility>

namespace {

const char* choices(char code)
{
    // Lower-case codes are accepted, and any other character throws a string literal.
    switch (std::toupper((unsigned char)code)) {
    case 'A': return "A";
    case 'C': return "C";
    case 'G': return "G";
    case 'T': return "T";
    case 'R': return "GA";
    case 'Y': return "TC";
    case 'K': return "GT";
    case 'M': return "AC";
    case 'S': return "GC";
    case 'W': return "AT";
    case 'B': return "GTC";
    case 'D': return "GAT";
    case 'H': return "ACT";
    case 'V': return "GCA";
    case 'N': return "ATGC";
    default: throw "Unknown base!";
    }
}

} // namespace

std::vector<DNA3Seq> expand_degenerate_oligo(const std::string& oligo)
{
    std::vector<std::string> options;
    for (char c : oligo)
        options.push_back(choices(c));
    // The count is the product of the choices at each position: RN gives 2 × 4 = 8. An empty oligo
    // gives one empty sequence.
    uint64_t count = 1;
    for (const std::string& o : options) {
        count *= o.size();
        // Checked at every position, so the count never overflows.
        if (count > MAX_OLIGO_EXPANSION)
            throw "Too many degenerate bases in oligo (more than 65536 sequences)";
    }

    std::vector<DNA3Seq> expanded;
    expanded.reserve(size_t(count));
    std::vector<size_t> pick(oligo.size(), 0);
    for (uint64_t k = 0; k < count; ++k) {
        // The padding is only a placeholder, since every position is set below.
        DNA3Seq seq(unsigned(oligo.size()), BASE_PAD);
        DNA3Seq::iterator out = seq.begin();
        for (size_t i = 0; i < oligo.size(); ++i, ++out)
            out.set_base(options[i][pick[i]]);
        expanded.push_back(std::move(seq));
        // An odometer whose fastest digit is the first position.
        for (size_t i = 0; i < pick.size() && ++pick[i] == options[i].size(); ++i)
            pick[i] = 0;
    }
    return expanded;
}
