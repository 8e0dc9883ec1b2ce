#pragma once
// Qt's thread pool orders a task after the code that queued it, and a future's
// waiter after the task, through locks inside the Qt libraries. A thread
// sanitizer cannot see those (the libraries are not instrumented) and would
// report every buffer handed to the pool. These calls state that order at our
// own hand-offs, on a token each hand-off owns; outside a ThreadSanitizer
// build they compile to nothing.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace handoff {

// Everything this thread did so far happens before what follows a later
// acquire() of the same token on another thread.
inline void release([[maybe_unused]] void *token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(token);
#endif
}

inline void acquire([[maybe_unused]] void *token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(token);
#endif
}

} // namespace handoff
