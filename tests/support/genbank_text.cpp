/*
 * Builds GenBank fixture text. genbank_text writes a fixed linear header carrying the name and a
 * feature table, then genbank_origin's sequence section.
 */
#include "tests/support/genbank_text.h"

#include <cstdio>

std::string genbank_origin(const std::string& bases)
{
    std::string text = "ORIGIN      \n";
    for (size_t i = 0; i < bases.size(); i += 60) {
        char number[24];
        // Each line starts with the 1-based position of its first base, right-aligned in nine
        // columns, then up to six blocks of ten bases. For 65 bases the lines are numbered 1 and
        // 61, the second holding one block of five.
        std::snprintf(number, sizeof number, "%9zu", i + 1);
        text += number;
        for (size_t j = i; j < bases.size() && j < i + 60; j += 10)
            text += " " + bases.substr(j, 10);
        text += "\n";
    }
    return text + "//\n";
}

std::string genbank_text(const std::string& name, const std::string& bases,
                         const std::vector<FixtureFeature>& features)
{
    std::string text = "LOCUS       " + name + " " + std::to_string(bases.size()) + " bp    DNA     linear   BCT\n" +
                       "DEFINITION  Testus fixturus " + name + ".\n" + "ACCESSION   " + name + "\n" +
                       "VERSION     " + name + ".1\n" + "FEATURES             Location/Qualifiers\n";
    for (const FixtureFeature& f : features) {
        text += "     " + f.key + std::string(16 - f.key.size(), ' ') + f.location + "\n";
        if (!f.gene.empty())
            text += "                     /gene=\"" + f.gene + "\"\n";
    }
    return text + genbank_origin(bases);
}
