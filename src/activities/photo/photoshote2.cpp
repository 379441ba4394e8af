/*
 * Shows the finished photo and pays for the shoot. sceneStart() plays the intro, loads the photo
 * from the data folder and brings in Next; Next_btn() then opens the reward card and claim_btn()
 * pays it out. The amount passes between those two through coins, so Next has to come before the
 * claim. Save_btn() stands apart and can be used without either.
 */
#include "activities/photo/photoshote2.h"

#include "activities/photo/photo_file.h"
#include "platform/core/engine.h"
#include "progress/claim.h"
#include "progress/paying_step.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;

void photoshote2::describe(Description<photoshote2>& d) {
    d.field("Obj", &photoshote2::Obj)
        .field("Anim", &photoshote2::Anim)
        .field("coins", &photoshote2::coins)
        .field("reward_popup", &photoshote2::reward_popup)
        .field("coin_pos", &photoshote2::coin_pos)
        .field("Text", &photoshote2::Text)
        .handler("Next_btn", &photoshote2::Next_btn)
        .handler("claim_btn", &photoshote2::claim_btn)
        .handler("Save_btn", &photoshote2::Save_btn);
}

void photoshote2::start() { startRoutine(sceneStart()); }

Routine photoshote2::sceneStart() {
    applyMusicRule(*this, MusicRule::Silent);
    startIntro(live(Anim), true);
    co_await wait(1);
    // Set a second before the intro is hidden, so the photo is already in place when the intro
    // goes.
    if (Sprite photo = LoadTexture(engine(), kPhotoFile)) setSprite(live(Obj), photo);
    co_await wait(1);
    show(live(Anim), false);
    // The finish effect comes 4 s after the start, and Next half a second later.
    co_await wait(2);
    SceneObject* finish = find("Finish_particles");
    playParticle(finish);
    playSound(finish);
    co_await wait(0.5);
    glideTo(find("Next_btn"), find("Finish_ref"), 0.5);
    playSound(find("btn_appear"));
}

// The offered amount is kept, so claim_btn() passes on the same number that was drawn here.
void photoshote2::Next_btn() { coins = offerReward(*this, payments::photoResult, {reward_popup, {Text}, find("Next_btn")}); }

void photoshote2::claim_btn() { startRoutine(runClaim(*this, payments::photoResult, coins, coin_pos)); }

// Nothing is written outside the data folder until the player asks; the line under the photo says
// where the copy went.
void photoshote2::Save_btn() {
    const auto copy = savePhotoCopy(engine(), picturesFolder(engine()));
    writeText(find("Save_text"), copy ? "Saved to " + copy->string() : "The photo could not be saved");
}

}  // namespace velmora
