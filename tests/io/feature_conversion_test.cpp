/*
 * Tests assign_feature, which turns one toolkit Seq-feat into a GeneAnnotation. The data choice
 * and pseudo flag give the type, and the location gives strand, range and sorted pieces.
 * Identifiers, names, keys and comments fill numbered info slots. Results are compared as
 * annotation_text, where each |n=value is info slot n. Broken features are refused with thrown C
 * strings. Every annotation also records which kind of feature it was read from and, for RNAs, a
 * flat-file key.
 */
#include <gtest/gtest.h>

#include <string>

#include <ncbi.h>
#include <objfeat.h>
// The toolkit's Message macro would rename gtest's.
#undef Message

#include "io/feature_conversion.h"
#include "tests/support/ncbi_fixtures.h"
#include "tests/support/record_text.h"
#include "tests/support/thrown.h"

namespace {

// Parses the text after "Seq-feat ::= ", converts it into a fresh annotation and renders that
// annotation as text for comparison.
std::string converted(const std::string& feature_text)
{
    const SeqFeatOwner feature = seq_feat_from_text("Seq-feat ::= " + feature_text);
    GeneAnnotation a;
    assign_feature(a, feature.get());
    return annotation_text(a);
}

// Returns the message that assign_feature throws for feature, which may be null or damaged on
// purpose.
std::string conversion_failure(seqfeat* feature)
{
    GeneAnnotation a;
    return thrown_message([&] { assign_feature(a, feature); });
}

struct Conversion {
    const char* feature;
    const char* annotation;
};

} // namespace

TEST(FeatureConversion, FeaturesBecomeAnnotations)
{
    // The cases show the rules. pseudo TRUE makes a gene or a coding region type 2. A coding
    // region's product id becomes both its identifier and its slot-0 name. An import feature's key
    // and a region's absence of one set slot 2 and type 8, and a tRNA's slot 2 holds Codon.
    const Conversion cases[] = {
        {"{ data gene { locus \"dnaK\" , locus-tag \"b0014\" } ,"
         " location int { from 12 , to 1929 , strand plus , id gi 5 } }",
         "1 0 12..1929 |0=dnaK |1=b0014"},
        {"{ data gene { locus-tag \"b0015\" } , comment \"remnant\" ,"
         " location int { from 5 , to 9 , strand minus , id gi 5 } , pseudo TRUE }",
         "2 1 5..9 |1=b0015 |4=remnant"},
        {"{ data cdregion { frame one } , product whole gi 12345 ,"
         " location int { from 0 , to 299 , id gi 5 } }",
         "0 0 0..299 gi|12345 |0=12345"},
        {"{ data cdregion { frame one } , product whole other { accession \"NP_1\" , version 2 } ,"
         " location int { from 0 , to 299 , strand minus , id gi 5 } }",
         "0 1 0..299 ref|NP_1.2| |0=NP_1.2"},
        {"{ data cdregion { frame one } , location int { from 3 , to 8 , id gi 5 } , pseudo TRUE }",
         "2 0 3..8"},
        {"{ data rna { type rRNA , ext name \"16S ribosomal RNA\" } ,"
         " location int { from 1 , to 1500 , id gi 5 } }",
         "3 0 1..1500 |2=16S ribosomal RNA"},
        {"{ data rna { type mRNA } , location int { from 1 , to 20 , id gi 5 } }", "3 0 1..20"},
        {"{ data rna { type tRNA , ext tRNA { aa ncbieaa 70 } } ,"
         " location int { from 30 , to 105 , strand minus , id gi 5 } }",
         "4 1 30..105 |2=Codon"},
        {"{ data rna { type ncRNA , ext gen { class \"antisense_RNA\" , product \"SokC\" } } ,"
         " location int { from 1 , to 20 , id gi 5 } }",
         "3 0 1..20 |2=SokC"},
        {"{ data rna { type ncRNA , ext gen { class \"antisense_RNA\" } } ,"
         " location int { from 1 , to 20 , id gi 5 } }",
         "3 0 1..20"},
        // the first qualifier's value joins the comment
        {"{ data imp { key \"rep_origin\" } , comment \"ori\" ,"
         " location int { from 7 , to 9 , id gi 5 } ,"
         " qual { { qual \"note\" , val \"first\" } , { qual \"note\" , val \"second\" } } }",
         "5 0 7..9 |2=rep_origin |4=ori; first"},
        {"{ data imp { key \"rep_origin\" } , location int { from 7 , to 9 , id gi 5 } ,"
         " qual { { qual \"note\" , val \"first\" } } }",
         "5 0 7..9 |2=rep_origin |4=first"},
        {"{ data imp { key \"misc_feature\" } , location int { from 7 , to 9 , id gi 5 } ,"
         " qual { { qual \"pseudo\" , val \"\" } } }",
         "5 0 7..9 |2=misc_feature"},
        {"{ data region \"a region\" , location int { from 7 , to 9 , id gi 5 } }", "8 0 7..9"},
        // pieces: sorted, the range spans them
        {"{ data gene { locus \"j\" } , location mix {"
         " int { from 40 , to 49 , strand minus , id gi 5 } ,"
         " int { from 10 , to 19 , strand minus , id gi 5 } } }",
         "1 1 10..49 [10,19] [40,49] |0=j"},
        {"{ data gene { locus \"p\" } , location packed-int {"
         " { from 10 , to 19 , id gi 5 } , { from 30 , to 39 , id gi 5 } , { from 50 , to 59 , id gi 5 } } }",
         "1 0 10..59 [10,19] [30,39] [50,59] |0=p"},
        // a join through the origin keeps its pieces; the layout folds it
        {"{ data gene { locus \"o\" } , location mix {"
         " int { from 990 , to 999 , id gi 5 } , int { from 0 , to 9 , id gi 5 } } }",
         "1 0 0..999 [0,9] [990,999] |0=o"},
        // pieces the toolkit cannot place are left out
        {"{ data gene { locus \"n\" } , location mix {"
         " int { from 10 , to 19 , id gi 5 } , null NULL , int { from 30 , to 39 , id gi 5 } } }",
         "1 0 10..39 [10,19] [30,39] |0=n"},
        {"{ data gene { locus \"w\" } , location whole gi 5 }", "1 0 0..0 |0=w"},
    };
    // For the mix of 40..49 and 10..19, the pieces are sorted to [10,19] [40,49] and the range
    // becomes 10..49. A whole location, with no length known here, gives 0..0.
    for (const Conversion& c : cases)
        EXPECT_EQ(c.annotation, converted(c.feature)) << c.feature;
}

TEST(FeatureConversion, BrokenFeaturesGiveTheirMessages)
{
    // Each check compares the message text, prefixed with the name of the converting method. A
    // protein feature is refused even when its location is valid.
    EXPECT_EQ("GeneAnnotation::=: NULL sfp", conversion_failure(nullptr));

    SeqFeatOwner feature(SeqFeatNew());
    feature->data.choice = SEQFEAT_GENE;
    EXPECT_EQ("GeneAnnotation::=: NULL sfp->location", conversion_failure(feature.get()));

    const SeqFeatOwner protein = seq_feat_from_text(
        "Seq-feat ::= { data prot { name { \"a protein\" } } , location whole gi 7 }");
    EXPECT_EQ("GeneAnnotation::=: Protein record assigned to gene!", conversion_failure(protein.get()));

    const SeqFeatOwner rna = seq_feat_from_text(
        "Seq-feat ::= { data rna { type rRNA } , location int { from 0 , to 9 , id gi 5 } }");
    // Freeing the RNA-ref and clearing the pointer leaves an RNA feature with no data, which
    // produces its own message.
    RnaRefFree(static_cast<RnaRefPtr>(rna->data.value.ptrvalue));
    rna->data.value.ptrvalue = nullptr;
    EXPECT_EQ("GeneAnnotation::=: NULL rrp", conversion_failure(rna.get()));

    const SeqFeatOwner imp = seq_feat_from_text(
        "Seq-feat ::= { data imp { key \"misc_feature\" } , location int { from 0 , to 9 , id gi 5 } }");
    ImpFeatFree(static_cast<ImpFeatPtr>(imp->data.value.ptrvalue));
    imp->data.value.ptrvalue = nullptr;
    GeneAnnotation a;
    // The first call keeps its annotation a, to show that a.type is already MISC when the throw
    // for the missing import data happens.
    EXPECT_THROW(assign_feature(a, imp.get()), const char*);
    EXPECT_EQ("GeneAnnotation::gene: NULL ifp", conversion_failure(imp.get()));
    EXPECT_EQ(MISC, a.type);
}

// An export writes again the feature each annotation was read from: an RNA
// by the flat-file key of its RNA-ref's type.
TEST(FeatureConversion, AnnotationsRecordTheFeatureAndKeyTheyWereReadFrom)
{
    const struct {
        std::string data;
        int read_from;
        std::string rna_key;
    } cases[] = {
        {"gene { locus \"g\" }", FROM_GENE_FEATURE, ""},
        {"cdregion { frame one }", FROM_PRODUCT_FEATURE, ""},
        {"imp { key \"misc_feature\" }", 0, ""},
        {"rna { type unknown }", FROM_PRODUCT_FEATURE, "misc_RNA"},
        {"rna { type premsg }", FROM_PRODUCT_FEATURE, "precursor_RNA"},
        {"rna { type mRNA }", FROM_PRODUCT_FEATURE, "mRNA"},
        {"rna { type tRNA , ext tRNA { aa ncbieaa 70 } }", FROM_PRODUCT_FEATURE, "tRNA"},
        {"rna { type rRNA }", FROM_PRODUCT_FEATURE, "rRNA"},
        {"rna { type snRNA }", FROM_PRODUCT_FEATURE, "ncRNA"},
        {"rna { type scRNA }", FROM_PRODUCT_FEATURE, "ncRNA"},
        {"rna { type snoRNA }", FROM_PRODUCT_FEATURE, "ncRNA"},
        {"rna { type ncRNA , ext gen { class \"RNase_P_RNA\" } }", FROM_PRODUCT_FEATURE, "ncRNA"},
        {"rna { type tmRNA , ext gen { product \"tmRNA\" } }", FROM_PRODUCT_FEATURE, "tmRNA"},
        {"rna { type miscRNA }", FROM_PRODUCT_FEATURE, "misc_RNA"},
        {"rna { type other , ext name \"some RNA\" }", FROM_PRODUCT_FEATURE, "misc_RNA"},
    };
    // Gene features mark FROM_GENE_FEATURE, coding regions and RNAs mark FROM_PRODUCT_FEATURE, and
    // import features mark neither. The RNA key follows the RNA type; e.g. snRNA, scRNA and snoRNA
    // all give ncRNA, unknown and other give misc_RNA, and tmRNA keeps its own key.
    for (const auto& c : cases) {
        const SeqFeatOwner feature = seq_feat_from_text("Seq-feat ::= { data " + c.data +
                                                        " , location int { from 1 , to 20 , id gi 5 } }");
        GeneAnnotation a;
        assign_feature(a, feature.get());
        EXPECT_EQ(a.read_from, c.read_from) << c.data;
        EXPECT_EQ(a.rna_key, c.rna_key) << c.data;
    }
}
