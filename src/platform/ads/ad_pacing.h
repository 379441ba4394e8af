#pragma once
#include <cstdint>
#include <optional>

namespace velmora {

// How often interstitials may interrupt play, as a mediation layer paces them. Played time is
// game time, which stands still while a full-screen ad is up.
struct InterstitialPacing {
    bool waitForStart = false;     // none until the game says its play has begun (start())
    double secondsApart = 0;       // of play between two shown interstitials
};

// Decides whether an interstitial asked for now may show. The game still asks at every chance it
// has; this says yes only when the rule allows, and the ad stays loaded for a later request.
class InterstitialPacer {
public:
    void configure(InterstitialPacing pacing) { pacing_ = pacing; }
    const InterstitialPacing& pacing() const { return pacing_; }

    // The game's signal that play has begun; later signals change nothing.
    void start() { started_ = true; }
    bool started() const { return started_; }

    bool allows(std::int64_t nowUs) const;
    void shown(std::int64_t nowUs) { lastShownUs_ = nowUs; }

private:
    InterstitialPacing pacing_;
    bool started_ = false;
    std::optional<std::int64_t> lastShownUs_;
};

}  // namespace velmora
