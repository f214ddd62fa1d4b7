#include "model/translation.h"

namespace {

// Indexed by 16 x first + 4 x second + third code, A C G T order.
const char STANDARD_CODE[] = "KNKNTTTTRSRSIIMI"
                             "QHQHPPPPRRRRLLLL"
                             "EDEDAAAAGGGGVVVV"
                             "-Y-YSSSS-CWCLFLF";

} // namespace

char codon_to_amino_acid(const BaseCode* codon)
{
    if (codon[0] > BASE_T || codon[1] > BASE_T || codon[2] > BASE_T)
        return '?';
    return STANDARD_CODE[16 * codon[0] + 4 * codon[1] + codon[2]];
}

std::optional<std::string> translate_protein(const DNA3Seq& seq, uint32_t start, int drop_final_stop)
{
    if (start >= seq.len || seq.len - start < 3)
        return std::nullopt;
    const uint32_t count = (seq.len - start) / 3;
    std::string protein;
    protein.reserve(count);
    DNA3Seq::iterator base = seq.begin() + start;
    for (uint32_t k = 0; k < count; ++k) {
        BaseCode codon[3];
        for (BaseCode& code : codon) {
            code = BaseCode(base.base());
            ++base;
        }
        protein += codon_to_amino_acid(codon);
    }
    if (drop_final_stop && protein.back() == '-')
        protein.pop_back();
    return protein;
}

std::string translate_dna(const DNA3Seq& seq, uint32_t start, int drop_final_stop)
{
    std::optional<std::string> protein = translate_protein(seq, start, drop_final_stop);
    return protein ? *protein : std::string("Not enought bases to translate into an amino acid!");
}
