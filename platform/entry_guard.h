#ifndef ORRELIN_PLATFORM_ENTRY_GUARD_H
#define ORRELIN_PLATFORM_ENTRY_GUARD_H

// No C++ exception may cross Qt's event handling. Every place where Qt calls
// into the layer or the shell (events, signals, posted commands) runs the
// call through guarded(): a thrown message text is shown in the alert, and
// anything else as the unhandled-error alert below.

#include <functional>

// The alert for a failure that carries no message text of its own.
extern const char* const unhandled_error_message;      // "An unhandled error has occured"
extern const char* const report_error_explanation;     // "Please report this error to ..."

// Runs entry; true when it returned, false when it threw (and the alert was
// shown).
bool guarded(const std::function<void()>& entry);

#endif
