#include "platform/popup_settling.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QTimer>

void PopupSettling::watch(QComboBox* popup, uint32_t id)
{
    connect(popup, &QComboBox::activated, this, [this, popup, id] { activated(popup, id); });
    popup->installEventFilter(this);
}

void PopupSettling::settle()
{
    if (!unsettled)
        return;
    const uint32_t id = *unsettled;
    unsettled.reset();
    send(id);
}

bool PopupSettling::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // Only the closed list gets these (the open one takes its keys
        // itself), and Qt steps the item while handling them: an item
        // activated before the event loop runs again was stepped to.
        stepping = qobject_cast<QComboBox*>(watched);
        QTimer::singleShot(0, this, [this] { stepping = nullptr; });
        break;
    case QEvent::FocusOut:
        // Opening the list takes the focus too; its choice comes later.
        if (static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
            settle();
        break;
    case QEvent::Hide:
        settle();
        break;
    default:
        break;
    }
    return false;
}

void PopupSettling::activated(QComboBox* popup, uint32_t id)
{
    if (popup == stepping) {
        unsettled = id;
        return;
    }
    // A choice in the list replaces the item stepped to before it.
    unsettled.reset();
    send(id);
}
