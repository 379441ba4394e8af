#pragma once

namespace velmora {

class EarseController;

// The activities whose rubbing steps an EarseController finishes.
enum class RubActivity { None, Makeup, HandSpa, FaceSpa };

// What an activity's controller tells the rubbing driver: whether its row applies now (the run
// record names it), which step is in use, and what happens when a step's coverage is reached.
class RubSteps {
public:
    virtual ~RubSteps() = default;
    virtual RubActivity rubActivity() const = 0;
    virtual int rubStep() const = 0;  // 1..4; anything else finishes nothing
    virtual void rubStepReached(int step, EarseController& layer) = 0;
};

}  // namespace velmora
