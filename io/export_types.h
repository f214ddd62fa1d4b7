#ifndef ORRELIN_IO_EXPORT_TYPES_H
#define ORRELIN_IO_EXPORT_TYPES_H

// The annotation types the user chose to export, as the writers test them.

#include <array>
#include <list>

#include "model/annotation.h"

class ExportTypes {
public:
    // Checks the whole choice before any writer puts out a line, so that a
    // bad value leaves the output untouched.
    explicit ExportTypes(const std::list<int>& types);

    bool chosen(const GeneAnnotation& annotation) const;

private:
    std::array<bool, INTERGENIC + 1> marked;
};

#endif
