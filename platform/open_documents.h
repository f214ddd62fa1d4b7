#ifndef ORRELIN_PLATFORM_OPEN_DOCUMENTS_H
#define ORRELIN_PLATFORM_OPEN_DOCUMENTS_H

// Files dropped on a main window and files named on the command line reach
// the shell as one request to open documents, a list of paths.

#include <functional>
#include <string>
#include <vector>

typedef std::function<void(const std::vector<std::string>& paths)> OpenDocumentsHandler;

void set_open_documents_handler(OpenDocumentsHandler handler);

// Hands the paths to the handler, guarded; nothing without a handler or
// paths.
void open_documents(const std::vector<std::string>& paths);

#endif
