#ifndef ORRELIN_ENGINE_NN_TABLES_H
#define ORRELIN_ENGINE_NN_TABLES_H

// Nearest-neighbour parameters, one copy per process, shared by every
// NucCruc. A pair is 5 * top + bottom over the codes A 0, C 1, G 2, T 3,
// gap 4; the stack of pair p followed by pair q (p nearer the top strand's
// 5' end) is entry 25 * p + q. Enthalpies in kcal/mol, entropies in
// kcal/(mol K).
//
// The tables are filled under a lock the first time an engine asks for a
// set, so engines built on several threads at once see them complete.
// Asking for the other set rewrites them for every engine alive.

#include <atomic>

enum NNParamSet { NN_UNIFIED = 0, NN_CLASSIC = 1 };

extern float stack_dH[625];
extern float stack_dS[625];
// dH - 310.15 dS, the free energy at 37 C, kept beside the two tables
// because the best-stretch search reads nothing else.
extern float stack_dG[625];
extern float terminal_dH[25];
extern float terminal_dS[25];
extern std::atomic<int> tables_loaded;
extern std::atomic<int> loaded_set;

// Fill the tables for NN_UNIFIED and NN_CLASSIC; nothing to do when they
// already hold that set.
void init_param_set0();
void init_param_set1();

#endif
