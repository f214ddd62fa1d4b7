#ifndef ORRELIN_IO_GENE_AND_PRODUCT_H
#define ORRELIN_IO_GENE_AND_PRODUCT_H

// A gene feature and the product feature (CDS or RNA) of its range, which
// every reader takes as one annotation and an export writes again as both.

#include <cstdint>
#include <list>

#include "model/annotation.h"

// Whether the two, of one first and last base, are one gene's: on one
// strand, with the same partial ends. Joins through the origin of a circle
// share their first and last base whatever their range, so a gene that is a
// join is the product's only with the product's pieces, walked alike.
bool gene_of_product(const GeneAnnotation& gene, const GeneAnnotation& product);

// The annotation read from both takes the product's pieces (a spliced CDS
// or tRNA); a gene feature mostly spans them in one range.
void take_product_pieces(GeneAnnotation& gene, const GeneAnnotation& product);

// The FeatureSource bits of the annotation read from both: the gene feature
// is written again as a join when it was one.
int32_t gene_and_product_source(const std::list<Segment>& gene_pieces);

#endif
