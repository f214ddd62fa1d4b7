#ifndef ORRELIN_TESTS_VIEW_STATUS_TITLES_H
#define ORRELIN_TESTS_VIEW_STATUS_TITLES_H

// The titles the status text shows while a test runs, where the program
// would show them in the front window's title.

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "model/status_text.h"

class StatusTitles {
public:
    StatusTitles()
    {
        status_text.clear();
        set_status_title_sink([this](const std::string& title) { titles.push_back(title); });
    }
    ~StatusTitles() { set_status_title_sink(nullptr); }
    StatusTitles(const StatusTitles&) = delete;
    StatusTitles& operator=(const StatusTitles&) = delete;

    // The last title shown, or the empty text.
    std::string last() const { return titles.empty() ? std::string() : titles.back(); }
    bool shown(const std::string& title) const
    {
        return std::find(titles.begin(), titles.end(), title) != titles.end();
    }

    // Whether the title reads "WHAT in N sec": the seconds are whatever the
    // machine took, so a test checks the words alone.
    static bool timed(const std::string& title, const std::string& what)
    {
        return std::regex_match(title, std::regex(what + " in [0-9]+ sec"));
    }
    bool shown_timed(const std::string& what) const
    {
        return std::any_of(titles.begin(), titles.end(), [&](const std::string& t) { return timed(t, what); });
    }
    void clear() { titles.clear(); }

private:
    std::vector<std::string> titles;
};

#endif
