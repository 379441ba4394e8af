#pragma once

namespace velmora {

class EarseController;

// One activity's rubbing steps, as its controller gives them to the rubbing driver: how many there
// are, the coverage that finishes each, the coverage bar's length at full coverage, and whether the
// steps are tested only while the pointer is held.
struct RubRow {
    bool onlyWhileHeld;
    int steps;
    float thresholds[4];
    float barLength;
};

// What an activity's controller tells the rubbing driver: its row while it applies (the run record
// names the activity), which step is in use, and what happens when a step's coverage is reached.
class RubSteps {
public:
    virtual ~RubSteps() = default;
    virtual const RubRow* rubRow() const = 0;  // none while another activity runs
    virtual int rubStep() const = 0;           // 1..4; anything else finishes nothing
    virtual void rubStepReached(int step, EarseController& layer) = 0;
};

}  // namespace velmora
