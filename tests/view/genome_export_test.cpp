#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "io/fasta_writer.h"
#include "io/file_type.h"
#include "io/genbank_writer.h"
#include "io/ptt_table.h"
#include "row_builder.h"
#include "search_rows.h"
#include "status_titles.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/biopython_reading.h"
#include "tests/support/corpus.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"
#include "view/genome/genome_page.h"

namespace {

// Three rows, bottom first: A (a CDS and a gene), B (a CDS) and C (an
// RNA), each named after its letter.
struct ExportPage {
    GenomePage page;
    Genome* rows[3];

    ExportPage()
    {
        const char* names[3] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            RowBuilder row(plain_bases(300, unsigned(i + 1)).c_str());
            if (i == 0)
                row.annotation(CDS, 10, 99).annotation(GENE, 150, 209, 1);
            else
                row.annotation(i == 1 ? CDS : RNA, 30, 89);
            rows[i] = &row.add_to(page);
            name_row(*rows[i], std::string("Organism ") + names[i], std::string("gb|") + names[i] + "0001.1|");
        }
        page.m_export_types = {CDS, GENE};
    }
};

typedef std::function<void(const GenomeRecord&, std::ostream&, const std::list<int>&)> Writer;

// What the writer gives for the records, one after the other.
std::string written(const Writer& writer, std::initializer_list<const Genome*> rows, const std::list<int>& types)
{
    std::ostringstream out;
    for (const Genome* row : rows)
        writer(row->m_record, out, types);
    return out.str();
}

} // namespace

TEST(GenomeExport, EveryFormatWritesTheChosenRowsWithTheTypes)
{
    const struct {
        int format;
        Writer writer;
    } formats[] = {
        {EXPORT_GENOME_FASTA, [](const GenomeRecord& r, std::ostream& o, const std::list<int>&) { write_fasta(r, o); }},
        {EXPORT_ANNOTATION_FASTA, write_annotation_fasta},
        {EXPORT_PROTEIN_FASTA, write_protein_fasta},
        {EXPORT_GENBANK, write_genbank},
    };
    for (const auto& f : formats) {
        ExportPage e;
        TempDir dir;
        StatusTitles titles;
        ASSERT_TRUE(e.page.set_export_format(f.format));
        // No selection: the visible rows.
        e.rows[1]->m_visible = 0;
        e.page.export_genomes(dir.file("all"));
        EXPECT_EQ(read_file(dir.file("all")), written(f.writer, {e.rows[0], e.rows[2]}, {CDS, GENE}))
            << f.format;
        EXPECT_TRUE(titles.shown("Exporting genome(s) to " + dir.file("all")));
        EXPECT_EQ(titles.last(), "Finished exporting genome(s)");
        // Selected rows, the hidden one too, the lower first.
        e.rows[2]->m_selected = 1;
        e.rows[1]->m_selected = 1;
        e.page.export_genomes(dir.file("selected"));
        EXPECT_EQ(read_file(dir.file("selected")), written(f.writer, {e.rows[1], e.rows[2]}, {CDS, GENE}))
            << f.format;
    }
}

TEST(GenomeExport, PttHoldsOneGenome)
{
    ExportPage e;
    TempDir dir;
    EXPECT_FALSE(e.page.set_export_format(EXPORT_PTT));   // three visible
    EXPECT_EQ(e.page.m_export_format, EXPORT_NONE);
    EXPECT_EQ(thrown_message([&] { e.page.export_genomes(dir.file("none")); }), "Invalid export format");

    e.rows[1]->m_selected = 1;
    ASSERT_TRUE(e.page.set_export_format(EXPORT_PTT));
    e.page.export_genomes(dir.file("one"));
    EXPECT_EQ(read_file(dir.file("one")), written(write_ptt, {e.rows[1]}, {CDS, GENE}));

    e.rows[2]->m_selected = 1;
    EXPECT_FALSE(e.page.set_export_format(EXPORT_PTT));

    ExportPage single;
    single.rows[0]->m_visible = single.rows[1]->m_visible = 0;
    EXPECT_TRUE(single.page.set_export_format(EXPORT_PTT));
}

TEST(GenomeExport, RefusalsComeBeforeAnyFileIsTouched)
{
    ExportPage e;
    TempDir dir;
    const std::string path = dir.file("kept");
    {
        std::ofstream(path) << "old";
    }
    EXPECT_EQ(thrown_message([&] { e.page.set_export_format(5); }), "genome:set_export_format: Invalid format");
    EXPECT_EQ(thrown_message([&] { e.page.set_export_format(-1); }), "genome:set_export_format: Invalid format");
    EXPECT_EQ(e.page.m_export_format, EXPORT_NONE);
    EXPECT_EQ(thrown_message([&] { e.page.export_genomes(path); }), "Invalid export format");
    e.page.set_export_format(EXPORT_GENOME_FASTA);
    e.page.m_export_types.clear();
    EXPECT_EQ(thrown_message([&] { e.page.export_genomes(path); }), "No annotations selected for export");
    EXPECT_EQ(read_file(path), "old");

    // A type beyond the last: the writer's own message, nothing finished.
    e.page.set_export_format(EXPORT_GENBANK);
    e.page.m_export_types = {CDS, 9};
    StatusTitles titles;
    EXPECT_EQ(thrown_message([&] { e.page.export_genomes(path); }), "Export annotation out of bounds!");
    EXPECT_FALSE(titles.shown("Finished exporting genome(s)"));

    // An existing file is replaced, not appended to.
    e.page.m_export_types = {CDS};
    e.page.export_genomes(path);
    EXPECT_EQ(read_file(path).substr(0, 5), "LOCUS");
}

TEST(GenomeExport, FilesThatCannotBeWrittenAreReported)
{
    const struct {
        int format;
        const char* message;
    } cases[] = {
        {EXPORT_GENOME_FASTA, "Unable to open file for Fasta export"},
        {EXPORT_PROTEIN_FASTA, "Unable to open file for Fasta export"},
        {EXPORT_GENBANK, "Unable to open file for GBK export"},
        {EXPORT_PTT, "Unable to open file for PTT export"},
    };
    for (const auto& c : cases) {
        ExportPage e;
        e.rows[0]->m_selected = 1;
        e.page.set_export_format(c.format);
        EXPECT_EQ(thrown_message([&] { e.page.export_genomes("/nonexistent-folder/out"); }), c.message);
    }

    // A full device takes the file open but not its bytes.
    ExportPage e;
    e.page.set_export_format(EXPORT_GENBANK);
    StatusTitles titles;
    EXPECT_EQ(thrown_message([&] { e.page.export_genomes("/dev/full"); }), "Unable to write export file");
    EXPECT_FALSE(titles.shown("Finished exporting genome(s)"));
}

// A disk that fills up part way: a file the export would replace stays
// byte for byte, and a new one is not left half written; either way the
// folder holds nothing else afterwards.
TEST(GenomeExport, AFailedWriteLeavesTheFolderAsItWas)
{
    const int formats[] = {EXPORT_GENBANK, EXPORT_GENOME_FASTA, EXPORT_PTT};
    const size_t room = 64;
    for (int format : formats) {
        ExportPage e;
        e.rows[0]->m_selected = 1;
        ASSERT_TRUE(e.page.set_export_format(format));
        TempDir whole;
        e.page.export_genomes(whole.file("out"));
        ASSERT_GT(read_file(whole.file("out")).size(), room) << format;

        TempDir dir;
        const std::string kept = dir.file("kept"), fresh = dir.file("fresh");
        const std::string old = "LOCUS       old\n//\n";
        std::ofstream(kept) << old;
        {
            const FileSizeLimit full(room);
            EXPECT_EQ(thrown_message([&] { e.page.export_genomes(kept); }), "Unable to write export file")
                << format;
            EXPECT_EQ(thrown_message([&] { e.page.export_genomes(fresh); }), "Unable to write export file")
                << format;
        }
        EXPECT_EQ(read_file(kept), old) << format;
        EXPECT_EQ(folder_files(dir.path()), std::vector<std::string>{"kept"}) << format;
    }
}

namespace {

// The locations of the features of one key that Biopython read, sorted.
std::vector<std::string> locations_of(const BiopythonRecord& rec, const std::string& key)
{
    std::vector<std::string> found;
    for (const FeatureText& feature : rec.features)
        if (feature.first == key)
            found.push_back(feature.second);
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

namespace {

const std::list<int> EVERY_TYPE = {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER, INTERGENIC};

// Opens the file alone on a page and exports it as GenBank with every type.
void export_file(const std::string& input, int type, const std::string& output)
{
    GenomePage page;
    ASSERT_EQ(page.load_file(input, type), 1) << input;
    ASSERT_TRUE(page.set_export_format(EXPORT_GENBANK));
    page.m_export_types = EVERY_TYPE;
    page.export_genomes(output);
}

} // namespace

// A genome opened and exported as GenBank with every type gives other tools
// every gene, CDS and RNA feature it had, where it had them: gene features
// of RNA genes, of genes without a product feature and the CDSs of pseudo
// genes too; the same genome read from NCBI ASN.1 (as every download comes)
// gives the same.
TEST(GenomeExport, GenbankKeepsEveryGeneCdsAndRnaOfEcoliForBiopython)
{
    SKIP_WITHOUT_CORPUS();
    const TempDir dir;
    const std::string input = dir.file("ecoli.gb"), asn1 = dir.file("ecoli.asnb");
    std::ofstream(input) << unpacked_text(corpus_file("genomes/pgv_NC_000913.3_Ecoli_K12_MG1655.gbk.gz"));
    std::ofstream(asn1, std::ios::binary)
        << unpacked_text(corpus_file("genomes/derived_NC_000913.3_Ecoli_seqentry.asnb.gz"));
    export_file(input, FILE_GENBANK, dir.file("export.gb"));
    export_file(asn1, FILE_ASN1, dir.file("export-asn1.gb"));

    const auto read = read_with_biopython({input, dir.file("export.gb"), dir.file("export-asn1.gb")});
    if (!read)
        GTEST_SKIP() << "python3 with Biopython is absent; skipped";
    ASSERT_EQ(read->size(), 3u);
    for (const BiopythonFile& file : *read) {
        ASSERT_EQ(file.records.size(), 1u);
    }
    const BiopythonRecord& before = read->at(0).records[0];
    for (size_t i = 1; i < read->size(); ++i) {
        EXPECT_TRUE(read->at(i).warnings.empty()) << i << ": " << read->at(i).warnings.at(0);
        const BiopythonRecord& after = read->at(i).records[0];
        for (const char* key : {"gene", "CDS", "rRNA", "tRNA", "ncRNA", "tmRNA"}) {
            const std::vector<std::string> expected = locations_of(before, key);
            EXPECT_FALSE(expected.empty()) << key;
            EXPECT_EQ(locations_of(after, key).size(), expected.size()) << i << ": " << key;
            EXPECT_TRUE(locations_of(after, key) == expected) << i << ": " << key;
        }
    }
}

// Genomes read from NCBI ASN.1 export the features NCBI holds for them: the
// genes of a chloroplast's tRNAs and rRNAs, a mitochondrion's RNA genes by
// their keys, an mRNA beside the CDS of its range.
TEST(GenomeExport, GenbankOfAsn1GenomesHasTheirFeatures)
{
    SKIP_WITHOUT_CORPUS();
    const struct {
        const char* file;
        std::vector<std::pair<std::string, size_t>> counts;
    } cases[] = {
        {"asn1/ncbicxx_rw-836-3_NC_000932.asn", {{"gene", 131}}},
        {"asn1/ncbicxx_mito_Ondatra.asn", {{"gene", 37}, {"tRNA", 22}, {"rRNA", 2}}},
        {"asn1/ncbicxx_TP53_MH011443_seqentry.asn", {{"gene", 1}, {"mRNA", 1}, {"CDS", 1}, {"rRNA", 0}}},
    };
    const TempDir dir;
    std::vector<std::string> exports;
    for (const auto& c : cases) {
        exports.push_back(dir.file(std::to_string(exports.size()) + ".gb"));
        export_file(corpus_file(c.file), FILE_ASN1, exports.back());
    }
    const auto read = read_with_biopython(exports);
    if (!read)
        GTEST_SKIP() << "python3 with Biopython is absent; skipped";
    ASSERT_EQ(read->size(), exports.size());
    for (size_t i = 0; i < exports.size(); ++i) {
        ASSERT_EQ(read->at(i).records.size(), 1u) << cases[i].file;
        EXPECT_TRUE(read->at(i).warnings.empty()) << cases[i].file << ": " << read->at(i).warnings.at(0);
        for (const auto& count : cases[i].counts)
            EXPECT_EQ(locations_of(read->at(i).records[0], count.first).size(), count.second)
                << cases[i].file << ": " << count.first;
    }
}

// An NCBI ASN.1 set of 13 hepatitis B genomes, each a nuc-prot set of a
// genome and its proteins, exports every genome with its own features: 4
// genes and 6 coding regions, named from its own proteins, and a seventh
// where the genome has a precore/core protein.
TEST(GenomeExport, GenbankOfAnAsn1SetHasEveryGenomeWithItsFeatures)
{
    SKIP_WITHOUT_CORPUS();
    const TempDir dir;
    export_file(corpus_file("asn1/ncbicxx_rw-1196_hepB_set.asn"), FILE_ASN1, dir.file("hepB.gb"));
    const auto read = read_with_biopython({dir.file("hepB.gb")});
    if (!read)
        GTEST_SKIP() << "python3 with Biopython is absent; skipped";
    const BiopythonFile& file = read->at(0);
    EXPECT_TRUE(file.warnings.empty()) << file.warnings.at(0);
    ASSERT_EQ(file.records.size(), 13u);
    const std::vector<std::string> six = {"S protein",        "X peptide", "core protein", "large S protein",
                                          "middle S protein", "polymerase"};
    std::vector<std::string> seven = six;
    seven.push_back("precore/core protein");
    const std::vector<int> with_precore = {40, 41, 43, 44, 45, 46, 47, 49};
    for (int i = 0; i < 13; ++i) {
        const BiopythonRecord& record = file.records[size_t(i)];
        const int number = 39 + i;
        const std::string accession = "AF1212" + std::to_string(number);
        const bool precore = std::count(with_precore.begin(), with_precore.end(), number) > 0;
        EXPECT_EQ(record.accessions, std::vector<std::string>{accession});
        EXPECT_EQ(record.sequence.size(), number < 43 ? 3182u : 3215u) << accession;
        EXPECT_EQ(locations_of(record, "gene").size(), 4u) << accession;
        EXPECT_EQ(locations_of(record, "CDS").size(), precore ? 7u : 6u) << accession;
        EXPECT_EQ(products_of(record, "CDS"), precore ? seven : six) << accession;
    }
}
