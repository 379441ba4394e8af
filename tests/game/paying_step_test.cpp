/*
 * Checks offerRewards over four kinds of payment, each on a freshly built canvas with the shared
 * reward card, a Next button and one amount text per reward. The amounts are drawn and written at
 * once, while the card itself may appear later, so the test reads the texts first and then steps
 * time up to the card's arrival.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/components.h"
#include "progress/paying_step.h"
#include "progress_fixture.h"

namespace velmora {
namespace {

// The offer of each kind of row on the shared card: one coin or gem reward, or the quiz result
// card's two; at once or after a while; from a Next button or from none.
TEST(PayingStep, OffersTheRowsRewardsOnTheCardAndTakesTheButtonAway) {
    struct Case {
        const Payment* payment;
        bool fromButton;
        double showAfter;
        const char* sound;
        const char* icon;  // the card's icon that shows
    };
    const Case cases[] = {{&payments::kitchen, true, 0, "", "Coin_icon"},
                          {&payments::makeup, true, 0, "", "Gem_icon"},
                          {&payments::quizRound, false, 1, "", "Coin_icon"},
                          {&payments::quizResultCard, false, 1, "Popup_sound", "Gem_icon"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payment->where);
        Harness h;
        SceneObject* canvas = buildPayingFixture(h);
        SceneObject* next = canvas->addChild("Next_btn");
        // Given a size and an image as well as a Button, so that its being visible or not means
        // something below.
        next->ui = true;
        next->size = {300, 120};
        next->add<UIImage>();
        next->add<Button>();
        SceneObject* card = h.resolve("Reward_card");
        std::vector<ObjectRef> texts;
        // One text for each reward, in the same order, because offered[i] is compared with
        // texts[i].
        for (std::size_t i = 0; i < c.payment->rewards.size(); ++i) {
            SceneObject* text = canvas->addChild("Amount" + std::to_string(i));
            text->add<UIText>();
            texts.push_back(text->ref());
        }
        // A bare behaviour stands in for the scene that makes the offer.
        auto* scene = h.engine().create("Scene")->add<Behaviour>();
        h.frames(1);

        const std::vector<int> offered = offerRewards(
            *scene, *c.payment, {card->ref(), texts, c.fromButton ? next : nullptr, c.showAfter, c.sound});
        ASSERT_EQ(offered.size(), c.payment->rewards.size());
        for (std::size_t i = 0; i < offered.size(); ++i) {
            const Reward& r = c.payment->rewards[i];
            // Both ends of the range are allowed amounts.
            EXPECT_GE(offered[i], r.low);
            EXPECT_LE(offered[i], r.high);
            EXPECT_EQ(h.textOf(*texts[i].lock()), std::to_string(offered[i])) << "written at once";
        }
        EXPECT_EQ(h.visible(*next), !c.fromButton) << "the button it came from goes; another stays";
        // activeSelf looks at the icon's own switch, so this holds even while the card around it
        // is still hidden.
        EXPECT_TRUE(h.resolve(std::string("Reward_card/Card/") + c.icon)->activeSelf());
        if (c.showAfter > 0) {
            EXPECT_FALSE(card->activeSelf()) << "not yet";
            // Checks either side of the delay: for 1 second, the card is still hidden at about
            // 0.95 and showing by about 1.05.
            h.wait(c.showAfter - 0.05);
            EXPECT_FALSE(card->activeSelf());
            h.wait(0.1);
        }
        EXPECT_TRUE(card->activeSelf());
        if (*c.sound) {
            EXPECT_TRUE(h.playing(*h.resolve(c.sound))) << "its sound with it";
        }
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

}  // namespace
}  // namespace velmora
