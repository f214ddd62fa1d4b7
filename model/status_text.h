#ifndef ORRELIN_MODEL_STATUS_TEXT_H
#define ORRELIN_MODEL_STATUS_TEXT_H

// The one-line progress text shown in the title of the front document
// window. Pieces are appended with <<; writing status_flush shows the line
// and empties the text for the next one.

#include <functional>
#include <string>

extern std::string status_text;

struct StatusFlush {};
static const StatusFlush status_flush = StatusFlush();

std::string& operator<<(std::string& text, const std::string& piece);
std::string& operator<<(std::string& text, char c);
std::string& operator<<(std::string& text, int value);
std::string& operator<<(std::string& text, unsigned int value);
std::string& operator<<(std::string& text, long value);
std::string& operator<<(std::string& text, unsigned long value);
std::string& operator<<(std::string& text, double value);
std::string& operator<<(std::string& text, const StatusFlush&);

// Sets the title of the front document window, when there is one. What
// "the front document window" is belongs to the platform layer, which
// installs a sink; until one is installed a title goes nowhere.
typedef std::function<void(const std::string&)> StatusTitleSink;
void set_status_title_sink(StatusTitleSink sink);
void show_status_title(const std::string& title);

#endif
