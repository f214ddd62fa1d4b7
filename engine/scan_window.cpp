/*
 * Lays out the scan codes, builds the end k-mers that the slide tests, converts oligos into codes
 * and loads a window onto an engine's ring. ScanCodes fills in the sequence from its packed
 * groups. On a circle it then copies whole stretches on both sides of the sequence.
 */
#include "engine/scan_window.h"

#include <algorithm>
#include <cstring>

#include "model/packed_group.h"

ScanCodes::ScanCodes(const GenomeRecord& rec, const GenomeScan& scan, int64_t lo, int64_t hi)
    : lo_(lo), codes_(size_t(hi - lo + 1), SCAN_PAD)
{
    // The sequence itself, a whole group at a time; a linear record keeps
    // the padding around it.
    const int64_t length = scan.length;
    // codes_ is indexed by j - lo, so position 0 sits at offset -lo.
    unsigned char* bases = &codes_[size_t(-lo)];
    // Each group packs 8 bases into 3 bytes.
    for (int64_t g = 0; 8 * g < length; ++g) {
        const uint32_t v = group_value(rec.seq.data + 3 * g);
        for (unsigned slot = 0; slot < 8 && 8 * g + slot < length; ++slot) {
            const unsigned code = slot_code(v, slot);
            // Any code above BASE_T becomes a break.
            bases[8 * g + slot] = code <= BASE_T ? (unsigned char)code : SCAN_BREAK;
        }
    }
    if (!scan.circular)
        return;
    // Round the circle on both sides, whole stretches up to the origin at a
    // time.
    for (int64_t j = lo; j <= hi;) {
        // Positions 0 to length - 1 already hold the sequence.
        if (j == 0) {
            j = length;
            continue;
        }
        // This is j taken modulo length and kept non-negative. For example, with length 10 and j =
        // -3, at is 7, and n = min(3, 3) copies bases 7 to 9 onto positions -3 to -1.
        const int64_t at = ((j % length) + length) % length;
        // The negative side stops at -1, so the sequence itself is never overwritten.
        const int64_t n = std::min(length - at, (j < 0 ? -1 : hi) - j + 1);
        std::memcpy(&codes_[size_t(j - lo)], bases + at, size_t(n));
        j += n;
    }
}

namespace {

EndKmer kmer_of(const std::vector<unsigned char>& top, uint32_t first, uint32_t k)
{
    EndKmer kmer;
    // A 64-bit word holds 32 two-bit codes.
    const uint32_t kept = k < 32 ? k : 32;
    for (uint32_t i = first + k - kept; i < first + k; ++i)
        kmer.word = (kmer.word << 2) | top[i];
    // A shift by 64 bits would be undefined, so 32 codes get the full mask; k = 3 gives 0x3F.
    kmer.mask = kept == 32 ? ~uint64_t(0) : (uint64_t(1) << (2 * kept)) - 1;
    return kmer;
}

// No bases meet it.
EndKmer no_kmer()
{
    EndKmer kmer;
    // With a zero mask, every masked word is 0 and never equals 1.
    kmer.word = 1;
    kmer.impossible = true;
    return kmer;
}

} // namespace

EndKmer leading_kmer(const std::vector<unsigned char>& top, uint32_t k)
{
    return k > top.size() ? no_kmer() : kmer_of(top, 0, k);
}

EndKmer trailing_kmer(const std::vector<unsigned char>& top, uint32_t k)
{
    return k > top.size() ? no_kmer() : kmer_of(top, uint32_t(top.size()) - k, k);
}

std::vector<unsigned char> oligo_codes(const DNA3Seq& oligo)
{
    std::vector<unsigned char> codes;
    for (auto base = oligo.begin(); base != oligo.end(); ++base)
        codes.push_back((unsigned char)base.base());
    return codes;
}

std::vector<unsigned char> reverse_complement_codes(const std::vector<unsigned char>& codes)
{
    std::vector<unsigned char> out(codes.rbegin(), codes.rend());
    for (unsigned char& c : out)
        c = (unsigned char)(BASE_T - c);
    return out;
}

void load_window(NucCruc& engine, const unsigned char* codes, uint32_t n, FeedDirection feed)
{
    RingBuffer& ring = engine.target_buffer;
    ring.clear();
    if (feed == FEED_FORWARD) {
        for (uint32_t i = 0; i < n; ++i)
            ring.push_back(codes[i] == SCAN_PAD ? NucCode(NUC_GAP) : NucCode(NUC_T - codes[i]));
    } else {
        // The reverse feed stores the codes uncomplemented, last to first.
        for (uint32_t i = n; i-- > 0;)
            ring.push_back(codes[i] == SCAN_PAD ? NucCode(NUC_GAP) : NucCode(codes[i]));
    }
}
