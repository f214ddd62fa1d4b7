#ifndef ORRELIN_APP_DIALOGS_DIALOG_COMMANDS_H
#define ORRELIN_APP_DIALOGS_DIALOG_COMMANDS_H

// The command table's entries of the file dialogs and the dialog windows:
// opening files, the Download, Options, Export and Annotate windows, the
// search windows and picture saving.

#include <vector>

#include "app/main/command_table.h"

std::vector<CommandEntry> DialogCommands();

#endif
