#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_pacing.h"
#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace velmora {

class Engine;
class AdNetwork;

enum class AdKind { Banner, Interstitial, RewardedVideo };
std::string_view adKindName(AdKind kind);  // "banner", "interstitial", "rewarded video"

// Banner sizes, numbered as ad networks number them.
enum class AdSize { Banner50 = 0, Rectangle250 = 2 };
// The edge an anchored banner sits on, numbered as ad networks number them.
enum class AdAnchor { Top = 1, Bottom = 2 };
enum class ScreenOrientation { Portrait, Landscape };

// A place on the network's screen, measured as ad networks measure it: reference pixels,
// origin top left, y down.
struct AdFrame {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const AdFrame&, const AdFrame&) = default;
};

// One ad for one placement. Its events arrive during AdNetwork::frame(), never inside the
// call that caused them, as a real network reports back on the main thread.
class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    enum class State { Idle, Loading, Loaded, Failed, Showing, Closed, Disposed };

    AdUnit(AdNetwork& network, AdKind kind, std::string placement);
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    AdKind kind() const { return kind_; }
    const std::string& placement() const { return placement_; }
    State state() const { return state_; }

    // Once a listener object is registered, events reach the ad only while that object lives.
    void registerListener(SceneObject& listener);
    // Starts a load from Idle or Failed; it ends after the network's load delay.
    void load();
    // Takes the ad off screen for good (no closed event) and drops its pending events.
    void dispose();

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailed;

protected:
    AdNetwork& network_;

private:
    friend class AdNetwork;
    bool listening() const;

    AdKind kind_;
    std::string placement_;
    State state_ = State::Idle;
    std::int64_t remainingUs_ = 0;  // of the load, then of the showing
    ObjectRef listener_;
    bool hasListener_ = false;
    ObjectRef view_;  // the objects that show it
};

class BannerAd : public AdUnit {
public:
    BannerAd(AdNetwork& network, std::string placement, AdSize size);
    AdSize size() const { return size_; }
    // Shows a loaded banner (or moves a shown one) on one edge, centred; an anchored Banner50
    // spans the screen's width ...
    bool show(AdAnchor anchor);
    // ... or with its top left corner at `topLeft`, `width` wide.
    bool show(Vec2 topLeft, float width);
    // Where it is on screen, while shown.
    const std::optional<AdFrame>& frame() const { return frame_; }

private:
    friend class AdNetwork;
    AdSize size_;
    std::optional<AdFrame> frame_;
};

// An interstitial or a rewarded video: a full-screen card with a close button.
class FullScreenAd : public AdUnit {
public:
    FullScreenAd(AdNetwork& network, AdKind kind, std::string placement);
    // Shows a loaded ad when no other full-screen ad is on screen and, for an interstitial, when
    // the network's pacing allows one now.
    bool show();
    // Whether its last showing ran its whole length, rather than being closed early.
    bool watchedToEnd() const { return watchedToEnd_; }
    std::function<void()> onClosed;

private:
    friend class AdNetwork;
    bool watchedToEnd_ = false;
};

struct AdSettings {
    double fillRate = 1;           // chance that a load succeeds, 0..1
    double loadDelaySeconds = 0.5;
    double lengthSeconds = 3;      // after which a full-screen ad closes by itself
    std::optional<std::string> failure;  // when set, every load fails with this message
    // Otherwise a load that finds no fill fails with "No fill".
};

// The simulated ad network that stands in for the ad SDKs. Load delays and ad lengths count
// real frame time, since a full-screen ad pauses game time while it is on screen.
class AdNetwork {
public:
    explicit AdNetwork(Engine& engine);
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    void configure(double fillRate, double loadDelaySeconds, double lengthSeconds);
    void setFailure(std::optional<std::string> message);
    const AdSettings& settings() const { return settings_; }

    // Interstitials show only as often as the pacing allows; rewarded videos, which the player
    // asks for, are never held back.
    InterstitialPacer& pacer() { return pacer_; }
    const InterstitialPacer& pacer() const { return pacer_; }

    std::shared_ptr<BannerAd> createBanner(const std::string& placement, AdSize size);
    std::shared_ptr<FullScreenAd> createInterstitial(const std::string& placement);
    std::shared_ptr<FullScreenAd> createRewardedVideo(const std::string& placement);
    // The ads created and not yet disposed, oldest first.
    const std::vector<std::shared_ptr<AdUnit>>& units() const { return units_; }

    // Once a frame: ends due loads and showings, then delivers the events.
    void frame();
    // Ends every load under way as if its delay had passed, and delivers what the loads report,
    // for a run that starts past the screens that would have given them that time.
    void finishLoadsNow();
    bool showing() const { return onScreen_ != nullptr; }  // a full-screen ad is on screen
    void closeNow();

    // The screen as the network measures it (the reference screen).
    Vec2 screenSize() const;
    ScreenOrientation orientation() const;

private:
    friend class AdUnit;
    friend class BannerAd;
    friend class FullScreenAd;
    enum class EventType { Loaded, Failed, Closed };
    struct Event {
        std::shared_ptr<AdUnit> unit;
        EventType type;
        std::string error;
    };

    template <class T>
    std::shared_ptr<T> keep(std::shared_ptr<T> unit);
    void startLoad(AdUnit& unit);
    void finishLoad(AdUnit& unit);
    std::optional<std::string> loadError();
    bool showBanner(BannerAd& banner, AdFrame frame);
    bool showCard(FullScreenAd& ad);
    void close(FullScreenAd& ad);
    void takeOffScreen(AdUnit& unit);
    void dispose(AdUnit& unit);
    void deliver();

    Engine& engine_;
    AdSettings settings_;
    std::vector<std::shared_ptr<AdUnit>> units_;
    std::vector<Event> events_;
    FullScreenAd* onScreen_ = nullptr;
    InterstitialPacer pacer_;
};

}  // namespace velmora
