#ifndef ORRELIN_APP_DIALOGS_OPEN_FILES_H
#define ORRELIN_APP_DIALOGS_OPEN_FILES_H

// The commands that read files chosen in the open dialog into the front
// main window's page: sequence files ('open'), user plot files ('plot') and
// annotation files ('iman'). Each takes the front main window's record,
// null when none is open.

class MainWindowData;

// Loads each chosen file, a row for each of its records. The first file
// that fails is shown in an alert and ends the loading; the files loaded
// before it stay. 0 without a record, else 1 (also when cancelled).
int OpenFiles(MainWindowData* record);

// Reads each chosen user plot file into the page's rows; a file that fails
// is shown in an alert and the next one is still read. 0 without a record,
// else 1.
int OpenFilesGenomePlot(MainWindowData* record);

// Copies the annotations of each chosen file into the page's rows; the
// first failure passes to the command's alert. 0, after an alert, when the
// page shows no genome; else 1.
int ImportAnnotations(MainWindowData* record);

#endif
