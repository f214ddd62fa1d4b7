#include "model/translation.h"

#include <array>
#include <vector>

#include <ncbi.h>
#include <objfeat.h>

#include "model/ncbi_toolkit.h"

namespace {

// The toolkit's tables list their 64 codons in T C A G order; ours are
// indexed by 16 x first + 4 x second + third code, A C G T order.
const int TOOLKIT_INDEX[4] = {2, 1, 3, 0};
const int MOST_CODES = 64;
// The elements of a toolkit genetic code that hold its amino acids, and
// the amino acids of its start codons ('-' for a codon that starts none).
const Uint1 NCBIEAA = 3;
const Uint1 START_NCBIEAA = 6;

struct CodeTable {
    std::array<char, 64> amino_acids;
    std::array<bool, 64> starts;
};

// The cell of the toolkit's table for our codon index.
int toolkit_cell(int codon)
{
    return 16 * TOOLKIT_INDEX[codon / 16] + 4 * TOOLKIT_INDEX[codon / 4 % 4] + TOOLKIT_INDEX[codon % 4];
}

// A table without start codons of its own starts at ATG alone.
CodeTable table_of(const char* ncbieaa, const char* starts)
{
    CodeTable table;
    for (int codon = 0; codon < 64; ++codon) {
        const char amino_acid = ncbieaa[toolkit_cell(codon)];
        table.amino_acids[codon] = amino_acid == '*' ? '-' : amino_acid;
        table.starts[codon] = starts ? starts[toolkit_cell(codon)] == 'M' : amino_acid == 'M';
    }
    return table;
}

// The text of the element of the code, or null when it has none of 64
// characters.
const char* code_element(GeneticCodePtr code, Uint1 choice)
{
    for (ValNodePtr part = code ? static_cast<ValNodePtr>(code->data.ptrvalue) : nullptr; part; part = part->next) {
        const char* text = static_cast<const char*>(part->data.ptrvalue);
        if (part->choice == choice && text && std::char_traits<char>::length(text) == 64)
            return text;
    }
    return nullptr;
}

// Every code of the toolkit's tables, read once; an empty slot for a number
// they do not hold.
const std::vector<std::optional<CodeTable>>& code_tables()
{
    static const std::vector<std::optional<CodeTable>> tables = [] {
        init_ncbi_toolkit();
        std::vector<std::optional<CodeTable>> found(MOST_CODES);
        for (int number = 1; number < MOST_CODES; ++number) {
            const GeneticCodePtr code = GeneticCodeFind(number, nullptr);
            if (const char* ncbieaa = code_element(code, NCBIEAA))
                found[number] = table_of(ncbieaa, code_element(code, START_NCBIEAA));
        }
        if (!found[STANDARD_GENETIC_CODE])
            throw "translation:code_tables: The toolkit's genetic code tables (gc.val) cannot be read";
        return found;
    }();
    return tables;
}

const CodeTable& table_for(int genetic_code)
{
    const auto& tables = code_tables();
    return known_genetic_code(genetic_code) ? *tables[genetic_code] : *tables[STANDARD_GENETIC_CODE];
}

char amino_acid(const BaseCode* codon, const CodeTable& table)
{
    if (codon[0] > BASE_T || codon[1] > BASE_T || codon[2] > BASE_T)
        return 'X';
    return table.amino_acids[16 * codon[0] + 4 * codon[1] + codon[2]];
}

} // namespace

bool known_genetic_code(int genetic_code)
{
    const auto& tables = code_tables();
    return genetic_code > 0 && genetic_code < int(tables.size()) && tables[genetic_code];
}

char codon_to_amino_acid(const BaseCode* codon, int genetic_code)
{
    return amino_acid(codon, table_for(genetic_code));
}

bool is_start_codon(const BaseCode* codon, int genetic_code)
{
    if (codon[0] > BASE_T || codon[1] > BASE_T || codon[2] > BASE_T)
        return false;
    return table_for(genetic_code).starts[16 * codon[0] + 4 * codon[1] + codon[2]];
}

std::optional<std::string> translate_protein(const DNA3Seq& seq, uint32_t start, int drop_final_stop,
                                             int genetic_code)
{
    if (start >= seq.len || seq.len - start < 3)
        return std::nullopt;
    const CodeTable& table = table_for(genetic_code);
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
        protein += amino_acid(codon, table);
    }
    if (drop_final_stop && protein.back() == '-')
        protein.pop_back();
    return protein;
}

std::string translate_dna(const DNA3Seq& seq, uint32_t start, int drop_final_stop, int genetic_code)
{
    return shown_protein(translate_protein(seq, start, drop_final_stop, genetic_code));
}

std::string shown_protein(const std::optional<std::string>& protein)
{
    return protein ? *protein : std::string("Not enought bases to translate into an amino acid!");
}
