#pragma once
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The map's fortune wheel: one spin of 4 s onto one of six sectors, a prize card, and a claim
// that pays the prize and closes the panel. The turn button stays disabled after the spin, so the
// wheel turns once per visit of the map.
class FortuneWheelManager : public Behaviour {
public:
    bool _isStarted = false;
    std::vector<float> _sectorsAngles;
    float _finalAngle = 0;               // degrees; negative turns clockwise
    float _startAngle = 0;
    double _currentLerpRotationTime = 0;  // seconds since the spin started, capped at the spin's length
    ObjectRef TurnButton;                 // carries the button
    ObjectRef Circle;                     // the disc; carries the spin sound
    ObjectRef popup;                      // the prize card: child 1 the prize image, child 2 the amount text
    ObjectRef spin_popup;                 // the whole panel
    ObjectRef coinpos, daimondpos;        // where the flying coins and gems start
    Sprite Diamond;                       // the gem picture for the prize card
    int coins = 0, diamond = 0;           // the last spin's prize
    bool helper = false;                  // a prize is due

    static constexpr double kSpinSeconds = 4;
    static constexpr float kFullTurns = 2160;  // six turns before the sector

    static void describe(Description<FortuneWheelManager>& d) {
        d.field("_isStarted", &FortuneWheelManager::_isStarted)
            .field("_sectorsAngles", &FortuneWheelManager::_sectorsAngles)
            .field("_finalAngle", &FortuneWheelManager::_finalAngle)
            .field("_startAngle", &FortuneWheelManager::_startAngle)
            .field("_currentLerpRotationTime", &FortuneWheelManager::_currentLerpRotationTime)
            .field("TurnButton", &FortuneWheelManager::TurnButton)
            .field("Circle", &FortuneWheelManager::Circle)
            .field("popup", &FortuneWheelManager::popup)
            .field("spin_popup", &FortuneWheelManager::spin_popup)
            .field("coinpos", &FortuneWheelManager::coinpos)
            .field("daimondpos", &FortuneWheelManager::daimondpos)
            .field("Diamond", &FortuneWheelManager::Diamond)
            .field("coins", &FortuneWheelManager::coins)
            .field("diamond", &FortuneWheelManager::diamond)
            .field("helper", &FortuneWheelManager::helper)
            .handler("TurnWheel", &FortuneWheelManager::TurnWheel)
            .handler("Claim_btn", &FortuneWheelManager::Claim_btn)
            .handler("close_btn", &FortuneWheelManager::close_btn);
    }

    void awake() override;
    void update() override;
    std::string checkSetup() const override;

    void TurnWheel();
    void Claim_btn();
    void close_btn();

private:
    void givePrize();
    void showWinningSlice(bool on);
    Routine payAndClose(Routine paying);
};

}  // namespace velmora
