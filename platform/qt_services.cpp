/*
 * Implements the alert, file and colour services with Qt's standard modal dialogs, each parented
 * to the front main window's widget, or to none when no main window is open.
 */
#include "platform/qt_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/window_list.h"

namespace {

// Dialogs sit in front of the front main window, if any.
QWidget* dialog_parent()
{
    return front_main_widget();
}

}

void QtAlerts::show(const std::string& message, const std::string& explanation)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QString::fromLocal8Bit(message.c_str()), QMessageBox::Ok, dialog_parent());
    if (!explanation.empty())
        box.setInformativeText(QString::fromLocal8Bit(explanation.c_str()));
    box.exec();
}

std::vector<std::string> QtFileDialogs::open_files()
{
    std::vector<std::string> paths;
    // Files are told apart by their contents, so every file is offered.
    for (const QString& name : QFileDialog::getOpenFileNames(dialog_parent()))
        paths.push_back(QFile::encodeName(name).toStdString());
    return paths;
}

std::optional<std::string> QtFileDialogs::save_file()
{
    const QString name = QFileDialog::getSaveFileName(dialog_parent());
    // Qt answers with an empty name when the user cancels the dialog.
    if (name.isEmpty())
        return std::nullopt;
    return QFile::encodeName(name).toStdString();
}

std::optional<Color16> QtColorChooser::choose(Color16 start)
{
    // The dialog starts fully opaque with alpha 0xffff, and the alpha of the chosen colour is
    // dropped on return.
    const QColor chosen = QColorDialog::getColor(QColor(QRgba64::fromRgba64(start.red, start.green, start.blue, 0xffff)),
                                                 dialog_parent());
    if (!chosen.isValid())
        return std::nullopt;
    const QRgba64 c = chosen.rgba64();
    return Color16{c.red(), c.green(), c.blue()};
}
