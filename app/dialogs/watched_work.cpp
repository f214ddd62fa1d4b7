#include "app/dialogs/watched_work.h"

#include "app/dialogs/wait_cursor.h"
#include "app/main/alert.h"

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
        ShowAlert(message);
    else if (other)
        ShowAlert(unhandled, explanation);
    return !message && !other;
}
