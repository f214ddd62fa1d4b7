/*
 * Returns the organism name plus a blank, else the known genus, species and subspecies, each
 * ending in a blank; empty when nothing is known.
 */
#include "organism_words.h"

std::string organism_words(const GenomeRecord& record)
{
    if (!record.taxa[TAXON_ORGANISM].empty())
        return record.taxa[TAXON_ORGANISM] + ' ';
    std::string words;
    for (int slot : {TAXON_GENUS, TAXON_SPECIES, TAXON_SUBSPECIES}) {
        if (!record.taxa[slot].empty())
            words += record.taxa[slot] + ' ';
    }
    return words;
}
