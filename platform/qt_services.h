/*
 * Declares the Qt-dialog implementations of the three modal service interfaces; services.cpp makes
 * them when no other implementation has been installed.
 */
#ifndef ORRELIN_PLATFORM_QT_SERVICES_H
#define ORRELIN_PLATFORM_QT_SERVICES_H

// The modal services on Qt's own dialogs.

#include "platform/services.h"

class QtAlerts : public Alerts {
public:
    void show(const std::string& message, const std::string& explanation) override;
};

class QtFileDialogs : public FileDialogs {
public:
    std::vector<std::string> open_files() override;
    std::optional<std::string> save_file() override;
};

class QtColorChooser : public ColorChooser {
public:
    std::optional<Color16> choose(Color16 start) override;
};

#endif
