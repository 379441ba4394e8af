#pragma once
#include <array>

#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace velmora {

class SceneObject;

// Switches off the buttons of every child of `question`: its options take no second answer.
void closeOptions(SceneObject* question);

// The three judges' score cards of an option: child 0 a glitter effect, child 1 the value picture,
// scaled to nothing while hidden.
class ScoreCards {
public:
    ScoreCards(const ObjectRef& a, const ObjectRef& b, const ObjectRef& c) : cards_{a, b, c} {}
    void setPictures(const std::array<Sprite, 3>& pictures) const;
    void reveal() const;  // the values grow to full size in 0.8 s
    void hide() const;    // the values at once to nothing, their glitter stopped

private:
    std::array<ObjectRef, 3> cards_;
};

}  // namespace velmora
