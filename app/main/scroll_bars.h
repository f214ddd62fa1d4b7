#ifndef ORRELIN_APP_MAIN_SCROLL_BARS_H
#define ORRELIN_APP_MAIN_SCROLL_BARS_H

// The two scroll bars of a main window are joysticks resting at 50: the
// horizontal one (MAIN 1) pans the rows, the vertical one (MAIN 2) zooms.
// An arrow or page click moves the page by the step for 50 ± 1 or ± 10 and
// puts the bar back to rest; dragging the thumb moves the page for as long
// as the thumb is away from 50 and leaves it where it is let go.

#include "platform/control.h"
#include "platform/control_id.h"
#include "platform/four_char_code.h"

class MainWindow;
class MainWindowData;

constexpr ControlID kMainHScroll{four_char_code("MAIN"), 1};
constexpr ControlID kMainVScroll{four_char_code("MAIN"), 2};
constexpr int kScrollRest = 50;

void AttachScrollBarActions(MainWindow& window);

// What the bar does for a part the user works, on the record's page.
void HorizontalScrollAction(MainWindowData& record, const Control& bar, ControlPart part);
void VerticalScrollAction(MainWindowData& record, const Control& bar, ControlPart part);

// Puts a bar back to rest by hand ('hscl', 'vscl'), and the page's last
// value of it.
void ResetHorizontalScroll(MainWindowData& record);
void ResetVerticalScroll(MainWindowData& record);

#endif
