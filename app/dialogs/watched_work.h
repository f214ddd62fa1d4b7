#ifndef ORRELIN_APP_DIALOGS_WATCHED_WORK_H
#define ORRELIN_APP_DIALOGS_WATCHED_WORK_H

// Long work of a window (a file loaded, a record downloaded, an export)
// behind the watch cursor. A failure is shown in an alert once the arrow
// is back: its message text, or, for anything else thrown, the window's own
// fixed text with its explanation line.

#include <functional>
#include <string>

// True when work returned; false after the alert.
bool RunWatched(const std::function<void()>& work, const std::string& unhandled,
                const std::string& explanation = std::string());

#endif
