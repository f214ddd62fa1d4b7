/*
 * Tests trial_in_child, which runs a function in a child process and gathers the values it
 * reports, in order. A trial survives when the function returns or throws. It has not survived
 * when the child dies or stays silent for longer than the given seconds, and each report starts
 * those seconds again. Reports made before the end are kept.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

#include "io/child_trial.h"

TEST(ChildTrial, ReportsReachTheCallerInTheirOrder)
{
    const ChildTrial trial = trial_in_child(
        [](const ProgressReport& report) {
            // The value 1 << 40 checks that values beyond 32 bits come through whole.
            for (int64_t value : {int64_t(3), int64_t(1), int64_t(1) << 40})
                report(value);
        },
        60);
    EXPECT_TRUE(trial.survived);
    EXPECT_EQ((std::vector<int64_t>{3, 1, int64_t(1) << 40}), trial.reports);
}

TEST(ChildTrial, ThrownFailureCountsAsSurvived)
{
    const ChildTrial trial = trial_in_child([](const ProgressReport&) { throw "damaged"; }, 60);
    EXPECT_TRUE(trial.survived);
    EXPECT_TRUE(trial.reports.empty());
}

TEST(ChildTrial, CrashEndsTheTrialAfterWhatWasReported)
{
    const ChildTrial trial = trial_in_child(
        [](const ProgressReport& report) {
            report(7);
            // The function runs in the child, so this kill ends only the child, after its one
            // report.
            kill(getpid(), SIGKILL);
        },
        60);
    EXPECT_FALSE(trial.survived);
    EXPECT_EQ((std::vector<int64_t>{7}), trial.reports);
}

TEST(ChildTrial, ChildSilentForItsSecondsHasNotSurvived)
{
    const ChildTrial trial = trial_in_child(
        [](const ProgressReport& report) {
            report(1);
            // Six hundred seconds of silence against a limit of one.
            std::this_thread::sleep_for(std::chrono::seconds(600));
        },
        1);
    EXPECT_FALSE(trial.survived);
    EXPECT_EQ((std::vector<int64_t>{1}), trial.reports);
}

// Three pauses of half the seconds each: longer in all than the seconds,
// each far within them.
TEST(ChildTrial, EachReportGivesTheChildItsSecondsAgain)
{
    const ChildTrial trial = trial_in_child(
        [](const ProgressReport& report) {
            for (int64_t step = 0; step < 3; ++step) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                report(step);
            }
        },
        3);
    // Surviving here shows that the limit runs from the last report, not from the start of the
    // trial.
    EXPECT_TRUE(trial.survived);
    EXPECT_EQ((std::vector<int64_t>{0, 1, 2}), trial.reports);
}
