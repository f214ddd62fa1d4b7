#ifndef ORRELIN_APP_DIALOGS_PICTURE_SAVING_H
#define ORRELIN_APP_DIALOGS_PICTURE_SAVING_H

// Pictures of the front main window's view, saved under a name asked in
// the save dialog: Encapsulated PostScript ('exps') and GIF ('exgf'). Each
// gives 1 after the picture was written, 0 when nothing was done (no main
// window, or the dialog cancelled); a failure passes to the command's
// alert.

class MainWindowData;

int SaveEPS(MainWindowData* record);
int SaveGIF(MainWindowData* record);

#endif
