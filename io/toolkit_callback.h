#ifndef ORRELIN_IO_TOOLKIT_CALLBACK_H
#define ORRELIN_IO_TOOLKIT_CALLBACK_H

// The toolkit's walks over Seq-entries and segments are C code, which an
// exception must not unwind through. A callback runs its body through a
// CallbackGuard, which keeps the first failure and skips the rest of the
// walk; the caller rethrows it once the walk has returned.

#include <exception>

class CallbackGuard {
public:
    template <typename Body> void run(Body&& body) noexcept
    {
        if (failure)
            return;
        try {
            body();
        } catch (...) {
            failure = std::current_exception();
        }
    }

    void rethrow() const
    {
        if (failure)
            std::rethrow_exception(failure);
    }

private:
    std::exception_ptr failure;
};

#endif
