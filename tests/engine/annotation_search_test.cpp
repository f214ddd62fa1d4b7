#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "engine/annotation_search.h"

namespace {

struct Named {
    uint32_t start;
    uint32_t stop;
    const char* gene;
    const char* locus_tag;
    const char* product;
    const char* note;
    const char* id;   // a Seq-id text, or empty
};

// A circular record whose list begins with an annotation through the
// origin, then runs by start, as the layout keeps it.
GenomeRecord record_of(const std::vector<Named>& annotations)
{
    GenomeRecord rec;
    rec.seq = DNA3Seq(1000, BASE_A);
    rec.circular = 1;
    for (const Named& n : annotations) {
        GeneAnnotation a;
        a.gene_start = n.start;
        a.gene_stop = n.stop;
        a.info[INFO_GENE] = n.gene;
        a.info[INFO_LOCUS_TAG] = n.locus_tag;
        a.info[INFO_PRODUCT] = n.product;
        a.info[INFO_NOTE] = n.note;
        if (*n.id)
            a.ids = SeqIdChain::parse(n.id);
        rec.annotations.push_back(a);
    }
    return rec;
}

const GenomeRecord& genome()
{
    static const GenomeRecord rec = record_of({
        {950, 20, "oriC", "", "", "", ""},
        {0, 100, "dnaA", "b0001", "chromosomal replication initiator", "", "gi|111"},
        {50, 60, "", "", "hypothetical protein", "", "gi|222"},
        {90, 200, "dnaN", "b0002", "DNA polymerase III", "subunit beta", "gi|111"},
        {300, 400, "", "B0003", "DNA polymerase III", "subunit alpha", "gb|U00096.3|"},
        {500, 600, "thrL", "yaa1", "", "", ""},
    });
    return rec;
}

// Each reference as its annotation's start.
std::vector<uint32_t> starts(const AnnotationRefList& refs)
{
    std::vector<uint32_t> out;
    for (AnnotationList::iterator a : refs)
        out.push_back(a->gene_start);
    return out;
}

} // namespace

TEST(AnnotationSearch, ByNameInTheGeneNameElseTheLocusTag)
{
    const struct {
        std::string query;
        std::vector<uint32_t> found;   // finished: the greatest start first
    } cases[] = {
        {"dna", {90, 0}},
        {"b000", {300, 90, 0}},          // locus tags, lower-cased
        {"yaa", {500}},
        {"DNA", {}},                     // the query is not lower-cased
        {"", {500, 300, 90, 0, 950}},    // every annotation with a name or a tag
    };
    for (const auto& c : cases)
        EXPECT_EQ(starts(find_annotations_by_name(genome(), c.query)), c.found) << c.query;
}

TEST(AnnotationSearch, ByGiTheFirstInListOrder)
{
    EXPECT_EQ(starts(find_annotation_by_gi(genome(), 111)), std::vector<uint32_t>{0});
    EXPECT_EQ(starts(find_annotation_by_gi(genome(), 222)), std::vector<uint32_t>{50});
    EXPECT_EQ(starts(find_annotation_by_gi(genome(), 333)), std::vector<uint32_t>{});
    EXPECT_EQ(starts(find_annotation_by_gi(GenomeRecord(), 111)), std::vector<uint32_t>{});
}

TEST(AnnotationSearch, AtAPositionInListOrder)
{
    const struct {
        unsigned pos;
        std::vector<uint32_t> found;
    } cases[] = {
        {10, {0}},            // not the annotation through the origin
        {55, {0, 50}},
        {100, {0, 90}},       // both ends belong to an annotation
        {250, {}},
        {600, {500}},
        {980, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(starts(find_annotations_at(genome(), c.pos)), c.found) << c.pos;
}

TEST(AnnotationSearch, ByKeywordsInProductAndNote)
{
    const struct {
        std::list<std::string> keywords;
        std::vector<uint32_t> found;
    } cases[] = {
        {{"polymerase", "alpha"}, {300}},
        {{"iii subunit"}, {300, 90}},    // across the blank that joins them
        {{"protein"}, {50}},
        {{"Polymerase"}, {}},            // keywords are not lower-cased
        {{}, {500, 300, 90, 50, 0, 950}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(starts(find_annotations_by_keywords(genome(), c.keywords)), c.found);
}
