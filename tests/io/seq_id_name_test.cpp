/*
 * Checks the three names given to a parsed sequence identifier chain: the short FASTA form, the
 * product name and the record name. Each is taken from the first identifier only, and each is
 * empty for a null chain.
 */
#include <gtest/gtest.h>

#include "model/seq_id.h"
#include "io/seq_id_name.h"

TEST(SeqIdName, NamesOfIdentifiers)
{
    const struct {
        const char* id;
        const char* fasta;
        const char* product;
        const char* record;
    } cases[] = {
        {"gi|12345", "gi|12345", "12345", "12345"},
        {"ref|NP_995567.1|", "ref|NP_995567.1|", "NP_995567.1", "NP_995567.1"},
        {"gb|AB000001.1|ABC", "gb|AB000001.1|ABC", "AB000001.1|ABC", "AB000001.1"},
        {"lcl|seq1", "lcl|seq1", "seq1", "seq1"},
        {"gnl|BankIt|SUB176067", "gnl|BankIt|SUB176067", "BankIt|SUB176067", "BankIt"},
    };
    // The gb and gnl rows show the difference between the names: the product name keeps every
    // field after the type, while the record name keeps only the first of them.
    for (const auto& c : cases) {
        const SeqIdChain id = SeqIdChain::parse(c.id);
        ASSERT_TRUE(id) << c.id;
        EXPECT_EQ(c.fasta, short_fasta_id(id.get())) << c.id;
        EXPECT_EQ(c.product, product_name(id.get())) << c.id;
        EXPECT_EQ(c.record, record_name(id.get())) << c.id;
    }
}

TEST(SeqIdName, OnlyTheFirstIdentifierOfAChainIsNamed)
{
    const SeqIdChain chain = SeqIdChain::parse("gi|42|gb|AB000001.1|");
    EXPECT_EQ("gi|42", short_fasta_id(chain.get()));
    EXPECT_EQ("42", record_name(chain.get()));
}

TEST(SeqIdName, NoIdentifierHasNoName)
{
    EXPECT_EQ("", short_fasta_id(nullptr));
    EXPECT_EQ("", product_name(nullptr));
    EXPECT_EQ("", record_name(nullptr));
}
