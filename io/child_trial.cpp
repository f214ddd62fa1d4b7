#include "child_trial.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

bool survives_in_child(const std::function<void()>& work, unsigned seconds)
{
    const pid_t child = fork();
    if (child < 0)
        return true;
    if (child == 0) {
        alarm(seconds);
        try {
            work();
        } catch (...) {
        }
        // No exit handlers, no flushing of buffers the parent still owns.
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return true;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
