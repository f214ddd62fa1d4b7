#ifndef ORRELIN_APP_DIALOGS_CONTROL_HELPERS_H
#define ORRELIN_APP_DIALOGS_CONTROL_HELPERS_H

// Reading and writing the controls of a dialog window by ControlID, the
// one way the windows' commands reach their fields. A missing window or
// control is a failure, thrown as "main:<helper>: <what failed>", which the
// command's handler shows in an alert.

#include <cstdint>
#include <string>

#include "platform/control_id.h"

class Control;
class Window;

// A check box counts as on when its value is not 0, a mixed state too.
bool CheckboxConrolToBool(const Window* window, ControlID id);

// An edit text read as a number the way atof and atoi read, whatever the
// locale: leading blanks skipped, reading stopping at the first character
// that does not fit, 0 when nothing fits. An integer beyond the 32-bit range reads as the end of
// the range it passed.
float EditTextConrolToFloat(const Window* window, ControlID id);
int32_t EditTextConrolToInt(const Window* window, ControlID id);
// An edit text as it stands, bytes in the system encoding.
std::string EditTextConrolToString(const Window* window, ControlID id);

// Replace an edit text's whole content; 0 when it was set.
int16_t StringToEditTextConrol(const Window* window, ControlID id, const std::string& text);
// Writes the integer in plain decimal: a minus sign, no leading zeros, no
// grouping.
int16_t IntToEditTextConrol(const Window* window, ControlID id, int32_t value);

// Sets a static text's label to at most its first 255 bytes, as the labels
// of the windows are short; redraw draws the control at once. -50 for no
// control, else 0.
int16_t SetStaticTextConrol(const Control& control, const std::string& text, bool redraw);

#endif
