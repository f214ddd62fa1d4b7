#ifndef ORRELIN_APP_DIALOGS_OPEN_DOCUMENTS_H
#define ORRELIN_APP_DIALOGS_OPEN_DOCUMENTS_H

// Files dropped on a main window or named on the command line: each is
// loaded into the front main window, or into a new one when none is open.
// A file that fails does not stop the others; one alert at the end says
// that some failed, naming each with its message.

#include <string>
#include <vector>

void HandleOpenDocuments(const std::vector<std::string>& paths);

#endif
