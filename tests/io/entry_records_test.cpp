/*
 * Checks entry_records, which splits a Seq-entry into the records it holds. Sets of records yield
 * one record for each member that holds nucleotide sequence, and nested sets of that kind are
 * entered in file order. Other sets and lone Bioseqs yield the whole entry. Each case is built as
 * text and parsed, and described renders each record as its first Bioseq's short id and its number
 * of enclosing sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ncbi.h>
#include <objsset.h>
// The toolkit's Message macro would rename gtest's.
#undef Message

#include "io/entry_records.h"
#include "io/seq_id_name.h"
#include "tests/support/ncbi_fixtures.h"

namespace {

std::string nucleotide(const std::string& name)
{
    return "seq { id { local str \"" + name + "\" } , inst { repr raw , mol dna , length 4 ,"
           " seq-data iupacna \"ACGT\" } }";
}

std::string protein(const std::string& name)
{
    return "seq { id { local str \"" + name + "\" } , inst { repr raw , mol aa , length 2 ,"
           " seq-data iupacaa \"MK\" } }";
}

std::string set_of(const std::string& set_class, const std::string& members)
{
    return "set { class " + set_class + " , seq-set { " + members + " } }";
}

// The Seq-id of the record's first Bioseq and how many sets enclose it;
// "whole" for the entry itself.
std::string described(const EntryRecord& record, valnode* entry)
{
    // A record that is the root entry itself prints as whole, followed by its enclosing count.
    if (record.entry == entry)
        return "whole " + std::to_string(record.enclosing.size());
    // Descends through the first members of nested sets to reach the Bioseq that names the record.
    SeqEntryPtr first = record.entry;
    while (IS_Bioseq_set(first))
        first = static_cast<BioseqSetPtr>(first->data.ptrvalue)->seq_set;
    return short_fasta_id(static_cast<BioseqPtr>(first->data.ptrvalue)->id) + " " +
           std::to_string(record.enclosing.size());
}

std::vector<std::string> records_of(const std::string& text)
{
    // The helpers build only the value, so the type header is put in front.
    const SeqEntryOwner entry = seq_entry_from_text("Seq-entry ::= " + text);
    std::vector<std::string> described_records;
    for (const EntryRecord& record : entry_records(entry.get()))
        described_records.push_back(described(record, entry.get()));
    return described_records;
}

// An entry's text and the records it holds, as records_of describes them.
struct HeldRecords {
    const char* what;
    std::string text;
    std::vector<std::string> records;
};

void expect_records(const std::vector<HeldRecords>& cases)
{
    for (const HeldRecords& c : cases)
        EXPECT_EQ(records_of(c.text), c.records) << c.what;
}

} // namespace

TEST(EntryRecords, SetsOfRecordsHoldEachMembersRecord)
{
    // A lone nucleotide sits beside a nuc-prot set. The nuc-prot member becomes one record, named
    // by its nucleotide b, and each record has one enclosing set.
    const std::string two = nucleotide("a") + " , " + set_of("nuc-prot", nucleotide("b") + " , " + protein("p"));
    for (const char* set_class : {"pop-set", "phy-set", "eco-set", "mut-set", "genbank", "wgs-set",
                                  "small-genome-set", "pub-set", "gibb", "gi", "pir", "swissprot"}) {
        EXPECT_EQ(records_of(set_of(set_class, two)), (std::vector<std::string>{"lcl|a 1", "lcl|b 1"}))
            << set_class;
    }
}

TEST(EntryRecords, EntriesOfOneRecordAreTakenWhole)
{
    const std::string members = nucleotide("a") + " , " + nucleotide("b");
    for (const char* set_class : {"nuc-prot", "segset", "conset", "gen-prod-set", "equiv", "pdb-entry",
                                  "named-annot", "read-set", "not-set", "other"}) {
        // Sets that hold a single record give the root, with no enclosing sets.
        EXPECT_EQ(records_of(set_of(set_class, members)), std::vector<std::string>{"whole 0"}) << set_class;
    }
    EXPECT_EQ(records_of(nucleotide("a")), std::vector<std::string>{"whole 0"});
    EXPECT_EQ(records_of(protein("p")), std::vector<std::string>{"whole 0"});
}

TEST(EntryRecords, MembersAreTakenInFileOrderThroughSetsOfSets)
{
    // Enclosing counts follow depth. a and b sit in a pop-set inside genbank, so they count 2,
    // while c sits directly in genbank and counts 1. The segset stays one record, and its parts
    // are not split off.
    expect_records({
        {"a genbank set of pop-sets",
         set_of("genbank", set_of("pop-set", nucleotide("a") + " , " + nucleotide("b")) + " , " +
                               nucleotide("c") + " , " + set_of("phy-set", nucleotide("d"))),
         {"lcl|a 2", "lcl|b 2", "lcl|c 1", "lcl|d 2"}},
        {"a segset within a pop-set",
         set_of("pop-set", set_of("segset", nucleotide("s") + " , " + set_of("parts", nucleotide("part"))) +
                               " , " + nucleotide("b")),
         {"lcl|s 1", "lcl|b 1"}},
    });
}

// A protein is no genome; a set that holds nothing else stays one record,
// whose import says that it holds no DNA.
TEST(EntryRecords, MembersWithoutNucleotideSequenceAreLeftOut)
{
    // Proteins are dropped. A set left with no nucleotide member, including an empty set or one
    // holding only parts, stays whole.
    expect_records({
        {"proteins beside a nucleotide",
         set_of("phy-set", protein("p") + " , " + nucleotide("a") + " , " + protein("q")), {"lcl|a 1"}},
        {"a set of sets of proteins beside one of a nucleotide",
         set_of("genbank", set_of("pop-set", protein("p")) + " , " + set_of("pop-set", nucleotide("a"))),
         {"lcl|a 2"}},
        {"proteins alone", set_of("phy-set", protein("p") + " , " + protein("q")), {"whole 0"}},
        {"an empty set", "set { class pop-set , seq-set { } }", {"whole 0"}},
        {"only parts", set_of("pop-set", set_of("parts", nucleotide("part"))), {"whole 0"}},
    });
}
