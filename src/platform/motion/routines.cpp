#include "platform/motion/routines.h"

#include <algorithm>

#include "platform/motion/time.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace velmora {

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    auto& task = *h.promise().task;
    const Time& t = task.scheduler->time();
    task.resume = h;
    task.wakeAtUs = t.nowUs() + (seconds > 0 ? Time::toUs(seconds) : 0);
    task.wakeFrame = t.frame() + 1;
}

Routines::~Routines() { stopEverything(); }

void Routines::resume(RoutineTask& task) {
    task.running = true;
    task.resume.resume();
    task.running = false;
}

void Routines::start(Behaviour* owner, Routine routine) {
    auto top = routine.release();
    if (!top) return;
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    top.promise().task = task;
    task->resume = top;
    // Listed before it runs, so that it can be stopped from its own first steps.
    entries_.push_back({owner, top, task});
    // Runs at once up to its first wait, as a player's press expects.
    resume(*task);
    if (task->done) sweep();
}

void Routines::resumeDue() {
    // Routines started while resuming are not considered until the next frame.
    resuming_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        auto task = entries_[i].task;  // keep alive: the entry may be removed while it runs
        if (task->done || !entries_[i].top) continue;
        // An object destroyed earlier in this frame is already inert: its routines never run again.
        if (Behaviour* owner = entries_[i].owner; owner && owner->object().destroyed()) continue;
        if (time_.frame() < task->wakeFrame || time_.nowUs() < task->wakeAtUs) continue;
        resume(*task);
    }
    resuming_ = false;
    sweep();
}

void Routines::stopAll(Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.task->done = true;
    sweep();
}

void Routines::sweep() {
    for (auto& e : entries_)
        if (e.task->done && e.top && !e.task->running) {
            e.top.destroy();
            e.top = {};
        }
    if (!resuming_) std::erase_if(entries_, [](const Entry& e) { return !e.top; });
}

void Routines::stopEverything() {
    for (auto& e : entries_)
        if (e.top) e.top.destroy();
    entries_.clear();
}

}  // namespace velmora
