#ifndef ORRELIN_TESTS_VIEW_ROW_BUILDER_H
#define ORRELIN_TESTS_VIEW_ROW_BUILDER_H

// Rows made in memory for the view tests: a sequence, annotations laid out
// as a reader lays them out, and the row's flags; added to a page on top of
// its rows, as a load adds them.

#include <cstdint>
#include <string>
#include <vector>

#include "model/annotation.h"
#include "view/genome/genome_page.h"

class RowBuilder {
public:
    // A sequence of that many bases, ACGT over and over.
    explicit RowBuilder(uint32_t length);
    // A sequence of these bases.
    explicit RowBuilder(const char* bases);

    RowBuilder& annotation(int type, uint32_t start, uint32_t stop, int strand = 0);
    // The annotation added last is selected, or has that gene text.
    RowBuilder& annotation_selected();
    RowBuilder& gene(const std::string& name);
    RowBuilder& selected();
    RowBuilder& hidden();

    // Gives the row the record and flags; the depths follow the layout.
    void fill(Genome& row) const;

    // A new top row of the page, set up as a load sets up its rows.
    Genome& add_to(GenomePage& page) const;

private:
    std::string bases;
    std::vector<GeneAnnotation> annotations;
    bool is_selected = false;
    bool is_hidden = false;
};

// The rows of the page, bottom first, by a name each row's first
// annotation's gene text holds (see named).
std::string row_names(const GenomePage& page);

// A row whose first annotation's gene text is the name, for following rows
// through the commands that reorder them.
RowBuilder named(const std::string& name, uint32_t length = 100);

#endif
