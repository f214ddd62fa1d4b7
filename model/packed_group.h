#ifndef ORRELIN_MODEL_PACKED_GROUP_H
#define ORRELIN_MODEL_PACKED_GROUP_H

// Whole-group access to the bytes of a DNA3Seq, for the loops that run over
// entire genomes: a group of eight bases is one 24-bit number, first base in
// the highest bits, so it is read and written without a per-base switch.

#include <cstdint>

// A group of eight pad codes.
const uint32_t PAD_GROUP = 0xDB6DB6;

inline uint32_t group_value(const unsigned char* g)
{
    return (uint32_t(g[0]) << 16) | (uint32_t(g[1]) << 8) | g[2];
}

inline void store_group(unsigned char* g, uint32_t v)
{
    g[0] = (unsigned char)(v >> 16);
    g[1] = (unsigned char)(v >> 8);
    g[2] = (unsigned char)v;
}

inline unsigned slot_code(uint32_t v, unsigned slot)
{
    return (v >> (21 - 3 * slot)) & 7;
}

// Code of base i of a packed array.
inline unsigned packed_code(const unsigned char* data, uint32_t i)
{
    return slot_code(group_value(data + (i >> 3) * 3), i & 7);
}

#endif
