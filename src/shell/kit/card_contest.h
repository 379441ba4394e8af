#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/motion/routine.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace velmora {

class Engine;

// The three-round card contest against the rival, shared by the main dress-up's versus half and
// the contest comparison. Each round a category board comes in, both cards come in face down,
// turn over, show a score from 0 to 4, and the higher card wins the round's star; the rival takes
// ties. What differs between the two stages (where things stand, how long each beat lasts, which
// sounds play) is the scene's own `CardContestLayout`; the objects are its own `CardContestStage`.
//
// A scene keeps its layout as a constant and runs the contest from its controller:
//
//     const CardContestLayout kStageLayout{.boardIn = {-0.01f, 0.6f, 0}, ..., .afterWait = {1.3, 1.3, 0.5}};
//
//     Routine Comparison_script::rounds() {
//         contest::showBoard(engine(), find("cat1"), kStageLayout);   // the first board
//         co_await contest::playRounds(engine(), stage(), kStageLayout, Count1, count2);
//         if (contest::playerWins(Count1)) ...                          // the scene's own ending
//     }
//
// where stage() gathers the controller's Card1, Card2, star rows, "cat1".."cat3", "star1" and
// "star2" and its numbers_array. Scores and boards come from the engine's random numbers, so a
// seed gives the same contest every time.
namespace contest {

// The player takes a round only with the higher score.
inline bool playerTakesRound(int playerScore, int rivalScore) { return playerScore > rivalScore; }
// Two or three rounds taken win the contest.
inline bool playerWins(int roundsTaken) { return roundsTaken >= 2; }
// The star (1..3) a side gets for taking round 1..3, given which of its stars already shine: a
// later round fills the next slot only when the one before it is lit, so a side that takes only
// round 3 shows its second star.
int starSlot(int round, const std::array<bool, 3>& lit);

// Where a card stands during a round: at the position of the object named `ref`, or, without
// one, at the local position `local`.
struct Spot {
    std::string ref{};
    Vec3 local{};
};

struct CardContestLayout {
    Vec3 boardIn{}, boardOut{};       // local positions of a round's board, shown and gone
    Spot card1In{}, card2In{};        // where the player's and the rival's card stand in a round
    Vec3 card1Out{}, card2Out{};      // local positions of the cards between rounds
    std::array<double, 3> cardsInWait{};  // per round: after the cards come in
    std::array<double, 3> scoresWait{};   // per round: after the scores show
    std::array<double, 3> afterWait{};    // per round: after the cards go
    std::optional<float> numberScale{};  // the numbers pop up to this scale (none: they just show)
    bool cardSounds = false;          // each card plays its sound as it comes in
    std::string flipSound{};          // object whose sound plays as the cards turn up ("": none)
    std::string playerStarSound{}, rivalStarSound{};  // objects whose sound plays with a star
    bool rivalQuietOnLaterStars = false;  // no rival star sound for round 2's star 2, round 3's star 3
    bool hideNumbersAfterBoard = false;   // number1 and number2 hide as the board leaves
};

// The scene's objects. Cards: child 0 the back, child 1 the front, child 2 the number. Stars:
// child 0 the picture, at scale 0 until won. Effects: child k-1 plays for star k.
struct CardContestStage {
    ObjectRef card1{}, card2{};
    std::array<ObjectRef, 3> playerStars{}, rivalStars{};
    std::array<ObjectRef, 3> boards{};
    ObjectRef playerEffects{}, rivalEffects{};
    ObjectRef number1{}, number2{};  // none: the stage keeps its numbers up
    const std::vector<Sprite>* numbers = nullptr;  // the number pictures by score; the scene's own list
};

// Draws a category (1..4), gives `board` its picture, brings it in and plays its sound.
void showBoard(Engine& engine, SceneObject* board, const CardContestLayout& layout);

// The three rounds, from the first wait with the first board already in place to the last card
// gone. Adds each round to `playerRounds` or `rivalRounds` (the scene's Count1 and count2, which
// must outlive the routine: they are fields of the controller that runs it).
Routine playRounds(Engine& engine, CardContestStage stage, CardContestLayout layout, int& playerRounds,
                   int& rivalRounds);

}  // namespace contest
}  // namespace velmora
