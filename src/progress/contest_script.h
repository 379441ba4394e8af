#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The quiz result card: shows the quiz's count and score, offers gems and coins at its submit
// and pays both at its claim; the scene stays.
class Contest_script : public Behaviour {
public:
    int number1 = 0;  // gems offered
    int number2 = 0;  // coins offered
    ObjectRef Text1, Text2;
    ObjectRef diamond_pos, coins_pos;
    ObjectRef popup;   // the reward card
    ObjectRef popup1;  // the offer card
    ObjectRef Scrore_bar;

    static void describe(Description<Contest_script>& d) {
        d.field("number1", &Contest_script::number1)
            .field("number2", &Contest_script::number2)
            .field("Text1", &Contest_script::Text1)
            .field("Text2", &Contest_script::Text2)
            .field("diamond_pos", &Contest_script::diamond_pos)
            .field("coins_pos", &Contest_script::coins_pos)
            .field("popup", &Contest_script::popup)
            .field("popup1", &Contest_script::popup1)
            .field("Scrore_bar", &Contest_script::Scrore_bar)
            .handler("Next_btn", &Contest_script::Next_btn)
            .handler("submit", &Contest_script::submit)
            .handler("claim_btn", &Contest_script::claim_btn)
            .handler("close_offerbtn", &Contest_script::close_offerbtn);
    }

    void Next_btn() { startRoutine(showResult()); }
    void submit();
    void claim_btn();
    void close_offerbtn();

private:
    Routine showResult();
};

}  // namespace velmora
