#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "flat_file_fixtures.h"
#include "io/genbank_writer.h"
#include "tests/support/biopython_reading.h"

// The reader takes a gene feature and the CDS or RNA feature of its range
// after it as one annotation; the writer gives both features back, and no
// feature the file did not have.

namespace {

const std::string HEADER = "LOCUS       PAIRS                    300 bp    DNA     linear   BCT 01-JAN-2000\n"
                           "ACCESSION   PAIRS\n"
                           "FEATURES             Location/Qualifiers\n"
                           "     source          1..300\n"
                           "                     /organism=\"Testella aurea\"\n";

// A spliced tRNA and an rRNA with their genes, a tRNA and a gene alone, an
// ncRNA with its gene, a pseudo gene split by an insertion with its CDS and a
// pseudo CDS without gene, each as the writer writes it.
const std::vector<std::string> PIECES = {
    "     gene            10..90\n"
    "                     /gene=\"trnK\"\n"
    "                     /locus_tag=\"T1\"\n"
    "     tRNA            join(10..45,60..90)\n"
    "                     /gene=\"trnK\"\n"
    "                     /locus_tag=\"T1\"\n",
    "     gene            complement(100..150)\n"
    "                     /gene=\"rrsA\"\n"
    "                     /locus_tag=\"R1\"\n"
    "     rRNA            complement(100..150)\n"
    "                     /gene=\"rrsA\"\n"
    "                     /locus_tag=\"R1\"\n",
    "     tRNA            160..180\n",
    "     gene            190..210\n"
    "                     /gene=\"ssrS\"\n"
    "     ncRNA           190..210\n"
    "                     /gene=\"ssrS\"\n",
    "     gene            220..240\n"
    "                     /gene=\"ralA\"\n"
    "                     /locus_tag=\"L1\"\n"
    "                     /note=\"a gene without product feature\"\n",
    "     gene            complement(join(250..260,270..290))\n"
    "                     /gene=\"psd\"\n"
    "                     /pseudo\n"
    "     CDS             complement(join(250..260,270..290))\n"
    "                     /gene=\"psd\"\n"
    "                     /pseudo\n",
    "     CDS             292..299\n"
    "                     /gene=\"psc\"\n"
    "                     /pseudo\n",
};

// The spaces between annotations are left out: they are the layout's, not
// the file's.
const std::list<int> FILE_TYPES = {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER};

GenomeRecord read_text(const std::string& text)
{
    GenomeRecord rec;
    FilePosition pos = 0;
    EXPECT_EQ(read_genbank_text(rec, text, pos), 1);
    return rec;
}

std::string written(const GenomeRecord& rec)
{
    std::ostringstream out;
    write_genbank(rec, out, FILE_TYPES);
    return out.str();
}

} // namespace

TEST(GenbankFeaturesWrittenBack, GenesWithTheirRnasAndPseudoCdssAreWrittenAsRead)
{
    std::string input = HEADER;
    for (const std::string& piece : PIECES)
        input += piece;
    input += genbank_origin(fixture_bases(300));
    const std::string text = written(read_text(input));
    EXPECT_EQ(sorted_features(text), sorted_features(input)) << text;
    // Each gene feature keeps its own qualifiers, the RNA feature after it
    // its pieces; the tRNA alone gains no gene.
    for (const std::string& piece : PIECES)
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\nin\n" << text;
    EXPECT_EQ(text.find("     gene            160..180"), std::string::npos) << text;

    // Read back, the pairs are one annotation each again, and written once
    // more they give the same text.
    const GenomeRecord back = read_text(text);
    EXPECT_EQ(features_of(back).size(), 7u);
    const GeneAnnotation* trna = feature_at(back, 9, TRNA);
    ASSERT_TRUE(trna);
    EXPECT_EQ(trna->info[INFO_GENE], "trnK");
    EXPECT_EQ(trna->info[INFO_LOCUS_TAG], "T1");
    EXPECT_EQ(trna->segments, (std::list<Segment>{{9, 44}, {59, 89}}));
    ASSERT_TRUE(feature_at(back, 99, RNA));
    EXPECT_EQ(feature_at(back, 99, RNA)->info[INFO_GENE], "rrsA");
    EXPECT_TRUE(feature_at(back, 159, TRNA));
    EXPECT_TRUE(feature_at(back, 189, RNA));
    EXPECT_TRUE(feature_at(back, 219, GENE));
    EXPECT_TRUE(feature_at(back, 249, PSEUDO_GENE));
    EXPECT_TRUE(feature_at(back, 291, PSEUDO_GENE));
    EXPECT_EQ(written(back), text);
}

TEST(GenbankFeaturesWrittenBack, AnnotationsMadeOtherwiseAreWrittenByTheirType)
{
    // An RNA and a pseudo gene that no file gave (typed in, or from an
    // NCBI record) have no gene or CDS feature to give back.
    GenomeRecord rec;
    rec.seq = DNA3Seq(fixture_bases(100));
    GeneAnnotation rna;
    rna.type = RNA;
    rna.gene_start = 9;
    rna.gene_stop = 29;
    rna.info[INFO_GENE] = "rrfA";
    rec.annotations.push_back(rna);
    GeneAnnotation pseudo = rna;
    pseudo.type = PSEUDO_GENE;
    pseudo.gene_start = 39;
    pseudo.gene_stop = 59;
    rec.annotations.push_back(pseudo);
    const std::vector<FeatureText> expected = {
        {"source", "1..100"}, {"rRNA", "10..30"}, {"gene", "40..60"}};
    EXPECT_EQ(written_features(written(rec)).at(0), expected);
}

// On a circle, a gene and the CDS after it that both run through the origin
// are written as joins with the same first and last base (1 and the last)
// even when they start apart: they stay two annotations on reading back.
TEST(GenbankFeaturesWrittenBack, GeneAndCdsThroughTheOriginFromOtherStartsStayTwo)
{
    const std::string input =
        "LOCUS       RING                     300 bp    DNA     circular BCT 01-JAN-2000\n"
        "ACCESSION   RING\n"
        "FEATURES             Location/Qualifiers\n"
        "     gene            250..320\n"
        "                     /gene=\"wrpA\"\n"
        "     CDS             280..320\n"
        "                     /gene=\"wrpB\"\n" +
        genbank_origin(fixture_bases(300));
    const GenomeRecord rec = read_text(input);
    ASSERT_TRUE(feature_at(rec, 249, GENE));
    ASSERT_TRUE(feature_at(rec, 279, CDS));

    const std::string text = expect_genbank_round_trip(rec);
    const GenomeRecord back = read_text(text);
    EXPECT_EQ(features_of(back).size(), 2u) << text;
    ASSERT_TRUE(feature_at(back, 249, GENE)) << text;
    EXPECT_EQ(feature_at(back, 249, GENE)->gene_stop, 19u);
    ASSERT_TRUE(feature_at(back, 279, CDS)) << text;
    EXPECT_EQ(feature_at(back, 279, CDS)->gene_stop, 19u);
}

// A join through the origin of a circle, its pieces in ascending order in
// the file, is written in the order of its walk through the origin; read
// back, that is the walk its pieces give, and none is kept of its own.
TEST(GenbankFeaturesWrittenBack, JoinThroughTheOriginComesBackInTheOrderOfItsWalk)
{
    const std::string input =
        "LOCUS       RING                     300 bp    DNA     circular BCT 01-JAN-2000\n"
        "ACCESSION   RING\n"
        "FEATURES             Location/Qualifiers\n"
        "     CDS             join(1..3,100..102,298..300)\n"
        "                     /gene=\"rotA\"\n" +
        genbank_origin(fixture_bases(300));
    const GenomeRecord rec = read_text(input);
    const std::string text = expect_genbank_round_trip(rec);
    EXPECT_NE(text.find("     CDS             join(298..300,1..3,100..102)\n"), std::string::npos) << text;
    const GenomeRecord back = read_text(text);
    ASSERT_TRUE(feature_at(back, 297, CDS)) << text;
    EXPECT_TRUE(feature_at(back, 297, CDS)->walk.empty());
}
