#include "platform/routines.h"

#include <algorithm>

#include "platform/time.h"

namespace velmora {

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    auto& task = *h.promise().task;
    const Time& t = task.scheduler->time();
    task.resume = h;
    task.wakeAtUs = t.nowUs() + (seconds > 0 ? Time::toUs(seconds) : 0);
    task.wakeFrame = t.frame() + 1;
}

Routines::~Routines() { stopEverything(); }

void Routines::start(Behaviour* owner, Routine routine) {
    auto top = routine.release();
    if (!top) return;
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    top.promise().task = task;
    task->resume = top;
    // Runs at once up to its first wait, as a player's press expects.
    top.resume();
    if (task->done) {
        top.destroy();
        return;
    }
    entries_.push_back({owner, top, std::move(task)});
}

void Routines::resumeDue() {
    // Routines started while resuming are not considered until the next frame.
    resuming_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        auto task = entries_[i].task;  // keep alive: the entry may be removed while it runs
        if (task->done || !entries_[i].top) continue;
        if (time_.frame() < task->wakeFrame || time_.nowUs() < task->wakeAtUs) continue;
        task->resume.resume();
    }
    resuming_ = false;
    std::erase_if(entries_, [](Entry& e) {
        if (e.task->done && e.top) e.top.destroy();
        return e.task->done || !e.top;
    });
}

void Routines::stopAll(Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner == owner && e.top && !e.task->done) {
            e.task->done = true;
            // A routine may stop its own behaviour's routines: its frame is freed after it yields.
            if (!resuming_) {
                e.top.destroy();
                e.top = {};
            }
        }
    if (!resuming_) std::erase_if(entries_, [](Entry& e) { return !e.top; });
}

void Routines::stopEverything() {
    for (auto& e : entries_)
        if (e.top) e.top.destroy();
    entries_.clear();
}

}  // namespace velmora
