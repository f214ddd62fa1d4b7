/*
 * Runs work under a WaitCursor and notes whether it threw a message text or something else. The
 * alert comes only once the cursor scope has closed.
 */
#include "app/dialogs/watched_work.h"

#include "app/dialogs/wait_cursor.h"
#include "platform/services.h"

bool RunWatched(const std::function<void()>& work, const std::string& unhandled, const std::string& explanation)
{
    const char* message = nullptr;
    bool other = false;
    {
        WaitCursor wait;
        try {
            work();
        } catch (const char* thrown) {
            message = thrown;
        } catch (...) {
            other = true;
        }
    }
    if (message)
        show_alert(message);
    else if (other)
        show_alert(unhandled, explanation);
    // True only when neither kind of throw happened, which is also when no alert was shown.
    return !message && !other;
}
