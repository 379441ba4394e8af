/*
 * Spins the disc, works out the prize from the angle it stops at, and pays it on claim.
 * TurnWheel() sets the final angle and raises helper; update() eases the disc there and calls
 * givePrize(), which fills the card and stores the prize kind under kPendingKey. Claim_btn() reads
 * that key to choose between the gem and coin payments, so it relies on givePrize() having run.
 */
#include "progress/fortune_wheel_manager.h"

#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/claim.h"
#include "progress/sound_cue.h"
#include "progress/wheel_prize.h"

namespace velmora {

namespace {

// Slow start, fast middle, slow stop.
float smootherstep(float a) { return a * a * a * (a * (6 * a - 15) + 10); }

// The key the claim reads to know which prize is pending: 1 gems, 0 coins.
constexpr const char* kPendingKey = "popup";

void setScale(const ObjectRef& ref, Vec3 scale) {
    if (auto o = ref.lock()) o->localScale = scale;
}

}  // namespace

void FortuneWheelManager::awake() {
    setScale(TurnButton, {1, 1, 0});
    if (auto card = popup.lock()) card->setActive(false);
}

std::string FortuneWheelManager::checkSetup() const {
    auto button = TurnButton.lock();
    if (!button || !button->get<Button>()) return "FortuneWheelManager.TurnButton needs a button";
    if (!Circle.lock()) return "FortuneWheelManager.Circle is not set";
    auto card = popup.lock();
    if (!card || !card->child(1) || !card->child(1)->get<UIImage>() || !card->child(2) ||
        !card->child(2)->get<UIText>())
        return "FortuneWheelManager.popup needs a child 1 with a UI image and a child 2 with a UI text";
    return {};
}

void FortuneWheelManager::TurnWheel() {
    _currentLerpRotationTime = 0;
    helper = true;
    _sectorsAngles = {60, 120, 180, 240, 300, 360};
    const int drawn = engine().random().range(0, static_cast<int>(_sectorsAngles.size()) - 1);
    // A drawn sector of 120 gives -(120 + 2160) = -2280 degrees: six full clockwise turns and 120
    // more.
    _finalAngle = -(_sectorsAngles[static_cast<std::size_t>(drawn)] + kFullTurns);
    if (auto button = TurnButton.lock()) {
        button->localScale = {1, 0.5f, 0};
        if (auto* b = button->get<Button>()) b->interactable = false;
    }
    _isStarted = true;
    showWinningSlice(false);
    if (auto disc = Circle.lock())
        if (auto* s = disc->get<Sound>()) s->play();
}

void FortuneWheelManager::update() {
    double t = _currentLerpRotationTime + engine().time().deltaTime();
    // Compared in whole microseconds, as game time counts, so the spin ends on the frame it should.
    if (Time::toUs(t) > Time::toUs(kSpinSeconds)) {
        t = kSpinSeconds;
        _isStarted = false;
        _startAngle = reduceWheelRotation(_finalAngle);
        givePrize();
    }
    _currentLerpRotationTime = t;
    const float a = static_cast<float>(t / kSpinSeconds);
    auto disc = Circle.lock();
    if (!disc) return;
    // On a spin from 0 to -2280, after 1 s a is 0.25 and eases to about 0.104, so the disc is near
    // -236 degrees; at 2 s it is exactly half way.
    disc->localRotation = _startAngle + (_finalAngle - _startAngle) * smootherstep(a);
    // The spin sound runs with the spin and no longer.
    if (!_isStarted)
        if (auto* s = disc->get<Sound>(); s && s->isPlaying()) s->stop();
}

void FortuneWheelManager::givePrize() {
    if (!helper) return;
    // Cleared before the checks below, so a spin is settled once even if it finds no prize or no
    // card.
    helper = false;
    auto prize = wheelPrizeAt(_startAngle);
    auto card = popup.lock();
    if (!prize || !card) return;
    SceneObject* image = card->child(1);
    SceneObject* amount = card->child(2);
    if (prize->currency == Currency::Gems) {
        diamond = prize->amount;
        if (image)
            if (auto* i = image->get<UIImage>()) i->sprite = Diamond;
    } else {
        coins = prize->amount;
    }
    if (amount)
        if (auto* text = amount->get<UIText>()) text->text = std::to_string(prize->amount);
    playSoundObject(engine(), &object(), "Popup_sound");
    card->setActive(true);
    showWinningSlice(true);
    setScale(TurnButton, {1, 1, 0});
    engine().prefs().setInt(kPendingKey, prize->currency == Currency::Gems ? 1 : 0);
}

// The slice that stopped under the pointer glows while its prize is shown.
void FortuneWheelManager::showWinningSlice(bool on) {
    if (SceneObject* glow = findQuiet("Win_glow")) glow->setActive(on);
}

void FortuneWheelManager::Claim_btn() {
    Routine claim = engine().prefs().getInt(kPendingKey) == 1
                        ? runClaim(*this, payments::wheelGems, diamond, daimondpos)
                        : runClaim(*this, payments::wheelCoins, coins, coinpos);
    startRoutine(payAndClose(std::move(claim)));
}

// The routine is taken by value so that this coroutine owns it while suspended. The card and panel
// close only after the whole claim, its final wait included.
Routine FortuneWheelManager::payAndClose(Routine paying) {
    co_await paying;
    if (auto card = popup.lock()) card->setActive(false);
    if (auto panel = spin_popup.lock()) panel->setActive(false);
}

void FortuneWheelManager::close_btn() {
    if (auto panel = spin_popup.lock()) panel->setActive(false);
    playSoundObject(engine(), &object(), "Popup_close");
}

}  // namespace velmora
