/*
 * Forks a child to run the work under an alarm, and the child sends each progress report back as
 * raw int64_t bytes over a pipe. The parent reads those reports until the pipe closes. It then
 * reaps the child and decides from its exit status whether the work survived.
 */
#include "io/child_trial.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void run_child(int report_fd, const std::function<void(const ProgressReport&)>& work, unsigned seconds)
{
    // The alarm's default action kills the child by signal, and WIFEXITED rejects that, so a hang
    // becomes a failed trial.
    alarm(seconds);
    try {
        work([&](int64_t value) {
            // A pipe takes a write this small whole.
            if (write(report_fd, &value, sizeof value) != ssize_t(sizeof value))
                _exit(1);
            alarm(seconds);
        });
    } catch (...) {
    }
    // No exit handlers, no flushing of buffers the parent still owns.
    _exit(0);
}

// The values the child writes, until it ends and the pipe closes.
std::vector<int64_t> read_reports(int fd)
{
    std::vector<int64_t> reports;
    int64_t value;
    size_t held = 0;
    for (;;) {
        // A read may return only part of a value, so held keeps the bytes already received until
        // all 8 are in.
        const ssize_t got = read(fd, reinterpret_cast<char*>(&value) + held, sizeof value - held);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return reports;
        held += size_t(got);
        if (held == sizeof value) {
            reports.push_back(value);
            held = 0;
        }
    }
}

} // namespace

ChildTrial trial_in_child(const std::function<void(const ProgressReport&)>& work, unsigned seconds)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return ChildTrial{true, {}};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        run_child(fds[1], work, seconds);
    }
    // The parent must drop its own write end; otherwise read never sees end of file and
    // read_reports blocks after the child ends.
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return ChildTrial{true, {}};
    }
    ChildTrial trial = {false, read_reports(fds[0])};
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return ChildTrial{true, trial.reports};
    }
    trial.survived = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return trial;
}
