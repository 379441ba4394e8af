#pragma once
#include <string>

namespace velmora {

class SceneObject;

// Writes the UI text of `object`; false when the object or its text is missing.
bool writeText(SceneObject* object, const std::string& text);
// The UI text of `object` read as a whole decimal integer; 0 when it is missing or not a number.
int readNumber(const SceneObject* object);

}  // namespace velmora
