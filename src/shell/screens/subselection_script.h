#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The activity hub: one place per activity, each locked until the activity before it is done,
// under a row of lights that change colour every second.
class Subselection_script : public Behaviour {
public:
    ObjectRef medical, contest;  // set up by the scene; the hub finds its places by name

    static void describe(Description<Subselection_script>& d) {
        d.field("medical", &Subselection_script::medical)
            .field("contest", &Subselection_script::contest)
            .handler("Medical_fun", &Subselection_script::Medical_fun)
            .handler("Kitchen_fun", &Subselection_script::Kitchen_fun)
            .handler("Spasalon_Fun", &Subselection_script::Spasalon_Fun)
            .handler("Glamselection_fUN", &Subselection_script::Glamselection_fUN)
            .handler("QuizRound_Fun", &Subselection_script::QuizRound_Fun)
            .handler("HallCleaning_fUN", &Subselection_script::HallCleaning_fUN)
            .handler("NailArt_Fun", &Subselection_script::NailArt_Fun)
            .handler("VS_fun", &Subselection_script::VS_fun)
            .handler("TrendyDressup_Fun", &Subselection_script::TrendyDressup_Fun)
            .handler("Jewelry_fun", &Subselection_script::Jewelry_fun)
            .handler("HairSalon_fun", &Subselection_script::HairSalon_fun);
    }
    void start() override;

    void Medical_fun();
    void Kitchen_fun();
    void Spasalon_Fun();
    void Glamselection_fUN();
    void QuizRound_Fun();
    void HallCleaning_fUN();
    void NailArt_Fun();
    void VS_fun();
    void TrendyDressup_Fun();
    // Jewelry and the hair salon have no routing name: they open their scenes directly.
    void Jewelry_fun();
    void HairSalon_fun();

private:
    void unlockPlaces();     // a locked place shows a lock and says what to finish first
    void markComingSoon();   // an open place whose scene is not built yet opens nothing
    void leaveFor(const char* routingName);
    Routine lights();
};

}  // namespace velmora
