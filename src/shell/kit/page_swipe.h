#pragma once
#include <cstdint>

#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// A panel of pages side by side, one screen wide each: a UI drag moves it with the pointer, and a
// release past `percentThreshold` of the screen's width turns one page (when there is one that
// way), anything less snaps back. Both ease over `easing` seconds.
class PageSwipe : public Behaviour {
public:
    Vec3 panelLocation;
    float percentThreshold = 0.2f;
    float easing = 0.5f;
    int totalPages = 1;
    int currentPage = 1;

    static void describe(Description<PageSwipe>& d) {
        d.field("panelLocation", &PageSwipe::panelLocation)
            .field("percentThreshold", &PageSwipe::percentThreshold)
            .field("easing", &PageSwipe::easing)
            .field("totalPages", &PageSwipe::totalPages)
            .field("currentPage", &PageSwipe::currentPage);
    }
    void start() override;
    void onUiPress(const PointerEvent& ev) override;
    void onUiDrag(const PointerEvent& ev) override;
    void onUiRelease(const PointerEvent& ev) override;

private:
    Routine smoothMove(Vec3 from, Vec3 to, std::uint64_t move);

    float pressX_ = 0;
    std::uint64_t move_ = 0;  // the newest press or release; an older smooth move gives way
};

}  // namespace velmora
