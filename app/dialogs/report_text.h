#ifndef ORRELIN_APP_DIALOGS_REPORT_TEXT_H
#define ORRELIN_APP_DIALOGS_REPORT_TEXT_H

// How every report window shows a report: the report and 18 empty lines
// below it, so the last lines can be scrolled up to the middle, shown from
// the top with the caret before the first character.

#include <string>

class TextView;

void SetReportText(const TextView& view, const std::string& report);

// The Info window's report (sequence texts, translations, a row's or an
// annotation's information), shown without taking the focus. Nothing
// without an Info window.
void ShowInfoText(const std::string& text);

#endif
