/*
 * Walks the pieces hung off a segmented or delta Bioseq's seq_ext list in order, handing each one
 * to a callback that can stop the walk early.
 */
#include "bioseq_pieces.h"

#include <ncbi.h>
#include <objseq.h>

bool built_of_pieces(const bioseq* bsp)
{
    return bsp->repr == Seq_repr_seg || bsp->repr == Seq_repr_delta;
}

void for_each_piece(const bioseq* bsp, const std::function<bool(valnode* location, int32_t length)>& visit)
{
    const Uint1 DELTA_LOCATION = 1, DELTA_LITERAL = 2;
    for (ValNodePtr node = static_cast<ValNodePtr>(bsp->seq_ext); node; node = node->next) {
        bool go_on = true;
        if (bsp->repr == Seq_repr_seg) {
            go_on = visit(node, 0);
        } else if (bsp->repr == Seq_repr_delta && node->choice == DELTA_LOCATION) {
            // A delta node of the location kind holds the location one level down, under its data
            // pointer.
            go_on = visit(static_cast<ValNodePtr>(node->data.ptrvalue), 0);
        } else if (bsp->repr == Seq_repr_delta && node->choice == DELTA_LITERAL && node->data.ptrvalue) {
            // A literal node with no data is skipped. So is a delta node of any other kind.
            go_on = visit(nullptr, static_cast<const SeqLit*>(node->data.ptrvalue)->length);
        }
        if (!go_on)
            return;
    }
}
