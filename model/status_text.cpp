/*
 * Builds a one-line status text with the << overloads, which append strings and characters as they
 * are and numbers as an ostringstream prints them; streaming status_flush passes the text to the
 * installed title sink and empties it.
 */
#include "model/status_text.h"

#include <sstream>

std::string status_text;

namespace {

// A function-local static, so the sink exists on first use from any caller.
StatusTitleSink& title_sink()
{
    static StatusTitleSink sink;
    return sink;
}

template <typename T> std::string& append_formatted(std::string& text, const T& value)
{
    std::ostringstream out;
    out << value;
    return text += out.str();
}

} // namespace

std::string& operator<<(std::string& text, const std::string& piece) { return text += piece; }
std::string& operator<<(std::string& text, char c) { return text += c; }
std::string& operator<<(std::string& text, int value) { return append_formatted(text, value); }
std::string& operator<<(std::string& text, unsigned int value) { return append_formatted(text, value); }
std::string& operator<<(std::string& text, long value) { return append_formatted(text, value); }
std::string& operator<<(std::string& text, unsigned long value) { return append_formatted(text, value); }
std::string& operator<<(std::string& text, double value) { return append_formatted(text, value); }

std::string& operator<<(std::string& text, const StatusFlush&)
{
    show_status_title(text);
    // Emptied even when no sink is installed, so the text is then dropped.
    text = std::string();
    return text;
}

void set_status_title_sink(StatusTitleSink sink)
{
    title_sink() = std::move(sink);
}

void show_status_title(const std::string& title)
{
    if (title_sink())
        title_sink()(title);
}
