#ifndef ORRELIN_IO_CHILD_TRIAL_H
#define ORRELIN_IO_CHILD_TRIAL_H

// Some toolkit calls crash or hang on damaged input instead of failing. A
// trial run of such work in a child process tells beforehand whether the
// real run in this process is safe.

#include <functional>

// Runs the work in a child process. True when the child ended normally (a
// thrown failure counts as normal: the real run throws it again); false when
// it crashed or ran longer than the given number of seconds. When no child
// can be made, the trial is skipped and the answer is true.
bool survives_in_child(const std::function<void()>& work, unsigned seconds);

#endif
