#pragma once
#include <string>

namespace velmora {

class Behaviour;

// The long-lived music objects are found by name; a scene's music rule starts one unless it is
// already playing and stops another if it plays.
void playMusic(const Behaviour& scene, const std::string& track);
void stopMusic(const Behaviour& scene, const std::string& track);

}  // namespace velmora
