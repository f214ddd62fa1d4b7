/*
 * Implements DNA3Seq storage and conversions on the packed-group helpers. Tables built once, on
 * first use, map characters to codes and map four packed codes (12 bits) to their C/G count and an
 * all-ACGT flag, so is_acgt and gc_content handle a group with two lookups. Every buffer comes
 * from allocate, which drops the old one first and leaves the new bytes unset for the caller to
 * fill. String assignment, reverse complement and subseq fill the slots past len with the pad
 * code.
 */
#include "model/sequence.h"

#include <array>
#include <cstring>
#include <ostream>

#include "model/packed_group.h"

namespace {

struct CodeTables {
    std::array<BaseCode, 256> code_of_char;
    std::array<uint8_t, 4096> gc_in_four;   // C and G among four packed codes
    std::array<bool, 4096> acgt_four;       // all four packed codes are A, C, G or T

    CodeTables()
    {
        // Any character not set below reads as N.
        code_of_char.fill(BASE_N);
        const char* letters = "ACGT";
        for (int i = 0; i < 4; ++i) {
            code_of_char[(unsigned char)letters[i]] = BaseCode(i);
            // Adding 'a' - 'A' gives the lower-case letter, so 'c' maps to BASE_C as 'C' does.
            code_of_char[(unsigned char)(letters[i] + 'a' - 'A')] = BaseCode(i);
        }
        code_of_char[(unsigned char)'-'] = BASE_GAP;
        // v holds four codes, the first in bits 9..11. Example: C, G, A, T gives 1<<9 | 2<<6 |
        // 0<<3 | 3 = 643, with gc 2 and acgt true.
        for (unsigned v = 0; v < 4096; ++v) {
            uint8_t gc = 0;
            bool acgt = true;
            for (unsigned k = 0; k < 4; ++k) {
                unsigned code = (v >> (9 - 3 * k)) & 7;
                gc += (code == BASE_C || code == BASE_G);
                acgt = acgt && code < 4;
            }
            gc_in_four[v] = gc;
            acgt_four[v] = acgt;
        }
    }
};

const CodeTables& tables()
{
    // A function-local static, built on the first call and shared by every later one.
    static const CodeTables t;
    return t;
}

// Repeats the code in all eight slots. Code 6 gives binary 110 eight times, 0xDB6DB6, which equals
// PAD_GROUP.
uint32_t fill_group(unsigned code)
{
    uint32_t v = 0;
    for (unsigned k = 0; k < 8; ++k)
        v |= uint32_t(code & 7) << (21 - 3 * k);
    return v;
}

} // namespace

BaseCode CharToBase3(char c)
{
    return tables().code_of_char[(unsigned char)c];
}

char DNA3Seq::c_base(unsigned code)
{
    static const char letters[8] = {'A', 'C', 'G', 'T', 'N', '-', 6, 6};
    return letters[code & 7];
}

DNA3Seq::DNA3Seq() : data(nullptr), groups(0), len(0) {}

// Starting empty lets operator= call allocate, whose release then deletes only a null pointer.
DNA3Seq::DNA3Seq(const DNA3Seq& other) : data(nullptr), groups(0), len(0)
{
    *this = other;
}

DNA3Seq::DNA3Seq(DNA3Seq&& other) noexcept : data(other.data), groups(other.groups), len(other.len)
{
    other.data = nullptr;
    other.groups = 0;
    other.len = 0;
}

DNA3Seq::DNA3Seq(const std::string& text) : data(nullptr), groups(0), len(0)
{
    *this = text;
}

// Every slot, including those past length in the last group, gets the code.
DNA3Seq::DNA3Seq(unsigned length, const unsigned char& code) : data(nullptr), groups(0), len(0)
{
    allocate(length);
    const uint32_t v = fill_group(code);
    for (int32_t g = 0; g < groups; ++g)
        store_group(data + 3 * g, v);
}

DNA3Seq::~DNA3Seq()
{
    release();
}

void DNA3Seq::release()
{
    delete[] data;
    data = nullptr;
    groups = 0;
    len = 0;
}

void DNA3Seq::allocate(uint32_t length)
{
    // Releasing first frees a reused object's old buffer. A length of 0 leaves data null and
    // groups 0.
    release();
    if (length == 0)
        return;
    // The number of groups is length / 8 rounded up. Example: 20 bases need 3 groups, so 9 bytes.
    const int32_t n = int32_t(length / 8 + (length % 8 != 0));
    data = new unsigned char[size_t(n) * 3];
    groups = n;
    len = length;
}

DNA3Seq& DNA3Seq::operator=(const DNA3Seq& other)
{
    // This guard is required because allocate would free the very buffer about to be copied.
    if (this == &other)
        return *this;
    allocate(other.len);
    if (groups)
        std::memcpy(data, other.data, size_t(groups) * 3);
    return *this;
}

DNA3Seq& DNA3Seq::operator=(DNA3Seq&& other) noexcept
{
    if (this != &other) {
        delete[] data;
        data = other.data;
        groups = other.groups;
        len = other.len;
        other.data = nullptr;
        other.groups = 0;
        other.len = 0;
    }
    return *this;
}

DNA3Seq& DNA3Seq::operator=(const std::string& text)
{
    allocate(uint32_t(text.size()));
    const auto& code = tables().code_of_char;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text.data());
    // Whole groups are built eight characters at a time. The tail starts from PAD_GROUP and
    // overwrites only its first len % 8 slots: "ACGTA" has no whole group and keeps pad in slots
    // 5..7.
    const uint32_t full = len / 8;
    for (uint32_t g = 0; g < full; ++g, in += 8) {
        uint32_t v = 0;
        for (unsigned k = 0; k < 8; ++k)
            v = (v << 3) | code[in[k]];
        store_group(data + 3 * g, v);
    }
    if (len % 8) {
        uint32_t v = PAD_GROUP;
        for (unsigned k = 0; k < len % 8; ++k) {
            const unsigned shift = 21 - 3 * k;
            v = (v & ~(7u << shift)) | (uint32_t(code[in[k]]) << shift);
        }
        store_group(data + 3 * full, v);
    }
    return *this;
}

void DNA3Seq::assign_reverse_complement(const DNA3Seq& other)
{
    // Filling in place would overwrite bases still to be read, so a separate result is built and
    // moved in.
    if (this == &other) {
        *this = other.reverse_complement();
        return;
    }
    allocate(other.len);
    for (int32_t g = 0; g < groups; ++g) {
        uint32_t v = 0;
        for (unsigned k = 0; k < 8; ++k) {
            const uint32_t i = uint32_t(g) * 8 + k;
            // Slot i of the result is the complement of base len - 1 - i. Slots past len get the
            // pad code.
            const unsigned code = i < len ? complement_code(packed_code(other.data, len - 1 - i))
                                          : unsigned(BASE_PAD);
            v = (v << 3) | code;
        }
        store_group(data + 3 * g, v);
    }
}

DNA3Seq DNA3Seq::reverse_complement() const
{
    DNA3Seq result;
    result.assign_reverse_complement(*this);
    return result;
}

DNA3Seq DNA3Seq::subseq(int32_t start, uint32_t length, int circular) const
{
    // On a circular target the start is reduced modulo len and reading wraps at the end. Example:
    // len 10, start 8, length 4 reads bases 8, 9, 0, 1. A linear range must end within the target.
    uint32_t from = uint32_t(start);
    if (circular) {
        if (len == 0)
            throw "sequence:DNA3Seq::subseq: Illegal range";
        from %= len;
    } else if (uint64_t(from) + length > (uint64_t(1) << 32) || uint32_t(from + length - 1) >= len) {
        throw "sequence:DNA3Seq::subseq: Illegal range";
    }
    // The result is filled with pad first, so its last group's unused slots stay padded.
    DNA3Seq result(length, BASE_PAD);
    iterator out = result.begin();
    for (uint32_t i = 0; i < length; ++i, ++out) {
        out.set_code(packed_code(data, from));
        if (++from == len)
            from = 0;
    }
    return result;
}

std::string DNA3Seq::to_string() const
{
    std::string text(len, '\0');
    char* out = &text[0];
    for (uint32_t i = 0; i < len; i += 8) {
        const uint32_t v = group_value(data + (i / 8) * 3);
        // Only the last group can hold fewer than eight bases; n stops there so no pad is printed.
        const uint32_t n = len - i < 8 ? len - i : 8;
        for (unsigned k = 0; k < n; ++k)
            *out++ = c_base(slot_code(v, k));
    }
    return text;
}

bool DNA3Seq::is_acgt() const
{
    const auto& acgt = tables().acgt_four;
    const uint32_t full = len / 8;
    for (uint32_t g = 0; g < full; ++g) {
        const uint32_t v = group_value(data + 3 * g);
        // Each half of the 24-bit group is one 12-bit lookup.
        if (!acgt[v >> 12] || !acgt[v & 0xFFF])
            return false;
    }
    if (len % 8) {
        const uint32_t v = group_value(data + 3 * full);
        // The tail is checked slot by slot, because its pad slots would fail the table test.
        for (unsigned k = 0; k < len % 8; ++k)
            if (slot_code(v, k) > BASE_T)
                return false;
    }
    return true;
}

float DNA3Seq::gc_content() const
{
    if (len == 0)
        return 0;
    // Pad codes are neither C nor G, so whole groups can be counted.
    const auto& gc = tables().gc_in_four;
    uint64_t count = 0;
    for (int32_t g = 0; g < groups; ++g) {
        const uint32_t v = group_value(data + 3 * g);
        count += gc[v >> 12] + gc[v & 0xFFF];
    }
    // The count is divided by len, not by the number of slots read.
    return float(count) / float(len);
}

std::ostream& operator<<(std::ostream& out, const DNA3Seq& seq)
{
    return out << seq.to_string();
}
