#ifndef ORRELIN_APP_DIALOGS_FILE_DIALOGS_H
#define ORRELIN_APP_DIALOGS_FILE_DIALOGS_H

// The shell's two file dialogs. Paths are taken as the dialog gives them,
// of any length.

#include <string>
#include <vector>

// Appends the paths of the files chosen in the open dialog, several at
// once allowed, to files (which it does not empty). Gives 1, also when the
// user chose nothing.
int GetFiles(std::vector<std::string>& files);

// The path of the file to write, its folder and the typed name with no
// extension added: 1 and the path set, or 0 and the path left as it was
// when the user cancels.
int GetSaveFileName(std::string& path);

#endif
