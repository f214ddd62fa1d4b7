#ifndef ORRELIN_APP_DIALOGS_WAIT_CURSOR_H
#define ORRELIN_APP_DIALOGS_WAIT_CURSOR_H

// The watch cursor while a long operation blocks the event loop, and the
// arrow again when the scope ends, on every way out, failures of any kind
// included.

#include "platform/cursor.h"

class WaitCursor {
public:
    WaitCursor() { show_wait_cursor(); }
    ~WaitCursor() { show_arrow_cursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

#endif
