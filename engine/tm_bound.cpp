#include "engine/tm_bound.h"

#include <algorithm>
#include <cmath>

#include "pair_code.h"

namespace {

const double KELVIN = 273.15;
// Below the threshold by far more than the Tm's rounding, and a free-energy
// margin likewise.
const double TEMPERATURE_SLACK = 0.5;
const double ENERGY_MARGIN = 0.25;
const double GAS_CONSTANT = 0.0019872;
const double SYMMETRY_DS = -0.0014;
const double SALT_DS = 0.000368;
const uint32_t LONGEST = 64;

double free_energy(double dH, double dS, double kelvin)
{
    return dH - kelvin * dS;
}

// The least that the terms outside the stacks can add: up to two terminal
// terms, the strand and symmetry term in either of its forms, and the salt
// term for any number of bases in the stretch.
double least_other_terms(const NucCruc& engine, uint32_t n, double kelvin)
{
    double terminal = 0;
    for (unsigned pair = 0; pair < 25; ++pair)
        terminal = std::min(terminal, free_energy(terminal_dH[pair], terminal_dS[pair], kelvin));
    const double strands = engine.strand_conc;
    const double plain = -kelvin * (GAS_CONSTANT * std::log(strands / 4));
    const double symmetric = -kelvin * (SYMMETRY_DS + GAS_CONSTANT * std::log(strands));
    const double salt = SALT_DS * std::log(double(engine.na_conc));
    const double salt_none = -kelvin * salt * -1.0, salt_all = -kelvin * salt * (double(n) - 1.0);
    return 2 * terminal + std::min(plain, symmetric) + std::min(salt_none, salt_all);
}

// The pair code the engine sees at window position p of n when the top
// strand holds `top` there.
unsigned pair_at(const std::vector<unsigned char>& oligo, FeedDirection feed, uint32_t p,
                 unsigned top)
{
    const uint32_t n = uint32_t(oligo.size());
    if (feed == FEED_FORWARD)
        return pair_code(oligo[p], NUC_T - top);
    return pair_code(oligo[n - 1 - p], top);
}

// The stack between window positions p - 1 and p, in the engine's order.
unsigned stack_at(const std::vector<unsigned char>& oligo, FeedDirection feed, uint32_t p,
                  unsigned before, unsigned at)
{
    const unsigned left = pair_at(oligo, feed, p - 1, before), right = pair_at(oligo, feed, p, at);
    return feed == FEED_FORWARD ? 25 * left + right : 25 * right + left;
}

} // namespace

TmBound::TmBound(const NucCruc& engine, const std::vector<unsigned char>& oligo,
                 FeedDirection feed, float tm_min)
{
    const uint32_t n = uint32_t(oligo.size());
    const double kelvin = double(tm_min) + KELVIN - TEMPERATURE_SLACK;
    if (n < 2 || n > LONGEST || !std::isfinite(tm_min) || !(kelvin > 0)
        || loaded_set.load() != NN_UNIFIED)
        return;
    const double limit = ENERGY_MARGIN - least_other_terms(engine, n, kelvin);
    if (!std::isfinite(limit))
        return;
    enabled_ = true;
    limit_ = float(limit);
    // The negative part of each stack's term for each pair of top-strand
    // bases, then each chunk's sums of them.
    std::vector<std::array<double, 16>> negative(n);
    for (uint32_t p = 1; p < n; ++p) {
        for (unsigned two = 0; two < 16; ++two) {
            const unsigned s = stack_at(oligo, feed, p, two >> 2, two & 3);
            negative[p][two] = std::min(0.0, free_energy(stack_dH[s], stack_dS[s], kelvin));
        }
    }
    for (uint32_t first = 0; first < n; first += 4) {
        Chunk c;
        c.shift = 2 * (int(n) - 4 - int(first));
        for (unsigned idx = 0; idx < 1024; ++idx) {
            double sum = 0;
            for (uint32_t p = std::max(first, 1u); p < std::min(first + 4, n); ++p)
                sum += negative[p][(idx >> (2 * (first + 3 - p))) & 15];
            // Rounded down, so the float sum of the chunks stays below the
            // true sum but for a rounding far inside the margin.
            c.table[idx] = std::nextafter(float(sum), -1e30f);
        }
        chunks_.push_back(c);
    }
}
