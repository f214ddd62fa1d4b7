#ifndef ORRELIN_ENGINE_CODE_RING_H
#define ORRELIN_ENGINE_CODE_RING_H

// A fixed ring of one-byte base codes. The genome searches and primer design
// slide an oligo-sized window along a whole genome through such a ring, one
// base in and one base out per position, so it lives inside its owner and
// never allocates. Operations are unchecked: a ring of N slots holds at most
// N - 1 codes, and one code more makes it read as empty.

template <int N>
class CodeRing {
    static_assert(N > 0 && (N & (N - 1)) == 0, "the slot count is a power of two");

public:
    enum { SLOTS = N };

    unsigned char slots[N] = {};
    int head = 0;   // index of the first code
    int tail = 0;   // index one past the last code

    // Forward cursors walk from the first code to the last and stay at the
    // tail. Reverse cursors walk from the last code to the first and stand at
    // N past the head, which is also where an empty ring's walk begins.
    template <bool FORWARD>
    class cursor {
    public:
        const CodeRing* ring;
        int index;

        unsigned char operator*() const { return ring->slots[index]; }
        cursor& operator++()
        {
            if constexpr (FORWARD) {
                if (index != ring->tail)
                    index = (index + 1) & (N - 1);
            } else if (index == ring->head) {
                index = N;
            } else if (index != N) {
                index = (index + N - 1) & (N - 1);
            }
            return *this;
        }
        bool operator==(const cursor& o) const { return ring == o.ring && index == o.index; }
        bool operator!=(const cursor& o) const { return !(*this == o); }
    };
    typedef cursor<true> const_iterator;
    typedef cursor<false> const_reverse_iterator;

    void push_back(unsigned char code)
    {
        slots[tail] = code;
        tail = (tail + 1) & (N - 1);
    }
    void push_front(unsigned char code)
    {
        head = (head + N - 1) & (N - 1);
        slots[head] = code;
    }
    void pop_front() { head = (head + 1) & (N - 1); }
    void pop_back() { tail = (tail + N - 1) & (N - 1); }
    void clear() { head = tail = 0; }
    unsigned size() const { return unsigned(tail < head ? tail - head + N : tail - head); }

    // Code i places after the head.
    unsigned char at(unsigned i) const { return slots[(head + int(i)) & (N - 1)]; }
    unsigned char front() const { return slots[head]; }
    unsigned char back() const { return slots[(tail + N - 1) & (N - 1)]; }

    const_iterator begin() const { return const_iterator{this, head}; }
    const_iterator end() const { return const_iterator{this, tail}; }
    const_reverse_iterator rbegin() const
    {
        return const_reverse_iterator{this, head == tail ? N : (tail + N - 1) & (N - 1)};
    }
    const_reverse_iterator rend() const { return const_reverse_iterator{this, N}; }
};

#endif
