#include "engine/match_annotation.h"

#include <sstream>

namespace {

// "Primer 1 Tm is 60.5 C, Primer 2 Tm is 58.5 C"
std::string primer_temperatures(const SearchMatch& m)
{
    std::ostringstream text;
    text << "Primer " << m.id_a << " Tm is " << m.tm_a << " C, Primer " << m.id_b << " Tm is "
         << m.tm_b << " C";
    return text.str();
}

// The end runs are counted from the ends that face each other: the 3' ends
// of an amplicon's primers, the junction ends of a padlock's arms, which are
// A's 3' and B's 5' end on the top strand and the reverse on the complement.
std::string primer_matches(const SearchMatch& m)
{
    const bool padlock = m.kind == MATCH_PADLOCK;
    const char* end_a = padlock && m.strand == 1 ? " 5' exact match = " : " 3' exact match = ";
    const char* end_b = padlock && m.strand == 0 ? " 5' exact match = " : " 3' exact match = ";
    std::ostringstream text;
    text << "Primer " << m.id_a << end_a << m.exact_run_a << " bases, exact matches = "
         << m.matched_pairs_a << "/" << m.length_a << ", Primer " << m.id_b << end_b
         << m.exact_run_b << " bases, exact matches = " << m.matched_pairs_b << "/" << m.length_b;
    return text.str();
}

std::string probe_temperature(const SearchMatch& m)
{
    std::ostringstream text;
    text << "Probe Tm is " << m.tm_a << "C; exact matches = " << m.matched_pairs_a << "/"
         << m.length_a;
    return text.str();
}

void describe(const SearchMatch& m, std::vector<std::string>& info)
{
    switch (m.kind) {
    case MATCH_EXACT:
        info[INFO_GENE] = "Exact match";
        info[INFO_PRODUCT] = "Exact match to search string";
        break;
    case MATCH_PROBE:
        info[INFO_GENE] = "Probe";
        info[INFO_PRODUCT] = probe_temperature(m);
        break;
    case MATCH_AMPLICON:
    case MATCH_PADLOCK:
        info[INFO_GENE] = m.kind == MATCH_AMPLICON ? "Amplicon" : "Padlock";
        info[INFO_PRODUCT] = primer_temperatures(m);
        info[INFO_NOTE] = primer_matches(m);
        break;
    default:
        info[INFO_PRODUCT] = "Unknown";
    }
}

} // namespace

void annotate_matches(GenomeRecord& rec, const MatchList& matches)
{
    for (const SearchMatch& m : matches) {
        GeneAnnotation a;
        a.type = USER;
        a.strand = m.strand;
        a.gene_start = m.start;
        a.gene_stop = m.stop;
        describe(m, a.info);
        rec.insert_annotation(rec.annotations.end(), a);
    }
}
