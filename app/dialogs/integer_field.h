#ifndef ORRELIN_APP_DIALOGS_INTEGER_FIELD_H
#define ORRELIN_APP_DIALOGS_INTEGER_FIELD_H

// A typed integer that must lie in a range: read as EditTextConrolToInt
// reads it (blanks before the number skipped, reading stops at the first
// character that does not fit, 0 when nothing fits), but a value outside
// lowest .. highest is refused with the field's message rather than cut or
// wrapped into the range, so that 4294967297 never becomes 1.

#include <cstdint>
#include <string>

#include "platform/control_id.h"

class Window;

int64_t EditTextConrolToIntIn(const Window* window, ControlID id, int64_t lowest, int64_t highest,
                              const char* message);

// The same reading of a text already taken from its control; the
// accession and GI fields are trimmed first.
int64_t text_to_int_in(const std::string& text, int64_t lowest, int64_t highest, const char* message);

#endif
