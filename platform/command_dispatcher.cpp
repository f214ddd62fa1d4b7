/*
 * Routes the commands of bound widgets, posted command events and settled pop-up menus to the
 * single handler held by the process-wide dispatcher. bind() walks a widget tree and connects
 * every menu, action, button and combo box that carries a four-character "command" property. Their
 * signals, posted CommandEvents and PopupSettling's callback all end in send_guarded(), which runs
 * send() inside guarded(). send() first lets a pending pop-up choice go out, then asks the
 * handler, and quits on an unanswered 'quit'. Menus are kept as QPointers, so update_all() skips
 * those deleted since binding.
 */
#include "platform/command_dispatcher.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include "platform/entry_guard.h"
#include "platform/four_char_code.h"
#include "platform/handler_status.h"
#include "platform/window_list.h"

namespace {

// Registered during static initialisation, so this type never clashes with Qt's own event types or
// with other registered ones.
const QEvent::Type command_event_type = QEvent::Type(QEvent::registerEventType());

class CommandEvent : public QEvent {
public:
    explicit CommandEvent(uint32_t id) : QEvent(command_event_type), id(id) {}
    uint32_t id;
};

// The command a widget or menu item sends, if any.
bool command_of(const QObject* object, uint32_t& id)
{
    const QByteArray text = object->property("command").toString().toLatin1();
    // Any text that is not exactly four bytes means no command, including a missing property; this
    // also keeps four_char_code from throwing.
    if (text.size() != 4)
        return false;
    id = four_char_code(text.toStdString());
    return true;
}

}

CommandDispatcher& CommandDispatcher::instance()
{
    // Allocated and never deleted, so no destructor runs for the dispatcher at exit.
    static CommandDispatcher* dispatcher = new CommandDispatcher;  // lives as long as the process
    return *dispatcher;
}

void CommandDispatcher::set_handler(CommandHandler h)
{
    handler = std::move(h);
}

void CommandDispatcher::bind(QWidget* root)
{
    // Drops menus destroyed since the last bind, because a QPointer equals nullptr once its menu
    // is gone; repeated binds would otherwise keep dead entries.
    menus.erase(std::remove(menus.begin(), menus.end(), nullptr), menus.end());
    for (QMenu* menu : root->findChildren<QMenu*>()) {
        menus.emplace_back(menu);
        // Each menu is asked about its items just before it opens, so enabling and check marks
        // match that moment.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { update_status(menu); });
        // Both this loop and the one below go through bind_action(), whose property mark keeps an
        // action that sits in two menus from being connected twice.
        for (QAction* action : menu->actions())
            bind_action(action);
    }
    // Only root's own actions; an action deeper in the tree is bound only when it sits in one of
    // the menus above.
    for (QAction* action : root->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        bind_action(action);
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        uint32_t id;
        // A button has no action to report, so it sends an empty MenuItem; the id is captured by
        // value when bind() runs.
        if (command_of(button, id))
            connect(button, &QAbstractButton::clicked, this, [this, id] { send_guarded(Command{id, MenuItem()}); });
    }
    for (QComboBox* popup : root->findChildren<QComboBox*>()) {
        uint32_t id;
        // A combo box does not send on each change; PopupSettling calls back through the popups
        // member once the choice is settled.
        if (command_of(popup, id))
            popups.watch(popup, id);
    }
}

void CommandDispatcher::bind_action(QAction* action)
{
    uint32_t id;
    // The "orrelinBound" mark makes binding happen once per action, however many binds reach it.
    if (!command_of(action, id) || action->property("orrelinBound").toBool())
        return;
    action->setProperty("orrelinBound", true);
    connect(action, &QAction::triggered, this, [this, id, action] { send_guarded(Command{id, MenuItem(action)}); });
}

int CommandDispatcher::send(const Command& command)
{
    // The command of a pop-up menu that is still pending goes out before this one, which keeps the
    // user's order.
    popups.settle();
    const int status = handler ? handler(CommandEventKind::process, command) : not_handled;
    // Default handling runs only for not_handled; a handler that answers handled (0) to 'quit'
    // keeps the application running.
    if (status == not_handled && command.id == four_char_code("quit"))
        quit_application();
    return status;
}

void CommandDispatcher::send_guarded(const Command& command)
{
    guarded([&] { send(command); });
}

void CommandDispatcher::post(uint32_t id, bool high_priority)
{
    // The event queue takes ownership of the event and deletes it after delivery.
    QCoreApplication::postEvent(this, new CommandEvent(id),
                                high_priority ? Qt::HighEventPriority : Qt::NormalEventPriority);
}

bool CommandDispatcher::event(QEvent* e)
{
    // Other events keep QObject's handling; a command event is consumed and answered true.
    if (e->type() != command_event_type)
        return QObject::event(e);
    send_guarded(Command{static_cast<CommandEvent*>(e)->id, MenuItem()});
    return true;
}

void CommandDispatcher::update_status(QMenu* menu)
{
    // Without a handler the items keep whatever enabling and checks they already have.
    if (!handler)
        return;
    for (QAction* action : menu->actions()) {
        uint32_t id;
        // Each item is guarded on its own, so a throw for one item still lets the remaining items
        // be asked.
        if (command_of(action, id))
            guarded([&] { handler(CommandEventKind::update_status, Command{id, MenuItem(action)}); });
    }
}

void CommandDispatcher::update_all()
{
    for (const QPointer<QMenu>& menu : menus)
        if (menu)
            update_status(menu);
}
