#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/motion/routine.h"

namespace velmora {

class Behaviour;
class Time;

// Runs the routines of every behaviour: started at once up to their first wait, resumed
// once per frame when due, and ended unresumed when their behaviour goes away.
class Routines {
public:
    explicit Routines(const Time& time) : time_(time) {}
    ~Routines();

    void start(Behaviour* owner, Routine routine);
    void resumeDue();               // once a frame
    void stopAll(Behaviour* owner); // the behaviour's object was destroyed
    void stopEverything();          // scene change: nothing runs any more
    std::size_t running() const { return entries_.size(); }
    const Time& time() const { return time_; }

private:
    struct Entry {
        Behaviour* owner;
        std::coroutine_handle<Routine::promise_type> top;
        std::shared_ptr<RoutineTask> task;
    };
    static void resume(RoutineTask& task);
    void sweep();  // frees the frames of ended routines and drops their entries

    const Time& time_;
    std::vector<Entry> entries_;
    bool resuming_ = false;  // entries are not removed while resumeDue walks them
};

}  // namespace velmora
