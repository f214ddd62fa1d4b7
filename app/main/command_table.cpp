/*
 * Joins the four command lists into one table, built once on first use, and finds entries by a
 * linear search.
 */
#include "app/main/command_table.h"

#include "app/dialogs/dialog_commands.h"
#include "app/main/main_window_data.h"

GenomePage& CommandContext::page() const
{
    return record->current_page();
}

const std::vector<CommandEntry>& CommandTable()
{
    static const std::vector<CommandEntry> table = [] {
        std::vector<CommandEntry> all;
        // FindCommand returns the first match, so for a duplicate ID a window command comes before
        // page, colour and dialog ones.
        for (std::vector<CommandEntry> part : {WindowCommands(), PageCommands(), ColorCommands(), DialogCommands()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return table;
}

const CommandEntry* FindCommand(uint32_t id)
{
    for (const CommandEntry& entry : CommandTable())
        if (entry.id == id)
            return &entry;
    return nullptr;
}
