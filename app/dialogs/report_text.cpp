/*
 * Fills a report view with the report and 18 newlines, and puts text into the Info window's view
 * before showing that window.
 */
#include "app/dialogs/report_text.h"

#include "app/main/dialog_windows.h"
#include "platform/text_view.h"
#include "platform/window.h"

void SetReportText(const TextView& view, const std::string& report)
{
    view.set_text(report + std::string(18, '\n'));
}

void ShowInfoText(const std::string& text)
{
    if (!gInfoWindow)
        return;
    SetReportText(gInfoWindow->text_view(ControlID{four_char_code("INFO"), 1}), text);
    gInfoWindow->show();
}
