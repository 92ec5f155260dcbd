#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

// A thread of its own for one picture of a frame while the window's thread draws another:
// a fast run's frame draws thousands of new records in each of the Explorer's pictures, and
// drawing them side by side halves the time the window waits. The same thread serves every
// frame, so that the toolkit's font caches, which are its threads' own, are made once.
class DrawingThread {
public:
    DrawingThread();
    ~DrawingThread();
    DrawingThread(const DrawingThread&) = delete;
    DrawingThread& operator=(const DrawingThread&) = delete;

    // Runs `there` on the thread and `here` on the caller's at the same time, and returns
    // when both have; then raises what either raised, `here`'s first. The two must share
    // nothing but what both only read.
    void together(const std::function<void()>& there, const std::function<void()>& here);

private:
    void serve(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    const std::function<void()>* drawing_ = nullptr;
    bool done_ = false;
    std::exception_ptr error_;
    // Last: it starts serving once the members it uses are made.
    std::jthread thread_;
};
