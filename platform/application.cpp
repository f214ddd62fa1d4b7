/*
 * Creates the QApplication, names the program, routes status titles to the front main window and
 * schedules the command-line files to open once the event loop runs.
 */
#include "platform/application.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include "model/status_text.h"
#include "platform/main_window.h"
#include "platform/open_documents.h"
#include "platform/window_list.h"

namespace {

void show_title_in_front_window(const std::string& title)
{
    if (MainWindow* front = front_main_window())
        front->set_title(title);
}

}

Application::Application(int& argc, char** argv)
{
    app = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("Orrelin");
    QApplication::setApplicationDisplayName("Orrelin");
    set_status_title_sink(show_title_in_front_window);

    std::vector<std::string> files;
    const QStringList arguments = QApplication::arguments();
    // Skips index 0, the program; each name goes through QFile::encodeName.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        files.push_back(QFile::encodeName(arguments[i]).toStdString());
    if (!files.empty())
        QTimer::singleShot(0, [files] { open_documents(files); });
}

Application::~Application()
{
    // Removed here, before the member QApplication is destroyed, so later titles go nowhere.
    set_status_title_sink(nullptr);
}

int Application::run()
{
    return QApplication::exec();
}
