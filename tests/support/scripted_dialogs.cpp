#include "tests/support/scripted_dialogs.h"

#include <memory>

void ScriptedAlerts::show(const std::string& message, const std::string& explanation)
{
    shown.emplace_back(message, explanation);
}

std::vector<std::string> ScriptedAlerts::messages() const
{
    std::vector<std::string> texts;
    for (const auto& alert : shown)
        texts.push_back(alert.first);
    return texts;
}

std::vector<std::string> ScriptedFileDialogs::open_files()
{
    // Counted before the queue is looked at, so a dialog answered as cancelled still counts as
    // asked.
    ++open_asked;
    if (open_answers.empty())
        return {};
    std::vector<std::string> answer = open_answers.front();
    open_answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedFileDialogs::save_file()
{
    ++save_asked;
    if (save_answers.empty())
        return std::nullopt;
    std::optional<std::string> answer = save_answers.front();
    save_answers.pop_front();
    return answer;
}

std::optional<Color16> ScriptedColorChooser::choose(Color16 start)
{
    // The start colour is kept whether or not an answer is left, so a test can check what the
    // chooser would have opened on.
    starts.push_back(start);
    if (answers.empty())
        return std::nullopt;
    std::optional<Color16> answer = answers.front();
    answers.pop_front();
    return answer;
}

// Assigns fresh objects through the pointers rather than replacing them, so the instances the
// layer owns stay installed.
void ScriptedDialogs::clear() const
{
    *alerts = ScriptedAlerts();
    *files = ScriptedFileDialogs();
    *colors = ScriptedColorChooser();
}

ScriptedDialogs install_scripted_dialogs()
{
    auto alerts = std::make_unique<ScriptedAlerts>();
    auto files = std::make_unique<ScriptedFileDialogs>();
    auto colors = std::make_unique<ScriptedColorChooser>();
    // The raw pointers are taken before the unique_ptrs are moved away.
    ScriptedDialogs dialogs{alerts.get(), files.get(), colors.get()};
    install_alerts(std::move(alerts));
    install_file_dialogs(std::move(files));
    install_color_chooser(std::move(colors));
    return dialogs;
}
