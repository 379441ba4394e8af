/*
 * Simulates ad loading and showing by moving each unit through its states and queuing what
 * happened. Requests on a unit go to the network that made it, which owns the countdowns, the
 * single full-screen slot and the event queue. A frame counts down loads and the current showing,
 * then hands the queued events to the handlers, so a handler runs from the frame or from
 * finishLoadsNow(), not from the request itself. Banners skip the slot and the pacing, while a
 * full-screen ad takes the slot and pauses game time until it leaves the screen.
 */
#include "platform/ads/ad_network.h"

#include <algorithm>

#include "platform/ads/ad_views.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"

namespace velmora {

namespace {

constexpr float kRectangleWidth = 300;
constexpr const char* kNoFill = "No fill";

float heightOf(AdSize size) { return size == AdSize::Rectangle250 ? 250.f : 50.f; }

}  // namespace

std::string_view adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::RewardedVideo: return "rewarded video";
    }
    return "ad";
}

// ---- ads ----------------------------------------------------------------------------------

AdUnit::AdUnit(AdNetwork& network, AdKind kind, std::string placement)
    : network_(network), kind_(kind), placement_(std::move(placement)) {}

void AdUnit::registerListener(SceneObject& listener) {
    listener_ = listener.ref();
    hasListener_ = true;
}

bool AdUnit::listening() const {
    // With no listener registered, events always go through; once one is, its destruction silences
    // the unit for good unless another is registered.
    if (!hasListener_) return true;
    auto o = listener_.lock();
    return o && !o->destroyed();
}

void AdUnit::load() {
    // Calls in any other state are ignored, so a second call cannot restart a running delay, and a
    // Closed ad cannot be loaded again.
    if (state_ == State::Idle || state_ == State::Failed) network_.startLoad(*this);
}

void AdUnit::dispose() { network_.dispose(*this); }

BannerAd::BannerAd(AdNetwork& network, std::string placement, AdSize size)
    : AdUnit(network, AdKind::Banner, std::move(placement)), size_(size) {}

bool BannerAd::show(AdAnchor anchor) {
    const Vec2 screen = network_.screenSize();
    // On a screen 1000 by 600, a Rectangle250 at the bottom gets x = (1000 - 300) / 2 = 350 and y
    // = 600 - 250 = 350.
    const float width = size_ == AdSize::Rectangle250 ? kRectangleWidth : screen.x;
    const float height = heightOf(size_);
    const float y = anchor == AdAnchor::Top ? 0.f : screen.y - height;
    return network_.showBanner(*this, {(screen.x - width) / 2, y, width, height});
}

bool BannerAd::show(Vec2 topLeft, float width) {
    return network_.showBanner(*this, {topLeft.x, topLeft.y, width, heightOf(size_)});
}

FullScreenAd::FullScreenAd(AdNetwork& network, AdKind kind, std::string placement)
    : AdUnit(network, kind, std::move(placement)) {}

bool FullScreenAd::show() { return network_.showCard(*this); }

// ---- the network --------------------------------------------------------------------------

AdNetwork::AdNetwork(Engine& engine) : engine_(engine) {}

void AdNetwork::configure(double fillRate, double loadDelaySeconds, double lengthSeconds) {
    settings_.fillRate = std::clamp(fillRate, 0.0, 1.0);
    settings_.loadDelaySeconds = std::max(0.0, loadDelaySeconds);
    settings_.lengthSeconds = std::max(0.0, lengthSeconds);
}

void AdNetwork::setFailure(std::optional<std::string> message) { settings_.failure = std::move(message); }

template <class T>
std::shared_ptr<T> AdNetwork::keep(std::shared_ptr<T> unit) {
    // The network shares ownership, so a unit stays alive until disposed even if the game drops
    // its pointer.
    units_.push_back(unit);
    return unit;
}

std::shared_ptr<BannerAd> AdNetwork::createBanner(const std::string& placement, AdSize size) {
    return keep(std::make_shared<BannerAd>(*this, placement, size));
}

std::shared_ptr<FullScreenAd> AdNetwork::createInterstitial(const std::string& placement) {
    return keep(std::make_shared<FullScreenAd>(*this, AdKind::Interstitial, placement));
}

std::shared_ptr<FullScreenAd> AdNetwork::createRewardedVideo(const std::string& placement) {
    return keep(std::make_shared<FullScreenAd>(*this, AdKind::RewardedVideo, placement));
}

void AdNetwork::frame() {
    // Real frame time: game time stands still while a card is up.
    const std::int64_t step = engine_.stepUs();
    const auto list = units_;  // a finished load may create or dispose ads
    for (const auto& unit : list) {
        if (unit->state_ == AdUnit::State::Loading) {
            // A delay of 500000 counted in steps of 16000 ends on the 32nd frame; a zero delay
            // ends on the next frame that has the unit in its list.
            if ((unit->remainingUs_ -= step) <= 0) finishLoad(*unit);
        } else if (unit.get() == onScreen_) {
            if ((unit->remainingUs_ -= step) <= 0) {
                // Set before closing and only here, so a card closed by its button or by
                // closeNow() keeps the false given when it was shown.
                onScreen_->watchedToEnd_ = true;
                close(*onScreen_);
            }
        }
    }
    deliver();
}

void AdNetwork::finishLoadsNow() {
    const auto list = units_;
    for (const auto& unit : list)
        if (unit->state_ == AdUnit::State::Loading) finishLoad(*unit);
    deliver();
}

void AdNetwork::closeNow() {
    // This only queues the closed event; the handler hears it at the next delivery.
    if (onScreen_) close(*onScreen_);
}

Vec2 AdNetwork::screenSize() const { return {Camera::kWidth, Camera::kHeight}; }

ScreenOrientation AdNetwork::orientation() const {
    const Vec2 s = screenSize();
    return s.x >= s.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void AdNetwork::startLoad(AdUnit& unit) {
    unit.state_ = AdUnit::State::Loading;
    unit.remainingUs_ = Time::toUs(settings_.loadDelaySeconds);
}

void AdNetwork::finishLoad(AdUnit& unit) {
    if (auto error = loadError()) {
        unit.state_ = AdUnit::State::Failed;
        events_.push_back({unit.shared_from_this(), EventType::Failed, *error});
    } else {
        unit.state_ = AdUnit::State::Loaded;
        events_.push_back({unit.shared_from_this(), EventType::Loaded, {}});
    }
}

std::optional<std::string> AdNetwork::loadError() {
    if (settings_.failure) return settings_.failure;
    // A certain outcome draws nothing, so the game's own draws do not depend on ad traffic.
    if (settings_.fillRate >= 1) return std::nullopt;
    // A rate of 0 fails before the random draw is reached; a rate of 0.25 makes one draw for each
    // load that ends.
    if (settings_.fillRate <= 0 || !engine_.random().chance(settings_.fillRate)) return kNoFill;
    return std::nullopt;
}

bool AdNetwork::showBanner(BannerAd& banner, AdFrame frame) {
    // Showing is accepted too, which is how a visible banner moves without another load.
    if (banner.state_ != AdUnit::State::Loaded && banner.state_ != AdUnit::State::Showing) return false;
    // Removes the old strip first, since a new one is built for each call; otherwise both would
    // stay up.
    takeOffScreen(banner);
    banner.state_ = AdUnit::State::Showing;
    banner.frame_ = frame;
    banner.view_ = buildBannerStrip(engine_, frame);
    return true;
}

bool AdNetwork::showCard(FullScreenAd& ad) {
    if (ad.state_ != AdUnit::State::Loaded || onScreen_) return false;
    const std::int64_t now = engine_.time().nowUs();
    if (ad.kind() == AdKind::Interstitial) {
        // Asked only once the ad is loaded and the slot is free, and the time is recorded only
        // when the ad goes up, so a refused request leaves the ad Loaded and the gap unchanged.
        if (!pacer_.allows(now)) return false;
        pacer_.shown(now);
    }
    ad.state_ = AdUnit::State::Showing;
    ad.watchedToEnd_ = false;
    ad.remainingUs_ = Time::toUs(settings_.lengthSeconds);
    onScreen_ = &ad;
    // A drag under way ends here: from now on the pointer talks to the card only.
    engine_.pointer().cancel();
    engine_.setTimePaused(true);
    // A weak pointer keeps the button from prolonging the ad's life, and the check against the
    // slot makes a press after closing do nothing.
    std::weak_ptr<AdUnit> weak = ad.shared_from_this();
    ad.view_ = buildAdCard(engine_, [this, weak] {
        if (auto unit = weak.lock(); unit && unit.get() == onScreen_) close(*onScreen_);
    });
    return true;
}

void AdNetwork::close(FullScreenAd& ad) {
    takeOffScreen(ad);
    ad.state_ = AdUnit::State::Closed;
    events_.push_back({ad.shared_from_this(), EventType::Closed, {}});
}

// Shared by moving, closing and disposing, and harmless for a unit that is not showing. Game time
// resumes only if this unit held the full-screen slot, so removing a banner leaves a card's pause
// in place.
void AdNetwork::takeOffScreen(AdUnit& unit) {
    if (auto view = unit.view_.lock()) view->destroy();
    unit.view_.reset();
    if (unit.kind_ == AdKind::Banner) static_cast<BannerAd&>(unit).frame_.reset();
    if (onScreen_ == &unit) {
        onScreen_ = nullptr;
        engine_.setTimePaused(false);
    }
}

void AdNetwork::dispose(AdUnit& unit) {
    if (unit.state_ == AdUnit::State::Disposed) return;
    // The erasures below may drop the last other references, so this one keeps the unit valid
    // until the function returns.
    auto keepAlive = unit.shared_from_this();
    takeOffScreen(unit);
    unit.state_ = AdUnit::State::Disposed;
    // Handlers often hold their own ad: dropping them breaks the cycle.
    unit.onLoaded = nullptr;
    unit.onFailed = nullptr;
    if (unit.kind_ != AdKind::Banner) static_cast<FullScreenAd&>(unit).onClosed = nullptr;
    std::erase_if(events_, [&](const Event& e) { return e.unit.get() == &unit; });
    std::erase_if(units_, [&](const auto& u) { return u.get() == &unit; });
}

void AdNetwork::deliver() {
    // Emptying the queue first lets handlers queue or erase events without disturbing this loop;
    // new ones wait for the next delivery.
    auto batch = std::move(events_);
    events_.clear();
    for (const Event& event : batch) {
        AdUnit& unit = *event.unit;
        // Disposing erases from the queue but not from this batch, so the state is tested again
        // here. Skipped events are dropped, not kept for later.
        if (unit.state_ == AdUnit::State::Disposed || !unit.listening()) continue;
        // Copies: a handler may dispose its own ad, which drops the original.
        switch (event.type) {
            case EventType::Loaded:
                if (auto handler = unit.onLoaded) handler();
                break;
            case EventType::Failed:
                if (auto handler = unit.onFailed) handler(event.error);
                break;
            case EventType::Closed:
                if (auto handler = static_cast<FullScreenAd&>(unit).onClosed) handler();
                break;
        }
    }
}

}  // namespace velmora
