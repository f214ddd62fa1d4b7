#ifndef ORRELIN_APP_MAIN_COMMAND_TABLE_H
#define ORRELIN_APP_MAIN_COMMAND_TABLE_H

// What each command ID does: what it needs of the front main window, its
// operation, and whether the window is redrawn after it. Every menu item
// and dialog button sends one of these IDs; HandleAppEvent looks it up here.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/command.h"

class GenomePage;
class MainWindow;
class MainWindowData;
class Window;

// What a command needs to run; without it the command does nothing and is
// not handled. Every main window holds its record and page, so "record"
// and "page" ask for a front main window, as "front" does; "window" asks for
// the entry's dialog window.
enum class Requires { nothing, front, record, page, window };

// When the front main window is redrawn after the operation: never, always,
// when its result is not 0, or when it is exactly 1.
enum class Redraw { no, always, nonzero, one };

// What an operation works on. status is what the handler answers, not
// handled unless the operation says otherwise.
struct CommandContext {
    const Command& command;
    MainWindow* front;        // null when no main window is open
    MainWindowData* record;   // null when no main window is open
    int status;

    // The front page, with its window's context current.
    GenomePage& page() const;
};

struct CommandEntry {
    uint32_t id;
    Requires needs;
    Redraw redraw;
    std::function<int(CommandContext&)> operation;
    const std::unique_ptr<Window>* window = nullptr;   // for Requires::window
};

// The table: window and file commands, dialog commands, page commands and
// colour commands.
const std::vector<CommandEntry>& CommandTable();
const CommandEntry* FindCommand(uint32_t id);

std::vector<CommandEntry> WindowCommands();
std::vector<CommandEntry> PageCommands();
std::vector<CommandEntry> ColorCommands();

#endif
