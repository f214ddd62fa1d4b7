#include "model/coding_protein.h"

#include <array>

#include "model/amino_acid_names.h"
#include "model/annotation_sequence.h"
#include "model/translation.h"

namespace {

// Each exception replaces the amino acid of its codon; one on the last
// codon, which the walk holds only in part (a stop completed by the
// poly(A) tail), adds it.
void apply_exceptions(std::string& protein, const GeneAnnotation& a, uint32_t frame, uint32_t length)
{
    for (const CodonException& codon : a.codon_exceptions) {
        // The codon begins at its 5' base.
        const uint32_t first_base = codon.strand ? codon.last : codon.first;
        const std::optional<uint64_t> offset = walk_offset(a, first_base, codon.strand, length);
        if (!offset || *offset < frame || (*offset - frame) % 3 != 0)
            continue;
        const uint64_t index = (*offset - frame) / 3;
        if (index < protein.size())
            protein[index] = amino_acid_letter(codon.amino_acid);
        else if (index == protein.size())
            protein += amino_acid_letter(codon.amino_acid);
    }
}

// The codes of up to three bases from the place.
std::array<BaseCode, 3> codes_from(const DNA3Seq& bases, uint32_t from, uint32_t count)
{
    std::array<BaseCode, 3> codes = {};
    DNA3Seq::iterator base = bases.begin() + from;
    for (uint32_t k = 0; k < count; ++k, ++base)
        codes[k] = BaseCode(base.base());
    return codes;
}

// The amino acid of a codon the walk holds only in part, at the 3' end of
// a CDS whose file says it goes on: the one its bases decide whatever the
// rest (GT_ reads V), else nothing.
std::optional<char> amino_acid_of_part(const DNA3Seq& bases, uint32_t from, int genetic_code)
{
    const uint32_t held = bases.len - from;
    std::array<BaseCode, 3> codon = codes_from(bases, from, held);
    std::optional<char> decided;
    const uint32_t completions = 1u << (2 * (3 - held));
    for (uint32_t rest = 0; rest < completions; ++rest) {
        for (uint32_t k = held; k < 3; ++k)
            codon[k] = BaseCode((rest >> (2 * (k - held))) & 3);
        const char amino_acid = codon_to_amino_acid(codon.data(), genetic_code);
        if (amino_acid == 'X' || (decided && *decided != amino_acid))
            return std::nullopt;
        decided = amino_acid;
    }
    return decided;
}

} // namespace

bool codes_protein(const GeneAnnotation& a)
{
    return a.type == CDS || a.type == GENE || a.type == PSEUDO_GENE;
}

std::optional<std::string> coding_protein(const GeneAnnotation& a, const DNA3Seq& seq, int drop_final_stop)
{
    if (a.far_pieces || seq.len == 0)
        return std::nullopt;
    const DNA3Seq bases = annotation_bases(a, seq);
    const uint32_t frame = a.codon_start >= 1 && a.codon_start <= 3 ? uint32_t(a.codon_start - 1) : 0;
    std::optional<std::string> protein = translate_protein(bases, frame, 0, a.genetic_code);
    if (!protein)
        return std::nullopt;
    if (!(a.partial_ends & PARTIAL_5PRIME) && is_start_codon(codes_from(bases, frame, 3).data(), a.genetic_code))
        (*protein)[0] = 'M';
    const uint32_t whole = frame + 3 * uint32_t(protein->size());
    if ((a.partial_ends & PARTIAL_3PRIME) && whole < bases.len) {
        if (const std::optional<char> last = amino_acid_of_part(bases, whole, a.genetic_code))
            *protein += *last;
    }
    apply_exceptions(*protein, a, frame, seq.len);
    if (drop_final_stop && !protein->empty() && protein->back() == '-')
        protein->pop_back();
    return protein;
}
