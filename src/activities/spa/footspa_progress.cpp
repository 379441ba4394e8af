// The foot spa's progress bar, as the face and hand spas have one: from the moment a drag tool is
// in hand it fills with how far that tool's marks have worn towards done, and it stays full until
// the next tool is taken; the fish treatment has its clock instead.
#include <algorithm>
#include <string_view>

#include "activities/spa/foot_marks.h"
#include "activities/spa/footspa_drag.h"
#include "activities/spa/footspa_script.h"
#include "platform/scene/components.h"

namespace velmora {

namespace {
constexpr float kBarLength = 700;  // the fill's width when the step is done

// How far one mark has gone: its flag counts it whole, else its fade down to the threshold.
float wornShare(const SceneObject* mark, const foot::MarkRule& rule, bool done) {
    if (done) return 1;
    const auto* sprite = mark ? mark->get<SpriteRenderer>() : nullptr;
    if (!sprite) return 0;
    return std::clamp((1 - sprite->color.a()) / (1 - rule.threshold), 0.f, 1.f);
}
}  // namespace

void Footspa_script::showProgress() {
    for (const char* tool : {foot::kNailFile, foot::kRemover, foot::kBrush}) {
        SceneObject* inHand = findQuiet(tool);
        if (inHand && inHand->get<Footspa_Drag>()) barTool_ = tool;
    }
    SceneObject* bar = findQuiet("Slider");
    if (!bar) return;
    const bool shown = barTool_ && !fishing_;
    bar->localScale = shown ? Vec3{1, 1, 1} : Vec3{0, 0, 1};
    SceneObject* fill = bar->child(0);
    if (!shown || !fill) return;
    float worn = 0;
    int marks = 0;
    for (const foot::MarkRule& rule : foot::kMarks) {
        if (std::string_view(rule.tool) != barTool_) continue;
        worn += wornShare(findQuiet(rule.mark), rule, this->*rule.flag);
        ++marks;
    }
    fill->size.x = kBarLength * worn / static_cast<float>(marks);
}

}  // namespace velmora
