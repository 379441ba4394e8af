#pragma once
#include <functional>

#include "platform/ads/ad_network.h"
#include "platform/scene/object.h"

namespace velmora {

class Engine;

// The full-screen ad card over the game: a dim backdrop that takes every press, a card titled
// "Advertisement" and a close button "AdClose_btn" that calls `onClose`. Lives under the
// persistent root until destroyed.
ObjectRef buildAdCard(Engine& engine, std::function<void()> onClose);

// A banner strip at `frame`; it takes presses on itself only.
ObjectRef buildBannerStrip(Engine& engine, const AdFrame& frame);

}  // namespace velmora
