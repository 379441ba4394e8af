#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/fortune_wheel_manager.h"
#include "progress/wheel_prize.h"

namespace velmora {
namespace {

// One sector of the wheel: what it pays and where a spin onto it leaves the wheel.
struct Sector {
    float finalRotation;
    float reducedRotation;
    Currency currency;
    int amount;
};
constexpr Sector kSectors[] = {
    {-2220, -60, Currency::Coins, 20},  {-2280, -120, Currency::Gems, 10}, {-2340, -180, Currency::Coins, 30},
    {-2400, -240, Currency::Gems, 15},  {-2460, -300, Currency::Coins, 10}, {-2520, 0, Currency::Gems, 5},
};

const Sector* sectorEndingAt(float finalRotation) {
    for (const Sector& s : kSectors)
        if (s.finalRotation == finalRotation) return &s;
    return nullptr;
}

HarnessOptions seeded(std::uint32_t seed) {
    HarnessOptions o;
    o.seed = seed;
    return o;
}

// The map's part that the wheel needs: a canvas with the bars, their coin-fly effect, the store
// card and the wheel panel, shown as the map's wheel button shows it.
struct WheelScene {
    Harness h;
    FortuneWheelManager* wheel = nullptr;

    explicit WheelScene(std::uint32_t seed = 1, double step = 1.0 / 60) : h(seeded(seed)) {
        h.openScene(1);  // any scene to build the fixture in
        h.engine().setStep(step);
        SceneObject* canvas = h.engine().create("Canvas");
        canvas->ui = true;
        canvas->add<Canvas>();
        h.engine().loadPiece("common/store_card.json", *canvas);
        h.engine().loadPiece("common/coin_bar.json", *canvas);
        h.engine().loadPiece("common/fortune_wheel.json", *canvas);
        SceneObject* panel = canvas->findInSubtree("Luckywheel");
        wheel = panel->get<FortuneWheelManager>();
        panel->setActive(true);
        h.frames(1);
    }
    SceneObject& card() { return *h.resolve("Wheel_prize_card"); }
    bool cardShown() { return card().activeInHierarchy(); }
    // Spins and runs frames until the prize card shows; false if it never does.
    bool spin() {
        h.tap("Wheel_turn_btn");
        for (int i = 0; i < 1000 && !cardShown(); ++i) h.frames(1);
        return cardShown();
    }
};

TEST(FortuneWheel, EachSectorPaysItsPrize) {
    for (const Sector& s : kSectors) {
        EXPECT_FLOAT_EQ(reduceWheelRotation(s.finalRotation), s.reducedRotation) << s.finalRotation;
        EXPECT_EQ(wheelPrizeAt(s.reducedRotation), (WheelPrize{s.currency, s.amount})) << s.reducedRotation;
    }
    EXPECT_EQ(wheelPrizeAt(-90), std::nullopt);
}

// Seeds drive the engine's one generator onto every sector in turn; each spin must show the
// sector's prize on the card and the claim must pay exactly that into its key, once.
TEST(FortuneWheel, ASpinShowsItsSectorsPrizeAndTheClaimPaysIt) {
    std::set<float> seen;
    for (std::uint32_t seed = 1; seed < 200 && seen.size() < std::size(kSectors); ++seed) {
        WheelScene w(seed);
        ASSERT_TRUE(w.spin()) << "seed " << seed;
        const Sector* s = sectorEndingAt(w.wheel->_finalAngle);
        ASSERT_NE(s, nullptr) << "seed " << seed << " ends at " << w.wheel->_finalAngle;
        if (!seen.insert(s->finalRotation).second) continue;
        const bool gems = s->currency == Currency::Gems;
        SCOPED_TRACE(s->finalRotation);

        EXPECT_FLOAT_EQ(w.h.resolve("Wheel_circle")->localRotation, s->finalRotation);
        EXPECT_TRUE(w.h.resolve("Win_glow")->activeSelf()) << "the slice under the pointer glows";
        EXPECT_EQ(w.h.textOf(*w.card().child(2)), std::to_string(s->amount));
        EXPECT_EQ(w.h.spriteOf(*w.card().child(1)), gems ? "Gem" : "Coin");
        EXPECT_EQ(w.h.engine().prefs().getInt("popup"), gems ? 1 : 0);
        EXPECT_FALSE(w.h.resolve("Wheel_turn_btn")->get<Button>()->interactable);

        w.h.setPref(gems ? "Gems" : "Coins", 7);
        w.h.tap("Wheel_claim_btn");
        EXPECT_TRUE(w.h.playing(*w.h.resolve("coin-sound")));
        EXPECT_TRUE(w.h.playing(*w.h.resolve("claim")));
        EXPECT_EQ(w.h.engine().prefs().getInt(gems ? "Gems" : "Coins"), 7 + s->amount);
        EXPECT_EQ(w.h.engine().prefs().getInt(gems ? "Coins" : "Gems"), 0);
        EXPECT_EQ(w.h.textOf(*w.h.resolve(gems ? "MainGemBar/#0" : "MainCoinBar/#0")), std::to_string(7 + s->amount));
        w.h.wait(0.5);
        EXPECT_FALSE(w.h.resolve("Luckywheel")->activeSelf());
        EXPECT_FALSE(w.card().activeSelf());
        // Shown again, the panel keeps its turn button disabled: one spin per visit.
        w.h.resolve("Luckywheel")->setActive(true);
        w.h.wait(1);
        EXPECT_FALSE(w.cardShown());
        EXPECT_FALSE(w.h.resolve("Wheel_turn_btn")->get<Button>()->interactable);
        EXPECT_TRUE(w.h.failures().empty()) << w.h.failures().front();
    }
    EXPECT_EQ(seen.size(), std::size(kSectors));
}

// The card shows on the first frame at which more than 4 s have passed since the frame of the
// press, whatever the frame length, and only then.
TEST(FortuneWheel, ThePrizeComesOnceOnTheFirstFrameAfterFourSeconds) {
    for (double step : {1.0 / 60, 0.01, 1.0 / 30}) {
        WheelScene w(1, step);
        w.h.tap("Wheel_turn_btn");
        const std::int64_t pressedUs = w.h.engine().time().nowUs() - w.h.engine().stepUs();
        std::int64_t shownAfterUs = -1;
        while (shownAfterUs < 0 && w.h.engine().time().nowUs() - pressedUs < 5'000'000) {
            const std::int64_t before = w.h.engine().time().nowUs() - pressedUs;
            EXPECT_FALSE(w.cardShown()) << "at " << before << " us";
            EXPECT_FALSE(w.h.resolve("Win_glow")->activeSelf()) << "no slice glows while the wheel turns";
            w.h.frames(1);
            if (w.cardShown()) shownAfterUs = w.h.engine().time().nowUs() - pressedUs;
            if (shownAfterUs >= 0) {
                EXPECT_LE(before, 4'000'000) << step;
            }
        }
        EXPECT_GT(shownAfterUs, 4'000'000) << step;
        // Hidden by hand, the card stays hidden: the prize was given once.
        w.card().setActive(false);
        w.h.wait(1);
        EXPECT_FALSE(w.cardShown()) << step;
        EXPECT_FALSE(w.wheel->helper);
    }
}

TEST(FortuneWheel, TheWheelSlowsIntoItsStopAndRestsThere) {
    WheelScene w;
    ASSERT_TRUE(w.spin());
    const float final = w.wheel->_finalAngle;
    // From rest at 0, the halfway point of the smootherstep is half the turn.
    WheelScene again;
    again.h.tap("Wheel_turn_btn");
    again.h.wait(2 - again.h.engine().stepUs() / 1e6);
    EXPECT_NEAR(again.h.resolve("Wheel_circle")->localRotation, again.wheel->_finalAngle / 2, 1);
    w.h.wait(2);
    EXPECT_FLOAT_EQ(w.h.resolve("Wheel_circle")->localRotation, final);
    EXPECT_FALSE(w.h.playing(*w.h.resolve("Wheel_circle")));
}

TEST(FortuneWheel, CloseHidesThePanelWithItsSound) {
    WheelScene w;
    w.h.tap("Wheel_close_btn");
    EXPECT_FALSE(w.h.resolve("Luckywheel")->activeSelf());
    EXPECT_TRUE(w.h.playing(*w.h.resolve("Popup_close")));
    EXPECT_TRUE(w.h.failures().empty());
}

// The button squashes while the wheel turns, as the wheel's rules say; its face keeps its shape
// and greys while the button takes no presses.
TEST(FortuneWheel, TheSpinButtonsFaceKeepsItsShapeAndGreysWhileItCannotBePressed) {
    WheelScene w;
    SceneObject& face = *w.h.resolve("Spin_face");
    auto grey = [](SceneObject& o) { return o.get<Grayscale>() && o.get<Grayscale>()->enabled; };
    EXPECT_FALSE(grey(face));
    w.h.tap("Wheel_turn_btn");
    w.h.frames(1);
    EXPECT_FLOAT_EQ(w.h.resolve("Wheel_turn_btn")->localScale.y, 0.5f);
    EXPECT_EQ(face.lossyScale().y, 1.f);
    EXPECT_TRUE(grey(face));
    EXPECT_TRUE(grey(*face.child(0)));
    EXPECT_TRUE(w.h.failures().empty()) << w.h.failures().front();
}

// Every amount on the wheel reads level while the wheel turns and where it stops.
TEST(FortuneWheel, TheAmountsStayLevelWhileTheWheelTurns) {
    WheelScene w;
    auto levelAmounts = [&](const char* when) {
        for (int sector = 0; sector < 360; sector += 60) {
            SceneObject* amount = w.h.resolve("Sector_" + std::to_string(sector) + "/Amount");
            ASSERT_NE(amount, nullptr) << sector;
            EXPECT_NEAR(std::remainder(amount->rotation(), 360.f), 0, 0.01) << when << ", sector " << sector;
        }
    };
    levelAmounts("at rest");
    w.h.tap("Wheel_turn_btn");
    w.h.wait(1.3);
    ASSERT_GT(std::abs(std::remainder(w.h.resolve("Wheel_circle")->localRotation, 60.f)), 1);
    levelAmounts("turning");
    w.h.wait(3);
    ASSERT_TRUE(w.cardShown());
    levelAmounts("stopped");
}

}  // namespace
}  // namespace velmora
