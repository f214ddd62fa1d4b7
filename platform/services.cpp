/*
 * Holds one instance of each modal service. An accessor makes the Qt implementation on first use
 * when none was installed, and an install replaces whatever is held.
 */
#include "platform/services.h"

#include "platform/qt_services.h"

namespace {

std::unique_ptr<Alerts> the_alerts;
std::unique_ptr<FileDialogs> the_file_dialogs;
std::unique_ptr<ColorChooser> the_color_chooser;

}

void install_alerts(std::unique_ptr<Alerts> alerts)
{
    the_alerts = std::move(alerts);
}

void install_file_dialogs(std::unique_ptr<FileDialogs> dialogs)
{
    the_file_dialogs = std::move(dialogs);
}

void install_color_chooser(std::unique_ptr<ColorChooser> chooser)
{
    the_color_chooser = std::move(chooser);
}

Alerts& alerts()
{
    if (!the_alerts)
        the_alerts = std::make_unique<QtAlerts>();
    return *the_alerts;
}

FileDialogs& file_dialogs()
{
    if (!the_file_dialogs)
        the_file_dialogs = std::make_unique<QtFileDialogs>();
    return *the_file_dialogs;
}

ColorChooser& color_chooser()
{
    if (!the_color_chooser)
        the_color_chooser = std::make_unique<QtColorChooser>();
    return *the_color_chooser;
}

std::string alert_text(const std::string& text)
{
    if (text.size() <= 255)
        return text;
    // For a 300-byte text where byte 255 starts a character, end stays 255. If bytes 254 and 255
    // continue a character that starts at 253, end backs off to 253 and the cut keeps 253 bytes.
    size_t end = 255;
    // Back off from the continuation bytes of a UTF-8 character left whole.
    while (end > 252 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return text.substr(0, end);
}

void show_alert(const std::string& message)
{
    alerts().show(alert_text(message), std::string());
}

void show_alert(const std::string& message, const std::string& explanation)
{
    alerts().show(alert_text(message), alert_text(explanation));
}
