/*
 * Tests three writers that share one FASTA layout. write_fasta prints a record's whole sequence,
 * write_annotation_fasta prints the bases of each annotation whose type is chosen, and
 * write_protein_fasta prints their translations. Every entry is a header line, then at most 70
 * letters a line, a newline closing the last line even when it is full or empty, and one empty
 * line. Type choices are checked before any output, and the helpers capture each writer's output
 * in a string stream.
 */
#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <string>

#include "io/fasta_writer.h"
#include "tests/support/record_fixtures.h"

namespace {

// Builds a record holding only the given bases; ids, names and annotations keep their defaults.
GenomeRecord record_of(const std::string& bases)
{
    GenomeRecord r;
    r.seq = DNA3Seq(bases);
    return r;
}

std::string genome_fasta(const GenomeRecord& r)
{
    std::ostringstream out;
    write_fasta(r, out);
    return out.str();
}

std::string annotation_fasta(const GenomeRecord& r, const std::list<int>& types)
{
    std::ostringstream out;
    write_annotation_fasta(r, out, types);
    return out.str();
}

std::string protein_fasta(const GenomeRecord& r, const std::list<int>& types)
{
    std::ostringstream out;
    write_protein_fasta(r, out, types);
    return out.str();
}

// Every type from CDS to INTERGENIC, for tests that want all annotations written.
const std::list<int> ALL_TYPES = {CDS, GENE, PSEUDO_GENE, RNA, TRNA, MISC, PCR_PRIMER, USER, INTERGENIC};

// ATG AAA TTT GGG TAA: M K F G and a stop, then CCC.
const char* const ORF = "ATGAAATTTGGGTAACCC";

} // namespace

TEST(WriteFasta, HeaderOfIdentifiersOrganismAndMolecule)
{
    // 70 A and 70 C fill exactly two lines, so a third newline closes an empty last line before
    // the empty line.
    GenomeRecord r = record_of(std::string(70, 'A') + std::string(70, 'C'));
    r.ids = SeqIdChain::parse("gi|12345|gb|U00096.3|");
    r.taxa[TAXON_ORGANISM] = "Escherichia coli";
    r.taxa[TAXON_MOLECULE] = "Unknown";
    EXPECT_EQ(genome_fasta(r), ">gi|12345|gb|U00096.3|| Escherichia coli [Unknown] \n" +
                                   std::string(70, 'A') + "\n" + std::string(70, 'C') + "\n\n\n");
}

TEST(WriteFasta, HeaderWithoutSomeParts)
{
    const struct {
        const char* ids;
        RecordNames names;
        const char* header;
    } cases[] = {
        {"", {"", "", "", "", ""}, ">\n"},
        {"", {"Escherichia coli", "", "", "", ""}, ">Escherichia coli \n"},
        {"", {"E. coli", "Escherichia", "", "", ""}, ">E. coli \n"},
        {"", {"", "Escherichia", "coli", "K-12", ""}, ">Escherichia coli K-12 \n"},
        {"", {"", "", "coli", "", ""}, ">coli \n"},
        {"", {"", "", "", "", "DNA"}, ">[DNA] \n"},
        {"lcl|seq1", {"", "", "", "", ""}, ">lcl|seq1| \n"},
    };
    // The cases show the header order. Identifiers come first, followed by a bar. Then comes the
    // first name alone when set, else the second to fourth joined by spaces, then the fifth in
    // brackets. Each present part is followed by a space.
    for (const auto& c : cases) {
        GenomeRecord r = record_of("ACGT");
        if (*c.ids)
            r.ids = SeqIdChain::parse(c.ids);
        set_names(r, c.names);
        EXPECT_EQ(genome_fasta(r), std::string(c.header) + "ACGT\n\n");
    }
}

TEST(WriteFasta, SeventyLettersALineAndAnEmptyLineAfter)
{
    const struct {
        std::string bases;
        std::string body;
    } cases[] = {
        {"", "\n\n"},
        {"ACGTN-", "ACGTN-\n\n"},
        {"acgtx", "ACGTN\n\n"},
        {std::string(69, 'G'), std::string(69, 'G') + "\n\n"},
        {std::string(70, 'G'), std::string(70, 'G') + "\n\n\n"},
        {std::string(71, 'G'), std::string(70, 'G') + "\nG\n\n"},
        {std::string(210, 'T'), std::string(70, 'T') + "\n" + std::string(70, 'T') + "\n" +
                                    std::string(70, 'T') + "\n\n\n"},
    };
    // Lower case is written in upper case and x as N, while N and - pass through unchanged; e.g.
    // 71 letters give a full line of 70 and a line of one.
    for (const auto& c : cases)
        EXPECT_EQ(genome_fasta(record_of(c.bases)), ">\n" + c.body) << c.bases.size() << " bases";
}

TEST(WriteFasta, RecordsFollowEachOtherInOneStream)
{
    std::ostringstream out;
    // write_fasta returns the stream it wrote to, so the | can be chained onto it. The two records
    // then follow each other with nothing between them.
    write_fasta(record_of("AC"), out) << "|";
    write_fasta(record_of("GT"), out);
    EXPECT_EQ(out.str(), ">\nAC\n\n|>\nGT\n\n");
}

TEST(WriteAnnotationFasta, HeaderOfEachTypeAndName)
{
    const char* const words[] = {"CDS ", "GENE ", "PSEUDO-GENE ", "RNA ", "tRNA ", "Misc ",
                                 "PCR Primer ", "User defined ", "Intergenic space "};
    // words is indexed by type, so the loop relies on CDS being 0 and on the nine types running
    // consecutively to INTERGENIC. Empty identifiers leave "> " before the type word and its
    // trailing blank.
    for (int type = CDS; type <= INTERGENIC; ++type) {
        GenomeRecord r = record_of("ACGT");
        r.annotations.push_back(make_annotation(type, 0, 3));
        EXPECT_EQ(annotation_fasta(r, ALL_TYPES), std::string("> ") + words[type] + "\nACGT\n\n");
    }
}

TEST(WriteAnnotationFasta, HeaderNames)
{
    struct Case {
        const char* name;
        const char* id;
        const char* gene;
        const char* locus_tag;
        const char* product;
        const char* ec;
        const char* header;
    } cases[] = {
        {"gene and product", "gi|16127995", "thrL", "b0001", "thr operon leader peptide", "",
         ">gi|16127995 CDS thrL thr operon leader peptide\n"},
        {"locus tag in the gene's place", "", "", "b0001", "leader", "", "> CDS b0001 leader\n"},
        {"text identifier", "gb|AB000001.1|", "", "", "", "", ">gb|AB000001.1| CDS \n"},
        {"product and EC number", "", "", "", "kinase", "2.7.1.39", "> CDS kinase 2.7.1.39\n"},
        {"EC number alone", "", "thrB", "", "", "2.7.1.39", "> CDS thrB 2.7.1.39\n"},
    };
    // The header is the first identifier, the type word, the gene name (or the locus tag when the
    // gene is empty), the product and the EC number, each separated by one space. With none of the
    // names, the type word keeps its trailing blank.
    for (const Case& c : cases) {
        GenomeRecord r = record_of("ACGT");
        GeneAnnotation a = make_annotation(CDS, 0, 3);
        if (*c.id)
            a.ids = SeqIdChain::parse(c.id);
        a.info[INFO_GENE] = c.gene;
        a.info[INFO_LOCUS_TAG] = c.locus_tag;
        a.info[INFO_PRODUCT] = c.product;
        a.info[INFO_EC_NUMBER] = c.ec;
        r.annotations.push_back(a);
        EXPECT_EQ(annotation_fasta(r, {CDS}), std::string(c.header) + "ACGT\n\n") << c.name;
    }
}

TEST(WriteAnnotationFasta, FirstIdentifierOnly)
{
    GenomeRecord r = record_of("ACGT");
    r.annotations.push_back(make_annotation(GENE, 0, 3));
    r.annotations.back().ids = SeqIdChain::parse("gi|42|gb|X1.1|");
    // Only the first identifier of the chain, gi|42, is written, with no closing bar.
    EXPECT_EQ(annotation_fasta(r, {GENE}), ">gi|42 GENE \nACGT\n\n");
}

TEST(WriteAnnotationFasta, StrandJoinsAndOriginAndChosenTypesInListOrder)
{
    // Traced on ATGAAATTTGGGTAACCC. The RNA at 15..17 on the complement strand reads CCC as GGG,
    // the joined Misc takes 0..2 and 12..14 for ATGTAA, and the User annotation from 16 to 1 wraps
    // the circular origin for CC then AT. The unchosen CDS is skipped, and the output keeps the
    // record's order, not the order of the choice list.
    GenomeRecord r = record_of(ORF);
    r.circular = 1;
    r.annotations.push_back(make_annotation(CDS, 0, 14));
    r.annotations.push_back(make_annotation(RNA, 15, 17, 1));
    GeneAnnotation joined = make_annotation(MISC, 0, 14);
    joined.segments = {Segment(0, 2), Segment(12, 14)};
    r.annotations.push_back(joined);
    r.annotations.push_back(make_annotation(USER, 16, 1));
    EXPECT_EQ(annotation_fasta(r, {USER, MISC, RNA}),
              "> RNA \nGGG\n\n"
              "> Misc \nATGTAA\n\n"
              "> User defined \nCCAT\n\n");
}

TEST(WriteAnnotationFasta, LongAnnotationsBreakAtSeventy)
{
    // 140 letters fill two full lines, so an empty last line is closed before the empty line, as
    // for whole sequences.
    GenomeRecord r = record_of(std::string(140, 'A'));
    r.annotations.push_back(make_annotation(CDS, 0, 139));
    EXPECT_EQ(annotation_fasta(r, {CDS}),
              "> CDS \n" + std::string(70, 'A') + "\n" + std::string(70, 'A') + "\n\n\n");
}

TEST(WriteProteinFasta, FinalStopDroppedForCdsAndGeneOnly)
{
    // Each annotation covers ATG AAA TTT GGG TAA. The CDS and GENE entries lose the final stop,
    // while Misc and User keep it as -.
    GenomeRecord r = record_of(ORF);
    for (int type : {CDS, GENE, MISC, USER})
        r.annotations.push_back(make_annotation(type, 0, 14));
    EXPECT_EQ(protein_fasta(r, ALL_TYPES),
              "> CDS \nMKFG\n\n"
              "> GENE \nMKFG\n\n"
              "> Misc \nMKFG-\n\n"
              "> User defined \nMKFG-\n\n");
}

TEST(WriteProteinFasta, ComplementStrandAndInnerStops)
{
    // TTA CCC AAA TTT CAT read backwards on the complement strand: ATG AAA TTT GGG TAA.
    GenomeRecord r = record_of("TTACCCAAATTTCAT" "TAATAA");
    // The first CDS reads the complement of 0..14 as MKFG. The second, TAA TAA on the plus strand,
    // keeps its inner stop as - once the final stop is dropped.
    r.annotations.push_back(make_annotation(CDS, 0, 14, 1));
    r.annotations.push_back(make_annotation(CDS, 15, 20));
    EXPECT_EQ(protein_fasta(r, {CDS}), "> CDS \nMKFG\n\n> CDS \n-\n\n");
}

TEST(WriteProteinFasta, EachCodingRegionWithItsGeneticCode)
{
    // ATG TGA TGG NAA: TGA reads W in the Mycoplasma code, N gives X.
    GenomeRecord r = record_of("ATGTGATGGNAA");
    r.annotations.push_back(make_annotation(CDS, 0, 11));
    r.annotations.push_back(make_annotation(CDS, 0, 11));
    r.annotations.back().genetic_code = 4;
    // The first CDS uses the annotation's default code, where TGA is a stop written as -. Setting
    // genetic_code to 4 on the second reads TGA as W, and the codon with an N gives X in both.
    EXPECT_EQ(protein_fasta(r, {CDS}), "> CDS \nM-WX\n\n> CDS \nMWWX\n\n");
}

TEST(WriteProteinFasta, AnnotationShorterThanACodonGetsNoEntry)
{
    // The 2-base CDS and the 2-base Misc get no entry. The 3-base CDS at 3..5 reads AAA as K, with
    // no stop to drop.
    GenomeRecord r = record_of(ORF);
    r.annotations.push_back(make_annotation(CDS, 0, 1));
    r.annotations.push_back(make_annotation(MISC, 3, 4));
    r.annotations.push_back(make_annotation(CDS, 3, 5));
    EXPECT_EQ(protein_fasta(r, ALL_TYPES), "> CDS \nK\n\n");
}

TEST(WriteProteinFasta, SeventyAminoAcidsALine)
{
    // 141 GCT codons translate to 141 A, split into lines of 70, 70 and 1. With no final stop,
    // nothing is dropped.
    std::string bases;
    for (int n = 0; n < 141; ++n)
        bases += "GCT";
    GenomeRecord r = record_of(bases);
    r.annotations.push_back(make_annotation(CDS, 0, uint32_t(bases.size() - 1)));
    EXPECT_EQ(protein_fasta(r, {CDS}),
              "> CDS \n" + std::string(70, 'A') + "\n" + std::string(70, 'A') + "\nA\n\n");
}

TEST(WriteAnnotationFasta, ChoiceOutsideTheTypesFailsBeforeWriting)
{
    GenomeRecord r = record_of(ORF);
    r.annotations.push_back(make_annotation(CDS, 0, 14));
    // Neither -1 nor 9 is a type. Whether the bad choice comes last or first, both writers throw
    // before writing any entry, even the one for the valid CDS.
    for (int bad : {-1, 9}) {
        std::ostringstream nucleotides, proteins;
        try {
            write_annotation_fasta(r, nucleotides, {CDS, bad});
            ADD_FAILURE() << "no failure for " << bad;
        } catch (const char* message) {
            EXPECT_STREQ(message, "Export annotation out of bounds!");
        }
        EXPECT_THROW(write_protein_fasta(r, proteins, {bad, CDS}), const char*);
        EXPECT_EQ(nucleotides.str(), "");
        EXPECT_EQ(proteins.str(), "");
    }
}

TEST(WriteAnnotationFasta, EmptyChoiceWritesNothing)
{
    GenomeRecord r = record_of(ORF);
    r.annotations.push_back(make_annotation(CDS, 0, 14));
    // An empty type list selects nothing, so neither writer prints a header or an empty line.
    EXPECT_EQ(annotation_fasta(r, {}), "");
    EXPECT_EQ(protein_fasta(r, {}), "");
}
