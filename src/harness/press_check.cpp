#include "harness/press_check.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ads/ad_network.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"

namespace velmora {

namespace {

float shareOnScreen(const ScreenBox& box) {
    if (box.area() <= 0) return 0;
    const float w = std::min(box.max.x, Camera::kWidth) - std::max(box.min.x, 0.f);
    const float h = std::min(box.max.y, Camera::kHeight) - std::max(box.min.y, 0.f);
    return w > 0 && h > 0 ? w * h / box.area() : 0;
}

std::string quoted(const SceneObject& o) { return "\"" + o.path() + "\""; }

// The banner's strip while one is up: after the menu it stays in every scene, so nothing a
// player must press may sit under it.
std::optional<ScreenBox> bannerStrip(Engine& engine) {
    for (const auto& unit : engine.ads().units()) {
        if (unit->kind() != AdKind::Banner) continue;
        if (const auto& f = static_cast<const BannerAd&>(*unit).frame())
            // Ad frames are measured from the top left, y down; screen boxes from the bottom left.
            return ScreenBox{{f->x, Camera::kHeight - f->y - f->height}, {f->x + f->width, Camera::kHeight - f->y}};
    }
    return std::nullopt;
}

}  // namespace

std::string bannerProblem(Engine& engine, const SceneObject& object, Vec2 at) {
    const auto strip = bannerStrip(engine);
    if (!strip) return "";
    const ScreenBox box = screenBoxOf(engine, object);
    const bool under = box.area() > 0 ? box.overlaps(*strip) : strip->holds({at, at});
    return under ? quoted(object) + " lies under the banner" : "";
}

std::string pressProblem(Engine& engine, const SceneObject& object, Vec2 at) {
    const ScreenBox box = screenBoxOf(engine, object);
    // A zero-sized box (a bare transform) is pressed at its point; only the point must be on screen.
    const bool onScreen = box.area() > 0 ? shareOnScreen(box) >= 0.5f
                                         : at.x >= 0 && at.y >= 0 && at.x <= Camera::kWidth && at.y <= Camera::kHeight;
    if (!onScreen) return quoted(object) + " is less than half on screen";
    if (std::string under = bannerProblem(engine, object, at); !under.empty()) return under;
    SceneObject* taker = engine.pointer().receiverAt(at);
    // The press may land on the object, on a part of it, or on the control it is a part of.
    if (!taker || taker == &object || taker->isDescendantOf(&object) || object.isDescendantOf(taker)) return "";
    return "the press on " + quoted(object) + " goes to " + quoted(*taker) + ", drawn on top of it";
}

}  // namespace velmora
