#ifndef ORRELIN_TESTS_VIEW_STATUS_TITLES_H
#define ORRELIN_TESTS_VIEW_STATUS_TITLES_H

// The titles the status text shows while a test runs, where the program
// would show them in the front window's title.

#include <algorithm>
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
    void clear() { titles.clear(); }

private:
    std::vector<std::string> titles;
};

#endif
