#ifndef ORRELIN_APP_DIALOGS_ANNOTATE_WINDOW_H
#define ORRELIN_APP_DIALOGS_ANNOTATE_WINDOW_H

// The Annotate window: edits the selected annotation of the selected row,
// or makes a new one, through the annotation editor's working record.

#include "view/text/annotation_edit.h"

class GenomePage;

// The working record: the last annotation taken into the window.
AnnotationEdit& WorkingAnnotation();

// Takes the page's selected annotation into the working record and the
// window (empty fields for a new annotation). 1 when the window is to be
// shown; 0, after an alert, without a selected row, or without a page.
int UpdateAnnotationDialog(GenomePage* page);

// Reads the window into the working record and applies it to its row. 1
// when the window is to be redrawn; 0 when a failure was shown in an alert
// (no row changed then), or without a page.
int ApplyAnnotation(GenomePage* page);

#endif
