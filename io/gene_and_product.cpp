#include "io/gene_and_product.h"

bool gene_of_product(const std::list<Segment>& gene_pieces, const std::list<Segment>& product_pieces)
{
    return gene_pieces.empty() || gene_pieces == product_pieces;
}

int32_t gene_and_product_source(const std::list<Segment>& gene_pieces)
{
    return FROM_GENE_FEATURE | FROM_PRODUCT_FEATURE | (gene_pieces.empty() ? 0 : FROM_GENE_FEATURE_IN_PIECES);
}
