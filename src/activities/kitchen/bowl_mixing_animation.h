#pragma once
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// A stirring animation: steps one sprite through a list of pictures at a fixed interval, each
// picture flipped left and back, and once the list is shown it can send the stirring tool away
// and bring the next object in. Everything it touches is named by its fields or arguments.
class BowlMixingAnimation : public Behaviour {
public:
    std::vector<Sprite> animArray;
    int limit = 0;            // the number of pictures, taken from animArray when the scene starts
    bool Flag = true;         // a start is allowed (not running)
    int counterOfLimit = 0;   // pictures shown so far
    float waitInSeconds = 0;  // between pictures; 0 or less steps once a frame
    std::string NameOfSprite;

    static void describe(Description<BowlMixingAnimation>& d) {
        d.field("animArray", &BowlMixingAnimation::animArray)
            .field("limit", &BowlMixingAnimation::limit)
            .field("Flag", &BowlMixingAnimation::Flag)
            .field("counterOfLimit", &BowlMixingAnimation::counterOfLimit)
            .field("waitInSeconds", &BowlMixingAnimation::waitInSeconds)
            .field("NameOfSprite", &BowlMixingAnimation::NameOfSprite)
            .handler("StartAnimation", &BowlMixingAnimation::StartAnimation)
            .handler("StopAnimation", &BowlMixingAnimation::StopAnimation)
            .handler("ShakeLayer", &BowlMixingAnimation::ShakeLayer);
    }
    void start() override;

    void StartAnimation();
    void Animate();
    void ShakeLayer();
    void StopAnimation();
    // Takes five arguments, so no scene binding can reach it: code calls it.
    void CompleteAnimation(const std::string& outObj, const std::string& inObj, float inObjPosX, float inObjPosY,
                           float moveDuration);

private:
    Routine repeat(unsigned run);
    Routine flip();
    unsigned run_ = 0;  // which start the running repeat belongs to; a stop ends it
};

}  // namespace velmora
