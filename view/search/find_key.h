#ifndef ORRELIN_VIEW_SEARCH_FIND_KEY_H
#define ORRELIN_VIEW_SEARCH_FIND_KEY_H

// What the Find window searches for.

enum FindKey {
    FIND_NAME = 0,          // gene name or locus tag of annotations
    FIND_GI = 1,            // GenInfo identifier of an annotation
    FIND_POSITION = 2,      // annotations over a base
    FIND_KEYWORDS = 3,      // words of annotations' product and note
    FIND_SEQUENCE = 4,      // a DNA sequence, in pieces
    FIND_DESCRIPTION = 5    // words of the rows' organism description
};

#endif
