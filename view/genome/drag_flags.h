#ifndef ORRELIN_VIEW_GENOME_DRAG_FLAGS_H
#define ORRELIN_VIEW_GENOME_DRAG_FLAGS_H

// The mouse drags a page can have under way, one bit each.

enum DragFlags {
    SELECT_DRAG = 1,   // primary button
    PAN_DRAG = 2,      // tertiary button
    ZOOM_DRAG = 4      // secondary button
};

#endif
