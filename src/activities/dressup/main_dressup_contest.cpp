// The versus half of the main dress-up: the intro, the three card rounds against the rival, the
// sash and the banner, and Next, which carries the dressed girl into the photo shoot.
#include <string>

#include "activities/dressup/dressup_stage.h"
#include "activities/dressup/main_dressup.h"
#include "character/doll_layers.h"
#include "character/girl_art.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/game_manager.h"
#include "shell/kit/card_contest.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

constexpr int kPhotoShoot = 16;

// The rounds as this stage plays them: the boards come down over the runway, the cards stand at
// their marks between the girls and leave below the screen.
const contest::CardContestLayout kVersusLayout{
    .boardIn = {0.0f, 3.7f, 0},
    .boardOut = {0.0f, 8.5f, 0},
    .card1In = {.ref = "card1_ref"},
    .card2In = {.ref = "card2_ref"},
    .card1Out = {-300.0f, -900.0f, 0},
    .card2Out = {300.0f, -900.0f, 0},
    .cardsInWait = {0.7, 0.8, 0.8},
    .scoresWait = {2.6, 1.3, 1.3},
    .afterWait = {0.5, 0.8, 0.5},
    .playerStarSound = "star1",
    .rivalStarSound = "star2",
    .rivalQuietOnLaterStars = true,
};

// The rival is one of the other princesses: the first of them that the player did not choose.
std::string rivalOf(const RecordText& chosen) {
    for (const char* girl : doll::girls())
        if (!chosen || *chosen != girl) return girl;
    return doll::girls().front();
}

void picture(Resources& art, SceneObject* o, const std::string& path, const char* layer) {
    const doll::Layer* l = doll::layer(layer);
    if (!o || !l) return;
    setSprite(o, art.sprite(path, static_cast<int>(l->area.w), static_cast<int>(l->area.h)));
}

// The sash becomes part of her once it is on, so she wears it into the photo shoot.
void wearSash(SceneObject* sash, SceneObject* girl) {
    if (!sash || !girl || sash->parent() == girl) return;
    const Vec3 at = sash->position();
    girl->adopt(sash->detach());
    sash->localScale = {1 / girl->localScale.x, 1 / girl->localScale.y, 1};
    sash->setPosition(at);
}

}  // namespace

void Main_Dressup::describeContest(Description<Main_Dressup>& d) {
    using S = Main_Dressup;
    d.field("screen1", &S::screen1).field("screen2", &S::screen2).field("ch1_star1", &S::ch1_star1)
        .field("ch1_star2", &S::ch1_star2).field("ch1_star3", &S::ch1_star3).field("ch2_star1", &S::ch2_star1)
        .field("ch2_star2", &S::ch2_star2).field("ch2_star3", &S::ch2_star3).field("Card1", &S::Card1)
        .field("Card2", &S::Card2).field("Stars", &S::Stars).field("numbers_array", &S::numbers_array)
        .field("Count1", &S::Count1).field("count2", &S::count2)
        .handler("character_comparison", &S::character_comparison).handler("Next_btn", &S::Next_btn);
    d.looksUp({"Character (1)", "bg", "cat1", "cat2", "cat3", "card1_ref", "card2_ref", "star1", "star2", "Sash",
               "Winner", "Loser", "Next_btn", "Finish_ref", "Model_appear (1)", "Finish_particles", "CloseEye1",
               "Hair (1)", "Hair1 (1)", "EyebrowD (1)", "Bars", "hand"});
}

// The rival wears the other girl's own body, hair and face under the outfit the scene gave her.
void Main_Dressup::dressRival() {
    SceneObject* rival = find("Character (1)");
    if (!rival) return;
    const std::string girl = rivalOf(GameManager::Instance().Charcter_Name);
    Resources& art = engine().resources();
    setSprite(rival, art.sprite(doll::kBodyArt + girl, static_cast<int>(doll::kSheetWidth), static_cast<int>(doll::kSheetHeight)));
    picture(art, find("CloseEye1"), doll::kEyelidArt + girl, "CloseEye");
    picture(art, find("Hair1 (1)"), doll::kBackHairArt + girl, "Hair1");
    picture(art, find("Hair (1)"), doll::kHairArt + girl, "Hair");
    picture(art, find("EyebrowD (1)"), doll::kBrowArt + girl, "EyebrowD");
}

Routine Main_Dressup::versusIntro() {
    show(find("hand"), false);
    co_await wait(0.7);
    showImage(live(screen1), true);
    animate(live(screen1), true);
    co_await wait(3);
    show(live(Dressup_obj), false);
    show(find("Bars"), false);  // the contest pays nothing: the stage shows no purse
    if (SceneObject* bg = find("bg")) {
        show(bg->child(0), false);
        setSprite(bg, engine().resources().sprite("Velmora/Vs", 1920, 1080));
    }
    dressRival();
    moveLocal(live(Character), dressup::kVersus, 0.4, "Linear");
    co_await wait(0.7);
    showImage(live(screen1), false);
    animate(live(screen1), false);
    showImage(live(screen2), true);
    animate(live(screen2), true);
    co_await wait(5);
    showImage(live(screen2), false);
    animate(live(screen2), false);
    playEffect(find("Model_appear (1)"));
    if (SceneObject* rival = find("Character (1)")) {
        fadeSprite(rival, 1, 1.5);
        for (std::size_t i = 0; i < rival->childCount(); ++i) {
            fadeSprite(rival->child(i), 1, 1.5);
            playSound(rival);
        }
    }
    co_await wait(2);
    character_comparison();
}

void Main_Dressup::character_comparison() {
    show(live(Stars));
    contest::showBoard(engine(), find("cat1"), kVersusLayout);
    startRoutine(rounds());
}

ObjectRef Main_Dressup::refOf(const char* name) const {
    SceneObject* o = find(name);
    return o ? o->ref() : ObjectRef{};
}

Routine Main_Dressup::rounds() {
    const contest::CardContestStage stage{
        .card1 = Card1,
        .card2 = Card2,
        .playerStars = {ch1_star1, ch1_star2, ch1_star3},
        .rivalStars = {ch2_star1, ch2_star2, ch2_star3},
        .boards = {refOf("cat1"), refOf("cat2"), refOf("cat3")},
        .playerEffects = refOf("star1"),
        .rivalEffects = refOf("star2"),
        .numbers = &numbers_array,
    };
    co_await contest::playRounds(engine(), stage, kVersusLayout, Count1, count2);
    co_await wait(0.65);
    show(live(Stars), false);
    moveLocal(find("Character (1)"), dressup::kRivalGone, 0.6, "Linear");
    co_await wait(0.7);
    moveLocal(live(Character), dressup::kCentre, 0.6, "Linear");
    if (contest::playerWins(Count1)) {
        SceneObject* sash = find("Sash");
        moveLocal(sash, dressup::kSashOn, 0.5, "Linear");
        playSound(sash);
        startRoutine(finish());
        co_return;
    }
    co_await wait(0.7);
    SceneObject* loser = find("Loser");
    show(loser);
    moveLocal(loser, dressup::kBannerIn, 0.3, "Linear");
    glideTo(find("Next_btn"), find("Finish_ref"), 0.5);
}

Routine Main_Dressup::finish() {
    co_await wait(0.7);
    wearSash(find("Sash"), live(Character));
    SceneObject* winner = find("Winner");
    show(winner);
    moveLocal(winner, dressup::kBannerIn, 0.3, "Linear");
    playSound(winner);
    react(live(Character), Mood::Happy);
    co_await wait(0.4);
    playEffect(find("Finish_particles"));
    co_await wait(1);
    glideTo(find("Next_btn"), find("Finish_ref"), 0.5);
    playSound(find("Finish_particles"));
}

// She goes on to the photo shoot as she is dressed; it takes her away when it ends.
void Main_Dressup::Next_btn() {
    if (SceneObject* girl = live(Character)) engine().keepAcrossScenes(*girl);
    GameManager::Instance().Scene_name = "End";
    engine().loadScene(kPhotoShoot);
}

}  // namespace velmora
