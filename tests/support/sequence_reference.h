#ifndef ORRELIN_TESTS_SEQUENCE_REFERENCE_H
#define ORRELIN_TESTS_SEQUENCE_REFERENCE_H

// Plain references that the packed sequences and the pattern searches are
// checked against, on texts. The searches compare letters as they stand, so
// give them texts as DNA3Seq::to_string writes them.

#include <cstdint>
#include <string>
#include <vector>

// The first start in [from, to) where the pattern matches, its bases read
// round the circle on a circular target and required to end by `to` on a
// linear one; -1 when there is none.
inline int reference_find(const std::string& target, const std::string& pattern, int from, int to,
                          bool circular)
{
    const int n = int(target.size()), length = int(pattern.size());
    if (length == 0)
        return -1;
    for (int at = from; at < to && (circular || at + length <= to); ++at) {
        int j = 0;
        while (j < length && target[(at + j) % n] == pattern[j])
            ++j;
        if (j == length)
            return at;
    }
    return -1;
}

// Every start from `first` on, found by searching again one base after each
// hit.
inline std::vector<int> reference_starts(const std::string& target, const std::string& pattern,
                                         int first, bool circular)
{
    std::vector<int> starts;
    const int n = int(target.size());
    for (int at = reference_find(target, pattern, first, n, circular); at >= 0;
         at = reference_find(target, pattern, at + 1, n, circular))
        starts.push_back(at);
    return starts;
}

// A search's result as the reference gives it: -1 for the end position.
inline int found_or_minus_one(int32_t index, uint32_t len)
{
    return uint32_t(index) == len ? -1 : index;
}

// The reverse complement as the complement strand reads it, in upper case:
// N, a gap and any other letter give N.
inline std::string reference_reverse_complement(const std::string& s)
{
    std::string out;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        switch (*it) {
        case 'A': case 'a': out += 'T'; break;
        case 'C': case 'c': out += 'G'; break;
        case 'G': case 'g': out += 'C'; break;
        case 'T': case 't': out += 'A'; break;
        default: out += 'N';
        }
    }
    return out;
}

#endif
