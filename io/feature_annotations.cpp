#include "feature_annotations.h"

#include <ncbi.h>
#include <objfeat.h>
#include <sequtil.h>

#include "io/annotation_lookup.h"
#include "io/feature_conversion.h"
#include "io/gene_and_product.h"
#include "model/status_text.h"

namespace {

class Builder {
public:
    explicit Builder(GenomeRecord& r) : record(r)
    {
        for (GeneAnnotation& a : record.annotations)
            index.add(a);
    }

    // The feature's annotation, unless its kind is not shown.
    void append(SeqFeatPtr sfp)
    {
        GeneAnnotation a;
        assign_feature(a, sfp, record.ids.get());
        if (a.type != INTERGENIC)
            keep(a);
    }

    // A gene of a coding region's range names it and makes it a gene; two
    // genes of one range stay two.
    void add_gene(SeqFeatPtr sfp)
    {
        GeneAnnotation scratch;
        GeneAnnotation* found = equal_or_kept(sfp, scratch);
        if (!found)
            return;
        if ((found->read_from & FROM_GENE_FEATURE) || !gene_of_product(scratch, *found)) {
            keep(scratch);
            return;
        }
        if (found->type == CDS)
            found->set_type(scratch.type);
        found->info[INFO_GENE] = scratch.info[INFO_GENE];
        found->info[INFO_LOCUS_TAG] = scratch.info[INFO_LOCUS_TAG];
        found->read_from = gene_and_product_source(scratch.segments);
    }

    // An RNA of a gene's range joins the gene, as in a flat file; one of
    // the range of a coding region (an mRNA) is an annotation of its own.
    void add_rna(SeqFeatPtr sfp)
    {
        GeneAnnotation scratch;
        GeneAnnotation* found = equal_or_kept(sfp, scratch);
        if (!found || scratch.type == INTERGENIC)
            return;
        if ((found->read_from & FROM_PRODUCT_FEATURE) || !gene_of_product(*found, scratch)) {
            keep(scratch);
            return;
        }
        found->set_type(scratch.type);
        found->rna_key = scratch.rna_key;
        found->read_from = gene_and_product_source(found->segments);
        take_product_pieces(*found, scratch);
        // A tRNA or rRNA gene carries its product only on the RNA feature.
        if (found->info[INFO_PRODUCT].empty())
            found->info[INFO_PRODUCT] = scratch.info[INFO_PRODUCT];
    }

    void name_protein(SeqFeatPtr sfp)
    {
        const SeqIdPtr id = SeqLocId(sfp->location);
        GeneAnnotation* found = id ? index.find_seqid(id) : nullptr;
        const ProtRef* prot = static_cast<const ProtRef*>(sfp->data.value.ptrvalue);
        if (!found || !prot)
            return;
        if (prot->name && prot->name->data.ptrvalue)
            found->info[INFO_PRODUCT] = static_cast<const char*>(prot->name->data.ptrvalue);
        else if (prot->desc)
            found->info[INFO_PRODUCT] = prot->desc;
        if (prot->ec && prot->ec->data.ptrvalue)
            found->info[INFO_EC_NUMBER] = static_cast<const char*>(prot->ec->data.ptrvalue);
    }

private:
    // The annotation the feature's equals, or null when there is none and
    // the feature's own annotation has been kept.
    GeneAnnotation* equal_or_kept(SeqFeatPtr sfp, GeneAnnotation& scratch)
    {
        assign_feature(scratch, sfp, record.ids.get());
        GeneAnnotation* found = index.find_equal(scratch);
        if (!found && scratch.type != INTERGENIC)
            keep(scratch);
        return found;
    }

    void keep(const GeneAnnotation& a)
    {
        record.annotations.push_back(a);
        index.add(record.annotations.back());
    }

    GenomeRecord& record;
    AnnotationLookup index;
};

void status(const char* line)
{
    status_text << line << status_flush;
}

} // namespace

void add_feature_annotations(GenomeRecord& record, const FeatureLists& features)
{
    Builder builder(record);
    status("Parsing open reading frame records ...");
    for (seqfeat* sfp : features[SEQFEAT_CDREGION])
        builder.append(sfp);
    status("Parsing gene records ...");
    for (seqfeat* sfp : features[SEQFEAT_GENE])
        builder.add_gene(sfp);
    status("Parsing RNA records ...");
    for (seqfeat* sfp : features[SEQFEAT_RNA])
        builder.add_rna(sfp);
    status("Parsing misc records ...");
    for (seqfeat* sfp : features[SEQFEAT_IMP])
        builder.append(sfp);
    status_text << "Found " << record.annotations.size() << " genes. Assigning protein annotation ..."
                << status_flush;
    for (seqfeat* sfp : features[SEQFEAT_PROT]) {
        if (sfp->location)
            builder.name_protein(sfp);
    }
}
