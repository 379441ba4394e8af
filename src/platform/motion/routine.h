#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace velmora {

class Routines;

// The shared state of one running routine chain: which frame of it to resume, and when.
struct RoutineTask {
    std::coroutine_handle<> resume;   // the innermost suspended frame
    std::int64_t wakeAtUs = 0;        // resume on the first frame at or after this game time
    std::uint64_t wakeFrame = 0;      // and not before this frame (wait(0) means "next frame")
    bool done = false;
    bool running = false;             // on the call stack now: its frames are freed once it yields
    Routines* scheduler = nullptr;
};

// A timed routine: a coroutine that suspends with `co_await wait(seconds)` and may
// `co_await` another Routine, which then runs to its end before this one goes on.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineTask> task;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) return p.continuation;
                if (p.task) p.task->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
        handle_.promise().task = parent.promise().task;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

    std::coroutine_handle<promise_type> handle() const { return handle_; }
    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// `co_await wait(t)`: resumes on the first frame at which t seconds of game time have
// passed; `wait(0)` resumes on the next frame.
struct WaitAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitAwaiter wait(double seconds) { return {seconds}; }

}  // namespace velmora
