#include "flat_file_fixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "io/embl_reader.h"
#include "io/accession.h"
#include "io/custom_color.h"
#include "io/genbank_reader.h"
#include "io/genbank_writer.h"
#include "tests/support/thrown.h"
#include "model/status_text.h"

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

std::set<std::pair<std::pair<uint32_t, uint32_t>, int>> ranges_of(const GenomeRecord& rec)
{
    std::set<std::pair<std::pair<uint32_t, uint32_t>, int>> ranges;
    for (const GeneAnnotation* a : features_of(rec))
        ranges.insert({{a->gene_start, a->gene_stop}, a->strand});
    return ranges;
}

const GeneAnnotation* feature_at(const GenomeRecord& rec, uint32_t start, int type)
{
    for (const GeneAnnotation& a : rec.annotations)
        if (a.gene_start == start && a.type == type)
            return &a;
    return nullptr;
}

std::string fixture_bases(size_t n)
{
    std::string text;
    for (size_t i = 0; i < n; ++i)
        text += "acgtt"[i % 5];
    return text;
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

std::string first_status_line(const std::function<void()>& call)
{
    std::string shown;
    set_status_title_sink([&](const std::string& title) {
        if (shown.empty())
            shown = title;
    });
    call();
    set_status_title_sink(nullptr);
    return shown;
}

namespace {

typedef std::pair<uint32_t, uint32_t> Range;

std::multimap<Range, const GeneAnnotation*> by_range(const GenomeRecord& rec)
{
    std::multimap<Range, const GeneAnnotation*> found;
    for (const GeneAnnotation* a : features_of(rec))
        found.emplace(Range(a->gene_start, a->gene_stop), a);
    return found;
}

void expect_same_color(const GeneAnnotation& a, const GeneAnnotation& b)
{
    // What comes back exactly is each channel's whole number 0-255.
    ASSERT_EQ(bool(a.color), bool(b.color));
    if (a.color) {
        EXPECT_EQ(custom_color_text(a.color.get()), custom_color_text(b.color.get()));
    }
}

} // namespace

std::string expect_genbank_round_trip(const GenomeRecord& original)
{
    std::ostringstream out;
    write_genbank(original, out, {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER});
    GenomeRecord back;
    FilePosition pos = 0;
    int result = 0;
    EXPECT_EQ(thrown_message([&] { result = read_genbank_text(back, out.str(), pos); }), "");
    EXPECT_EQ(result, original.seq.len > 0 ? 1 : 0);
    EXPECT_EQ(back.circular, original.circular ? 1 : 0);
    EXPECT_EQ(first_gi(back.ids), first_gi(original.ids));
    EXPECT_EQ(genbank_accession(back.ids, true), genbank_accession(original.ids, true));
    EXPECT_EQ(back.taxa[TAXON_ORGANISM], original.taxa[TAXON_ORGANISM]);
    EXPECT_EQ(back.seq.len, original.seq.len);
    EXPECT_TRUE(back.seq.to_string() == original.seq.to_string());

    const auto before = by_range(original);
    const auto after = by_range(back);
    for (const auto& entry : before) {
        const auto found = after.equal_range(entry.first);
        EXPECT_NE(found.first, found.second) << "range " << entry.first.first << ".." << entry.first.second;
        if (found.first == found.second || before.count(entry.first) != 1 || after.count(entry.first) != 1)
            continue;
        const GeneAnnotation& a = *entry.second;
        const GeneAnnotation& b = *found.first->second;
        EXPECT_EQ(a.strand, b.strand) << "range " << a.gene_start << ".." << a.gene_stop;
        if (a.type != GENE) {
            EXPECT_TRUE(a.segments == b.segments) << "range " << a.gene_start << ".." << a.gene_stop;
        }
        expect_same_color(a, b);
    }
    return out.str();
}
