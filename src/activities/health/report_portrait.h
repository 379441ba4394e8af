#pragma once

namespace velmora {

class SceneObject;

// A report is hers: its portrait takes the picture the scene draws the girl with, so it shows the
// character the player chose.
void showPortrait(SceneObject* girl, SceneObject* portrait);

}  // namespace velmora
