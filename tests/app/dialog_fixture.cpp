#include "tests/app/dialog_fixture.h"

#include <cstdio>

#include "io/file_type.h"
#include "view/genome/genome_page.h"

namespace {

std::string origin(const std::string& bases)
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

} // namespace

std::string genbank_text(const std::string& name, const std::string& bases, const std::vector<Feature>& features)
{
    std::string text = "LOCUS       " + name + " " + std::to_string(bases.size()) + " bp    DNA     linear   BCT\n" +
                       "DEFINITION  Testus fixturus " + name + ".\n" + "ACCESSION   " + name + "\n" +
                       "VERSION     " + name + ".1\n" + "FEATURES             Location/Qualifiers\n";
    for (const Feature& f : features) {
        text += "     " + f.key + std::string(16 - f.key.size(), ' ') + f.location + "\n";
        if (!f.gene.empty())
            text += "                     /gene=\"" + f.gene + "\"\n";
    }
    return text + origin(bases);
}

std::string fixture_sequence(size_t n)
{
    std::string bases;
    uint32_t state = 12345;
    while (bases.size() < n) {
        state = state * 1103515245u + 12345u;
        bases += "acgt"[(state >> 16) & 3];
    }
    return bases;
}

void DialogTest::SetUp()
{
    ShellTest::SetUp();
    front = &record(*window);
}

std::string DialogTest::write(const std::string& leaf, const std::string& text) const
{
    const std::string path = dir.file(leaf);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return path;
}

void DialogTest::load(const std::string& path) const
{
    page().load_file(path, guess_file_type(path));
}

GenomePage& DialogTest::page() const
{
    return front->page;
}
