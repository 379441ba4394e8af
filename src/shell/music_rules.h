#pragma once

namespace velmora {

class Behaviour;

// What a scene does with the background music when it starts:
//   StoryWhenSound      (Loading, profile)      if "sound" is 1: Bg_Sound1 on, Bg_Sound2 off
//   MainMenuWhenSound1  (main menu)             if "sound1" is 1: Bg_Sound1 on, Bg_Sound2 and Bg_Sound4 off
//   Activity            (spas, art, medical, main dress-up)   Bg_Sound1 off, Bg_Sound2 on
//   Silent              (quiz, gym dress-up, photo shoot)     Bg_Sound1 and Bg_Sound2 off
// "On" leaves a playing track alone; "off" touches only a playing one.
enum class MusicRule { StoryWhenSound, MainMenuWhenSound1, Activity, Silent };

void applyMusicRule(const Behaviour& scene, MusicRule rule);

}  // namespace velmora
