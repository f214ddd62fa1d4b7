#include "flat_file_fixtures.h"

#include <cstdio>
#include <sstream>

#include <ncbi.h>
#include <objloc.h>
#include <sequtil.h>

#include "embl_reader.h"
#include "genbank_reader.h"

std::string ids_text(const SeqIdChain& ids)
{
    std::string text;
    for (valnode* id = ids.get(); id; id = id->next) {
        char buffer[256] = {0};
        SeqIdPrint(id, buffer, PRINTID_FASTA_SHORT);
        text += (text.empty() ? "" : " ") + std::string(buffer);
    }
    return text;
}

int read_genbank_text(GenomeRecord& rec, const std::string& text, FilePosition& pos)
{
    std::stringbuf file(text);
    return loadGBK(rec, file, pos);
}

int read_embl_text(GenomeRecord& rec, const std::string& text, FilePosition& pos)
{
    std::stringbuf file(text);
    return loadEMBL(rec, file, pos);
}

std::vector<const GeneAnnotation*> features_of(const GenomeRecord& rec)
{
    std::vector<const GeneAnnotation*> found;
    for (const GeneAnnotation& a : rec.annotations)
        if (a.type != INTERGENIC)
            found.push_back(&a);
    return found;
}

const GeneAnnotation* feature_at(const GenomeRecord& rec, uint32_t start, int type)
{
    for (const GeneAnnotation& a : rec.annotations)
        if (a.gene_start == start && a.type == type)
            return &a;
    return nullptr;
}

std::string genbank_origin(const std::string& bases)
{
    std::string text = "ORIGIN      \n";
    for (size_t i = 0; i < bases.size(); i += 60) {
        char number[24];
        std::snprintf(number, sizeof number, "%9zu", i + 1);
        text += number;
        for (size_t j = i; j < bases.size() && j < i + 60; j += 10)
            text += " " + bases.substr(j, 10);
        text += "\n";
    }
    return text + "//\n";
}

std::string embl_sequence(const std::string& bases)
{
    size_t count[5] = {0, 0, 0, 0, 0};
    for (char c : bases) {
        const size_t k = std::string("acgt").find(char(c | 0x20));
        ++count[k == std::string::npos ? 4 : k];
    }
    std::ostringstream text;
    text << "SQ   Sequence " << bases.size() << " BP; " << count[0] << " A; " << count[1] << " C; "
         << count[2] << " G; " << count[3] << " T; " << count[4] << " other;\n";
    for (size_t i = 0; i < bases.size(); i += 60) {
        text << "    ";
        for (size_t j = i; j < bases.size() && j < i + 60; j += 10)
            text << " " << bases.substr(j, 10);
        text << "  " << (i + 60 < bases.size() ? i + 60 : bases.size()) << "\n";
    }
    text << "//\n";
    return text.str();
}

std::string thrown_by(const std::function<void()>& call)
{
    try {
        call();
    } catch (const char* message) {
        return message;
    }
    return std::string();
}
