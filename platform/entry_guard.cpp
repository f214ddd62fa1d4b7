/*
 * Runs a callback and turns any exception into an alert: a thrown C string is shown as it is,
 * anything else as the generic message. The result tells whether the callback finished.
 */
#include "platform/entry_guard.h"

#include "platform/services.h"

const char* const unhandled_error_message = "An unhandled error has occured";
const char* const report_error_explanation = "Please report this error to " ORRELIN_BUG_EMAIL;

bool guarded(const std::function<void()>& entry)
{
    try {
        entry();
        return true;
    } catch (const char* message) {
        show_alert(message);
    } catch (...) {
        show_alert(unhandled_error_message, report_error_explanation);
    }
    return false;
}
