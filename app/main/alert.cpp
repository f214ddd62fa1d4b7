/*
 * Cuts texts to the alert's 255-byte length, shows the alert, and wraps handler work in one catch
 * that turns anything thrown into an alert.
 */
#include "app/main/alert.h"

#include "platform/entry_guard.h"
#include "platform/services.h"

std::string CopyToStr255(const std::string& text)
{
    if (text.size() <= 255)
        return text;
    // text[255] is the first byte dropped. While it is a continuation byte the cut falls inside a
    // character, so end moves back, no further than 252. Example: a three-byte character at 253 to
    // 255 gives end 253.
    size_t end = 255;
    // Back off from the continuation bytes of a UTF-8 character left whole.
    while (end > 252 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return text.substr(0, end);
}

void ShowAlert(const std::string& message, const std::string& explanation)
{
    show_alert(CopyToStr255(message), CopyToStr255(explanation));
}

bool RunCaught(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const char* message) {
        ShowAlert(message);
    } catch (...) {
        ShowAlert(unhandled_error_message, report_error_explanation);
    }
    return false;
}
