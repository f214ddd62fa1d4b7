/*
 * Tests taxaInfo, which fills a GenomeRecord's taxa strings from a Seq-descr node holding a
 * toolkit BioSource. SourceDescriptor builds such a node with a chosen genome value and an
 * optional Org-ref, and taxa_of runs taxaInfo on it into a fresh record. The genome value selects
 * the molecule word, and a value past the known ones throws a message. The organism's names and
 * lineage fill the other entries, and a null node leaves the record as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ncbi.h>
#include <objfeat.h>
#include <objseq.h>
// The toolkit's Message macro would rename gtest's.
#undef Message

#include "io/taxonomy.h"

namespace {

// A Seq-descr node holding a BioSource, freed with the fixture.
class SourceDescriptor {
public:
    // The node only points at the BioSource, so the destructor frees the BioSource and the node
    // separately. The genome value is narrowed to the Uint1 the toolkit field holds.
    explicit SourceDescriptor(unsigned genome) : node(ValNodeNew(nullptr)), source(BioSourceNew())
    {
        node->choice = Seq_descr_source;
        node->data.ptrvalue = source;
        source->genome = Uint1(genome);
    }
    ~SourceDescriptor()
    {
        BioSourceFree(source);
        ValNodeFree(node);
    }
    // Copying is deleted because two copies would free the same BioSource and node twice.
    SourceDescriptor(const SourceDescriptor&) = delete;
    SourceDescriptor& operator=(const SourceDescriptor&) = delete;

    // Creates the Org-ref only on first use, so a test that never asks for it leaves the BioSource
    // without an organism.
    OrgRefPtr organism()
    {
        if (!source->org)
            source->org = OrgRefNew();
        return source->org;
    }

    ValNodePtr node;
    BioSourcePtr source;
};

std::vector<std::string> taxa_of(SourceDescriptor& descriptor)
{
    GenomeRecord record;
    taxaInfo(record, descriptor.node);
    return record.taxa;
}

} // namespace

TEST(Taxonomy, GenomeValuesGiveTheToolkitsWords)
{
    const char* const words[] = {
        "Unknown",       "genomic",          "chloroplast",   "chromoplast",
        "kinetoplast",   "mitochondrion",    "plastid",       "macronuclear",
        "extrachrom",    "plasmid",          "transposon",    "insertion-seq",
        "cyanelle",      "proviral",         "viral",         "nucleomorph",
        "apicoplast",    "leucoplast",       "proplastid",    "endogenous_virus",
        "hydrogenosome", "chromosome",       "chromatophore", "plasmid-in-mitochondrion",
        "plasmid-in-plastid",
    };
    // Each genome value from 0 up to the table's size must map to the word at that index, so the
    // table's order follows the toolkit's genome values.
    for (unsigned value = 0; value < sizeof(words) / sizeof(words[0]); ++value) {
        SourceDescriptor descriptor(value);
        EXPECT_EQ(words[value], taxa_of(descriptor)[TAXON_MOLECULE]) << value;
    }
}

TEST(Taxonomy, UnknownGenomeValueFails)
{
    // The value 25 is one past the last index of the 25-word table above, so it is the first value
    // taxaInfo does not know.
    SourceDescriptor descriptor(25);
    GenomeRecord record;
    try {
        taxaInfo(record, descriptor.node);
        FAIL();
    } catch (const char* message) {
        EXPECT_STREQ("taxaInfo: Unknown biosource!", message);
    }
}

TEST(Taxonomy, OrganismNamesAndLineage)
{
    SourceDescriptor descriptor(1);
    OrgRefPtr org = descriptor.organism();
    org->taxname = StringSave("Escherichia coli str. K-12");
    org->common = StringSave("E. coli");
    org->orgname = OrgNameNew();
    org->orgname->lineage = StringSave("Bacteria; Proteobacteria");
    // Choice 1 goes with the binomial data set below, from which genus and species are taken.
    org->orgname->choice = 1;
    BinomialOrgNamePtr binomial = BinomialOrgNameNew();
    binomial->genus = StringSave("Escherichia");
    binomial->species = StringSave("coli");
    org->orgname->data = binomial;

    // There are six entries: molecule, organism, lineage, genus, species, and a last one that
    // stays empty here.
    const std::vector<std::string> expected = {
        "genomic", "Escherichia coli str. K-12", "Bacteria; Proteobacteria", "Escherichia", "coli", "",
    };
    EXPECT_EQ(expected, taxa_of(descriptor));
}

TEST(Taxonomy, CommonNameStandsInForMissingScientificName)
{
    SourceDescriptor descriptor(9);
    descriptor.organism()->common = StringSave("muskrat");
    // With only a common name, the common name fills the organism entry while lineage, genus and
    // species stay empty.
    const std::vector<std::string> expected = {"plasmid", "muskrat", "", "", "", ""};
    EXPECT_EQ(expected, taxa_of(descriptor));
}

TEST(Taxonomy, NoBioSourceChangesNothing)
{
    GenomeRecord record;
    record.taxa[TAXON_ORGANISM] = "kept";
    // A null node returns early, so the organism set before survives and the molecule stays empty.
    taxaInfo(record, nullptr);
    EXPECT_EQ("kept", record.taxa[TAXON_ORGANISM]);
    EXPECT_EQ("", record.taxa[TAXON_MOLECULE]);
}
