#ifndef ORRELIN_PLATFORM_SERVICES_H
#define ORRELIN_PLATFORM_SERVICES_H

// The modal services of the layer: alerts, file dialogs and the colour
// chooser. Each is an interface with a Qt implementation, installed at
// start; tests install scripted ones (tests/support/scripted_dialogs.h)
// that answer without a modal loop and record what they were asked.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Alerts {
public:
    virtual ~Alerts() = default;
    // A modal caution alert with one OK button: the message, and the
    // explanation in smaller text below it when it is not empty. Returns
    // when the user dismisses it.
    virtual void show(const std::string& message, const std::string& explanation) = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The files the user chose to open, several at once allowed; none when
    // cancelled.
    virtual std::vector<std::string> open_files() = 0;
    // The path of the file to write, its folder and typed name; nothing when
    // cancelled. Replacing an existing file is the dialog's own question.
    virtual std::optional<std::string> save_file() = 0;
};

// A colour with 16 bits a channel.
struct Color16 {
    uint16_t red, green, blue;
    bool operator==(const Color16& o) const { return red == o.red && green == o.green && blue == o.blue; }
};

class ColorChooser {
public:
    virtual ~ColorChooser() = default;
    // The colour chosen, starting from start; nothing when cancelled.
    virtual std::optional<Color16> choose(Color16 start) = 0;
};

// Installs a service in place of the current one (the layer starts with the
// Qt ones).
void install_alerts(std::unique_ptr<Alerts> alerts);
void install_file_dialogs(std::unique_ptr<FileDialogs> dialogs);
void install_color_chooser(std::unique_ptr<ColorChooser> chooser);

Alerts& alerts();
FileDialogs& file_dialogs();
ColorChooser& color_chooser();

// At most the first 255 bytes of a text, as much as an alert shows of it; a
// character of several bytes is never cut in two.
std::string alert_text(const std::string& text);

// Shorthands of alerts().show(), each text cut by alert_text.
void show_alert(const std::string& message);
void show_alert(const std::string& message, const std::string& explanation);

#endif
