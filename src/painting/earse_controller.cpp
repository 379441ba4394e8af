/*
 * Connects the held pointer, the tool object and the activity's current step for a rubbing layer.
 * Each frame update strokes the painter and the checker at the same screen point, then compares
 * the checker's progress with the threshold of the step that applies. The activity is found
 * through its RubSteps interface and told when a step is reached.
 */
#include "painting/earse_controller.h"

#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"

namespace velmora {

void EarseController::describe(Description<EarseController>& d) {
    d.field("proBar", &EarseController::proBar)
        .field("proTex", &EarseController::proTex)
        .field("offsetObj", &EarseController::offsetObj)
        .field("brush", &EarseController::brush)
        .handler("OnClickReset", &EarseController::OnClickReset);
}

std::string EarseController::checkSetup() const {
    if (!object().get<RenderTexturePainter>()) return "a rubbing layer needs its RenderTexturePainter";
    if (!object().get<PaintCompleteChecker>()) return "a rubbing layer needs its PaintCompleteChecker";
    if (offsetObj.expired()) return "offsetObj: the tool that drives the stroke is not set";
    return {};
}

void EarseController::start() {
    _painter = object().get<RenderTexturePainter>();
    _completeChecker = object().get<PaintCompleteChecker>();
}

// The activity controller of this scene whose row applies now.
RubSteps* EarseController::activeSteps(const RubRow*& row) {
    // The search runs again whenever the remembered owner is gone, and each frame until one is
    // found. The cast is needed because RubSteps is a separate interface, not a Behaviour.
    if (stepsOwner_.expired()) {
        steps_ = nullptr;
        for (Behaviour* b : engine().all<Behaviour>())
            if (auto* steps = dynamic_cast<RubSteps*>(b)) {
                steps_ = steps;
                stepsOwner_ = b->object().ref();
                break;
            }
    }
    row = steps_ ? steps_->rubRow() : nullptr;
    // A non-null result guarantees a non-null row, which update relies on.
    return row ? steps_ : nullptr;
}

void EarseController::update() {
    if (!_painter || !_completeChecker) return;
    const bool held = engine().pointer().isDown();
    if (held) stroke();
    const RubRow* row = nullptr;
    // Comes after the stroke, so coverage gained in this frame already counts.
    if (RubSteps* steps = activeSteps(row); steps && (held || !row->onlyWhileHeld)) checkSteps(*steps, *row);
    // Ends the stroke once on release; a hold during which the tool was missing has nothing to
    // end.
    if (!held && stroking_) {
        _painter->EndDraw();
        _completeChecker->EndDraw();
        stroking_ = false;
    }
}

void EarseController::stroke() {
    SceneObject* tool = offsetObj.lock().get();
    if (!tool) return;
    const Vec2 screen = engine().camera().worldToScreen(tool->position().xy());
    _painter->Drawing(screen, nullptr, true);
    _completeChecker->Drawing(screen, nullptr);
    stroking_ = true;
}

void EarseController::checkSteps(RubSteps& steps, const RubRow& row) {
    const float progress = _completeChecker->Progress();
    showProgress(progress, row.barLength);
    const int step = steps.rubStep();
    // Steps count from 1, so step 1 uses threshold 0 and the first flag. There are four flags, so
    // a row may have at most 4 steps.
    if (step < 1 || step > row.steps) return;
    bool* done[] = {&helper, &helper1, &helper2, &helper3};
    if (*done[step - 1] || progress < row.thresholds[step - 1]) return;
    *done[step - 1] = true;
    // The flag is already set here, so a call that leads back into this check cannot finish the
    // step twice.
    steps.rubStepReached(step, *this);
}

void EarseController::showProgress(float progress, float barLength) {
    if (SceneObject* bar = proBar.lock().get()) bar->size.x = progress * barLength;
}

// Erasing is off only while the picture is restored and the checker reset, then on again for the
// next strokes. The helper flags are left alone, so steps already reached do not fire again.
void EarseController::OnClickReset() {
    if (!_painter || !_completeChecker) return;
    _painter->setErase(false);
    _painter->ShowScribbleComplete();
    _completeChecker->Reset();
    _painter->setErase(true);
    if (SceneObject* bar = proBar.lock().get()) bar->size.x = 0;
    if (SceneObject* text = proTex.lock().get())
        if (auto* t = text->get<UIText>()) t->text = "Progress:0%";
}

}  // namespace velmora
