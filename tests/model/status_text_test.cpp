/*
 * Checks status_text, a shared text that formats streamed values as a default stream would, and
 * status_flush, which hands the text to the sink given to set_status_title_sink and then empties
 * it. The fixture clears the text and records every title before each test, then removes the sink
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/status_text.h"

namespace {

// Collects every title the status text sets while a test runs.
class StatusTitles : public testing::Test {
protected:
    std::vector<std::string> titles;

    void SetUp() override
    {
        // Otherwise, text left by an earlier test would prefix the first title.
        status_text.clear();
        set_status_title_sink([this](const std::string& t) { titles.push_back(t); });
    }
    // The sink captures this fixture, so it must not outlive the fixture.
    void TearDown() override { set_status_title_sink(nullptr); }
};

} // namespace

TEST_F(StatusTitles, NumbersFormatAsStreamDefaults)
{
    // Doubles take the default six significant digits, so 1/3 prints as 0.333333 and 1000001
    // prints as 1e+06.
    const struct { std::function<void()> append; const char* text; } cases[] = {
        {[] { status_text << -12; }, "-12"},
        {[] { status_text << 7u; }, "7"},
        {[] { status_text << 100000000L; }, "100000000"},
        {[] { status_text << 4000000000UL; }, "4000000000"},
        {[] { status_text << 3.0; }, "3"},
        {[] { status_text << 0.5; }, "0.5"},
        {[] { status_text << 0.1; }, "0.1"},
        {[] { status_text << 1.0 / 3.0; }, "0.333333"},
        {[] { status_text << 1000001.0; }, "1e+06"},
        {[] { status_text << 100000000.0; }, "1e+08"},
        {[] { status_text << 'x'; }, "x"},
        {[] { status_text << std::string("Ready"); }, "Ready"},
    };
    for (const auto& c : cases) {
        status_text.clear();
        c.append();
        EXPECT_EQ(status_text, c.text);
    }
}

TEST_F(StatusTitles, FlushShowsTheLineAndEmptiesIt)
{
    status_text << std::string("Found ") << 12 << std::string(" genes.") << status_flush;
    EXPECT_TRUE(status_text.empty());
    status_text << std::string("A") << 5 << status_flush;
    // Flushing an empty text still sends an empty title.
    status_text << status_flush;
    EXPECT_EQ(titles, (std::vector<std::string>{"Found 12 genes.", "A5", ""}));
}

TEST_F(StatusTitles, FlushWithoutWindowStillEmptiesText)
{
    // With no sink the title is dropped, but the text is emptied all the same.
    set_status_title_sink(nullptr);
    status_text << std::string("lost") << status_flush;
    EXPECT_TRUE(status_text.empty());
    EXPECT_TRUE(titles.empty());
}
