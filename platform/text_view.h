#ifndef ORRELIN_PLATFORM_TEXT_VIEW_H
#define ORRELIN_PLATFORM_TEXT_VIEW_H

// The scrolling text views of the report windows and the annotation note:
// plain text in a fixed-width font, no wrapping (long lines scroll
// sideways), read-only or editable.

#include <string>

#include <QPointer>

#include "platform/control_id.h"

#include <QPlainTextEdit>
class Window;

class TextView {
public:
    TextView() = default;
    explicit TextView(QPlainTextEdit* view) : view(view) {}

    explicit operator bool() const { return !view.isNull(); }
    QPlainTextEdit* qt_widget() const { return view; }

    // Replaces the whole text and shows it from its start, with the caret
    // before its first character.
    void set_text(const std::string& text) const;
    std::string text() const;

    bool is_read_only() const;

private:
    QPointer<QPlainTextEdit> view;
};

// Makes a text view with the ControlID `view` over the placeholder control
// `placeholder` of the window, at its place and size, growing with it.
// Returns 0, or -30599 when the window has no such placeholder (nothing is
// made then).
int attach_text_view(const Window& window, ControlID placeholder, ControlID view, bool read_only);

#endif
