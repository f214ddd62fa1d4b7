/*
 * Drives the Qt application from tests through one Gui object. start creates the Application once
 * and keeps it for the whole program. Each action goes to the front window or a main window's GL
 * view and is followed by process_events, so its effects are in place when the call returns.
 */
#include "tests/support/gui_harness.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMimeData>
#include <QStyleHints>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include "platform/application.h"
#include "platform/command_dispatcher.h"
#include "platform/four_char_code.h"
#include "platform/main_window.h"
#include "platform/window.h"
#include "platform/window_list.h"

namespace {

QPoint at(int x, int y)
{
    return QPoint(x, y);
}

QWidget* view_of(MainWindow& w)
{
    return &w.gl_view();
}

}

Gui& Gui::start()
{
    static int argc = 1;
    static char name[] = "orrelin_gui_tests";
    static char* argv[] = {name, nullptr};
    // As static locals, the Application and the Gui are made on the first call only and never
    // deleted, so every test may call start.
    static Application* application = new Application(argc, argv);  // for the whole program
    (void)application;
    // Tests close every main window between them.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    static Gui* gui = new Gui;
    return *gui;
}

Gui::Gui() : dialogs(install_scripted_dialogs()), ui(":/ui") {}

void Gui::process_events() const
{
    // Three rounds let events posted while earlier ones were handled, and the deletions they
    // deferred, be delivered too; each round processes for up to 20 ms.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

bool Gui::wait_until(const std::function<bool()>& done, int timeout_ms) const
{
    QElapsedTimer timer;
    timer.start();
    // The condition is checked before each wait, so one already true returns at once; the timeout
    // is checked only after a false result, about every 20 ms.
    while (!done()) {
        if (timer.elapsed() > timeout_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

int Gui::send_command(const std::string& id) const
{
    // The command goes straight to the dispatcher with an empty menu item, and its status is
    // returned only after the events it caused are processed.
    const int status = CommandDispatcher::instance().send(Command{four_char_code(id), MenuItem()});
    process_events();
    return status;
}

void Gui::post_command(const std::string& id, bool high_priority) const
{
    CommandDispatcher::instance().post(four_char_code(id), high_priority);
    process_events();
}

bool Gui::press_button(const Window& window, const std::string& command) const
{
    for (QAbstractButton* b : window.qt_widget()->findChildren<QAbstractButton*>())
        if (b->property("command").toString().toStdString() == command) {
            b->click();
            process_events();
            return true;
        }
    return false;
}

void Gui::choose_item(const Window& window, ControlID popup, int item) const
{
    auto* box = qobject_cast<QComboBox*>(window.control(popup).qt_widget());
    if (!box)
        return;
    // Items are numbered from 1 here and from 0 in the combo box; activated is emitted by hand
    // because setCurrentIndex alone does not send it.
    box->setCurrentIndex(item - 1);
    emit box->activated(item - 1);
    process_events();
}

bool Gui::choose_menu_item(const std::string& command) const
{
    // Menu actions are looked up only in the front main window; with none in front, nothing is
    // triggered.
    QWidget* front = front_main_widget();
    if (!front)
        return false;
    for (QAction* a : front->findChildren<QAction*>())
        if (a->property("command").toString().toStdString() == command) {
            a->trigger();
            process_events();
            return true;
        }
    return false;
}

void Gui::press(MainWindow& w, Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers m) const
{
    QTest::mousePress(view_of(w), button, m, at(x, y));
    process_events();
}

void Gui::release(MainWindow& w, Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers m) const
{
    QTest::mouseRelease(view_of(w), button, m, at(x, y));
    process_events();
}

void Gui::click(MainWindow& w, int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers m) const
{
    QTest::mouseClick(view_of(w), button, m, at(x, y));
    process_events();
}

void Gui::double_click(MainWindow& w, int x, int y) const
{
    // Two clicks in quick succession, as the user makes them. The second
    // counts as the second of a double click however long a slow machine
    // took to draw between them; the first keeps the usual interval, so that
    // an earlier click there does not make it a second click itself.
    click(w, x, y);
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(patience_ms);
    click(w, x, y);
    hints->setMouseDoubleClickInterval(interval);
}

void Gui::move(MainWindow& w, int x, int y, Qt::MouseButtons held) const
{
    QWidget* view = view_of(w);
    const QPoint p = at(x, y);
    QMouseEvent e(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(view, &e);
    process_events();
}

void Gui::wheel(MainWindow& w, int x, int y, int angle) const
{
    QWidget* view = view_of(w);
    const QPoint p = at(x, y);
    // The wheel turns vertically by angle in eighths of a degree, 120 being one notch, with no
    // pixel delta.
    QWheelEvent e(p, view->mapToGlobal(p), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &e);
    process_events();
}

void Gui::key(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers m) const
{
    QTest::keyClick(view_of(w), key, m);
    process_events();
}

void Gui::drop_files(MainWindow& w, const std::vector<std::string>& paths) const
{
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    data.setUrls(urls);
    QWidget* target = view_of(w);
    // The drag enter comes before the drop, as in a real drag, so the view can accept it; both
    // land at (10, 10).
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent e(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
    process_events();
}

QImage Gui::frame(MainWindow& w) const
{
    return w.gl_view().grab_frame();
}

void Gui::close_main_windows() const
{
    for (MainWindow* w : main_windows())
        w->close();
    process_events();
}
