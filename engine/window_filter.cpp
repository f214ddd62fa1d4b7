/*
 * Sets up the per-window filter and runs a window through the engine's own tests. The constructor
 * picks the k-mer of the tested end, as the oligo reads on the top strand. It also works out how
 * far that k-mer sits back from the window's last base. The out-of-line passes loads a window onto
 * the engine's ring, checks the run at the tested end and only then computes the Tm.
 */
#include "window_filter.h"

#include "engine/search_engines.h"

namespace {

// The oligo as it reads on the top strand where it binds.
std::vector<unsigned char> top_strand(const std::vector<unsigned char>& oligo, FeedDirection feed)
{
    // A reverse feed binds the oligo on the other strand, so its codes are reverse-complemented
    // before the k-mer is taken.
    return feed == FEED_FORWARD ? oligo : reverse_complement_codes(oligo);
}

} // namespace

WindowFilter::WindowFilter(NucCruc& engine, const std::vector<unsigned char>& oligo,
                           FeedDirection feed, OligoEnd tested, uint32_t n_exact, float tm_min)
    : engine_(engine), n_(uint32_t(oligo.size())), feed_(feed), tested_(tested),
      n_exact_(n_exact), tm_min_(tm_min), bound_(engine, oligo, feed, tm_min)
{
    // The tested end faces the window's last base, or its first.
    if ((feed == FEED_FORWARD) == (tested == END_3)) {
        kmer_ = trailing_kmer(top_strand(oligo, feed), n_exact);
        kmer_back_ = 0;
    } else {
        kmer_ = leading_kmer(top_strand(oligo, feed), n_exact);
        // A k-mer at the window's first base ends n - n_exact positions before its last base; an
        // impossible k-mer keeps an offset of 0.
        kmer_back_ = kmer_.impossible ? 0 : n_ - n_exact;
    }
}

bool WindowFilter::passes(const unsigned char* codes, WindowPass& pass)
{
    load_window(engine_, codes, n_, feed_);
    pass.exact_run = tested_ == END_3 ? engine_.exact_run_3() : engine_.exact_run_5();
    // The Tm is computed only for windows whose exact run already reaches n_exact.
    if (pass.exact_run < n_exact_)
        return false;
    pass.tm = engine_.Tm_reference();
    return warm_enough(pass.tm, tm_min_);
}
