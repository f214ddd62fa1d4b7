/*
 * Decides whether a gene feature and a product feature read at one range are one annotation,
 * copies the product's pieces into it, and gives its source bits.
 */
#include "io/gene_and_product.h"

bool gene_of_product(const GeneAnnotation& gene, const GeneAnnotation& product)
{
    if (gene.strand != product.strand || gene.partial_ends != product.partial_ends)
        return false;
    // A gene with no pieces matches on strand and partial ends alone.
    return gene.segments.empty() ||
           (gene.segments == product.segments && gene.walk == product.walk && gene.far_pieces == product.far_pieces);
}

void take_product_pieces(GeneAnnotation& gene, const GeneAnnotation& product)
{
    gene.segments = product.segments;
    gene.walk = product.walk;
    gene.far_pieces = product.far_pieces;
}

int32_t gene_and_product_source(const std::list<Segment>& gene_pieces)
{
    return FROM_GENE_FEATURE | FROM_PRODUCT_FEATURE | (gene_pieces.empty() ? 0 : FROM_GENE_FEATURE_IN_PIECES);
}
