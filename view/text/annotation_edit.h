#ifndef ORRELIN_VIEW_TEXT_ANNOTATION_EDIT_H
#define ORRELIN_VIEW_TEXT_ANNOTATION_EDIT_H

// The annotation editor's working record: the annotation being edited and
// where it goes back to. The row and the annotation are kept by serial
// number, so that one deleted meanwhile is simply not found again.

#include <cstdint>

#include "model/annotation.h"

struct AnnotationEdit {
    GeneAnnotation annotation;        // a copy of the edited one, or a new one
    uint64_t genome = 0;              // serial number of the row that takes it
    uint64_t annotation_serial = 0;   // serial number of the annotation it replaces
    int32_t has_genome = 0;           // a row was chosen
    int32_t has_annotation = 0;       // an existing annotation is being edited
};

#endif
