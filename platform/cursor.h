#ifndef ORRELIN_PLATFORM_CURSOR_H
#define ORRELIN_PLATFORM_CURSOR_H

// The watch cursor over the whole program while a long operation blocks
// the event loop, and the arrow again. Neither nests: one arrow ends any
// number of watches.

void show_wait_cursor();
void show_arrow_cursor();
bool wait_cursor_shown();

#endif
