#ifndef ORRELIN_IO_BIOSEQ_PIECES_H
#define ORRELIN_IO_BIOSEQ_PIECES_H

// The pieces that a segmented or delta NCBI Bioseq is built of.

#include <cstdint>
#include <functional>

struct bioseq;
struct valnode;

// Whether the Bioseq is built of pieces (segmented or delta).
bool built_of_pieces(const bioseq* bsp);

// Visits the pieces in order: each far piece with its location, each
// literal of a delta Bioseq with a null location and its length. The walk
// stops when the visit returns false.
void for_each_piece(const bioseq* bsp, const std::function<bool(valnode* location, int32_t length)>& visit);

#endif
