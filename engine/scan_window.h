#ifndef ORRELIN_ENGINE_SCAN_WINDOW_H
#define ORRELIN_ENGINE_SCAN_WINDOW_H

// The fast way of the oligo searches through a genome scan. The scan codes
// are laid out once in an array; a slide along them keeps, for the windows
// that end at the current position, whether they hold a break, and the
// two-bit codes of the recent positions, so the end-run condition of
// almost every window is settled by one comparison, before any
// temperature. A window that may pass is put on the engine's target ring as
// the feeds would have left it, and the engine's own tests decide.

#include <cstdint>
#include <vector>

#include "engine/genome_scan.h"
#include "model/sequence.h"

class ScanCodes {
public:
    // The codes of scan positions lo to hi, lo at most 0 and hi at least
    // the last base; on a circle they go round the origin as often as
    // needed.
    ScanCodes(const GenomeRecord& rec, const GenomeScan& scan, int64_t lo, int64_t hi);

    unsigned char at(int64_t j) const { return codes_[size_t(j - lo_)]; }
    const unsigned char* from(int64_t j) const { return codes_.data() + (j - lo_); }
    int64_t lo() const { return lo_; }

private:
    int64_t lo_;
    std::vector<unsigned char> codes_;
};

// The bases a window's tested end must show on the top strand for its end
// run to reach k: up to the last 32 of them as two-bit codes, the first one
// in the highest bits.
struct EndKmer {
    uint64_t word = 0;
    uint64_t mask = 0;
    bool impossible = false;   // the k exceeds the oligo: no run reaches it
};

// top: the oligo as it reads on the top strand, 5' to 3' (the oligo itself,
// or its reverse complement); its first or its last k bases.
EndKmer leading_kmer(const std::vector<unsigned char>& top, uint32_t k);
EndKmer trailing_kmer(const std::vector<unsigned char>& top, uint32_t k);

// The oligo's codes, and those of its reverse complement.
std::vector<unsigned char> oligo_codes(const DNA3Seq& oligo);
std::vector<unsigned char> reverse_complement_codes(const std::vector<unsigned char>& codes);

// The two-bit codes of the last 64 positions, the newest in the lowest
// bits.
typedef unsigned __int128 CodeHistory;

class WindowSlide {
public:
    // Takes the code of the next scan position p.
    void step(int64_t p, unsigned char code)
    {
        run_ = code == SCAN_BREAK ? 0 : run_ + (run_ < 255);
        recent_ = (recent_ << 2) | (code & 3);
        words_[p & 127] = uint64_t(recent_);
    }
    CodeHistory recent() const { return recent_; }
    // The window of n codes that ends here holds no break and lies after the
    // slide's first position.
    bool holds(uint32_t n) const { return run_ >= n; }
    // Whether the bases that end at p, within the last 128 positions and
    // none of them padding, can satisfy the k-mer.
    bool meets(const EndKmer& kmer, int64_t p) const
    {
        return (words_[p & 127] & kmer.mask) == kmer.word;
    }

private:
    uint32_t run_ = 0;
    CodeHistory recent_ = 0;
    uint64_t words_[128] = {};
};

enum FeedDirection { FEED_FORWARD, FEED_REVERSE };

// The window of n codes from `codes` on, put on the engine's target ring as
// forward or reverse feeds of those codes leave it.
void load_window(NucCruc& engine, const unsigned char* codes, uint32_t n, FeedDirection feed);

#endif
