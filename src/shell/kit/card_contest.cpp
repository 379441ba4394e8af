/*
 * Plays a card contest as one routine: timed waits separate the beats, and tweens started at one
 * beat run on during the wait after it. playRounds looks its cards, boards and stars up anew
 * through their ObjectRefs, draws both scores and hands the result to award, which lights a star
 * and adds to the winner's count. A star's picture scale doubles as its record, so starSlot
 * decides from what is lit, not from the counts. The caller shows the first board before the
 * routine starts; the later boards and the face-down deals come from the routine.
 */
#include "shell/kit/card_contest.h"

#include <cmath>

#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "shell/kit/scene_ops.h"

namespace velmora::contest {

namespace {

constexpr const char* kLinear = "Linear";
constexpr double kTurn = 0.77, kTurnDown = 0.74;
constexpr float kEdgeOn = -88;  // a face turned this far about its upright axis shows only its edge

// Null when the object has gone, so turn and showFace skip a card that was lost during a wait.
SceneObject* part(const ObjectRef& ref, std::size_t index) {
    SceneObject* o = ops::live(ref);
    return o ? o->child(index) : nullptr;
}

// A card face turned about its upright axis: the engine draws in the plane, so the turn is the
// face's width narrowing to its edge and widening back.
void turn(SceneObject* face, float degrees, double seconds) {
    if (!face) return;
    // The width comes from the height, not from the present width, which an earlier turn may have
    // narrowed; this takes a face's full width and height scales to be equal. At height 1, -88
    // degrees gives a width of about 0.035, and 0 degrees gives 1 again.
    const float height = std::abs(face->localScale.y);
    const float width = height * static_cast<float>(std::cos(degrees * 3.14159265358979 / 180));
    tweenTo(face, TweenKind::Scale, {width, height, face->localScale.z}, seconds, kLinear);
}

// A face shows or hides: a UI face by its image, a sprite face by itself.
void showFace(SceneObject* face, bool on) {
    if (!face) return;
    // An enabled image on an inactive object stays unseen, so showing activates the object first.
    // Hiding a UI face switches off its image alone and leaves the object active.
    if (on) face->setActive(true);
    if (auto* image = face->get<UIImage>()) image->enabled = on;
    else face->setActive(on);
}

// A star counts as lit once either axis of its picture has left scale 0; a missing picture counts
// as unlit.
bool shines(const ObjectRef& star) {
    const SceneObject* picture = part(star, 0);
    return picture && (std::abs(picture->localScale.x) > 1e-6f || std::abs(picture->localScale.y) > 1e-6f);
}

void playSoundOf(Engine& engine, const std::string& name, const SceneObject* near) {
    if (!name.empty()) ops::playSound(engine.find(name, near));
}

void moveTo(Engine& engine, SceneObject* card, const Spot& spot, double seconds) {
    if (!card) return;
    if (spot.ref.empty()) ops::moveLocal(card, spot.local, seconds, kLinear);
    else ops::glideTo(card, engine.find(spot.ref, card), seconds, kLinear);
}

// Both cards shown face down, as round 1 starts: backs up, fronts hidden and turned away.
void dealFaceDown(const CardContestStage& stage) {
    for (const ObjectRef* card : {&stage.card1, &stage.card2}) {
        ops::show(*card);
        showFace(part(*card, 0), true);
        showFace(part(*card, 1), false);
        // The front narrows while hidden, so that the reveal has an edge to widen from.
        turn(part(*card, 1), kEdgeOn, kTurn);
        turn(part(*card, 0), 0, kTurn);
    }
}

void showScore(Engine& engine, const CardContestStage& stage, const CardContestLayout& layout, SceneObject* number,
               int score) {
    if (!number) return;
    // A score without a picture logs a warning, and the number still appears with the picture it
    // had before.
    if (stage.numbers && score < static_cast<int>(stage.numbers->size()))
        ops::setSprite(number, (*stage.numbers)[score]);
    else
        engine.log().warn("card contest: no number picture for the score " + std::to_string(score));
    showFace(number, true);
    if (!layout.numberScale) return;
    number->localScale = {0, 0, number->localScale.z};
    ops::scaleTo(number, {*layout.numberScale, *layout.numberScale}, 0.4);
}

// The round's star for its winner: the next free slot of its row lights, with its effect.
void award(Engine& engine, const CardContestStage& stage, const CardContestLayout& layout, int round, bool player,
           int& count) {
    const auto& row = player ? stage.playerStars : stage.rivalStars;
    // The lit stars are read before the new one grows. A side that won only round 1 has {true,
    // false, false} in round 3, so it gets star 2, which is row[1].
    const int star = starSlot(round, {shines(row[0]), shines(row[1]), shines(row[2])});
    if (SceneObject* picture = part(row[star - 1], 0)) ops::scaleTo(picture, {1, 1}, 0.3);
    ++count;
    ops::playParticle(part(player ? stage.playerEffects : stage.rivalEffects, star - 1));
    const bool quiet = !player && layout.rivalQuietOnLaterStars && round > 1 && star == round;
    if (!quiet) playSoundOf(engine, player ? layout.playerStarSound : layout.rivalStarSound, ops::live(stage.card1));
}

}  // namespace

int starSlot(int round, const std::array<bool, 3>& lit) {
    if (round <= 1) return 1;
    if (round == 2) return lit[0] ? 2 : 1;
    return lit[1] ? 3 : 2;
}

void showBoard(Engine& engine, SceneObject* board, const CardContestLayout& layout) {
    // Drawn before the null test, so a missing board uses up its random number too and the scores
    // after it stay the same for a seed.
    const int category = engine.random().range(1, 4);
    if (!board) return;
    ops::setSprite(board, engine.resources().sprite("Categories/" + std::to_string(category)));
    ops::moveLocal(board, layout.boardIn, 0.3, kLinear);
    ops::playSound(board);
}

// The stage and layout are copies because the routine runs on after the call that made it. The
// stage's numbers list is still only pointed to, so it must last as long as the routine.
Routine playRounds(Engine& engine, CardContestStage stage, CardContestLayout layout, int& playerRounds,
                   int& rivalRounds) {
    co_await wait(0.6);
    for (int i = 0; i < 3; ++i) {
        const int round = i + 1;
        if (round > 1) {
            showBoard(engine, ops::live(stage.boards[i]), layout);
            dealFaceDown(stage);
            // Outlasts the 0.77 s turns and the 0.3 s board move, so the backs are at full width
            // before the cards come in.
            co_await wait(0.85);
        }
        moveTo(engine, ops::live(stage.card1), layout.card1In, 0.5);
        moveTo(engine, ops::live(stage.card2), layout.card2In, 0.5);
        if (layout.cardSounds)
            for (const ObjectRef* card : {&stage.card1, &stage.card2}) ops::playSound(ops::live(*card));
        co_await wait(layout.cardsInWait[i]);

        for (const ObjectRef* card : {&stage.card1, &stage.card2}) turn(part(*card, 0), kEdgeOn, kTurnDown);
        // Waits exactly as long as the backs take to narrow, so the faces swap while edge-on.
        co_await wait(kTurnDown);

        for (const ObjectRef* card : {&stage.card1, &stage.card2}) {
            showFace(part(*card, 0), false);
            showFace(part(*card, 1), true);
            turn(part(*card, 1), 0, kTurn);
        }
        playSoundOf(engine, layout.flipSound, ops::live(stage.card1));
        co_await wait(0.8);

        const int playerScore = engine.random().range(0, 4);
        const int rivalScore = engine.random().range(0, 4);
        showScore(engine, stage, layout, part(stage.card1, 2), playerScore);
        showScore(engine, stage, layout, part(stage.card2, 2), rivalScore);
        co_await wait(layout.scoresWait[i]);

        // Scores of 3 and 3 give false here, so rivalRounds goes up.
        const bool player = playerTakesRound(playerScore, rivalScore);
        award(engine, stage, layout, round, player, player ? playerRounds : rivalRounds);
        co_await wait(2);

        ops::moveLocal(ops::live(stage.boards[i]), layout.boardOut, 0.3, kLinear);
        if (layout.hideNumbersAfterBoard) {
            ops::show(stage.number1, false);
            ops::show(stage.number2, false);
        }
        co_await wait(0.5);

        // Hidden first, so the move out is not seen. The next deal shows the cards again; after
        // round 3 they stay hidden.
        for (auto [card, out] : {std::pair{&stage.card1, layout.card1Out}, std::pair{&stage.card2, layout.card2Out}}) {
            ops::show(*card, false);
            ops::moveLocal(ops::live(*card), out, 0.3, kLinear);
        }
        co_await wait(layout.afterWait[i]);
    }
}

}  // namespace velmora::contest
