#include "base_scan.h"

#include <array>
#include <cstring>
#include <istream>
#include <vector>

#include "packed_group.h"

namespace {

enum CharClass : unsigned char { SKIP = 6, LINE_END = 7, TERMINATOR = 8 };

const std::array<unsigned char, 256>& char_classes()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t;
        t.fill(SKIP);
        for (int c = 'A'; c <= 'Z'; ++c)
            t[c] = t[c + 'a' - 'A'] = BASE_N;
        const char* acgt = "ACGT";
        for (int i = 0; i < 4; ++i)
            t[(unsigned char)acgt[i]] = t[(unsigned char)(acgt[i] + 'a' - 'A')] = (unsigned char)i;
        t['-'] = BASE_GAP;
        t['\n'] = LINE_END;
        t['/'] = TERMINATOR;
        return t;
    }();
    return table;
}

// Packs codes into whole groups of a sequence filled with pad codes.
class GroupWriter {
public:
    explicit GroupWriter(DNA3Seq* seq) : data(seq ? seq->data : nullptr), room(seq ? seq->len : 0) {}

    void put(unsigned code)
    {
        if (written >= room)
            return;
        group = (group << 3) | code;
        if ((++written & 7) == 0) {
            store_group(data + (written / 8 - 1) * 3, group);
            group = 0;
        }
    }

    void finish()
    {
        const unsigned slots = unsigned(written & 7);
        if (slots == 0)
            return;
        const unsigned shift = 3 * (8 - slots);
        store_group(data + (written / 8) * 3, (group << shift) | (PAD_GROUP & ((1u << shift) - 1)));
    }

private:
    unsigned char* data;
    uint64_t room;
    uint64_t written = 0;
    uint32_t group = 0;
};

} // namespace

uint64_t BaseTally::total() const
{
    uint64_t sum = 0;
    for (uint64_t n : code)
        sum += n;
    return sum;
}

bool scan_bases(std::istream& in, DNA3Seq* seq, BaseTally& tally, const char* next_entry)
{
    const auto& classes = char_classes();
    const size_t marker_length = next_entry ? std::strlen(next_entry) : 0;
    long match = marker_length ? 0 : -1;   // how much of next_entry the line has begun with
    GroupWriter out(seq);
    std::vector<char> block(1 << 16);
    in.clear();
    const std::streamoff start = in.tellg();
    std::streamoff consumed = 0;
    for (;;) {
        const std::streamsize n = in.rdbuf()->sgetn(block.data(), std::streamsize(block.size()));
        if (n <= 0)
            return false;
        for (std::streamsize i = 0; i < n; ++i) {
            const unsigned char c = (unsigned char)block[size_t(i)];
            if (match >= 0) {
                if (c != (unsigned char)next_entry[match])
                    match = -1;
                else if (size_t(++match) == marker_length)
                    return false;
            }
            const unsigned k = classes[c];
            if (k < SKIP) {
                ++tally.code[k];
                out.put(k);
            } else if (k == LINE_END) {
                match = marker_length ? 0 : -1;
            } else if (k == TERMINATOR) {
                out.finish();
                in.clear();
                in.seekg(start + consumed + i - 1);
                return true;
            }
        }
        consumed += n;
    }
}
