/*
 * Owns the dialog windows as globals. CreateDialogWindows builds each one from the interface file,
 * attaches a text view to the report windows and the Annotate window, and checks the Download
 * window's list view. DisposeDialogWindows resets them all. A failure throws its message: windows
 * assigned before it stay in place and later globals keep their previous contents.
 */
#include "app/main/dialog_windows.h"

#include "platform/interface_file.h"
#include "platform/text_view.h"
#include "platform/window.h"

std::unique_ptr<Window> gFindWindow;
std::unique_ptr<Window> gHybridizeWindow;
std::unique_ptr<Window> gLigaroWindow;
std::unique_ptr<Window> gInfoWindow;
std::unique_ptr<Window> gPrimerWindow;
std::unique_ptr<Window> gDownloadWindow;
std::unique_ptr<Window> gOptionsWindow;
std::unique_ptr<Window> gExportWindow;
std::unique_ptr<Window> gAnnotateWindow;

namespace {

// A report window: its text view over its placeholder.
std::unique_ptr<Window> with_text_view(std::unique_ptr<Window> window, ControlID placeholder, ControlID view,
                                       bool read_only, const char* failure)
{
    // On failure the window, owned by the parameter, is destroyed as the throw unwinds.
    if (attach_text_view(*window, placeholder, view, read_only) != 0)
        throw failure;
    return window;
}

ControlID placeholder_of(ControlID view, int32_t placeholder)
{
    // The placeholder shares the view's signature and differs only in its number; for example, the
    // Find view sits over Find item 4.
    return ControlID{view.signature, placeholder};
}

} // namespace

void CreateDialogWindows(const InterfaceFile& nib)
{
    gFindWindow = with_text_view(nib.create_dialog("Find"), placeholder_of(kFindText, 4), kFindText, true,
                                 "main:main: Unable to attach text view to find dialog");
    gHybridizeWindow = with_text_view(nib.create_dialog("Hybridize"), placeholder_of(kHybridizeText, 9),
                                      kHybridizeText, true,
                                      "main:main: Unable to attach text view to hybridize dialog");
    gLigaroWindow = with_text_view(nib.create_dialog("Ligaro"), placeholder_of(kLigaroText, 8), kLigaroText, true,
                                   "main:main: Unable to attach text view to Ligaro dialog");
    // Like every report view this one is read-only; only the Annotate note is editable.
    gInfoWindow = with_text_view(nib.create_dialog("Info"), placeholder_of(kInfoText, 2), kInfoText, true,
                                 "main:main: Unable to attach text view to info dialog");
    // Primer, Options and Export get no text view.
    gPrimerWindow = nib.create_dialog("Primer");
    gDownloadWindow = nib.create_dialog("Download");
    // The window is assigned before its check, so it stays in place when the check throws.
    if (!gDownloadWindow->list_view(kDownloadList))
        throw "main:ConfigureDataBrowser: Please use a list view databrowser";
    gOptionsWindow = nib.create_dialog("Options");
    gExportWindow = nib.create_dialog("Export");
    gAnnotateWindow = with_text_view(nib.create_dialog("Annotate"), placeholder_of(kAnnotNote, 11), kAnnotNote,
                                     false, "main:main: Unable to attach text view to annotation dialog");
}

void DisposeDialogWindows()
{
    // Each reset destroys the window and leaves its global null, so a second call destroys nothing
    // more.
    for (std::unique_ptr<Window>* window : {&gFindWindow, &gHybridizeWindow, &gLigaroWindow, &gDownloadWindow,
                                            &gInfoWindow, &gOptionsWindow, &gPrimerWindow, &gExportWindow,
                                            &gAnnotateWindow})
        window->reset();
}
