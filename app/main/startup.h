#ifndef ORRELIN_APP_MAIN_STARTUP_H
#define ORRELIN_APP_MAIN_STARTUP_H

// Start-up and shut-down of the program. Start-up checks every interface
// file before it makes any window, installs the command and open-documents
// handlers, makes the nine dialog windows and posts 'new ', so the first
// main window is made by the ordinary command path once the event loop
// runs; files named on the command line follow it as one open-documents
// request.

#include <string>
#include <vector>

class InterfaceFile;

// "MainWindow" and the nine dialog windows.
const std::vector<std::string>& InterfaceWindowNames();

// Throws the message of the first part that cannot be made.
void StartShell(const InterfaceFile& nib);
// Disposes the dialog windows and lets the interface files go.
void StopShell();

// The program: starts, runs the event loop until 'quit' and shuts down.
// A start-up failure is printed to standard error and gives 1.
int RunOrrelin(int argc, char** argv, const std::string& interface_folder);

#endif
