#pragma once
#include "painting/rub_steps.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class RenderTexturePainter;
class PaintCompleteChecker;

// Drives a rub-to-finish layer: while the pointer is held it strokes the painter and the checker
// on its object along the tool, shows the coverage on the bar, and finishes the activity's
// current step, once, when the coverage reaches that step's threshold. The thresholds, the steps
// and the bar's length are the activity's own (RubSteps).
class EarseController : public Behaviour {
public:
    static void describe(Description<EarseController>& d);

    ObjectRef proBar;     // a UI rect whose width shows the coverage
    ObjectRef proTex;     // a UI text
    ObjectRef offsetObj;  // the tool whose position drives the stroke
    ObjectRef brush;
    bool helper = false, helper1 = false, helper2 = false, helper3 = false;

    void OnClickReset();
    RenderTexturePainter* painter() const { return _painter; }
    PaintCompleteChecker* checker() const { return _completeChecker; }

    void start() override;
    void update() override;
    std::string checkSetup() const override;

private:
    void stroke();
    void checkSteps(RubSteps& steps, const RubRow& row);
    void showProgress(float progress, float barLength);
    RubSteps* activeSteps(const RubRow*& row);

    RenderTexturePainter* _painter = nullptr;
    PaintCompleteChecker* _completeChecker = nullptr;
    bool stroking_ = false;
    ObjectRef stepsOwner_;  // the object of the scene's activity controller, once found
    RubSteps* steps_ = nullptr;
};

}  // namespace velmora
