#ifndef ORRELIN_ENGINE_WINDOW_FILTER_H
#define ORRELIN_ENGINE_WINDOW_FILTER_H

// The filter of one oligo's genome windows on the fast way of the searches:
// a window passes when the run of matched pairs at the oligo's tested end
// reaches n_exact and its Tm reaches tm_min, exactly as on the plain way.
// Two cheap tests come first and settle almost every window: the bases at
// the tested end against the oligo's, then a bound on the Tm; what is left
// goes onto the engine's ring for the engine's own tests.

#include <cstdint>
#include <vector>

#include "engine/scan_window.h"
#include "engine/tm_bound.h"

enum OligoEnd { END_5, END_3 };

// A window that passed: its temperature and the run of matched pairs at
// the oligo's tested end.
struct WindowPass {
    float tm;
    uint32_t exact_run;
};

class WindowFilter {
public:
    // oligo: the engine's oligo, 5' to 3'.
    WindowFilter(NucCruc& engine, const std::vector<unsigned char>& oligo, FeedDirection feed,
                 OligoEnd tested, uint32_t n_exact, float tm_min);

    // The window that ends at scan position `end`, which the slide has just
    // passed. The cheap tests run inline: they are all that almost every
    // window of a genome meets. Loads the window onto the engine's ring
    // when the cheap tests leave it open.
    bool passes(const ScanCodes& codes, const WindowSlide& slide, const GenomeScan& scan,
                int64_t end, WindowPass& pass)
    {
        const int64_t start = end - n_ + 1;
        if (scan.within(start, end)) {
            if (!slide.meets(kmer_, end - kmer_back_) || !bound_.may_reach(slide.recent()))
                return false;
        } else if (kmer_.impossible) {
            return false;
        }
        return passes(codes.from(start), pass);
    }

    // The window of n codes from `codes` on, without the cheap tests,
    // loaded onto the engine's ring.
    bool passes(const unsigned char* codes, WindowPass& pass);

private:
    NucCruc& engine_;
    uint32_t n_;
    FeedDirection feed_;
    OligoEnd tested_;
    uint32_t n_exact_;
    float tm_min_;
    EndKmer kmer_;
    uint32_t kmer_back_;   // from the window's last base back to the k-mer's
    TmBound bound_;
};

#endif
