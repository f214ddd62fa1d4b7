/*
 * Two-bit DNA: each byte packs four bases, with A, C, G and T as codes 0 to 3. Letters are read
 * from text through lookup tables that throw on any other letter, and sequences are turned to and
 * from the three-bit DNA3Seq. Builders fill a fresh sequence and move it in through the swapping
 * move assignment. allocate and release keep data, bytes, len and tail in step.
 */
#include "model/dna2seq.h"

#include <array>
#include <cstring>
#include <ostream>
#include <utility>

#include "model/packed_group.h"

namespace {

// 0xFF marks a table byte that is not a base, since codes 0 to 3 and their complements never reach
// it.
const unsigned char NOT_A_BASE = 0xFF;

struct TwoBitTables {
    std::array<unsigned char, 256> code;
    std::array<unsigned char, 256> complement;

    TwoBitTables()
    {
        code.fill(NOT_A_BASE);
        complement.fill(NOT_A_BASE);
        const char* letters = "ACGT";
        for (unsigned i = 0; i < 4; ++i) {
            // Both cases of each letter map to its index, and the complement maps to 3 - i, so A
            // (0) pairs with T (3) and C (1) with G (2).
            for (char c : {letters[i], char(letters[i] + 'a' - 'A')}) {
                code[(unsigned char)c] = (unsigned char)i;
                complement[(unsigned char)c] = (unsigned char)(3 - i);
            }
        }
    }
};

const TwoBitTables& tables()
{
    static const TwoBitTables t;
    return t;
}

const char* const UNKNOWN_BASE = "sequence:CharToBase2: Unknown base (not A, G, C or T)";
const char* const UNKNOWN_COMPLEMENT =
    "sequence:CharToComplementBase2: Unknown base (not A, G, C or T)";

} // namespace

BaseCode CharToBase2(char c)
{
    const unsigned char code = tables().code[(unsigned char)c];
    if (code == NOT_A_BASE)
        throw UNKNOWN_BASE;
    return code;
}

BaseCode CharToComplementBase2(char c)
{
    const unsigned char code = tables().complement[(unsigned char)c];
    if (code == NOT_A_BASE)
        throw UNKNOWN_COMPLEMENT;
    return code;
}

char DNA2Seq::c_base(unsigned code)
{
    if (code > 3)
        throw "sequence:DNA2Seq::c_base: Illegal base";
    return "ACGT"[code];
}

DNA2Seq::DNA2Seq() : data(nullptr), bytes(0), len(0), tail(0) {}

DNA2Seq::DNA2Seq(const DNA2Seq& other) : DNA2Seq()
{
    *this = other;
}

DNA2Seq::DNA2Seq(DNA2Seq&& other) noexcept : DNA2Seq()
{
    *this = std::move(other);
}

DNA2Seq::DNA2Seq(unsigned length) : DNA2Seq()
{
    allocate(length);
}

DNA2Seq::DNA2Seq(const std::string& text) : DNA2Seq()
{
    *this = text;
}

DNA2Seq::DNA2Seq(const char* text) : DNA2Seq()
{
    *this = text;
}

DNA2Seq::DNA2Seq(const std::string& text, const unsigned& start, const unsigned& length,
                 const char& strand)
    : DNA2Seq()
{
    // substr cuts short a length that runs past the text's end, and throws std::out_of_range for a
    // start beyond it. Any strand other than 1 packs the reverse complement.
    const std::string piece = text.substr(start, length);
    pack(piece.data(), uint32_t(piece.size()), strand != 1);
}

DNA2Seq::DNA2Seq(const DNA2Seq& seq, const int& start, const int& length, const char& strand)
    : DNA2Seq(seq.subseq(start, uint32_t(length), 0))
{
    // subseq with circular 0 throws for a range past the end, and the reverse complement is taken
    // after the cut.
    if (strand != 1)
        *this = reverse_complement();
}

DNA2Seq::DNA2Seq(const DNA3Seq& seq) : DNA2Seq()
{
    DNA2Seq packed(seq.len);
    iterator out = packed.begin();
    for (uint32_t i = 0; i < seq.len; ++i, ++out) {
        const unsigned code = packed_code(seq.data, i);
        // Any three-bit code above BASE_T has no two-bit form, so the conversion throws and
        // nothing is built.
        if (code > BASE_T)
            throw UNKNOWN_BASE;
        out.set_code(code);
    }
    *this = std::move(packed);
}

DNA2Seq::~DNA2Seq()
{
    release();
}

void DNA2Seq::release()
{
    delete[] data;
    data = nullptr;
    bytes = 0;
    len = 0;
    tail = 0;
}

// Every byte starts at 0, so the slots after the last base read as 0.
void DNA2Seq::allocate(uint32_t length)
{
    release();
    if (length == 0)
        return;
    // Four bases go in each byte, rounded up: length 10 takes 2 + 1 = 3 bytes. tail 2 is the count
    // of bases in the last, partly used byte; tail 0 means the last byte is full.
    const int32_t n = int32_t(length / 4 + (length % 4 != 0));
    data = new unsigned char[size_t(n)]();
    bytes = n;
    len = length;
    tail = int32_t(length % 4);
}

DNA2Seq& DNA2Seq::operator=(const DNA2Seq& other)
{
    // allocate frees data first, so without this guard a self-copy would memcpy from the freed
    // buffer.
    if (this == &other)
        return *this;
    allocate(other.len);
    if (bytes)
        std::memcpy(data, other.data, size_t(bytes));
    return *this;
}

DNA2Seq& DNA2Seq::operator=(DNA2Seq&& other) noexcept
{
    // Swapping hands this sequence's old buffer to other, which frees it when it goes; the
    // builders rely on this to drop the old bases.
    std::swap(data, other.data);
    std::swap(bytes, other.bytes);
    std::swap(len, other.len);
    std::swap(tail, other.tail);
    return *this;
}

DNA2Seq& DNA2Seq::operator=(const std::string& text)
{
    pack(text.data(), uint32_t(text.size()), false);
    return *this;
}

DNA2Seq& DNA2Seq::operator=(const char* text)
{
    pack(text, uint32_t(std::strlen(text)), false);
    return *this;
}

// Packs into a new array first, so a text with a letter that a two-bit
// sequence cannot hold leaves this sequence as it was.
void DNA2Seq::pack(const char* text, uint32_t length, bool complement)
{
    DNA2Seq packed(length);
    iterator out = packed.begin();
    if (complement) {
        // Reading the text from its last letter while writing forward gives the reverse complement
        // in one pass: "ACG" packs as CGT.
        for (uint32_t i = length; i > 0; --i, ++out)
            out.set_code(CharToComplementBase2(text[i - 1]));
    } else {
        for (uint32_t i = 0; i < length; ++i, ++out)
            out.set_code(CharToBase2(text[i]));
    }
    *this = std::move(packed);
}

void DNA2Seq::assign_reverse_complement(const DNA2Seq& other)
{
    DNA2Seq packed(other.len);
    iterator out = packed.begin();
    for (complement_iterator in = other.complement_begin(); in != other.complement_end(); ++in, ++out)
        out.set_code(in.base());
    *this = std::move(packed);
}

void DNA2Seq::assign_reverse_complement(const std::string& text)
{
    pack(text.data(), uint32_t(text.size()), true);
}

void DNA2Seq::assign_reverse_complement(const char* text)
{
    pack(text, uint32_t(std::strlen(text)), true);
}

DNA2Seq DNA2Seq::reverse_complement() const
{
    DNA2Seq result;
    result.assign_reverse_complement(*this);
    return result;
}

DNA2Seq DNA2Seq::concat(const DNA2Seq& first, const DNA2Seq& second)
{
    DNA2Seq joined(first.len + second.len);
    iterator out = joined.begin();
    for (const DNA2Seq* part : {&first, &second})
        for (iterator in = part->begin(); in != part->end(); ++in, ++out)
            out.set_code(in.base());
    return joined;
}

DNA2Seq DNA2Seq::subseq(int32_t start, uint32_t length, int circular) const
{
    uint32_t from = uint32_t(start);
    if (circular) {
        if (len == 0)
            throw "sequence:DNA2Seq::subseq: Illegal range";
        // A circular start is taken modulo len and the read wraps to 0 at len, so len 10, start 18
        // and length 4 read bases 8, 9, 0 and 1.
        from %= len;
    } else if (uint64_t(from) + length > (uint64_t(1) << 32) || uint32_t(from + length - 1) >= len) {
        throw "sequence:DNA2Seq::subseq: Illegal range";
    }
    DNA2Seq result(length);
    iterator out = result.begin();
    for (uint32_t i = 0; i < length; ++i, ++out) {
        out.set_code(packed2_code(data, from));
        if (++from == len)
            from = 0;
    }
    return result;
}

std::string DNA2Seq::to_string() const
{
    std::string text(len, 'A');
    iterator in = begin();
    for (char& c : text) {
        c = c_base(in.base());
        ++in;
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const DNA2Seq& seq)
{
    return out << seq.to_string();
}

DNA3Seq::DNA3Seq(const DNA2Seq& two_bit) : DNA3Seq()
{
    *this = two_bit;
}

DNA3Seq& DNA3Seq::operator=(const DNA2Seq& two_bit)
{
    // Each two-bit code is written unchanged into a three-bit sequence first filled with BASE_PAD.
    DNA3Seq widened(two_bit.len, BASE_PAD);
    iterator out = widened.begin();
    for (DNA2Seq::iterator in = two_bit.begin(); in != two_bit.end(); ++in, ++out)
        out.set_code(in.base());
    return *this = std::move(widened);
}
