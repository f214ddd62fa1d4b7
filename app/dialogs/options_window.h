#ifndef ORRELIN_APP_DIALOGS_OPTIONS_WINDOW_H
#define ORRELIN_APP_DIALOGS_OPTIONS_WINDOW_H

// The Options window: five sliders for the view settings of the front main
// window's page (font scale, composition and Tm plot windows, [Na+] and
// [Strand]), each with a label showing the page's value. Moving a slider
// changes the page and redraws the window while the slider moves.

#include <string>

#include "platform/control_id.h"

class GenomePage;
class MainWindowData;

// Sets the sliders and labels from the record's page; nothing without one.
void UpdateOptionsDialog(MainWindowData* record);

// The live action of the slider: the page setter with the slider's value,
// the label, a redraw of the front main window. Nothing without one, or for
// a control that is none of the five.
void OptionsSliderAction(ControlID slider);

// Makes OptionsSliderAction the live action of the five sliders.
void AttachOptionsSliders();

// Slider positions of the settings: sliders 1, 4 and 5 run 1 to 100, the
// logarithmic ones over their ranges; sliders 2 and 3 are the windows.
int FontScalePosition(float scale);
int SaltPosition(float salt);
int StrandPosition(float strand);

// The label texts: "%f", "%d" and "%.3g", whatever the user's locale.
std::string FixedLabel(float value);
std::string ShortLabel(float value);

#endif
