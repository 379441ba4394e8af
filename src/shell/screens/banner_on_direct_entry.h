#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// The main menu shows the banner and no later scene hides it. A run that starts past the menu
// (tests, `--scene`, a fresh game of autoplay) shows it too, up from the scene's first frame, so
// that it looks as a player sees it, and has a rewarded video loading, as the splash would have
// asked for one, so a video lock works.
class BannerOnDirectEntry : public Behaviour {
public:
    static void describe(Description<BannerOnDirectEntry>&) {}
    void start() override;
};

}  // namespace velmora
