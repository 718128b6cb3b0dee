// Makes every write of a byte or more fail while in scope (the file-size limit
// drops to 0), also for root, for whom a read-only directory is no obstacle.
#pragma once

#include <csignal>
#include <sys/resource.h>

class ScopedWriteFailure {
public:
    ScopedWriteFailure()
    {
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit none = old_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~ScopedWriteFailure()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    ScopedWriteFailure(const ScopedWriteFailure&) = delete;
    ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};
