/*
 * Hands one drawing at a time to a standing thread while the caller does another. together posts a
 * pointer under mutex_ and wakes serve, which runs it and answers through done_ and error_. There
 * is a single slot, so calls to together must not overlap.
 */
#include "explorer/DrawingThread.h"

DrawingThread::DrawingThread() : thread_([this](std::stop_token stop) { serve(stop); }) {}

DrawingThread::~DrawingThread() {
    thread_.request_stop();
    changed_.notify_all();
}

void DrawingThread::together(const std::function<void()>& there,
                             const std::function<void()>& here) {
    {
        const std::lock_guard lock(mutex_);
        drawing_ = &there;
        done_ = false;
        error_ = nullptr;
    }
    changed_.notify_all();
    // An error here is held until the other thread is done, since that thread still uses the
    // caller's function.
    std::exception_ptr hereError;
    try {
        here();
    } catch (...) {
        hereError = std::current_exception();
    }
    std::exception_ptr thereError;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return done_; });
        thereError = error_;
    }
    if (hereError)
        std::rethrow_exception(hereError);
    if (thereError)
        std::rethrow_exception(thereError);
}

void DrawingThread::serve(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return drawing_ != nullptr; })) {
        const std::function<void()>* drawing = drawing_;
        drawing_ = nullptr;
        // Drawing runs unlocked, so that together can take the mutex and wait meanwhile.
        lock.unlock();
        std::exception_ptr error;
        try {
            (*drawing)();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        error_ = error;
        done_ = true;
        changed_.notify_all();
    }
}
