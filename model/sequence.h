/*
 * Declares DNA3Seq, a three-bit packed sequence: codes 0..3 are A, C, G and T, 4 is N, 5 is a gap
 * and 6 is the pad. Both iterator kinds share a base that locates a base by the byte offset of its
 * group and its slot sub, 0..7. read_code and set_code pick that slot's bits, which straddle two
 * bytes in slots 2 and 5. iterator walks forward over the codes as stored. complement_iterator
 * walks down from the last base to index -1 and yields complements.
 */
#ifndef ORRELIN_MODEL_SEQUENCE_H
#define ORRELIN_MODEL_SEQUENCE_H

// Packed nucleotide sequence: 3 bits a base, 8 bases in each 3-byte group,
// the first base of a group in its highest bits.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "iterator_moves.h"

typedef unsigned char BaseCode;

class DNA2Seq;

enum {
    BASE_A = 0,
    BASE_C = 1,
    BASE_G = 2,
    BASE_T = 3,
    BASE_N = 4,
    BASE_GAP = 5,
    BASE_PAD = 6
};

// Code of a character: ACGT in either case, '-' a gap, anything else N.
BaseCode CharToBase3(char c);

// The complement of a code: A<->T, C<->G, anything else N (so a gap becomes N).
inline BaseCode complement_code(unsigned code)
{
    // 3 - code swaps A (0) with T (3) and C (1) with G (2).
    return code < 4 ? BaseCode(3 - code) : BaseCode(BASE_N);
}

class DNA3Seq {
public:
    class __iterator {
    public:
        // Points into the sequence's buffer; the iterator does not own it.
        unsigned char* data;
        int32_t len;
        int32_t index;
        // offset is the first byte of the base's group, 3 * (index / 8), and sub is its slot,
        // index % 8: base 13 lies at offset 3, slot 5.
        int32_t offset;
        uint8_t sub;

        __iterator(unsigned char* d, int32_t l, int32_t i, int32_t o, uint8_t s)
            : data(d), len(l), index(i), offset(o), sub(s) {}
        virtual ~__iterator() {}
        virtual void reset() = 0;
        virtual unsigned base() const = 0;

        bool operator==(const __iterator& other) const
        {
            // Only the data pointer and index are compared, so end(), whose offset is 0, still
            // equals an iterator stepped up to index len.
            return data == other.data && index == other.index;
        }
        bool operator!=(const __iterator& other) const { return !(*this == other); }

    protected:
        // Slot k holds bits 21 - 3k of the group's 24-bit value. Slot 2 takes bits 15..17: the low
        // two bits of g[0] and the top bit of g[1].
        unsigned read_code() const
        {
            const unsigned char* g = data + offset;
            switch (sub) {
            case 0: return g[0] >> 5;
            case 1: return (g[0] >> 2) & 7;
            case 2: return ((g[0] & 3) << 1) | (g[1] >> 7);
            case 3: return (g[1] >> 4) & 7;
            case 4: return (g[1] >> 1) & 7;
            case 5: return ((g[1] & 1) << 2) | (g[2] >> 6);
            case 6: return (g[2] >> 3) & 7;
            default: return g[2] & 7;
            }
        }
        // Rebuilds offset and sub from the index, keeping all three consistent after a jump.
        void place(int64_t i)
        {
            index = int32_t(i);
            offset = int32_t((i / 8) * 3);
            sub = uint8_t(i - (i / 8) * 8);
        }
    };

    class iterator final : public __iterator {
    public:
        iterator(unsigned char* d, int32_t l, int32_t i, int32_t o, uint8_t s)
            : __iterator(d, l, i, o, s) {}

        void reset() override { index = offset = 0; sub = 0; }
        unsigned base() const override { return read_code(); }

        iterator& operator++()
        {
            ++index;
            // After slot 7 the iterator moves on to the next 3-byte group.
            if (++sub == 8) {
                sub = 0;
                offset += 3;
            }
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }

        template <typename N> iterator operator+(N n) const
        {
            iterator moved = *this;
            moved.place(index_forward(index, len, n));
            return moved;
        }
        template <typename N> iterator operator-(N n) const
        {
            iterator moved = *this;
            moved.place(index_backward(index, len, n));
            return moved;
        }

        // The code is cut to three bits and only its slot's bits are replaced, so neighbouring
        // bases keep their codes. Example: slot 0 keeps g[0] & 0x1F and writes the code into the
        // top three bits.
        iterator& set_code(unsigned code)
        {
            unsigned char* g = data + offset;
            code &= 7;
            switch (sub) {
            case 0: g[0] = (unsigned char)((g[0] & 0x1F) | (code << 5)); break;
            case 1: g[0] = (unsigned char)((g[0] & 0xE3) | (code << 2)); break;
            case 2:
                g[0] = (unsigned char)((g[0] & 0xFC) | (code >> 1));
                g[1] = (unsigned char)((g[1] & 0x7F) | ((code & 1) << 7));
                break;
            case 3: g[1] = (unsigned char)((g[1] & 0x8F) | (code << 4)); break;
            case 4: g[1] = (unsigned char)((g[1] & 0xF1) | (code << 1)); break;
            case 5:
                g[1] = (unsigned char)((g[1] & 0xFE) | (code >> 2));
                g[2] = (unsigned char)((g[2] & 0x3F) | ((code & 3) << 6));
                break;
            case 6: g[2] = (unsigned char)((g[2] & 0xC7) | (code << 3)); break;
            default: g[2] = (unsigned char)((g[2] & 0xF8) | code); break;
            }
            return *this;
        }
        // Characters go through CharToBase3, so anything other than ACGT or '-' is stored as N.
        iterator& set_base(char c) { return set_code(CharToBase3(c)); }
    };

    class complement_iterator final : public __iterator {
    public:
        complement_iterator(unsigned char* d, int32_t l, int32_t i, int32_t o, uint8_t s)
            : __iterator(d, l, i, o, s) {}

        void reset() override
        {
            // Returns to the last base, where complement_begin starts.
            index = len - 1;
            offset = ((len - 1) / 8) * 3;
            sub = uint8_t((len - 1) % 8);
        }
        unsigned base() const override { return complement_code(read_code()); }

        complement_iterator& operator++()
        {
            --index;
            // Stepping down from slot 0 moves to slot 7 of the group before.
            if (sub == 0) {
                sub = 7;
                offset -= 3;
            } else {
                --sub;
            }
            return *this;
        }
        complement_iterator operator++(int)
        {
            complement_iterator before = *this;
            ++*this;
            return before;
        }

        // Moves back towards the last base.
        template <typename N> complement_iterator operator-(N n) const
        {
            complement_iterator moved = *this;
            moved.place(index_towards_last(index, len, n));
            return moved;
        }
    };

    // data is an owned new[] buffer of 3 * groups bytes, or null when empty. groups is len / 8
    // rounded up.
    unsigned char* data;
    int32_t groups;
    uint32_t len;

    DNA3Seq();
    DNA3Seq(const DNA3Seq& other);
    DNA3Seq(DNA3Seq&& other) noexcept;
    explicit DNA3Seq(const std::string& text);
    // Fills every slot with code, including the slots past length.
    DNA3Seq(unsigned length, const unsigned char& code);
    // Widens a two-bit sequence (defined beside it, in dna2seq.cpp).
    explicit DNA3Seq(const DNA2Seq& two_bit);
    ~DNA3Seq();

    DNA3Seq& operator=(const DNA3Seq& other);
    DNA3Seq& operator=(DNA3Seq&& other) noexcept;
    DNA3Seq& operator=(const std::string& text);
    DNA3Seq& operator=(const DNA2Seq& two_bit);

    // Replaces this sequence by the reverse complement of another.
    void assign_reverse_complement(const DNA3Seq& other);

    static char c_base(unsigned code);

    // Throws a string literal when the range is not legal.
    DNA3Seq subseq(int32_t start, uint32_t length, int circular) const;
    DNA3Seq reverse_complement() const;
    std::string to_string() const;
    bool is_acgt() const;
    float gc_content() const;

    iterator begin() const { return iterator(data, int32_t(len), 0, 0, 0); }
    // end() sits at index len, one past the last base.
    iterator end() const { return iterator(data, int32_t(len), int32_t(len), 0, 0); }
    complement_iterator complement_begin() const
    {
        int32_t last = int32_t(len) - 1;
        return complement_iterator(data, int32_t(len), last, (last / 8) * 3, uint8_t(last % 8));
    }
    complement_iterator complement_end() const
    {
        // Index -1 marks the position past base 0 on the complement walk.
        return complement_iterator(data, int32_t(len), -1, 0, 0);
    }

private:
    // Drops any old buffer. The new bytes are left unset, so each caller must write every group.
    void allocate(uint32_t length);
    void release();
};

std::ostream& operator<<(std::ostream& out, const DNA3Seq& seq);

#endif
