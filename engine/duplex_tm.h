#ifndef ORRELIN_ENGINE_DUPLEX_TM_H
#define ORRELIN_ENGINE_DUPLEX_TM_H

// The nearest-neighbour core behind NucCruc's melting temperatures. It first
// finds the most stable stretch of the duplex, then sums the stacks of that
// stretch only, so mismatched or dangling pairs outside it do not count.

#include "engine/nuc_cruc.h"

// The plain form, on a list of pairs.
float list_tm(const NucCruc& engine, const DuplexBuffer& pairs, DuplexRange* range,
              float start_dH, float init_switch);

// The form the genome searches call at every window: the pairs of two rings
// of equal size, without allocating. It gives exactly what list_tm gives for
// the same pairs.
float ring_tm(const NucCruc& engine, const RingBuffer& top, const RingBuffer& bottom,
              float start_dH, float init_switch);

#endif
