/*
 * Spins a wheel in half-sector steps and writes the name of the sector it stops on. While the
 * pointer is down and isSpinReady is set, update() starts spin(), which clears the flag, steps
 * with growing waits, calls settle() and sets the flag again, so spins never overlap. start() has
 * to run first, because both routines use the totalAngle it derives.
 */
#include "progress/spining_manager.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"

namespace velmora {

namespace {

// The wheel's rotation as a whole degree in 0..359.
int restingDegrees(float rotation) {
    const int whole = static_cast<int>(std::lround(rotation));
    // The remainder keeps the sign of a negative rotation, so a turn is added and reduced again:
    // -90 gives 270.
    return ((whole % 360) + 360) % 360;
}

}  // namespace

void SpiningManager::start() {
    isSpinReady = true;
    // Whole-number division: 8 sectors give 45 degrees. No sectors give 0, which settle() tests
    // for.
    totalAngle = section != 0 ? static_cast<float>(360 / section) : 0.f;
}

std::string SpiningManager::checkSetup() const {
    // Tested first because a negative count cast to size_t below would become huge.
    if (section < 0) return "SpiningManager.section must not be negative";
    if (PrizeName.size() < static_cast<std::size_t>(section))
        return "SpiningManager.PrizeName needs " + std::to_string(section) + " names";
    return {};
}

void SpiningManager::update() {
    if (engine().pointer().isDown() && isSpinReady) startRoutine(spin());
}

Routine SpiningManager::spin() {
    isSpinReady = false;
    randVal = engine().random().range(200, 299);
    auto frame = [this] { return static_cast<float>(engine().time().deltaTime()); };
    timeInterval = frame() * 0.0002f;
    // The waits grow past these shares of the spin: the wheel slows down towards its stop.
    struct Slowdown {
        float share, frames;
    };
    constexpr Slowdown kSlowdowns[] = {{0.2f, 0.5f}, {0.5f, 1}, {0.7f, 1.5f}, {0.8f, 2}, {0.9f, 2.5f}};
    for (int i = 0; i < randVal; ++i) {
        object().localRotation += totalAngle / 2;
        // Shares ascend, so the last one passed wins. With 200 steps the wait becomes half a frame
        // after step 40 and two and a half frames after step 180.
        for (const Slowdown& s : kSlowdowns)
            if (i > std::lround(s.share * static_cast<float>(randVal))) timeInterval = s.frames * frame();
        co_await wait(timeInterval);
    }
    settle();
    isSpinReady = true;
}

void SpiningManager::settle() {
    // Without sectors there is nothing to stop on or name.
    if (totalAngle <= 0) {
        finalAngle = restingDegrees(object().localRotation);
        return;
    }
    const int sector = static_cast<int>(totalAngle);
    // An odd number of half steps ends on a sector's edge, so one more is added. With 45-degree
    // sectors, 202.5 rounds to 203, is no multiple of 45, and moves on to 225, which is sector 5.
    if (restingDegrees(object().localRotation) % sector != 0) object().localRotation += totalAngle / 2;
    finalAngle = restingDegrees(object().localRotation);
    auto label = winText.lock();
    UIText* text = label ? label->get<UIText>() : nullptr;
    for (int j = 0; j < section; ++j)
        if (sector * j == finalAngle && text) text->text = PrizeName[static_cast<std::size_t>(j)];
}

}  // namespace velmora
