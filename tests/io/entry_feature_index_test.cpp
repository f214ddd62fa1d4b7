/*
 * Checks EntryFeatureIndex against a plain walk of the entry. For a Bioseq's Seq-id, the index
 * must return FeatureLists indexed by feature choice. These hold the features carried on that
 * Bioseq or located on it, plus any protein feature whose location is the product of one of those
 * features or of a far feature passed in. walked computes the same set by brute force, and
 * expect_index_as_walk compares the two per choice and in the entry's feature order. The
 * comparison runs over the fixtures and, when it is present, a corpus of ASN.1 files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <ncbi.h>
#include <objfeat.h>
#include <objsset.h>
#include <sequtil.h>
// The toolkit's Message macro would rename gtest's.
#undef Message

#include "io/asn_reader.h"
#include "io/entry_feature_index.h"
#include "io/seq_entry_file.h"
#include "model/seq_id.h"
#include "tests/support/corpus.h"
#include "tests/support/ncbi_fixtures.h"

namespace {

// The counts vectors in the tests follow this order.
const unsigned SHOWN_CHOICES[] = {SEQFEAT_GENE, SEQFEAT_CDREGION, SEQFEAT_PROT, SEQFEAT_RNA, SEQFEAT_IMP};

// How many features of each kind the shown choices (gene, coding region,
// protein, RNA, import) hold.
std::vector<size_t> counts(const FeatureLists& lists)
{
    std::vector<size_t> sizes;
    for (unsigned choice : SHOWN_CHOICES)
        sizes.push_back(lists[choice].size());
    return sizes;
}

// Parses target as a Seq-id chain; far_features stays empty unless a test passes some.
std::vector<size_t> counts_of(const std::string& fixture, const std::string& target,
                              const FeatureLists& far_features = FeatureLists())
{
    const SeqEntryOwner entry = seq_entry_from_file(io_fixture(fixture));
    const SeqIdChain id = SeqIdChain::parse(target);
    return counts(EntryFeatureIndex(entry.get()).features_of(id.get(), far_features));
}

SeqIdPtr location_id(SeqFeatPtr sfp)
{
    return sfp->location ? SeqLocId(sfp->location) : nullptr;
}

// What belongs to the Bioseq of the target, found the plain way: a walk of
// the whole entry for it. Proteins come with the products of the others.
std::vector<seqfeat*> walked(valnode* entry, valnode* target)
{
    // A feature is taken when it sits in the annotation of a Bioseq whose ids include target, or
    // when its location's id is in target. Other protein features that have a location are kept as
    // candidates.
    std::vector<seqfeat*> taken, proteins;
    each_feature(entry, [&](valnode* holder, seqfeat* sfp) {
        const bool carried = IS_Bioseq(holder) && SeqIdIn(target, static_cast<BioseqPtr>(holder->data.ptrvalue)->id);
        const SeqIdPtr located = location_id(sfp);
        if (carried || (located && SeqIdIn(located, target)))
            taken.push_back(sfp);
        else if (sfp->data.choice == SEQFEAT_PROT && located)
            proteins.push_back(sfp);
    });
    std::vector<seqfeat*> named;
    // A candidate is added when its location id matches the product of any taken feature, and the
    // break adds it only once even if several products name it.
    for (seqfeat* protein : proteins) {
        for (seqfeat* sfp : taken) {
            const SeqIdPtr product = sfp->product ? SeqLocId(sfp->product) : nullptr;
            if (product && SeqIdComp(location_id(protein), product) == SIC_YES) {
                named.push_back(protein);
                break;
            }
        }
    }
    // Named proteins go after the rest here; the caller sorts by file order.
    taken.insert(taken.end(), named.begin(), named.end());
    return taken;
}

void LIBCALLBACK note_bioseq(SeqEntryPtr sep, Pointer data, Int4, Int2)
{
    static_cast<std::vector<BioseqPtr>*>(data)->push_back(static_cast<BioseqPtr>(sep->data.ptrvalue));
}

// For every Bioseq of the entry the index gives what the walk does, in the
// entry's order, and no protein that names none of their products.
void expect_index_as_walk(valnode* entry, const std::string& name)
{
    std::vector<BioseqPtr> bioseqs;
    // Collects every Bioseq of the entry through the note_bioseq callback.
    BioseqList(entry, &bioseqs, note_bioseq, 0, 0);
    std::vector<seqfeat*> order;
    // Every feature in walk order, used as the reference for sorting.
    each_feature(entry, [&](valnode*, seqfeat* sfp) { order.push_back(sfp); });
    const EntryFeatureIndex index(entry);
    for (BioseqPtr bsp : bioseqs) {
        const FeatureLists lists = index.features_of(bsp->id, FeatureLists());
        const std::vector<seqfeat*> expected = walked(entry, bsp->id);
        for (unsigned choice = 0; choice < SEQFEAT_MAX; ++choice) {
            std::vector<seqfeat*> wanted;
            std::copy_if(expected.begin(), expected.end(), std::back_inserter(wanted),
                         [&](seqfeat* sfp) { return sfp->data.choice == choice; });
            // Sorts by each feature's position in order, so the expected list follows the entry.
            std::sort(wanted.begin(), wanted.end(), [&](seqfeat* a, seqfeat* b) {
                return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
            });
            EXPECT_EQ(wanted, lists[choice]) << name << " Bioseq " << bsp->length << " choice " << choice;
        }
    }
}

} // namespace

TEST(EntryFeatureIndex, BioseqTakesItsOwnFeaturesAndTheProteinsOfTheirProducts)
{
    const struct {
        const char* target;
        std::vector<size_t> counts;
    } cases[] = {
        // the set's coding regions name both proteins
        {"gi|1001", {3, 3, 2, 2, 2}},
        // the protein's own Bioseq carries its protein feature alone
        {"gi|2001", {0, 0, 1, 0, 0}},
        {"gi|9999", {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.counts, counts_of("nuc_prot.asn", c.target)) << c.target;
}

TEST(EntryFeatureIndex, FarFeaturesBringTheProteinsOfTheirProducts)
{
    // A CDS located on gi 3101 whose product is gi 2002. Through it, gi|9999, which the entry
    // lacks, gets the one protein feature the fixture locates on that product.
    const SeqFeatOwner far_cds = seq_feat_from_text(
        "Seq-feat ::= { data cdregion { frame one } , product whole gi 2002 , "
        "location int { from 0 , to 8 , strand plus , id gi 3101 } }");
    FeatureLists far_features;
    far_features.add(far_cds.get());
    EXPECT_EQ((std::vector<size_t>{0, 0, 1, 0, 0}), counts_of("nuc_prot.asn", "gi|9999", far_features));
}

TEST(EntryFeatureIndex, EveryBioseqOfTheFixturesGetsWhatAWalkGives)
{
    for (const char* fixture : {"nuc_prot.asn", "record_set.asn", "coding_regions.asn", "rna_genes.asn",
                                "segmented.asn", "set_with_virtual_member.asn", "delta_far.asn", "single_gene.asn"}) {
        const SeqEntryOwner entry = seq_entry_from_file(io_fixture(fixture));
        expect_index_as_walk(entry.get(), fixture);
    }
}

TEST(EntryFeatureIndexCorpus, EveryBioseqOfTheAsnFilesGetsWhatAWalkGives)
{
    SKIP_WITHOUT_CORPUS();
    for (const std::string& name : file_names(corpus_file("asn1"))) {
        const std::string path = corpus_file("asn1/" + name);
        std::streamoff offset = 0;
        SeqEntryOwner entry;
        try {
            // Files the reader rejects by throwing a C string are skipped, which leaves entry
            // empty.
            entry = read_seq_entry(path, GetAsnFileType(path), offset);
        } catch (const char*) {
        }
        if (entry)
            expect_index_as_walk(entry.get(), name);
    }
}
