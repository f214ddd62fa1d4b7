#ifndef ORRELIN_APP_DIALOGS_EXPORT_WINDOW_H
#define ORRELIN_APP_DIALOGS_EXPORT_WINDOW_H

// The Export window: a format pop-up and a check box per annotation type;
// its export writes the genomes of the front main window's page into one
// file named in the save dialog.

class MainWindowData;

// 1 after the export or when the save dialog was cancelled; 0 when it
// stopped with an alert.
int ExportAnnotations(MainWindowData* record);

// Enables, disables and ticks the type boxes to suit the chosen format.
void UpdateExportDialog();

#endif
