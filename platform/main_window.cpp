/*
 * Builds a main window around a widget loaded from the interface file, swaps its glView
 * placeholder for a GLView, and forwards the view's and the window's events to the attached
 * handler. An Events filter, owned by the widget, turns activation, close requests and file drops
 * into calls on the MainWindow; dropped files reach open_documents on a later pass of the event
 * loop. Closing runs the handler's closing, drops the handler and hands the window to the window
 * list for removal.
 */
#include "platform/main_window.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "platform/command_dispatcher.h"
#include "platform/entry_guard.h"
#include "platform/open_documents.h"
#include "platform/window_list.h"

namespace {

std::vector<std::string> local_files(const QMimeData* data)
{
    std::vector<std::string> paths;
    // Only local files count; any other URL in the drag is left out of the list.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return paths;
}

// Puts the view where the placeholder is, in the placeholder's layout.
void replace_placeholder(QWidget* placeholder, GLView* view)
{
    QWidget* parent = placeholder->parentWidget();
    // replaceWidget hands back the placeholder's layout item, which is out of the layout and is
    // deleted here; without a layout the view just takes the placeholder's geometry.
    if (parent && parent->layout()) {
        QLayoutItem* old = parent->layout()->replaceWidget(placeholder, view);
        delete old;
    } else {
        view->setGeometry(placeholder->geometry());
    }
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    delete placeholder;
}

}

// The window's own events: activation, closing, drops.
class MainWindow::Events : public QObject {
public:
    explicit Events(MainWindow& owner) : owner(owner) {}

    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::WindowActivate:
            owner.activated();
            break;
        case QEvent::Close:
            // Qt is told not to close the widget; the window is hidden and later deleted through
            // close and the window list instead.
            e->ignore();
            owner.close();
            return true;
        case QEvent::DragEnter: {
            auto* drag = static_cast<QDragEnterEvent*>(e);
            // A drag with no local file is left unaccepted, so no drop is offered; returning true
            // keeps the widget's own handling out of it.
            if (!local_files(drag->mimeData()).empty())
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(e);
            const std::vector<std::string> paths = local_files(drop->mimeData());
            drop->acceptProposedAction();
            bring_to_front(&owner);
            // The files load once the drop has ended: a load blocks, and the
            // application the files came from waits for the drop's answer.
            QTimer::singleShot(0, qApp, [paths] { open_documents(paths); });
            return true;
        }
        default:
            break;
        }
        return false;
    }

private:
    MainWindow& owner;
};

MainWindow::MainWindow(QWidget* widget) : Window(widget), events(new Events(*this))
{
    QWidget* placeholder = widget->findChild<QWidget*>("glView");
    if (!placeholder)
        throw "MainWindow: The interface file's MainWindow has no glView placeholder";
    // The view is parented to the placeholder's parent so that replace_placeholder can put it into
    // that parent's layout.
    view = new GLView(*this, placeholder->parentWidget());
    replace_placeholder(placeholder, view);
    widget->setAcceptDrops(true);
    widget->installEventFilter(events);
    events->setParent(widget);
    CommandDispatcher::instance().bind(widget);
}

MainWindow::~MainWindow() = default;

void MainWindow::set_handler(std::unique_ptr<MainWindowHandler> handler)
{
    the_handler = std::move(handler);
}

void MainWindow::close()
{
    if (the_handler)
        guarded([&] { the_handler->closing(); });
    the_handler.reset();
    remove_main_window(this);
}

void MainWindow::handler_initialize_gl()
{
    if (the_handler)
        the_handler->initialize_gl();
}

void MainWindow::handler_resize_gl(int width, int height)
{
    if (the_handler)
        the_handler->resize_gl(width, height);
}

bool MainWindow::handler_draw_gl()
{
    // With no handler, as after close has reset it, no further frame is asked for.
    return the_handler && the_handler->draw_gl();
}

void MainWindow::mouse(const MouseEvent& event)
{
    if (the_handler)
        guarded([&] { the_handler->mouse(event); });
}

bool MainWindow::key(const KeyEvent& event)
{
    bool taken = false;
    if (the_handler)
        guarded([&] { taken = the_handler->key(event); });
    return taken;
}

void MainWindow::clicked()
{
    bring_to_front(this);
}

void MainWindow::activated()
{
    bring_to_front(this);
    if (the_handler)
        guarded([&] { the_handler->activated(); });
}
