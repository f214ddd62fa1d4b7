#ifndef ORRELIN_PLATFORM_COMMAND_DISPATCHER_H
#define ORRELIN_PLATFORM_COMMAND_DISPATCHER_H

// The one way commands reach the shell. Every menu item, button and pop-up
// menu bound here (a pop-up menu for the item the user settles on:
// platform/popup_settling.h), and every posted command, goes to the one
// handler the shell installs; so do the update-status queries that set a
// menu's enabling and check marks before it shows (and after the front main
// window changed, so that shortcuts follow too). A command the handler
// answers not_handled gets the default handling: 'quit' closes the main
// windows and ends the event loop; others do nothing.

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>

#include "platform/command.h"
#include "platform/popup_settling.h"

class QAction;
class QMenu;
class QWidget;

typedef std::function<int(CommandEventKind, const Command&)> CommandHandler;

class CommandDispatcher : public QObject {
public:
    static CommandDispatcher& instance();

    void set_handler(CommandHandler handler);

    // Wires every menu item, button and pop-up menu under root that carries
    // the "command" property (root's menu bar included).
    void bind(QWidget* root);

    // Carries the command out now: the handler, then the default handling;
    // first the command of a pop-up menu stepped through and not yet left.
    // Gives the handler's status (not_handled without a handler). Failures
    // pass to the caller.
    int send(const Command& command);

    // Queues the command for the event loop. A command posted at high
    // priority runs before the events already queued at normal priority.
    void post(uint32_t id, bool high_priority = false);

    // Asks the handler about every item of the menu, or of every bound menu.
    void update_status(QMenu* menu);
    void update_all();

protected:
    bool event(QEvent* e) override;

private:
    CommandDispatcher() = default;
    void send_guarded(const Command& command);
    void bind_action(QAction* action);

    CommandHandler handler;
    std::vector<QPointer<QMenu>> menus;
    PopupSettling popups{[this](uint32_t id) { send_guarded(Command{id, MenuItem()}); }};
};

#endif
