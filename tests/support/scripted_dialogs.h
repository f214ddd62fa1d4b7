#ifndef ORRELIN_TESTS_SUPPORT_SCRIPTED_DIALOGS_H
#define ORRELIN_TESTS_SUPPORT_SCRIPTED_DIALOGS_H

// Modal services that answer from a script instead of waiting for a user,
// and record what they were asked. install_scripted_dialogs() puts all
// three in place of the Qt ones (the GUI harness does it at start):
//
//   ScriptedDialogs& d = scripted_dialogs();
//   d.files->open_answers.push_back({"/tmp/a.gb", "/tmp/b.gb"});  // next open dialog
//   d.files->save_answers.push_back(std::nullopt);                // next save dialog: cancelled
//   d.colors->answers.push_back(Color16{65535, 32768, 257});      // next colour chosen
//   ... run the command ...
//   EXPECT_EQ(d.alerts->messages(), (std::vector<std::string>{"Could not open file"}));
//
// A dialog asked with no answer left answers as if cancelled.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

class ScriptedAlerts : public Alerts {
public:
    void show(const std::string& message, const std::string& explanation) override;

    // Each alert shown: its message and explanation, oldest first.
    std::vector<std::pair<std::string, std::string>> shown;
    std::vector<std::string> messages() const;
};

class ScriptedFileDialogs : public FileDialogs {
public:
    std::vector<std::string> open_files() override;
    std::optional<std::string> save_file() override;

    std::deque<std::vector<std::string>> open_answers;
    std::deque<std::optional<std::string>> save_answers;
    int open_asked = 0;
    int save_asked = 0;
};

class ScriptedColorChooser : public ColorChooser {
public:
    std::optional<Color16> choose(Color16 start) override;

    std::deque<std::optional<Color16>> answers;
    std::vector<Color16> starts;  // the start colour of each request
};

struct ScriptedDialogs {
    ScriptedAlerts* alerts;
    ScriptedFileDialogs* files;
    ScriptedColorChooser* colors;
    // Forgets every answer and record, for the next test.
    void clear() const;
};

// Installs fresh scripted services (owned by the layer) and gives them.
ScriptedDialogs install_scripted_dialogs();

#endif
