/*
 * Reads and writes the text of a scene object, treating a missing object or text component as a
 * normal case.
 */
#include "progress/ui_text.h"

#include <charconv>

#include "platform/components.h"
#include "platform/object.h"

namespace velmora {

bool writeText(SceneObject* object, const std::string& text) {
    auto* t = object ? object->get<UIText>() : nullptr;
    if (!t) return false;
    t->text = text;
    return true;
}

int readNumber(const SceneObject* object) {
    auto* t = object ? object->get<UIText>() : nullptr;
    if (!t) return 0;
    const std::string& s = t->text;
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(' ');
    if (first == std::string::npos) return 0;
    int value = 0;
    const char* end = s.data() + last + 1;
    auto [ptr, ec] = std::from_chars(s.data() + first, end, value);
    // Parsing must reach the end: "12a" stops early and gives 0, as does a number too large for
    // int.
    return ec == std::errc() && ptr == end ? value : 0;
}

}  // namespace velmora
