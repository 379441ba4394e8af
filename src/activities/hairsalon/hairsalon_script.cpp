#include "activities/hairsalon/hairsalon_script.h"

#include "character/girl_art.h"
#include "platform/core/engine.h"
#include "shell/game_manager.h"
#include "shell/kit/celebration.h"
#include "shell/kit/guidance.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {
constexpr double kButtonPopSeconds = 0.3;
constexpr double kCardSeconds = 2.6;  // the celebration stays up this long, then the salon is hers again
}  // namespace

HairSalon_script* HairSalon_script::instance(Engine& engine) {
    auto found = engine.all<HairSalon_script>();
    return found.empty() ? nullptr : found.front();
}

// Before the first picture: the salon never shows the doll's stand-in.
void HairSalon_script::awake() {
    const RecordText& girl = GameManager::Instance().Charcter_Name;
    if (SceneObject* character = find("Character"); character && girl && !girl->empty())
        doll::dressAsGirl(*character, *girl, engine().resources());
}

void HairSalon_script::hairstyleWorn() {
    SceneObject* done = find("Done_btn");
    if (!done || done->activeSelf()) return;
    show(done);
    done->localScale = {0, 0, 1};
    scaleTo(done, {1, 1}, kButtonPopSeconds);
    guide::lightNext(done);
}

// The look is finished: Done goes until she wears another style.
void HairSalon_script::Done_btn() {
    show(find("Done_btn"), false);
    playEffect(find("Done_sparkle"));
    playSound(find("Done_sound"));
    react(find("Character"), Mood::Happy);
    celebrateMoment(find("Done_card"), kCardSeconds);
}

}  // namespace velmora
