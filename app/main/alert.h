#ifndef ORRELIN_APP_MAIN_ALERT_H
#define ORRELIN_APP_MAIN_ALERT_H

// The caution alert of the shell and the one catch that every handler runs
// its work in.

#include <functional>
#include <string>

// At most the first 255 bytes of a text, the length the alert shows; a
// character of several bytes is never cut in two.
std::string CopyToStr255(const std::string& text);

// A modal caution alert with one OK button; the explanation, when not
// empty, in smaller text below the message.
void ShowAlert(const std::string& message, const std::string& explanation = std::string());

// Runs work; a thrown message text is shown in an alert, anything else as
// "An unhandled error has occured" with the line asking to report it. True
// when work returned.
bool RunCaught(const std::function<void()>& work);

#endif
