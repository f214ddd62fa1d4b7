#ifndef ORRELIN_APP_MAIN_INPUT_ROUTING_H
#define ORRELIN_APP_MAIN_INPUT_ROUTING_H

// Mouse and keys of a main window, handed to its page's gestures and
// keyboard operations; the window is redrawn when the page says its picture
// changed. While the mouse moves, the window's title reads the base under
// it and the value of every curve shown in the row under it.

#include <string>

#include "platform/input_events.h"

class GenomePage;
class MainWindowData;

// Handled for every event of a main window.
int HandleMouseEvent(MainWindowData& record, const MouseEvent& event);

// Handled for every key, known or not.
int HandleKeyEvent(MainWindowData& record, const KeyEvent& event);

// "base(1234)" followed by ":Tm(61.2)", ":%GC(52.3)", ... for the curves
// shown in the row under the mouse, with 3 significant digits.
std::string CursorReadout(const GenomePage& page);

#endif
