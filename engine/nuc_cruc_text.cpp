/*
 * Converts the engine's nucleotide codes into letters for output. It prints a NucCruc as a
 * 5'-to-3' line over a 3'-to-5' line, and builds the reverse complement of a DNA string.
 */
#include <ostream>
#include <string>

#include "engine/nuc_cruc.h"

namespace {

char code_letter(NucCode code)
{
    static const char letters[] = "ACGT-?";
    // Codes above NUC_ILLEGAL throw instead of indexing the letter table.
    if (code > NUC_ILLEGAL)
        throw "nuc_crucUnknown base!";
    return letters[code];
}

} // namespace

std::ostream& operator<<(std::ostream& out, const NucCruc& engine)
{
    // Both lines are made first, so a bad code leaves nothing half written.
    std::string top, bottom;
    const RingBuffer& ref = engine.reference_buffer;
    const RingBuffer& target = engine.target_buffer;
    // The rings are printed only when both are non-empty and of equal length. Otherwise the duplex
    // pairs are printed, and with no pairs nothing is written.
    if (ref.size() == 0 || ref.size() != target.size()) {
        if (engine.duplex_buffer.empty())
            return out;
        for (const NucPair& p : engine.duplex_buffer) {
            top += code_letter(p.first);
            bottom += code_letter(p.second);
        }
    } else {
        for (NucCode code : ref)
            top += code_letter(code);
        for (NucCode code : target)
            bottom += code_letter(code);
    }
    return out << "5'-" << top << "-3'\n3'-" << bottom << "-5'";
}

std::string reverse_complement(const std::string& seq)
{
    std::string out(seq.size(), 'N');
    for (size_t i = 0; i < seq.size(); ++i) {
        char c;
        switch (seq[i]) {
        case 'A': case 'a': c = 'T'; break;
        case 'C': case 'c': c = 'G'; break;
        case 'G': case 'g': c = 'C'; break;
        case 'T': case 't': c = 'A'; break;
        default: throw ":complement: Unknown base";
        }
        // Writing from the far end reverses while complementing: for ACG, i=0 puts T at index 2,
        // i=1 puts G at 1 and i=2 puts C at 0, giving CGT.
        out[seq.size() - 1 - i] = c;
    }
    return out;
}
