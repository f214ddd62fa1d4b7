#ifndef ORRELIN_VIEW_EXPORT_FEEDBACK_ESTIMATE_H
#define ORRELIN_VIEW_EXPORT_FEEDBACK_ESTIMATE_H

// How many floats of feedback data an EPS frame of the page is likely to
// leave, so that its buffer is mostly large enough at the first drawing.
// Annotations are the bulk of a frame zoomed out; zoomed in, the labels of
// a few annotations are, and the least buffer, 2^20 floats, holds them. A frame
// that does not fit is drawn again with twice the room, so the estimate
// costs time when low and memory when high, never the picture.

class GenomePage;

int feedback_estimate(const GenomePage& page);

#endif
