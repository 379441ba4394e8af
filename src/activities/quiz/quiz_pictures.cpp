/*
 * Closes a question's options and changes the value pictures on three score cards. The cards are
 * locked afresh in each call, and one that is gone or has no value child is passed over while the
 * others still change. setPictures leaves the scale alone, so pictures can be changed while hidden
 * and then shown with reveal.
 */
#include "activities/quiz/quiz_pictures.h"

#include "platform/core/engine.h"
#include "platform/motion/particles.h"
#include "platform/scene/components.h"

namespace velmora {

void closeOptions(SceneObject* question) {
    if (!question) return;
    for (auto& option : question->children())
        if (auto* button = option->get<Button>()) button->interactable = false;
}

void ScoreCards::setPictures(const std::array<Sprite, 3>& pictures) const {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        auto card = cards_[i].lock();
        SceneObject* value = card ? card->child(1) : nullptr;
        if (!value) continue;
        // A value picture may be a UI image or a scene sprite; the UI image is tried first.
        if (auto* image = value->get<UIImage>()) image->sprite = pictures[i];
        else if (auto* sprite = value->get<SpriteRenderer>()) sprite->sprite = pictures[i];
    }
}

void ScoreCards::reveal() const {
    for (const ObjectRef& ref : cards_) {
        auto card = ref.lock();
        SceneObject* value = card ? card->child(1) : nullptr;
        if (!value) continue;
        tweenTo(value, TweenKind::Scale, {1, 1, 1}, 0.8, "OutQuad");
    }
}

void ScoreCards::hide() const {
    for (const ObjectRef& ref : cards_) {
        auto card = ref.lock();
        if (!card) continue;
        if (SceneObject* value = card->child(1)) value->localScale = {0, 0, value->localScale.z};
        if (SceneObject* glitter = card->child(0))
            if (auto* fx = glitter->get<ParticleEffect>()) fx->stop();
    }
}

}  // namespace velmora
