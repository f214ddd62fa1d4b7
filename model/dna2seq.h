#ifndef ORRELIN_MODEL_DNA2SEQ_H
#define ORRELIN_MODEL_DNA2SEQ_H

// Two-bit packed sequence of A, C, G and T only: 4 bases a byte, the first
// base of a byte in its two highest bits. The slots after the last base of a
// partly filled last byte hold 0; the length says where the sequence ends.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "iterator_moves.h"
#include "model/sequence.h"

// Codes 0 A, 1 C, 2 G, 3 T of a character in either case; anything else fails,
// since a two-bit sequence has no code for it.
BaseCode CharToBase2(char c);
BaseCode CharToComplementBase2(char c);

// Code of base i of a two-bit packed array.
inline unsigned packed2_code(const unsigned char* data, uint32_t i)
{
    return (data[i >> 2] >> (6 - 2 * (i & 3))) & 3;
}

class DNA2Seq {
public:
    class __iterator {
    public:
        unsigned char* data;
        int32_t len;
        int32_t index;
        int32_t offset;
        uint8_t sub;

        __iterator(unsigned char* d, int32_t l, int32_t i, int32_t o, uint8_t s)
            : data(d), len(l), index(i), offset(o), sub(s) {}
        virtual ~__iterator() {}
        virtual void reset() = 0;
        virtual unsigned base() const = 0;

        bool operator==(const __iterator& other) const
        {
            return data == other.data && index == other.index;
        }
        bool operator!=(const __iterator& other) const { return !(*this == other); }

    protected:
        unsigned read_code() const { return (data[offset] >> (6 - 2 * sub)) & 3; }
        void place(int64_t i)
        {
            index = int32_t(i);
            offset = int32_t(i / 4);
            sub = uint8_t(i % 4);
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
            if (++sub == 4) {
                sub = 0;
                ++offset;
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

        iterator& set_code(unsigned code)
        {
            const unsigned shift = 6 - 2 * sub;
            data[offset] = (unsigned char)((data[offset] & ~(3u << shift)) | ((code & 3) << shift));
            return *this;
        }
        iterator& set_base(char c) { return set_code(CharToBase2(c)); }
    };

    class complement_iterator final : public __iterator {
    public:
        complement_iterator(unsigned char* d, int32_t l, int32_t i, int32_t o, uint8_t s)
            : __iterator(d, l, i, o, s) {}

        void reset() override { place(int64_t(len) - 1); }
        unsigned base() const override { return 3 - read_code(); }

        complement_iterator& operator++()
        {
            --index;
            if (sub == 0) {
                sub = 3;
                --offset;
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

    unsigned char* data;
    int32_t bytes;
    uint32_t len;
    int32_t tail;   // bases in a partly filled last byte; 0 when every byte is full

    DNA2Seq();
    DNA2Seq(const DNA2Seq& other);
    DNA2Seq(DNA2Seq&& other) noexcept;
    explicit DNA2Seq(unsigned length);
    explicit DNA2Seq(const std::string& text);
    explicit DNA2Seq(const char* text);
    // A piece of a text; a strand other than 1 packs its reverse complement.
    DNA2Seq(const std::string& text, const unsigned& start, const unsigned& length, const char& strand);
    DNA2Seq(const DNA2Seq& seq, const int& start, const int& length, const char& strand);
    // Fails on N or a gap, which a two-bit sequence cannot hold.
    explicit DNA2Seq(const DNA3Seq& seq);
    ~DNA2Seq();

    DNA2Seq& operator=(const DNA2Seq& other);
    DNA2Seq& operator=(DNA2Seq&& other) noexcept;
    DNA2Seq& operator=(const std::string& text);
    DNA2Seq& operator=(const char* text);

    void assign_reverse_complement(const DNA2Seq& other);
    void assign_reverse_complement(const std::string& text);
    void assign_reverse_complement(const char* text);

    static char c_base(unsigned code);
    static DNA2Seq concat(const DNA2Seq& first, const DNA2Seq& second);

    DNA2Seq subseq(int32_t start, uint32_t length, int circular) const;
    DNA2Seq reverse_complement() const;
    std::string to_string() const;

    iterator begin() const { return iterator(data, int32_t(len), 0, 0, 0); }
    iterator end() const { return iterator(data, int32_t(len), int32_t(len), 0, 0); }
    complement_iterator complement_begin() const
    {
        const int32_t last = int32_t(len) - 1;
        return complement_iterator(data, int32_t(len), last, last / 4, uint8_t(last % 4));
    }
    complement_iterator complement_end() const
    {
        return complement_iterator(data, int32_t(len), -1, 0, 0);
    }

private:
    void allocate(uint32_t length);
    void release();
    void pack(const char* text, uint32_t length, bool complement);
};

std::ostream& operator<<(std::ostream& out, const DNA2Seq& seq);

#endif
