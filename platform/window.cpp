/*
 * Wraps a top-level widget from an interface file as a Window, which owns and deletes the widget.
 * It finds controls, text views, list views and menu items by searching the widget's descendants.
 * Controls match on the ControlID that control_id_of reads from each child; menu actions match on
 * a "command" property holding the command's four_char_text.
 */
#include "platform/window.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QWidget>

#include "platform/four_char_code.h"

namespace {

QWidget* find_control(QWidget* root, ControlID id)
{
    if (!root)
        return nullptr;
    // The first match in findChildren's order wins, so with a duplicate ControlID the one Qt lists
    // first is returned; no match gives a null widget and so an empty Control.
    for (QWidget* w : root->findChildren<QWidget*>()) {
        std::optional<ControlID> carried = control_id_of(w);
        if (carried && *carried == id)
            return w;
    }
    return nullptr;
}

}

Window::Window(QWidget* widget) : widget(widget) {}

Window::~Window()
{
    delete widget;
}

std::string Window::title() const
{
    return widget->windowTitle().toLocal8Bit().toStdString();
}

void Window::set_title(const std::string& title) const
{
    // Titles carry names from files, which may be Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(QByteArrayView(title.data(), qsizetype(title.size())));
    // Text that is not valid UTF-8 is decoded again from its bytes as Latin-1, which maps every
    // byte to a character.
    if (utf8.hasError())
        text = QString::fromLatin1(title.data(), qsizetype(title.size()));
    widget->setWindowTitle(text);
}

void Window::show() const
{
    // The attribute is set only around this show, so later showing and activation behave as usual.
    widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
    widget->show();
    widget->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void Window::select() const
{
    widget->show();
    widget->raise();
    widget->activateWindow();
}

void Window::hide() const
{
    widget->hide();
}

bool Window::is_visible() const
{
    return widget->isVisible();
}

Control Window::control(ControlID id) const
{
    return Control(find_control(widget, id));
}

TextView Window::text_view(ControlID id) const
{
    // qobject_cast yields null when the control is not a QPlainTextEdit, which gives an empty
    // TextView.
    return TextView(qobject_cast<QPlainTextEdit*>(find_control(widget, id)));
}

ListView Window::list_view(ControlID id) const
{
    return ListView(qobject_cast<QListWidget*>(find_control(widget, id)));
}

MenuItem Window::menu_item(uint32_t command) const
{
    const QString text = QString::fromStdString(four_char_text(command));
    for (QAction* action : widget->findChildren<QAction*>())
        if (action->property("command").toString() == text)
            return MenuItem(action);
    return MenuItem();
}

std::unique_ptr<Window> make_dialog_window(QWidget* widget)
{
    widget->setWindowFlag(Qt::Tool, true);
    return std::make_unique<Window>(widget);
}
