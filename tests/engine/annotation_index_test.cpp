#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "engine/annotation_index.h"
#include "tests/support/corpus.h"
#include "tests/support/corpus_genome.h"
#include "match_fields.h"

namespace {

// A range of any shape the lists hold: short and long, through the origin,
// past the last base (a trailing intergenic space, a location past the
// end), round the whole circle, or beyond it.
std::pair<uint32_t, uint32_t> random_range(std::mt19937& rng, uint32_t length)
{
    const uint32_t start = rng() % length;
    switch (rng() % 8) {
    case 0: return {start, start + uint32_t(rng() % (length / 2 + 1))};   // may pass the end
    case 1: return {0, length};
    case 2: return {start, uint32_t(rng() % length)};   // may wrap
    case 3: return {uint32_t(rng()), uint32_t(rng())};   // anywhere, even "negative"
    default: return {start, std::min(length - 1, start + uint32_t(rng() % 64))};
    }
}

GenomeRecord random_record(std::mt19937& rng, uint32_t length, int annotations)
{
    GenomeRecord rec;
    rec.seq = DNA3Seq(length, BASE_A);
    for (int i = 0; i < annotations; ++i) {
        GeneAnnotation a;
        std::tie(a.gene_start, a.gene_stop) = random_range(rng, length);
        rec.annotations.push_back(a);
    }
    if (rng() % 2)
        rec.sort_annotations();
    return rec;
}

// Every query against the plain walk over the whole list.
void expect_index_agrees(const GenomeRecord& rec, std::mt19937& rng, int queries)
{
    AnnotationIndex index(rec);
    for (int i = 0; i < queries; ++i) {
        SearchMatch m;
        std::tie(m.start, m.stop) = random_range(rng, rec.seq.len);
        MatchList plain_matches, indexed_matches;
        AnnotationRefList plain, indexed;
        record_match(rec, m, plain_matches, plain);
        record_match(index, m, indexed_matches, indexed);
        expect_same_matches(plain_matches, indexed_matches);
        expect_same_refs(plain, indexed);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "query [" << m.start << ", " << m.stop << "], length "
                          << rec.seq.len;
            return;
        }
    }
}

} // namespace

TEST(AnnotationIndex, AgreesWithThePlainWalkOnRandomLists)
{
    std::mt19937 rng(11);
    for (uint32_t length : {1u, 2u, 7u, 100u, 1000u, 123457u}) {
        for (int annotations : {0, 1, 5, 200}) {
            expect_index_agrees(random_record(rng, length, annotations), rng, 300);
            if (HasFailure())
                return;
        }
    }
}

TEST(AnnotationIndex, AgreesWithThePlainWalkOnRealGenomes)
{
    SKIP_WITHOUT_CORPUS();
    std::mt19937 rng(5);
    for (const std::string& path : corpus_genome_files()) {
        for (const GenomeRecord& rec : read_corpus_genomes(path)) {
            expect_index_agrees(rec, rng, 200);
            if (HasFailure())
                return;
        }
    }
}
