#ifndef ORRELIN_MODEL_ITERATOR_MOVES_H
#define ORRELIN_MODEL_ITERATOR_MOVES_H

// Where the iterators of the packed sequences land when moved by a count of
// bases. A count that would leave the sequence fails however large it is,
// so a huge unsigned count never wraps round into a valid index.

#include <cstdint>

template <typename N> int64_t index_backward(int32_t index, int32_t len, N n);

// Towards the end; reaching the end itself is allowed.
template <typename N> int64_t index_forward(int32_t index, int32_t len, N n)
{
    if (n < 0)
        return index_backward(index, len, -int64_t(n));
    if (uint64_t(n) > uint64_t(int64_t(len) - index))
        throw "sequence:iterator: Iterator overflow in (+)";
    return int64_t(index) + int64_t(n);
}

// Towards base 0.
template <typename N> int64_t index_backward(int32_t index, int32_t len, N n)
{
    if (n < 0)
        return index_forward(index, len, -int64_t(n));
    if (uint64_t(n) > uint64_t(index))
        throw "sequence:iterator: Iterator under flow in (-)";
    return int64_t(index) - int64_t(n);
}

// A complement iterator moved back towards the last base.
template <typename N> int64_t index_towards_last(int32_t index, int32_t len, N n)
{
    if (n < 0 || uint64_t(n) >= uint64_t(int64_t(len) - index))
        throw "sequence:complement_iterator: Iterator underflow in (-)";
    return int64_t(index) + int64_t(n);
}

#endif
