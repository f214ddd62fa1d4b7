#ifndef ORRELIN_APP_MAIN_APP_EVENT_H
#define ORRELIN_APP_MAIN_APP_EVENT_H

// The application's one handler of commands. Every command works on the
// main window in front when it arrives; there is no current document.

#include "platform/command.h"
#include "platform/handler_status.h"

class InterfaceFile;

// The interface files, open from start-up to shut-down.
extern const InterfaceFile* gMainNib;

// Carries a command out by the command table, or answers a menu's query
// for an item's enabling and check mark. A command the table lacks, or
// whose needs are not met, does nothing and is not handled.
int HandleAppEvent(CommandEventKind kind, const Command& command);

#endif
