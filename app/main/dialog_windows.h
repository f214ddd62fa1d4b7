#ifndef ORRELIN_APP_MAIN_DIALOG_WINDOWS_H
#define ORRELIN_APP_MAIN_DIALOG_WINDOWS_H

// The nine dialog windows, made once at start-up from the interface files
// and shared by every main window: each acts on the page of the front main
// window. They float, so that main window stays in front while the user
// works in them; their close box hides them. Null until start-up made them
// and after shut-down.

#include <memory>

#include "platform/control_id.h"
#include "platform/four_char_code.h"

class InterfaceFile;
class Window;

extern std::unique_ptr<Window> gFindWindow;
extern std::unique_ptr<Window> gHybridizeWindow;
extern std::unique_ptr<Window> gLigaroWindow;
extern std::unique_ptr<Window> gInfoWindow;
extern std::unique_ptr<Window> gPrimerWindow;
extern std::unique_ptr<Window> gDownloadWindow;
extern std::unique_ptr<Window> gOptionsWindow;
extern std::unique_ptr<Window> gExportWindow;
extern std::unique_ptr<Window> gAnnotateWindow;

// The report views of the windows that show text.
constexpr ControlID kFindText{four_char_code("FIND"), 3};
constexpr ControlID kHybridizeText{four_char_code("HYBD"), 8};
constexpr ControlID kLigaroText{four_char_code("LIGA"), 7};
constexpr ControlID kInfoText{four_char_code("INFO"), 1};
constexpr ControlID kAnnotNote{four_char_code("ANOT"), 10};
// The Download window's list of results.
constexpr ControlID kDownloadList{four_char_code("DOWN"), 3};

// Makes the nine windows with their text views; throws the message of the
// first that cannot be made.
void CreateDialogWindows(const InterfaceFile& nib);

// Closes and destroys them, Find, Hybridize, Ligaro, Download, Info,
// Options, Primer, Export and Annotate in this order.
void DisposeDialogWindows();

#endif
