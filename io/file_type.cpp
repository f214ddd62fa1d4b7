#include "io/file_type.h"

#include <cstring>
#include <fstream>

#include "io/flat_lines.h"

namespace {

const int SNIFF_BYTES = 512;

bool is_upper(unsigned char c)
{
    return c >= 'A' && c <= 'Z';
}

// What one pass over the first bytes finds.
struct Scan {
    int first = -1;        // first position that is not white space
    bool upper = false;    // an upper-case letter before the stop
    int dot_pairs = 0;     // ".." pairs before the stop ("..." counts twice)
    int verdict = FILE_UNKNOWN;
    bool all_white = true;
};

Scan scan(const unsigned char* buffer)
{
    Scan s;
    for (int i = 0; i < SNIFF_BYTES; ++i) {
        const unsigned char c = buffer[i];
        if (is_space(char(c)))
            continue;
        s.all_white = false;
        if (s.first < 0)
            s.first = i;
        if (c == '>') {
            s.verdict = FILE_FASTA;
            break;
        }
        if (c == '{' || c == '}' || c >= 0x80) {
            s.verdict = FILE_ASN1;
            break;
        }
        if (is_upper(c))
            s.upper = true;
        else if (c == '.' && i > 0 && buffer[i - 1] == '.')
            ++s.dot_pairs;
    }
    return s;
}

bool starts_with(const unsigned char* buffer, int at, const char* word)
{
    const size_t n = std::strlen(word);
    return at >= 0 && size_t(at) + n <= size_t(SNIFF_BYTES) &&
           std::memcmp(buffer + at, word, n) == 0;
}

} // namespace

int guess_file_type(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return FILE_UNKNOWN;
    // One byte more than is sniffed, always zero, ends the text for strstr.
    unsigned char buffer[SNIFF_BYTES + 1] = {};
    file.read(reinterpret_cast<char*>(buffer), SNIFF_BYTES);
    const char* text = reinterpret_cast<const char*>(buffer);

    const Scan s = scan(buffer);
    if (s.all_white)
        return FILE_UNKNOWN;
    if (std::strstr(text, "LOCUS") && std::strstr(text, "DEFINITION"))
        return FILE_GENBANK;
    // The opening word of a flat file decides before the ".." of PTT
    // locations: an EMBL entry with a short header already holds feature
    // ranges in its first bytes.
    if (starts_with(buffer, s.first, "LOCUS"))
        return FILE_GENBANK;
    if (starts_with(buffer, s.first, "ID"))
        return FILE_EMBL;
    if (s.dot_pairs >= 2)
        return FILE_PTT;
    if (s.verdict == FILE_UNKNOWN && s.upper) {
        if (s.first == SNIFF_BYTES - 1)
            return FILE_GENBANK;
        if (std::strstr(text, "\nFT"))
            return FILE_EMBL;
        return FILE_GENBANK;
    }
    return s.verdict;
}
