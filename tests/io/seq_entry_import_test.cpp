#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "io/entry_feature_index.h"
#include "io/genbank_writer.h"
#include "model/annotation.h"
#include "tests/support/biopython_reading.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/record_text.h"
#include "io/seq_entry_import.h"
#include "model/seq_id.h"
#include "tests/support/temp_file.h"

namespace {

GenomeRecord import(const std::string& text, const std::string& target = std::string())
{
    const SeqEntryOwner entry = seq_entry_from_text(text);
    const SeqIdChain id = SeqIdChain::parse(target);
    GenomeRecord record;
    EXPECT_EQ(1, loadASN(record, entry.get(), target.empty() ? nullptr : id.get()));
    return record;
}

// Each record of the entry, imported as the file reader does.
std::vector<GenomeRecord> import_records(const std::string& text)
{
    const SeqEntryOwner entry = seq_entry_from_text(text);
    const EntryFeatureIndex features(entry.get());
    std::vector<GenomeRecord> records;
    for (const EntryRecord& held : entry_records(entry.get())) {
        records.emplace_back();
        EXPECT_EQ(1, loadASN(records.back(), held, features));
    }
    return records;
}

std::string nuc_prot()
{
    return read_file(io_fixture("nuc_prot.asn"));
}

// A single Bioseq with the given instance and no features.
std::string bioseq_entry(const std::string& inst)
{
    return "Seq-entry ::= seq { id { local str \"s1\" } , inst { " + inst + " } }";
}

} // namespace

TEST(SeqEntryImport, NucProtSetBecomesRecordWithNamedCodingRegions)
{
    const GenomeRecord record = import(nuc_prot());

    EXPECT_EQ("gi|1001 gb|TST0001.1|", ids_text(record.ids));
    EXPECT_EQ(1, record.circular);
    EXPECT_EQ("GCTAAAGACAATTACATAACATACACGTCAGCACGAAACTTGTTGGCCCANNGTGAATCGCTTAAGGGTTAAGTAAGTGTGATGCA"
              "TACGCCTTTACTTGCTGTGTCCACCCCATCGGAC",
              record.seq.to_string());
    EXPECT_FLOAT_EQ(34 / 120.0f, record.a_fraction);
    EXPECT_FLOAT_EQ(29 / 120.0f, record.c_fraction);
    EXPECT_FLOAT_EQ(25 / 120.0f, record.g_fraction);
    EXPECT_FLOAT_EQ(30 / 120.0f, record.t_fraction);
    EXPECT_FLOAT_EQ(54 / 120.0f, record.gc_fraction);
    EXPECT_FLOAT_EQ(2 / 120.0f, record.other_fraction);

    const std::vector<std::string> expected = {
        // a join of the last and the first bases runs through the origin
        "0 0 110..8 gi|2002 |0=2002 |2=origin spanning protein",
        // the gene of the same range names the coding region and makes it a gene
        "1 0 0..29 gi|2001 |0=thrA |1=b0002 |2=aspartokinase |3=2.7.2.4",
        "5 1 20..34 [20,24] [30,34] |2=repeat_region",
        "2 1 40..59",
        "2 0 60..69 |0=pg",
        // the RNA of a gene's range retypes the gene and brings its product
        "3 0 70..89 |0=rrsA |2=16S ribosomal RNA",
        "4 1 90..99 |2=Codon",
        "5 0 100..114 [100,104] [110,114] |2=misc_feature |4=joined; two pieces",
    };
    EXPECT_EQ(expected, shown_annotations(record));
}

TEST(SeqEntryImport, RecordIsLaidOutWithIntergenicSpaces)
{
    const GenomeRecord record = import(nuc_prot());
    unsigned spaces = 0;
    for (const GeneAnnotation& a : record.annotations)
        spaces += a.type == INTERGENIC;
    EXPECT_GT(spaces, 0u);
    EXPECT_GT(record.gene_track_count, 0);
}

TEST(SeqEntryImport, TargetImportNamesCodingRegionsLikeFileImport)
{
    EXPECT_EQ(record_text(import(nuc_prot())), record_text(import(nuc_prot(), "gi|1001")));
}

TEST(SeqEntryImport, TargetChoosesTheBioseqThatCarriesIt)
{
    const GenomeRecord record = import(
        "Seq-entry ::= set { class genbank , seq-set {"
        " seq { id { local str \"first\" } , inst { repr raw , mol dna , length 4 ,"
        "   seq-data iupacna \"AAAA\" } ,"
        "   annot { { data ftable { { data gene { locus \"a\" } ,"
        "     location int { from 0 , to 1 , id local str \"first\" } } } } } } ,"
        " seq { id { gi 77 } , inst { repr raw , mol dna , length 6 , topology circular ,"
        "   seq-data iupacna \"CCGGTT\" } ,"
        "   annot { { data ftable { { data gene { locus \"b\" } ,"
        "     location int { from 2 , to 3 , id gi 77 } } } } } } } }",
        "gi|77");
    EXPECT_EQ("gi|77", ids_text(record.ids));
    EXPECT_EQ("CCGGTT", record.seq.to_string());
    EXPECT_EQ(std::vector<std::string>{"1 0 2..3 |0=b"}, shown_annotations(record));
}

// A set of several sequences (a pop-set) gives a record for each, with the
// features located on it, whether it or the set holds them, and none of
// the others'.
TEST(SeqEntryImport, EachRecordOfASetTakesTheFeaturesLocatedOnIt)
{
    const std::vector<GenomeRecord> records = import_records(
        "Seq-entry ::= set { class pop-set , seq-set {"
        " seq { id { local str \"first\" } , inst { repr raw , mol dna , length 4 ,"
        "   seq-data iupacna \"AAAA\" } ,"
        "   annot { { data ftable { { data gene { locus \"a\" } ,"
        "     location int { from 0 , to 1 , id local str \"first\" } } } } } } ,"
        " seq { id { local str \"second\" } , inst { repr raw , mol dna , length 6 ,"
        "   seq-data iupacna \"CCGGTT\" } ,"
        "   annot { { data ftable { { data gene { locus \"b\" } ,"
        "     location int { from 2 , to 3 , id local str \"second\" } } } } } } } ,"
        " annot { { data ftable {"
        "   { data gene { locus \"c\" } , location int { from 2 , to 3 , id local str \"first\" } } ,"
        "   { data gene { locus \"d\" } , location int { from 4 , to 5 , id local str \"second\" } } } } } }");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ("lcl|first", ids_text(records[0].ids));
    EXPECT_EQ("AAAA", records[0].seq.to_string());
    EXPECT_EQ((std::vector<std::string>{"1 0 0..1 |0=a", "1 0 2..3 |0=c"}), shown_annotations(records[0]));
    EXPECT_EQ("lcl|second", ids_text(records[1].ids));
    EXPECT_EQ("CCGGTT", records[1].seq.to_string());
    EXPECT_EQ((std::vector<std::string>{"1 0 2..3 |0=b", "1 0 4..5 |0=d"}), shown_annotations(records[1]));
}

// Each member of a set of records reads as if it were alone: its own
// identifiers, topology, BioSource and genetic code, a nuc-prot set's coding
// regions named from its proteins. The set adds the features it holds on a
// member, and its BioSource to a member without one.
TEST(SeqEntryImport, MembersOfASetOfRecordsReadAsIfAlone)
{
    const std::vector<GenomeRecord> records = import_records(read_file(io_fixture("record_set.asn")));
    const struct {
        const char* ids;
        const char* bases;
        int circular;
        const char* molecule;
        const char* organism;
        int genetic_code;
        std::vector<std::string> annotations;
    } expected[] = {
        {"lcl|first", "ATGAAACCCTAA", 0, "mitochondrion", "Primus solus", 2,
         {"1 0 0..8 |0=firA", "1 0 9..11 |0=setA"}},
        {"gb|SET0002.1|", "GGATGCCCAAATAGTT", 1, "chloroplast", "Secundus communis", 11,
         {"0 0 2..13 lcl|p2 |0=p2 |2=second protein", "1 1 14..15 |0=setB"}},
    };
    ASSERT_EQ(records.size(), 2u);
    for (size_t i = 0; i < records.size(); ++i) {
        const GenomeRecord& record = records[i];
        EXPECT_EQ(expected[i].ids, ids_text(record.ids));
        EXPECT_EQ(expected[i].bases, record.seq.to_string());
        EXPECT_EQ(expected[i].circular, record.circular) << i;
        EXPECT_EQ(expected[i].molecule, record.taxa[TAXON_MOLECULE]);
        EXPECT_EQ(expected[i].organism, record.taxa[TAXON_ORGANISM]);
        EXPECT_EQ(expected[i].annotations, shown_annotations(record));
        for (const GeneAnnotation& a : record.annotations)
            if (a.type == CDS || a.type == GENE)
                EXPECT_EQ(expected[i].genetic_code, a.genetic_code) << annotation_text(a);
    }
}

TEST(SeqEntryImport, FailuresGiveTheirMessages)
{
    GenomeRecord record;
    try {
        loadASN(record, nullptr, nullptr);
        FAIL();
    } catch (const char* message) {
        EXPECT_STREQ("loadASN got a NULL SeqEntryPtr", message);
    }

    const SeqEntryOwner entry = seq_entry_from_text(nuc_prot());
    const SeqIdChain absent = SeqIdChain::parse("gi|9999");
    try {
        loadASN(record, entry.get(), absent.get());
        FAIL();
    } catch (const char* message) {
        EXPECT_STREQ("loadASN: Unable to find a single DNA molecule!", message);
    }

    const SeqEntryOwner virtual_entry = seq_entry_from_text(bioseq_entry("repr virtual , mol dna"));
    try {
        loadASN(record, virtual_entry.get(), nullptr);
        FAIL();
    } catch (const char* message) {
        EXPECT_STREQ("Didn't read any sequence data. If downloading, obtain the file directly from NCBI",
                     message);
    }
}

TEST(SeqEntryImport, DeltaLiteralsAndGapsAreRead)
{
    // A literal whose data is a gap reads as N, as one without data does.
    const GenomeRecord record = import(bioseq_entry(
        "repr delta , mol dna , length 13 , ext delta {"
        " literal { length 4 , seq-data iupacna \"ACGT\" } ,"
        " literal { length 3 , seq-data gap { type unknown } } ,"
        " literal { length 2 } ,"
        " literal { length 4 , seq-data ncbi2na 'E4'H } }"));
    EXPECT_EQ("ACGTNNNNNTGCA", record.seq.to_string());
}

TEST(SeqEntryImport, LongFeatureKeysAreRead)
{
    const std::string key(300, 'k');
    std::string text = nuc_prot();
    text.replace(text.find("\"misc_feature\""), 14, "\"" + key + "\"");
    const GenomeRecord record = import(text);
    EXPECT_EQ("5 0 100..114 [100,104] [110,114] |2=" + key + " |4=joined; two pieces",
              shown_annotations(record).back());
}

TEST(SeqEntryImport, SecondRnaOfAGenesRangeIsAnAnnotationOfItsOwn)
{
    const GenomeRecord record = import(
        "Seq-entry ::= seq { id { local str \"s1\" } ,"
        " inst { repr raw , mol dna , length 8 , seq-data iupacna \"ACGTACGT\" } ,"
        " annot { { data ftable {"
        "  { data gene { locus \"thrW\" } , location int { from 0 , to 7 , id local str \"s1\" } } ,"
        "  { data rna { type tRNA , ext tRNA { aa ncbieaa 70 } } ,"
        "    location int { from 0 , to 7 , id local str \"s1\" } } ,"
        "  { data rna { type rRNA , ext name \"5S ribosomal RNA\" } ,"
        "    location int { from 0 , to 7 , id local str \"s1\" } } } } } }");
    // The first RNA joins the gene; the second keeps its own feature.
    EXPECT_EQ((std::vector<std::string>{"4 0 0..7 |0=thrW |2=Codon", "3 0 0..7 |2=5S ribosomal RNA"}),
              shown_annotations(record));
}

// Joins through the origin of a circle may share their extremes: the gene
// of each coding region stays a gene of its own.
TEST(SeqEntryImport, SecondGeneOfARangeIsAnAnnotationOfItsOwn)
{
    const GenomeRecord record = import(
        "Seq-entry ::= seq { id { local str \"s1\" } ,"
        " inst { repr raw , mol dna , length 8 , topology circular , seq-data iupacna \"ACGTACGT\" } ,"
        " annot { { data ftable {"
        "  { data cdregion { frame one } , location mix { int { from 6 , to 7 , id local str \"s1\" } ,"
        "    int { from 0 , to 2 , id local str \"s1\" } } } ,"
        "  { data gene { locus \"P\" } , location mix { int { from 6 , to 7 , id local str \"s1\" } ,"
        "    int { from 0 , to 2 , id local str \"s1\" } } } ,"
        "  { data gene { locus \"S\" } , location mix { int { from 7 , to 7 , id local str \"s1\" } ,"
        "    int { from 0 , to 1 , id local str \"s1\" } } } } } } }");
    const std::vector<std::string> shown = shown_annotations(record);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].find("|0=P"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find("|0=S"), std::string::npos) << shown[1];
}

TEST(SeqEntryImport, UnknownFeatureKindsAreSkipped)
{
    const GenomeRecord record = import(
        "Seq-entry ::= seq { id { local str \"s1\" } ,"
        " inst { repr raw , mol dna , length 8 , seq-data iupacna \"ACGTACGT\" } ,"
        " annot { { data ftable {"
        "  { data region \"a region\" , location int { from 0 , to 3 , id local str \"s1\" } } } } } }");
    EXPECT_TRUE(shown_annotations(record).empty());
}

// Each annotation is written as the features it was read from, as for a
// flat file: a gene with its RNA, a pseudo gene with its CDS, a gene with
// both an mRNA and a CDS, and an RNA, a tmRNA or pseudo CDS without gene.
TEST(SeqEntryImport, ExportWritesTheFeaturesOfTheEntry)
{
    const GenomeRecord record = import(read_file(io_fixture("rna_genes.asn")));
    const std::vector<std::string> expected_annotations = {
        "3 0 0..49 |0=rrsA |1=R1 |2=16S ribosomal RNA",
        "2 1 60..89 |0=psd",
        "3 0 100..119 |0=sokC |2=SokC",
        "1 0 130..219 |0=tp53",
        "3 0 130..219",
        "3 0 230..269 [230,239] [260,269] |0=trnK",
        "3 0 275..290 |2=tmRNA",
        "2 0 292..298",
    };
    EXPECT_EQ(expected_annotations, shown_annotations(record));

    std::ostringstream out;
    write_genbank(record, out, {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER});
    const std::vector<FeatureText> expected = {
        {"CDS", "131..220"},
        {"CDS", "293..299"},
        {"CDS", "complement(61..90)"},
        {"gene", "1..50"},
        {"gene", "101..120"},
        {"gene", "131..220"},
        {"gene", "complement(61..90)"},
        {"gene", "join(231..240,261..270)"},
        {"mRNA", "131..220"},
        {"ncRNA", "101..120"},
        {"rRNA", "1..50"},
        {"source", "1..300"},
        {"tRNA", "join(231..240,261..270)"},
        {"tmRNA", "276..291"},
    };
    EXPECT_EQ(sorted_features(out.str()), expected) << out.str();
    // The pseudo gene, its CDS and the CDS without gene are each pseudo.
    const std::string text = out.str();
    size_t pseudo = 0;
    for (size_t at = text.find("/pseudo"); at != std::string::npos; at = text.find("/pseudo", at + 1))
        ++pseudo;
    EXPECT_EQ(pseudo, 3u) << text;
}
