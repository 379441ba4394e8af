#include "shell/screens/subselection_script.h"

#include <array>

#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/kit/guidance.h"
#include "shell/kit/scene_ops.h"
#include "shell/routing.h"

namespace velmora {

namespace {

// How a place shows that it is open.
enum class Opens {
    Art,             // button on child 3; colour back on the place and children 0-3; mark on child 4
    ArtKeepChild2,   // the same, but child 2 stays grey
    OnPlace,         // button on the place itself; colour back on it; mark on child 0
};

struct Place {
    const char* name;
    const char* flag;     // open when this flag is 1 ...
    const char* orFlag;   // ... or this one (null for none)
    const char* tweenId;  // "" for none
    Opens opens;
    const char* finishFirst;  // what a locked place tells the player
};

// In the order they open along the story.
const std::array<Place, 7> kPlaces{{
    {"Kitchen", "Medical_scene", nullptr, "kitchen_ind", Opens::Art, "Finish the Check-up first"},
    {"Spabeauty", "cooking_scene", nullptr, "spa_ind", Opens::ArtKeepChild2, "Finish the Kitchen first"},
    {"Glamselection", "Footspa_scene", nullptr, "glam_ind", Opens::ArtKeepChild2, "Finish the Foot spa first"},
    {"Quiz selection", "Makeup_scene", nullptr, "contest_ind", Opens::Art, "Finish the Makeup first"},
    {"HallClean", "Quiz_scene", nullptr, "Hall_ind", Opens::Art, "Finish the Quiz first"},
    {"NAILArt", "Hall_scene", nullptr, "Nailart_ind", Opens::Art, "Finish Hall Cleaning first"},
    {"Fashion _contest", "Footart_scene", "Nailart_scene", "", Opens::OnPlace, "Finish the Nail Art first"},
}};

// Where each place leads: a routing name through the Loading scene, or a scene opened directly.
struct Lead {
    const char* place;
    const char* routingName;  // null: opens `scene` directly
    const char* scene;
};
constexpr std::array<Lead, 11> kLeads{{
    {"Medical", "Medical", nullptr},
    {"Kitchen", "cooking", nullptr},
    {"Spabeauty", "spa", nullptr},
    {"Glamselection", "Makeup", nullptr},
    {"Quiz selection", "quiz", nullptr},
    {"HallClean", "Hall_clean", nullptr},
    {"NAILArt", "Nail_Art", nullptr},
    {"Fashion _contest", "Vs", nullptr},
    {"TrendyDressup", "dressup", nullptr},
    {"Jewelry", nullptr, "Jewelry"},
    {"HairSalon", nullptr, "HairSalon"},
}};

// The contest carries its button on the place itself; every other place on child 3.
SceneObject* pressableOf(SceneObject& place) {
    return place.name == "Fashion _contest" ? &place : place.child(3);
}

void colourBack(SceneObject* o) {
    if (!o) return;
    if (auto* grey = o->get<Grayscale>()) grey->enabled = false;
}

void open(SceneObject& place, Opens how) {
    if (how == Opens::OnPlace) {
        ops::offerButton(&place);
        ops::show(place.child(0));
        return;
    }
    colourBack(&place);
    for (std::size_t i = 0; i < 3; ++i)
        if (i != 2 || how != Opens::ArtKeepChild2) colourBack(place.child(i));
    ops::offerButton(place.child(3));
    ops::show(place.child(4));
}

// The light colours, one picked at random each second.
const std::array<Color, 4> kLightColours{{
    {16 / 255.f, 1, 0},
    {0, 1, 243 / 255.f},
    {1, 216 / 255.f, 0},
    {1, 0, 144 / 255.f},
}};

}  // namespace

void Subselection_script::start() {
    startRoutine(lights());
    unlockPlaces();
    markComingSoon();
}

void Subselection_script::unlockPlaces() {
    const PrefsStore& prefs = engine().prefs();
    for (const Place& p : kPlaces) {
        SceneObject* place = find(p.name);
        if (!place) continue;
        SceneObject* pressable = pressableOf(*place);
        if (prefs.getInt(p.flag) != 1 && !(p.orFlag && prefs.getInt(p.orFlag) == 1)) {
            if (pressable) guide::lockPlace(*place, *pressable, p.finishFirst);
            continue;
        }
        open(*place, p.opens);
        if (*p.tweenId) engine().tweens().play(p.tweenId);
    }
}

void Subselection_script::markComingSoon() {
    for (const Lead& lead : kLeads) {
        const SceneTarget target = lead.routingName ? destinationOf(lead.routingName) : SceneTarget{-1, lead.scene};
        const SceneEntry* entry = target.index >= 0 ? engine().sceneTable().byIndex(target.index)
                                                    : engine().sceneTable().byName(target.name);
        SceneObject* place = entry && entry->placeholder ? find(lead.place) : nullptr;
        SceneObject* pressable = place ? pressableOf(*place) : nullptr;
        // A locked place says what to finish first; once open, that its scene is still to come.
        if (pressable && !pressable->get<PressNote>()) guide::comingSoon(*place);
    }
}

Routine Subselection_script::lights() {
    SceneObject* row = find("Light");
    if (!row) co_return;
    ObjectRef rowRef = row->ref();
    for (;;) {
        auto lit = rowRef.lock();
        if (!lit) co_return;
        const Color colour = kLightColours[engine().random().range(0, 3)];
        for (auto& bulb : lit->children())
            if (auto* sprite = bulb->get<SpriteRenderer>()) sprite->color = colour;
        co_await wait(1);
    }
}

void Subselection_script::leaveFor(const char* routingName) {
    engine().loadScene("Loading");
    GameManager::Instance().Scene_name = routingName;
}

void Subselection_script::Medical_fun() { leaveFor("Medical"); }
void Subselection_script::Kitchen_fun() { leaveFor("cooking"); }
void Subselection_script::Spasalon_Fun() { leaveFor("spa"); }
void Subselection_script::Glamselection_fUN() {
    GameManager::Instance().Makeup_scene = "Makeup";
    leaveFor("Makeup");
}
void Subselection_script::QuizRound_Fun() { leaveFor("quiz"); }
void Subselection_script::HallCleaning_fUN() { leaveFor("Hall_clean"); }
void Subselection_script::NailArt_Fun() { leaveFor("Nail_Art"); }
void Subselection_script::VS_fun() { leaveFor("Vs"); }
void Subselection_script::TrendyDressup_Fun() { leaveFor("dressup"); }
void Subselection_script::Jewelry_fun() { engine().loadScene("Jewelry"); }
void Subselection_script::HairSalon_fun() { engine().loadScene("HairSalon"); }

}  // namespace velmora
