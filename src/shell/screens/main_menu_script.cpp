/*
 * Starts the menu's music and banner, then plays a timed intro that brings the parts in one after
 * another and ends by pointing at Play. The moves run on their own while the routine waits, so the
 * waits are what keep the steps apart. The button handlers do not depend on the intro: Play leaves
 * through the Loading scene, and the other three open web links.
 */
#include "shell/screens/main_menu_script.h"

#include <string_view>

#include "ads/quillon_ads.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/motion/particles.h"
#include "shell/game_manager.h"
#include "shell/kit/guidance.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"
#include "shell/web_links.h"

namespace velmora {

void MainMenu_script::start() {
    applyMusicRule(*this, MusicRule::MainMenuWhenSound1);
    QuillonStudio::QuillonAds::Instance().ShowBanner(0);
    startRoutine(intro());
}

std::string MainMenu_script::checkSetup() const {
    auto title = Title.lock();
    if (!title) return "MainMenu_script.Title must name the title object";
    return {};
}

Routine MainMenu_script::intro() {
    // A missing title drops only its own step; the rest of the intro still runs.
    if (auto title = Title.lock()) {
        title->setActive(true);
        constexpr float kTitleScale = 1.2867f;
        tweenTo(title.get(), TweenKind::Scale, {kTitleScale, kTitleScale, kTitleScale}, 0.3, "InOutBack");
        ops::playSound(title.get());
    }
    // Leaves a little more than the title's 0.3 s; change a step's duration and its wait together.
    co_await wait(0.4);

    SceneObject* characters = find("Characters");
    ops::glideTo(characters, find("Character_ref"), 0.8, "Linear");
    ops::playSound(characters);
    co_await wait(0.9);

    ops::glideTo(find("Play_btn"), find("play_ref"), 0.8, "Linear");
    ops::playSound(find("btn_apper"));
    co_await wait(0.85);

    tweenTo(find("wheel"), TweenKind::Scale, {1.2f, 1.2f, 0}, 0.1, "Linear");
    if (SceneObject* fx = find("ExtraFX"))
        if (auto* particles = fx->get<ParticleEffect>()) particles->play();
    co_await wait(0.2);

    for (const char* link : {"MoreGames", "RateUs", "Privacypolicy"})
        tweenTo(find(link), TweenKind::Scale, {0.9f, 0.9f, 0}, 0.5, "Linear");
    ops::playSound(find("btn_apper"));
    // Once everything is in, Play is the one thing that bounces.
    guide::lightNext(find("Play_btn"));
}

void MainMenu_script::Play_btn() {
    engine().loadScene(2, true);
    // Setting the name after loadScene is soon enough, since the Loading scene reads it only once
    // its bar and waits are over.
    GameManager::Instance().Scene_name = "loading";
}

void MainMenu_script::MoreGames_btn() { openWebLink(engine(), webLinkSettings(engine()).moreGames); }
void MainMenu_script::Privacy_btn() { openWebLink(engine(), webLinkSettings(engine()).policy); }
void MainMenu_script::Rateus_btn() { openWebLink(engine(), webLinkSettings(engine()).rate()); }

}  // namespace velmora
