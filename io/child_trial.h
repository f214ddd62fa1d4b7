#ifndef ORRELIN_IO_CHILD_TRIAL_H
#define ORRELIN_IO_CHILD_TRIAL_H

// Some toolkit calls crash or hang on damaged input instead of failing. A
// trial run of such work in a child process tells beforehand whether the
// real run in this process is safe, and how far it got when it was not.

#include <cstdint>
#include <functional>
#include <vector>

struct ChildTrial {
    // The child ended normally: a thrown failure counts as normal, for the
    // real run throws it again.
    bool survived;
    // What the child reported of its progress, in order.
    std::vector<int64_t> reports;
};

typedef std::function<void(int64_t)> ProgressReport;

// Runs the work in a child process. The work may report its progress, a
// number at a time: each report reaches the caller and gives the child the
// number of seconds again. A child that crashes, or runs that long without
// a report, has not survived. When no child can be made, the trial is
// skipped and counts as survived, with no reports.
ChildTrial trial_in_child(const std::function<void(const ProgressReport&)>& work, unsigned seconds);

#endif
