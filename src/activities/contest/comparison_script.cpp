/*
 * Plays the contest as a chain of timed routines. start() dresses both girls and brings in the
 * offer, and closing the offer leads through close_wait() to the card rounds and then to result(),
 * which clears the loser away and slides in the next button. That button offers the reward, and
 * the claim button pays the amount kept in number2. Count1 carries the player's score from the
 * rounds to the verdict. Scene objects are mostly found by name, and many missing ones are skipped
 * so that the sequence goes on.
 */
#include "activities/contest/comparison_script.h"

#include <algorithm>

#include "character/girl_art.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/claim.h"
#include "progress/paying_step.h"
#include "shell/animations/animation_script.h"
#include "shell/game_manager.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

namespace {

// The comparison's stage: boards come down the middle, each girl's card stands before her.
const contest::CardContestLayout kStage{.boardIn = {-0.01f, 0.6f, 0},
                                        .boardOut = {-0.01f, 5.22f, 0},
                                        .card1In = {"", {-0.95f, 5.39f, 0}},
                                        .card2In = {"", {6.67f, 5.39f, 0}},
                                        .card1Out = {-0.87f, 0.05f, 0},
                                        .card2Out = {6.67f, -0.54f, 0},
                                        .cardsInWait = {0.6, 0.8, 0.8},
                                        .scoresWait = {1.3, 1.3, 1.3},
                                        .afterWait = {1.3, 1.3, 0.5},
                                        .numberScale = 0.5f,
                                        .cardSounds = true,
                                        .flipSound = "cardflip_sound",
                                        .playerStarSound = "star_sound",
                                        .rivalStarSound = "star_sound",
                                        .rivalQuietOnLaterStars = false,
                                        .hideNumbersAfterBoard = true};

// A local position used for either stage, so it is measured from the parent of whichever stage
// won.
constexpr Vec3 kWinnerSpot{0.3f, -2.97f, 0};
// The next button comes to rest this far inside the screen's right edge (its anchor offset).
constexpr float kNextFromRightEdge = -200;

// The girl of the run, or the stage's own when the run chose none (tests, a direct start).
std::string playerGirl() { return GameManager::Instance().Charcter_Name.value_or(""); }

// The rival is the princess after the player's in the profile's order (after the first, when the run chose none).
std::string rivalOf(const std::string& girl) {
    // With three girls, the first gets index (0 + 1) % 3 = 1 and the last gets (2 + 1) % 3 = 0, so
    // the order wraps round. An unknown or empty name gives index 1, so the list must hold at
    // least two girls.
    const auto girls = doll::girls();
    const auto it = std::find(girls.begin(), girls.end(), girl);
    return girls[it == girls.end() ? 1 : (it - girls.begin() + 1) % girls.size()];
}

}  // namespace

// Returns the complaint as text, or an empty string when the set-up is complete. Five pictures are
// needed because the card numbers run from 0 to 4.
std::string Comparison_script::checkSetup() const {
    if (numbers_array.size() < 5) return "Comparison_script.numbers_array needs the card numbers 0 to 4";
    if (!stage1.lock() || !stage2.lock()) return "Comparison_script needs both stages";
    return {};
}

void Comparison_script::start() {
    applyMusicRule(*this, MusicRule::Activity);
    startRoutine(begin());
}

Routine Comparison_script::begin() {
    // Dolls come first and clothes and makeup after, all before the first wait, because wear()
    // switches off layers of the doll that dressGirls() has set up.
    dressGirls();
    Dress_fun();
    Makeup();
    co_await wait(1);
    if (SceneObject* container = find("Container"))
        if (auto* slides = container->get<Animation_script>()) slides->anim1(container);
    co_await wait(1.2);
    SceneObject* offer = find("special_offer");
    if (SceneObject* shown = find("OFFER_REF"); offer && shown) offer->setPosition(shown->position());
}

void Comparison_script::dressGirls() {
    // An empty name leaves the player's doll as the stage has it, while the rival is still
    // dressed, as the second girl in the order.
    const std::string girl = playerGirl();
    if (auto s = stage1.lock())
        if (SceneObject* character = s->findPath("Character"); character && !girl.empty())
            doll::dressAsGirl(*character, girl, engine().resources());
    if (auto s = stage2.lock())
        if (SceneObject* rival = s->findPath("Rival"))
            doll::dressAsGirl(*rival, rivalOf(girl), engine().resources());
}

void Comparison_script::Dress_fun() { dress(contestClothes()); }

void Comparison_script::Makeup() { dress(contestMakeup()); }

void Comparison_script::dress(std::span<const LookPart> parts) {
    // These locals hold both stages for the whole call, so the raw pointers taken from them below
    // stay valid through the loop.
    auto player = stage1.lock(), rival = stage2.lock();
    const Contestant girls[] = {{player ? player->findPath("Character") : nullptr, player ? player->findPath("Look") : nullptr},
                                {rival ? rival->findPath("Rival") : nullptr, rival ? rival->findPath("look") : nullptr}};
    for (const LookPart& part : parts) {
        const std::string choice = chosenFor(part, engine().prefs());
        // A part the player left out is skipped for both girls, so the rival wears only the kinds
        // of piece the player chose.
        if (choice.empty()) continue;
        wear(girls[0], part, part.player, choice);
        // The random number doubles as the picture's name. For the "Dress1" part a draw of 7 out
        // of 11 gives "Velmora/Frocks/7".
        wear(girls[1], part, part.rival, std::to_string(engine().random().range(1, part.rivalPicks)));
    }
}

void Comparison_script::wear(const Contestant& girl, const LookPart& part, const char* name, const std::string& item) {
    SceneObject* o = girl.look ? girl.look->findPath(name) : nullptr;
    auto* sprite = o ? o->get<SpriteRenderer>() : nullptr;
    // Leaves before any covered layer is switched off, so a missing part does not leave the girl
    // without the clothes or hair she stands in.
    if (!sprite) {
        engine().log().warn(std::string("Comparison_script: the stage has no look part \"") + name + "\"");
        return;
    }
    // Drawn at the part's size on the doll's sheet, so it stays crisp where it is worn.
    sprite->sprite = engine().resources().sprite(part.folder + item,
                                                 static_cast<int>(sprite->size.x * 100),
                                                 static_cast<int>(sprite->size.y * 100));
    o->setActive(true);
    // Unused places in covers are null and are skipped. Several garments may cover the same layer,
    // as switching it off again changes nothing.
    for (const char* covered : part.covers)
        if (SceneObject* own = covered && girl.doll ? girl.doll->findPath(covered) : nullptr) own->setActive(false);
}

void Comparison_script::close_offerbtn() {
    // The flag is set before the routine starts and is not cleared in this class, so a second
    // press cannot run a second contest alongside the first.
    if (offerClosed_) return;
    offerClosed_ = true;
    ops::show(popup1, false);
    startRoutine(close_wait());
}

Routine Comparison_script::close_wait() {
    // Each wait outlasts the movement before it, 0.9 against 0.8 seconds and later 0.7 against
    // 0.5, so every piece has settled before the next one starts.
    ops::glideTo(find("Bar_obj"), find("Barobject_ref"), 0.8, "OutBounce");
    co_await wait(0.9);
    ops::glideTo(find("Sidebar_btn"), find("Side_bar_ref"), 0.8, "OutBounce");
    co_await wait(0.9);
    SceneObject* emblem = find("Vs");
    ops::moveLocal(emblem, {0, 0, 0}, 0.5, "Linear");
    ops::playSound(emblem);
    co_await wait(0.7);
    character_comparison();
}

void Comparison_script::character_comparison() {
    contest::showBoard(engine(), find("cat1"), kStage);
    startRoutine(rounds());
}

contest::CardContestStage Comparison_script::contestStage() const {
    contest::CardContestStage stage;
    stage.card1 = Card1;
    stage.card2 = Card2;
    stage.playerStars = {ch1_star1, ch1_star2, ch1_star3};
    stage.rivalStars = {ch2_star1, ch2_star2, ch2_star3};
    stage.boards = {refOf(find("cat1")), refOf(find("cat2")), refOf(find("cat3"))};
    stage.playerEffects = refOf(find("star1"));
    stage.rivalEffects = refOf(find("star2"));
    stage.number1 = Number1;
    stage.number2 = Number2;
    // Hands over the address of this behaviour's own list, so the list must stay alive and in
    // place while the rounds run.
    stage.numbers = &numbers_array;
    return stage;
}

Routine Comparison_script::rounds() {
    // The rounds must finish before result() starts, because the verdict is read from Count1.
    co_await contest::playRounds(engine(), contestStage(), kStage, Count1, count2);
    co_await result();
}

Routine Comparison_script::result() {
    ops::show(vs, false);
    co_await wait(0.65);
    // Decided once and kept across the waits, so the stage that stays visible is also the one that
    // moves to the winner's spot.
    const bool won = contest::playerWins(Count1);
    if (won) {
        // A win hides the rival's whole stage and the player's own stars. A loss hides the
        // player's stage and shrinks the rival's star effects to zero scale instead of switching
        // them off.
        for (const ObjectRef* hidden : {&stage2, &ch1_star1, &ch1_star2, &ch1_star3}) ops::show(*hidden, false);
    } else {
        ops::show(stage1, false);
        if (SceneObject* effects = find("star2"))
            for (std::size_t k : {1u, 2u, 0u})
                if (SceneObject* fx = effects->child(k)) fx->localScale = {0, 0, 0};
        ops::show(ch2_star2, false);
        ops::show(ch2_star3, false);
    }
    co_await wait(0.7);
    ops::moveLocal(ops::live(won ? stage1 : stage2), kWinnerSpot, 0.7);
    co_await wait(0.9);

    SceneObject* sash = find("Sash");
    ops::moveLocal(sash, {0.4f, 0.52f, 0}, 0.5, "Linear");
    ops::playSound(sash);
    co_await wait(0.7);
    ops::moveLocal(find("Winner"), {0.17f, -0.43f, 0}, 0.3, "Linear");
    ops::playParticle(find("p1"));
    ops::playSound(find("Finish_sound"));
    ops::show(find("Winner_celebration"));
    co_await wait(1);
    // Only x changes. Were the camera 1000 wide, the button would stop at 1000 / 2 - 200 = 300,
    // keeping its own height and depth.
    if (SceneObject* next = find("Next_btn"))
        tweenTo(next, TweenKind::LocalPosition,
                {Camera::kWidth / 2 + kNextFromRightEdge, next->localPosition.y, next->localPosition.z}, 0.5);
}

void Comparison_script::Next_btn() {
    // The amount returned here is what claim_btn() pays later, so this handler has to run first.
    // Both name the same payment, contestComparison.
    number2 = offerReward(*this, payments::contestComparison,
                          {.card = popup, .amounts = {Text2}, .button = find("Next_btn"), .showAfter = 1,
                           .sound = "Popup_sound"});
}

void Comparison_script::claim_btn() {
    startRoutine(runClaim(*this, payments::contestComparison, number2, coins_pos));
}

}  // namespace velmora
