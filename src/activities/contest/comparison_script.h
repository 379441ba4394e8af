#pragma once
#include <span>
#include <vector>

#include "activities/contest/contest_looks.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "shell/kit/card_contest.h"

namespace velmora {

// The contest comparison at the end of the contest path: the player's girl, dressed as she chose
// in the trendy dress-up and the makeup scene, against a rival in random pieces of the same kinds;
// after the special offer, three rounds of face-down cards, the winner's sash and banner, and a
// coin reward whatever the result.
class Comparison_script : public Behaviour {
public:
    ObjectRef Number1, Number2;
    ObjectRef ch1_star1, ch1_star2, ch1_star3, ch2_star1, ch2_star2, ch2_star3;
    ObjectRef Card1, Card2;
    int Count1 = 0, count2 = 0;
    ObjectRef stage1, stage2, vs, popup, popup1;
    std::vector<Sprite> numbers_array;
    ObjectRef Text2, coins_pos;
    int number2 = 0;

    static void describe(Description<Comparison_script>& d) {
        d.field("Number1", &Comparison_script::Number1)
            .field("Number2", &Comparison_script::Number2)
            .field("ch1_star1", &Comparison_script::ch1_star1)
            .field("ch1_star2", &Comparison_script::ch1_star2)
            .field("ch1_star3", &Comparison_script::ch1_star3)
            .field("ch2_star1", &Comparison_script::ch2_star1)
            .field("ch2_star2", &Comparison_script::ch2_star2)
            .field("ch2_star3", &Comparison_script::ch2_star3)
            .field("Card1", &Comparison_script::Card1)
            .field("Card2", &Comparison_script::Card2)
            .field("Count1", &Comparison_script::Count1)
            .field("count2", &Comparison_script::count2)
            .field("stage1", &Comparison_script::stage1)
            .field("stage2", &Comparison_script::stage2)
            .field("vs", &Comparison_script::vs)
            .field("popup", &Comparison_script::popup)
            .field("popup1", &Comparison_script::popup1)
            .field("numbers_array", &Comparison_script::numbers_array)
            .field("Text2", &Comparison_script::Text2)
            .field("coins_pos", &Comparison_script::coins_pos)
            .field("number2", &Comparison_script::number2)
            .handler("close_offerbtn", &Comparison_script::close_offerbtn)
            .handler("Next_btn", &Comparison_script::Next_btn)
            .handler("claim_btn", &Comparison_script::claim_btn)
            .looksUp({"special_offer", "OFFER_REF", "Container", "Bar_obj", "Barobject_ref", "Sidebar_btn",
                      "Side_bar_ref", "Vs", "cat1", "cat2", "cat3", "star1", "star2", "Sash", "Winner", "p1",
                      "Next_btn", "cardflip_sound", "star_sound", "Finish_sound", "Winner_celebration"});
    }

    void start() override;
    std::string checkSetup() const override;

    void close_offerbtn();
    void Next_btn();
    void claim_btn();

private:
    Routine begin();
    void dressGirls();
    void Dress_fun();
    void Makeup();
    // Puts on each chosen part: the player's choice on her, a random piece of its kind on the rival.
    struct Contestant {
        SceneObject* doll;  // the paper doll in her stage look
        SceneObject* look;  // the parts the contest dresses over it
    };
    void dress(std::span<const LookPart> parts);
    void wear(const Contestant& girl, const LookPart& part, const char* name, const std::string& item);
    Routine close_wait();
    void character_comparison();
    Routine rounds();
    Routine result();
    contest::CardContestStage contestStage() const;

    bool offerClosed_ = false;
};

}  // namespace velmora
