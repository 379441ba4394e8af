#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/motion/routine.h"
#include "platform/scene/object.h"
#include "progress/balance.h"
#include "shell/routing.h"

namespace velmora {

class Behaviour;
class Engine;

// What one reward of a payment gives: the currency, the inclusive range it is drawn from (in
// steps of `step`: the wheel pays 10, 20 or 30), the coin-fly kind and the name of the scene's
// start-point field the items fly from.
struct Reward {
    Currency currency;
    int low, high;
    int step = 1;
    std::string flyKind;
    std::string from;
};

// One step of a claim sequence. `reward` says which reward of the payment an add, bar or fly
// step acts on (only the quiz result card pays two).
struct ClaimStep {
    enum Kind { Add, Bar, Fly, Sound, Wait } kind;
    int reward = 0;
    std::string sound;  // Sound: the sound object's name
    double seconds = 0; // Wait
};
inline ClaimStep addStep(int reward = 0) { return {ClaimStep::Add, reward, {}, 0}; }
inline ClaimStep barStep(int reward = 0) { return {ClaimStep::Bar, reward, {}, 0}; }
inline ClaimStep flyStep(int reward = 0) { return {ClaimStep::Fly, reward, {}, 0}; }
inline ClaimStep soundStep(std::string name) { return {ClaimStep::Sound, 0, std::move(name), 0}; }
inline ClaimStep waitStep(double seconds) { return {ClaimStep::Wait, 0, {}, seconds}; }

// How the scene leaves after the claim: the routing name written to the run record (none: left
// alone), the scene opened (none: the scene stays), and the progress flag set to 1 (none: "").
struct ClaimExit {
    std::string routingName;
    std::optional<SceneTarget> scene;
    std::string flag;
};

inline SceneTarget sceneIndex(int index) { return {index, {}}; }
inline SceneTarget sceneNamed(std::string name) { return {-1, std::move(name)}; }

struct Payment {
    std::string where;
    std::vector<Reward> rewards;
    std::vector<ClaimStep> steps;
    ClaimExit exit;
    // An activity's payment tells the ad layer that the player is into the game (the wheel's
    // prize is not earned by play).
    bool activity = true;
};

// Every place in the game that pays. A paying scene offers its row's reward with offerReward()
// (paying_step.h) at its Next (or submit, or preview) and runs its row with runClaim() from its
// claim button; the wheel, which pays the prize it stops on, only claims.
namespace payments {
inline const Payment kitchen{"kitchen",
                             {{Currency::Coins, 20, 49, 1, "Coin", "diamond_pos"}},
                             {addStep(), barStep(), flyStep(), soundStep("claim"), waitStep(1)},
                             {"popup1", sceneIndex(2), ""}};
inline const Payment hallCleaning{"hall cleaning",
                                  {{Currency::Coins, 15, 30, 1, "Coin", "diamond_pos"}},
                                  {addStep(), barStep(), flyStep(), soundStep("claim"), waitStep(1.2)},
                                  {"popup5", sceneIndex(2), ""}};
inline const Payment quizRound{"quiz round",
                               {{Currency::Coins, 20, 39, 1, "Coin", "coins_pos"}},
                               {waitStep(0.7), flyStep(), addStep(), barStep(), soundStep("claim"), waitStep(2)},
                               {"popup6", sceneIndex(2), ""}};
// The quiz result card (Contest_script): gems first, then coins; the scene stays.
inline const Payment quizResultCard{"quiz result card",
                                    {{Currency::Gems, 10, 20, 1, "Diamond", "diamond_pos"},
                                     {Currency::Coins, 30, 59, 1, "Coin", "coins_pos"}},
                                    {flyStep(0), soundStep("Coins_sound"), waitStep(0.7), flyStep(1),
                                     soundStep("Coins_sound"), addStep(0), addStep(1), barStep(0), barStep(1),
                                     soundStep("claim")},
                                    {}};
inline const Payment contestComparison{"contest comparison",
                                       {{Currency::Coins, 30, 59, 1, "Coin", "coins_pos"}},
                                       {waitStep(0.7), flyStep(), soundStep("Coins_sound"), addStep(), barStep(),
                                        soundStep("claim"), waitStep(1)},
                                       {"Sub_selction", sceneNamed("Loading"), "Vs"}};
inline const Payment trendyDressup{"trendy dress-up",
                                   {{Currency::Gems, 15, 30, 1, "diamond", "diamond_pos"}},
                                   {addStep(), barStep(), flyStep(), soundStep("Coin_sound"), waitStep(0.5)},
                                   {"Sub_selction", sceneNamed("Loading"), "Dressup_scene"}};
inline const Payment makeup{"LoadScene_script",
                            {{Currency::Gems, 10, 19, 1, "diamond", "diamond_pos"}},
                            {addStep(), barStep(), flyStep(), soundStep("claim"), waitStep(1)},
                            {"Sub_selction", sceneNamed("Loading"), "Makeup_scene"}};
inline const Payment photoResult{"photo shoot result",
                                 {{Currency::Coins, 20, 49, 1, "Coin", "coin_pos"}},
                                 {addStep(), barStep(), flyStep(), soundStep("claim"), waitStep(2)},
                                 {"", sceneIndex(1), ""}};
// The fortune wheel pays one of the two, by the segment it stops on; it closes itself afterwards.
inline const Payment wheelCoins{"fortune wheel",
                                {{Currency::Coins, 10, 30, 10, "Coin", "coinpos"}},
                                {soundStep("coin-sound"), addStep(), barStep(), flyStep(), soundStep("claim"),
                                 waitStep(0.5)},
                                {},
                                false};
inline const Payment wheelGems{"fortune wheel",
                               {{Currency::Gems, 5, 15, 5, "diamond", "daimondpos"}},
                               {soundStep("coin-sound"), addStep(), barStep(), flyStep(), soundStep("claim"),
                                waitStep(0.5)},
                               {},
                               false};
}  // namespace payments

// A uniformly drawn amount of the reward's range (bounds included).
int drawAmount(Engine& engine, const Reward& reward);

// What one reward of a claim pays, and where its items fly from (null: no picture).
struct Payout {
    int amount = 0;
    ObjectRef from;
};

// The claim sequence of `payment`: its steps in order, then its exit. Every call pays again (two
// presses, two payments); a scene that wants one payment disables its claim button. Sounds and
// bars are found by name near `owner`; a missing coin-fly effect, kind or start object only
// spoils the picture. Start it from the claim button's handler:
//     startRoutine(runClaim(*this, payments::kitchen, coins, diamond_pos));
Routine runClaim(Behaviour& owner, const Payment& payment, std::vector<Payout> payouts);
Routine runClaim(Behaviour& owner, const Payment& payment, int amount, ObjectRef from);

}  // namespace velmora
