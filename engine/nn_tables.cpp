#include "engine/nn_tables.h"

#include <mutex>

float stack_dH[625];
float stack_dS[625];
float stack_dG[625];
float terminal_dH[25];
float terminal_dS[25];
std::atomic<int> tables_loaded(0);
std::atomic<int> loaded_set(NN_UNIFIED);

namespace {

// One published stack. "WX/YZ" is 5'-WX-3' on the top strand over 3'-YZ-5'
// on the bottom strand, '.' a gap: pair p is (W, Y), pair q is (X, Z).
// Entropies in cal/(mol K), as the papers print them.
struct PublishedStack {
    char key[6];
    double dH;
    double dS;
};

// SantaLucia (1998), the unified Watson-Crick set.
const PublishedStack UNIFIED[] = {
    {"AA/TT", -7.9, -22.2}, {"AT/TA", -7.2, -20.4}, {"TA/AT", -7.2, -21.3},
    {"CA/GT", -8.5, -22.7}, {"GT/CA", -8.4, -22.4}, {"CT/GA", -7.8, -21.0},
    {"GA/CT", -8.2, -22.2}, {"CG/GC", -10.6, -27.2}, {"GC/CG", -9.8, -24.4},
    {"GG/CC", -8.0, -19.9},
};

// Single internal mismatches: G.T from Allawi & SantaLucia (1997); G.A, C.T
// and A.C from Allawi & SantaLucia (1998); A.A, C.C, G.G and T.T from
// Peyret et al. (1999).
const PublishedStack SINGLE_MISMATCHES[] = {
    // G.T
    {"AG/TT", 1.0, 0.9}, {"AT/TG", -2.5, -8.3}, {"CG/GT", -4.1, -11.7},
    {"CT/GG", -2.8, -8.0}, {"GG/CT", 3.3, 10.4}, {"GT/CG", -4.4, -12.3},
    {"TG/AT", -0.1, -1.7}, {"TT/AG", -1.3, -5.3},
    // G.A
    {"AA/TG", -0.6, -2.3}, {"AG/TA", -0.7, -2.3}, {"CA/GG", -0.7, -2.3},
    {"CG/GA", -4.0, -13.2}, {"GA/CG", -0.6, -1.0}, {"GG/CA", 0.5, 3.2},
    {"TA/AG", 0.7, 0.7}, {"TG/AA", 3.0, 7.4},
    // C.T
    {"AC/TT", 0.7, 0.2}, {"AT/TC", -1.2, -6.2}, {"CC/GT", -0.8, -4.5},
    {"CT/GC", -1.5, -6.1}, {"GC/CT", 2.3, 5.4}, {"GT/CC", 5.2, 13.5},
    {"TC/AT", 1.2, 0.7}, {"TT/AC", 1.0, 0.7},
    // A.C
    {"AA/TC", 2.3, 4.6}, {"AC/TA", 5.3, 14.6}, {"CA/GC", 1.9, 3.7},
    {"CC/GA", 0.6, -0.6}, {"GA/CC", 5.2, 14.2}, {"GC/CA", -0.7, -3.8},
    {"TA/AC", 3.4, 8.0}, {"TC/AA", 7.6, 20.2},
    // A.A, C.C, G.G, T.T
    {"AA/TA", 1.2, 1.7}, {"CA/GA", -0.9, -4.2}, {"GA/CA", -2.9, -9.8},
    {"TA/AA", 4.7, 12.9}, {"AC/TC", 0.0, -4.4}, {"CC/GC", -1.5, -7.2},
    {"GC/CC", 3.6, 8.9}, {"TC/AC", 6.1, 16.4}, {"AG/TG", -3.1, -9.5},
    {"CG/GG", -4.9, -15.3}, {"GG/CG", -6.0, -15.8}, {"TG/AG", 1.6, 3.6},
    {"AT/TT", -2.7, -10.8}, {"CT/GT", -5.0, -15.8}, {"GT/CT", -2.2, -8.4},
    {"TT/AT", 0.2, -1.5},
};

// Tandem G.T mismatches, tabulated with the G.T set of Allawi & SantaLucia
// (1997); the only double mismatches with values of their own.
const PublishedStack TANDEM_GT[] = {
    {"GG/TT", 5.8, 16.3}, {"TT/GG", 5.8, 16.3}, {"GT/TG", 4.1, 9.5}, {"TG/GT", -1.4, -6.2},
};

// Dangling ends, Bommarito, Peyret & SantaLucia (2000). In "XY/.Z" the lone
// top base X is the 5' end of its strand; in ".X/YZ" the lone bottom base Y
// is the 3' end of its strand. The orientation matters: read onto the other
// end of the strand, the same numbers shift the Tm of overhanging duplexes.
const PublishedStack DANGLING_ENDS[] = {
    // 5' dangling
    {"AA/.T", 0.2, 2.3}, {"AC/.G", -6.3, -17.1}, {"AG/.C", -3.7, -10.0},
    {"AT/.A", -2.9, -7.6}, {"CA/.T", 0.6, 3.3}, {"CC/.G", -4.4, -12.6},
    {"CG/.C", -4.0, -11.9}, {"CT/.A", -4.1, -13.0}, {"GA/.T", -1.1, -1.6},
    {"GC/.G", -5.1, -14.0}, {"GG/.C", -3.9, -10.9}, {"GT/.A", -4.2, -15.0},
    {"TA/.T", -6.9, -20.0}, {"TC/.G", -4.0, -10.9}, {"TG/.C", -4.9, -13.8},
    {"TT/.A", -0.2, -0.5},
    // 3' dangling
    {".A/AT", -0.7, -0.8}, {".C/AG", -2.1, -3.9}, {".G/AC", -5.9, -16.5},
    {".T/AA", -0.5, -1.1}, {".A/CT", 4.4, 14.9}, {".C/CG", -0.2, -0.1},
    {".G/CC", -2.6, -7.4}, {".T/CA", 4.7, 14.2}, {".A/GT", -1.6, -3.6},
    {".C/GG", -3.9, -11.2}, {".G/GC", -3.2, -10.4}, {".T/GA", -4.1, -13.1},
    {".A/TT", 2.9, 10.4}, {".C/TG", -4.4, -13.1}, {".G/TC", -5.2, -15.0},
    {".T/TA", -3.8, -12.6},
};

// Breslauer, Frank, Bloecker & Marky (1986), the classic Watson-Crick set.
const PublishedStack CLASSIC[] = {
    {"AA/TT", -9.1, -24.0}, {"AT/TA", -8.6, -23.9}, {"TA/AT", -6.0, -16.9},
    {"CA/GT", -5.8, -12.9}, {"GT/CA", -6.5, -17.3}, {"CT/GA", -7.8, -20.8},
    {"GA/CT", -5.6, -13.5}, {"CG/GC", -11.9, -27.8}, {"GC/CG", -11.1, -26.7},
    {"GG/CC", -11.0, -26.6},
};

// Initiation with a terminal A.T or G.C pair, SantaLucia (1998), applied
// once at each end of a duplex.
const double INIT_AT_DH = 2.3, INIT_AT_DS = 4.1;
const double INIT_GC_DH = 0.1, INIT_GC_DS = -2.8;

// Any stack without a published value: no enthalpy and a free-energy
// penalty of about 1.55 kcal/mol at 37 C.
const float DEFAULT_DS = -0.005f;

const unsigned WATSON_CRICK_PAIRS[] = {3, 7, 11, 15};   // A/T, C/G, G/C, T/A

std::mutex load_lock;

unsigned letter_code(char c)
{
    switch (c) {
    case 'A': return 0;
    case 'C': return 1;
    case 'G': return 2;
    case 'T': return 3;
    default: return 4;
    }
}

float entropy(double cal)
{
    return float(cal / 1000.0);
}

// Writes a published stack as it stands and as read from the other strand:
// p followed by q equals q' followed by p', where (t, b)' = (b, t).
void put_stack(float* dH, float* dS, const PublishedStack& s)
{
    const unsigned w = letter_code(s.key[0]), x = letter_code(s.key[1]);
    const unsigned y = letter_code(s.key[3]), z = letter_code(s.key[4]);
    const unsigned p = 5 * w + y, q = 5 * x + z;
    const unsigned mirror_p = 5 * z + x, mirror_q = 5 * y + w;
    for (unsigned i : {25 * p + q, 25 * mirror_p + mirror_q}) {
        dH[i] = float(s.dH);
        dS[i] = entropy(s.dS);
    }
}

template <size_t K>
void put_stacks(float* dH, float* dS, const PublishedStack (&set)[K])
{
    for (const PublishedStack& s : set)
        put_stack(dH, dS, s);
}

void set_terminal(unsigned pair, double dH, double dS)
{
    terminal_dH[pair] = float(dH);
    terminal_dS[pair] = entropy(dS);
}

void derive_free_energies()
{
    for (int i = 0; i < 625; ++i)
        stack_dG[i] = stack_dH[i] - 310.15f * stack_dS[i];
}

bool holds(int set)
{
    return tables_loaded.load(std::memory_order_acquire) == 1
           && loaded_set.load(std::memory_order_relaxed) == set;
}

void mark_loaded(int set)
{
    derive_free_energies();
    loaded_set.store(set, std::memory_order_relaxed);
    tables_loaded.store(1, std::memory_order_release);
}

// The two loaders run under load_lock.
void load_unified()
{
    if (holds(NN_UNIFIED))
        return;
    tables_loaded.store(0, std::memory_order_relaxed);
    for (int i = 0; i < 625; ++i) {
        stack_dH[i] = 0;
        stack_dS[i] = DEFAULT_DS;
    }
    for (int i = 0; i < 25; ++i)
        terminal_dH[i] = terminal_dS[i] = 0;
    put_stacks(stack_dH, stack_dS, UNIFIED);
    put_stacks(stack_dH, stack_dS, SINGLE_MISMATCHES);
    put_stacks(stack_dH, stack_dS, TANDEM_GT);
    put_stacks(stack_dH, stack_dS, DANGLING_ENDS);
    set_terminal(3, INIT_AT_DH, INIT_AT_DS);
    set_terminal(15, INIT_AT_DH, INIT_AT_DS);
    set_terminal(7, INIT_GC_DH, INIT_GC_DS);
    set_terminal(11, INIT_GC_DH, INIT_GC_DS);
    mark_loaded(NN_UNIFIED);
}

// Scales the whole unified table by the mean ratio of the two sets' Watson-
// Crick stacks, so mismatches and dangling ends keep their weight relative
// to the classic stacks, then writes the classic stacks themselves.
void load_classic()
{
    if (holds(NN_CLASSIC))
        return;
    load_unified();
    float classic_dH[625] = {}, classic_dS[625] = {};
    put_stacks(classic_dH, classic_dS, CLASSIC);
    float sum_h = 0, sum_s = 0;
    for (unsigned p : WATSON_CRICK_PAIRS) {
        for (unsigned q : WATSON_CRICK_PAIRS) {
            sum_h += stack_dH[25 * p + q] / classic_dH[25 * p + q];
            sum_s += stack_dS[25 * p + q] / classic_dS[25 * p + q];
        }
    }
    const float ratio_h = sum_h / 16.0f, ratio_s = sum_s / 16.0f;
    tables_loaded.store(0, std::memory_order_relaxed);
    for (int i = 0; i < 625; ++i) {
        stack_dH[i] *= ratio_h;
        stack_dS[i] *= ratio_s;
    }
    for (int i = 0; i < 25; ++i)
        terminal_dH[i] = terminal_dS[i] = 0;
    put_stacks(stack_dH, stack_dS, CLASSIC);
    mark_loaded(NN_CLASSIC);
}

} // namespace

void init_param_set0()
{
    if (holds(NN_UNIFIED))
        return;
    std::lock_guard<std::mutex> lock(load_lock);
    load_unified();
}

void init_param_set1()
{
    if (holds(NN_CLASSIC))
        return;
    std::lock_guard<std::mutex> lock(load_lock);
    load_classic();
}
