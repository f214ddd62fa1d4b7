/*
 * Fills a record's taxa from a BioSource descriptor and picks the genetic code its genes are read
 * with. taxaInfo stores the word for the genome value, then the organism name, lineage and
 * binomial parts where they are present. source_genetic_code takes the mitochondrial code for a
 * mitochondrion and the nuclear one otherwise. Both return without effect on a null descriptor or
 * one without data.
 */
#include "io/taxonomy.h"

#include <ncbi.h>
#include <objfeat.h>

#include "model/translation.h"

namespace {

// The toolkit's words for the BioSource genome values 0 to 24.
const char* const GENOME_WORDS[] = {
    "Unknown",       "genomic",          "chloroplast",   "chromoplast",
    "kinetoplast",   "mitochondrion",    "plastid",       "macronuclear",
    "extrachrom",    "plasmid",          "transposon",    "insertion-seq",
    "cyanelle",      "proviral",         "viral",         "nucleomorph",
    "apicoplast",    "leucoplast",       "proplastid",    "endogenous_virus",
    "hydrogenosome", "chromosome",       "chromatophore", "plasmid-in-mitochondrion",
    "plasmid-in-plastid",
};

// A null text leaves the slot as it was, so a missing part never clears an earlier value.
void set_if(std::string& slot, const char* text)
{
    if (text)
        slot = text;
}

void take_organism(GenomeRecord& record, const OrgRef* org)
{
    // The scientific name wins; the common name is taken only without it, and with neither the
    // slot keeps what it held.
    if (org->taxname)
        record.taxa[TAXON_ORGANISM] = org->taxname;
    else
        set_if(record.taxa[TAXON_ORGANISM], org->common);

    const OrgName* name = org->orgname;
    if (!name)
        return;
    set_if(record.taxa[TAXON_LINEAGE], name->lineage);
    const unsigned BINOMIAL = 1;
    // Only the binomial form of the OrgName carries genus, species and subspecies; other forms
    // leave those slots untouched.
    if (name->choice == BINOMIAL && name->data) {
        const BinomialOrgName* binomial = static_cast<const BinomialOrgName*>(name->data);
        set_if(record.taxa[TAXON_GENUS], binomial->genus);
        set_if(record.taxa[TAXON_SPECIES], binomial->species);
        set_if(record.taxa[TAXON_SUBSPECIES], binomial->subspecies);
    }
}

} // namespace

void taxaInfo(GenomeRecord& record, valnode* descriptor)
{
    if (!descriptor || !descriptor->data.ptrvalue)
        return;
    const BioSource* source = static_cast<const BioSource*>(descriptor->data.ptrvalue);
    // The table holds 25 words, so a genome value of 25 or more has no word and throws rather than
    // reading past the table.
    if (source->genome >= sizeof(GENOME_WORDS) / sizeof(GENOME_WORDS[0]))
        throw "taxaInfo: Unknown biosource!";
    record.taxa[TAXON_MOLECULE] = GENOME_WORDS[source->genome];
    if (source->org)
        take_organism(record, source->org);
}

int source_genetic_code(valnode* descriptor)
{
    if (!descriptor || !descriptor->data.ptrvalue)
        return 0;
    const BioSource* source = static_cast<const BioSource*>(descriptor->data.ptrvalue);
    const OrgName* name = source->org ? source->org->orgname : nullptr;
    if (!name)
        return 0;
    // Genes of a mitochondrion are read with its own code.
    const unsigned MITOCHONDRION = 5;
    const int code = source->genome == MITOCHONDRION ? name->mgcode : name->gcode;
    // A code that known_genetic_code rejects comes back as 0, the same as a source that names no
    // OrgName.
    return known_genetic_code(code) ? code : 0;
}
