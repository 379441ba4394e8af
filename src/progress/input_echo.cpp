/*
 * Redraws a label from the state of a text field at each update, so a change of text or focus
 * needs no notice to reach it.
 */
#include "progress/input_echo.h"

#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"

namespace velmora {

namespace {
constexpr float kHintAlpha = 0.5f;
}

std::string InputEcho::checkSetup() const {
    const SceneObject* label = object().child(0);
    if (!object().get<InputField>() || !label || !label->get<UIText>())
        return "InputEcho needs a text field and a UI text on child 0";
    return {};
}

void InputEcho::update() {
    auto* field = object().get<InputField>();
    SceneObject* label = object().child(0);
    auto* text = label ? label->get<UIText>() : nullptr;
    if (!field || !text) return;
    const bool focused = engine().pointer().focusedInput() == field;
    // Focus alone removes the hint: an empty field with focus shows just "|" at full alpha, and
    // losing focus while still empty brings the placeholder back.
    const bool hint = field->text.empty() && !focused;
    text->text = hint ? placeholder : field->text + (focused ? "|" : "");
    text->color.setA(hint ? kHintAlpha : 1.f);
}

}  // namespace velmora
