#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "harness/harness.h"

namespace velmora {

struct MonkeyOptions {
    double seconds = 30;               // game time in each scene entered in turn (it comes back when led away)
    std::uint32_t seed = 1;            // what the monkey presses; the game keeps its own seed
    std::optional<std::string> scene;  // a build index or name; every built scene when empty
};

// What the monkey did while one scene was showing.
struct MonkeyTally {
    std::string scene;
    int taps = 0, drags = 0, rubs = 0, rawPresses = 0, sceneChanges = 0;
    std::string fault;  // why the scene could not be built, so the monkey never played it; "" when it was
    int inputs() const { return taps + drags + rubs + rawPresses; }
};

// Random taps, drags, rubs and raw presses on whatever can be pressed, for a while in each
// scene, as a careless player would. Returns a tally per scene in the order they showed; a scene
// that cannot be built is not played, and its tally says why.
std::vector<MonkeyTally> runMonkey(Harness& harness, const MonkeyOptions& options);
void printTallies(std::ostream& out, const std::vector<MonkeyTally>& tallies);

}  // namespace velmora
