#ifndef ORRELIN_ENGINE_DEGENERATE_OLIGO_H
#define ORRELIN_ENGINE_DEGENERATE_OLIGO_H

// Expansion of an oligo written with IUPAC degenerate codes into every
// concrete sequence it stands for, so the searches only ever see A, C, G
// and T.

#include <string>
#include <vector>

#include "model/sequence.h"

// Largest set of sequences one oligo may stand for.
const unsigned MAX_OLIGO_EXPANSION = 65536;

// Every sequence of the oligo (5' to 3'), the choices of the first position
// varying fastest: RY gives GT, AT, GC, AC.
std::vector<DNA3Seq> expand_degenerate_oligo(const std::string& oligo);

#endif
