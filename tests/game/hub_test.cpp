/*
 * Checks the hub scene, Subselection: which places are open for a given set of progress flags, how
 * open and locked places look, what a press on each does, and how the row of lights changes
 * colour. Flags are stored as preferences before the scene opens, and every case gets a fresh
 * Harness so that no progress leaks from one to the next. The tests then click or tap a place,
 * step a few frames, and read the scene name, the Scene_name record and the notes on the canvas.
 * kLockable drives both the check of looks and the check of locked presses.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"

namespace velmora {
namespace {

// A locked hub place, as the player sees it: grey, its button dead, no open mark. The contest
// carries its button and colour on itself and its mark on child 0.
struct HubPlace {
    // Serves as the object's name under Places and as the start of its note's name on the Canvas,
    // so it must match the scene to the letter, the space in "Fashion _contest" included.
    const char* name;
    const char* tweenId;  // "" for none
};
// The contest stays last: the locked-press test goes through this list in order and then times the
// end of the contest's note and wiggle from the last press.
constexpr std::array<HubPlace, 7> kLockable{{
    {"Kitchen", "kitchen_ind"},
    {"Spabeauty", "spa_ind"},
    {"Glamselection", "glam_ind"},
    {"Quiz selection", "contest_ind"},
    {"HallClean", "Hall_ind"},
    {"NAILArt", "Nailart_ind"},
    {"Fashion _contest", ""},
}};

// A missing object, one without the effect and one whose effect is switched off all count as not
// grey.
bool grey(SceneObject* o) {
    auto* g = o ? o->get<Grayscale>() : nullptr;
    return g && g->enabled;
}

// Checks every look of one place against `open`; returns what disagrees, or "".
std::string placeDisagrees(Harness& h, const HubPlace& p, bool open) {
    // The checks run in order and stop at the first mismatch, so the returned text names one fault
    // even when several looks are wrong.
    SceneObject* place = h.resolve(std::string("Places/") + p.name);
    if (!place) return "missing";
    const bool contest = std::string(p.name) == "Fashion _contest";
    // An ordinary place has its button on child 3 and its open mark on child 4. The path "#3" in
    // the tests below reaches that same button child.
    SceneObject* pressable = contest ? place : place->child(3);
    SceneObject* mark = contest ? place->child(0) : place->child(4);
    if (pressable->get<Button>()->interactable != open) return "button";
    if (mark->activeSelf() != open) return "open mark";
    // An open place is marked with a tick: any padlock, even an open one, reads as locked.
    if (open && h.spriteOf(*mark) != "Check") return "open mark " + h.spriteOf(*mark);
    // The search goes by name alone, so a padlock that is still a child but hidden also fails an
    // open place.
    if (open)
        for (auto& child : place->children())
            if (child->name == "Lock") return "padlock";
    // Grey and open must be opposites, so equal values are the error. For the contest this is the
    // only grayscale check.
    if (grey(place) == open) return "place grayscale";
    if (!contest) {
        const bool keepsChild2 = std::string(p.name) == "Spabeauty" || std::string(p.name) == "Glamselection";
        // Children 0 to 3 are grey when locked and clear when open, except that two places keep
        // child 2 grey even then. An open Spabeauty must show false, false, true, false; an open
        // Kitchen four times false. The mark, child 4, is left out.
        for (std::size_t i = 0; i < 4; ++i) {
            const bool shouldBeGrey = !open || (i == 2 && keepsChild2);
            if (grey(place->child(i)) != shouldBeGrey) return "grayscale of child " + std::to_string(i);
        }
    }
    // An empty id starts with the terminating zero, which skips the check for a place without a
    // tween. For the others the tween must play exactly while the place is open.
    if (*p.tweenId && h.engine().tweens().isPlaying(p.tweenId) != open) return "tween";
    return {};
}

// Every case checks all seven lockable places, so a flag that opens one place too many fails as
// surely as one that opens too few. Footart_scene and Nailart_scene have cases of their own
// because either alone opens the contest.
TEST(Hub, OpensExactlyThePlacesWhoseActivityBeforeIsDone) {
    struct Case {
        std::vector<const char*> flags;
        std::set<std::string> open;
    };
    const Case cases[] = {
        {{}, {}},
        {{"Medical_scene"}, {"Kitchen"}},
        {{"cooking_scene", "Footspa_scene"}, {"Spabeauty", "Glamselection"}},
        {{"Makeup_scene", "Quiz_scene", "Hall_scene"}, {"Quiz selection", "HallClean", "NAILArt"}},
        {{"Footart_scene"}, {"Fashion _contest"}},
        {{"Nailart_scene"}, {"Fashion _contest"}},
        // Flags the hub does not read open nothing.
        {{"Vs", "Dressup_scene", "city2"}, {}},
        {{"Medical_scene", "cooking_scene", "Footspa_scene", "Makeup_scene", "Quiz_scene", "Hall_scene",
          "Nailart_scene", "Footart_scene"},
         {"Kitchen", "Spabeauty", "Glamselection", "Quiz selection", "HallClean", "NAILArt", "Fashion _contest"}},
    };
    for (const Case& c : cases) {
        Harness h;
        // The flags go in before the scene opens, so the hub finds them when it sets up its
        // places.
        for (const char* flag : c.flags) h.setPref(flag, 1);
        h.openScene("Subselection");
        for (const HubPlace& p : kLockable) {
            const bool open = c.open.count(p.name) > 0;
            EXPECT_EQ(placeDisagrees(h, p, open), "") << p.name << (open ? " should be open" : " should be locked")
                                                      << " with " << c.flags.size() << " flags";
        }
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(Hub, LightsAllTakeOneOfTheFourColoursEachSecond) {
    const std::set<std::array<int, 3>> four{{16, 255, 0}, {0, 255, 243}, {255, 216, 0}, {255, 0, 144}};
    Harness h;
    h.openScene("Subselection");
    SceneObject* row = h.resolve("Light");
    ASSERT_TRUE(row && row->childCount() > 0);
    std::set<std::array<int, 3>> seen;
    for (int second = 0; second < 12; ++second) {
        const Color first = row->child(0)->get<SpriteRenderer>()->color;
        // All bulbs must match the first exactly; after that, checking the first bulb's colour
        // against the four covers the whole row.
        for (auto& bulb : row->children()) ASSERT_EQ(bulb->get<SpriteRenderer>()->color, first) << bulb->name;
        // Channels are fractions of 1, so they are scaled and rounded back to whole values. Plain
        // truncation could turn a stored 216/255 into 215 and miss the set.
        const std::array<int, 3> rgb{static_cast<int>(std::lround(first.r() * 255)),
                                     static_cast<int>(std::lround(first.g() * 255)),
                                     static_cast<int>(std::lround(first.b() * 255))};
        EXPECT_TRUE(four.count(rgb)) << rgb[0] << "," << rgb[1] << "," << rgb[2];
        EXPECT_FLOAT_EQ(first.a(), 1.f);
        seen.insert(rgb);
        h.wait(1);
    }
    EXPECT_GT(seen.size(), 1u);  // the colour does change
}

TEST(Hub, EachPlaceLeavesWithItsRoutingName) {
    struct Case {
        const char* pressable;
        const char* routingName;  // null: opens its scene directly
        const char* opens;
    };
    const Case cases[] = {
        {"Places/Medical/#3", "Medical", "Loading"},
        {"Places/Kitchen/#3", "cooking", "Loading"},
        {"Places/Spabeauty/#3", "spa", "Loading"},
        {"Places/Glamselection/#3", "Makeup", "Loading"},
        {"Places/Quiz selection/#3", "quiz", "Loading"},
        {"Places/HallClean/#3", "Hall_clean", "Loading"},
        {"Places/NAILArt/#3", "Nail_Art", "Loading"},
        {"Places/Fashion _contest", "Vs", "Loading"},
        {"Places/TrendyDressup/#3", "dressup", "Loading"},
        {"Places/Jewelry/#3", nullptr, "Jewelry"},
        {"Places/HairSalon/#3", nullptr, "HairSalon"},
    };
    for (const Case& c : cases) {
        Harness h;
        // These flags open every lockable place. Footart_scene is not needed, as Nailart_scene
        // already opens the contest.
        for (const char* flag : {"Medical_scene", "cooking_scene", "Footspa_scene", "Makeup_scene", "Quiz_scene",
                                 "Hall_scene", "Nailart_scene"})
            h.setPref(flag, 1);
        // A known value shows whether a press wrote the record: Jewelry and HairSalon open their
        // scenes directly and must leave "before" in place.
        h.setRecord("Scene_name", "before");
        h.openScene("Subselection");
        // The button itself: a place whose scene is not built yet is veiled (see below).
        h.resolve(c.pressable)->get<Button>()->click();
        h.frames(2);
        EXPECT_EQ(h.engine().sceneName(), c.opens) << c.pressable;
        EXPECT_EQ(h.record("Scene_name").value_or(""), c.routingName ? c.routingName : "before") << c.pressable;
        // Records and preferences are separate stores: Makeup_scene is set as a preference in
        // every case above, yet the record of that name may exist only after the Glamselection
        // press.
        EXPECT_EQ(h.record("Makeup_scene").has_value(), std::string(c.pressable) == "Places/Glamselection/#3");
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(Hub, ALockedPlaceDoesNothingWhenPressedButWiggleAndSayWhatToFinishFirst) {
    Harness h;
    h.openScene("Subselection");
    for (const HubPlace& p : kLockable) {
        // The contest is pressed on the place itself, the others on child 3, while the padlock,
        // the wiggle and the note are found from the place's name in both layouts.
        const std::string at = std::string("Places/") + p.name + (std::string(p.name) == "Fashion _contest" ? "" : "/#3");
        EXPECT_TRUE(h.visible(*h.resolve(std::string("Places/") + p.name + "/Lock"))) << p.name;
        ASSERT_TRUE(h.tap(at)) << at;
        h.frames(2);
        EXPECT_EQ(h.engine().sceneName(), "Subselection") << p.name;
        // Read two frames after the press, while the wiggle still has the place turned away from
        // 0.
        EXPECT_NE(h.resolve(std::string("Places/") + p.name)->localRotation, 0.f) << p.name;
        EXPECT_TRUE(h.visible(*h.resolve(std::string("Canvas/") + p.name + " note"))) << p.name;
    }
    EXPECT_EQ(h.textOf(*h.resolve("Canvas/Kitchen note")), "Finish the Check-up first");
    // Counted from the contest's press, the last in the loop: by then its note has gone and its
    // rotation is back to exactly 0.
    h.wait(2.1);
    EXPECT_FALSE(h.visible(*h.resolve("Canvas/Fashion _contest note")));
    EXPECT_EQ(h.resolve("Places/Fashion _contest")->localRotation, 0.f);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// With every place open, the built scenes open on a press; a place whose scene is not built yet
// is veiled with "Coming soon": the veil takes the press, and nothing opens.
TEST(Hub, APlaceWhoseSceneIsNotBuiltSaysComingSoonAndOpensNothing) {
    struct Case {
        const char* place;
        bool built;
        const char* opens = "Loading";  // the scene a press on a built place opens
    };
    const Case cases[] = {{"Medical", true},        {"Kitchen", true},        {"Spabeauty", true},
                          {"Glamselection", true},  {"Quiz selection", true}, {"HallClean", true},
                          {"NAILArt", true},        {"Fashion _contest", true}, {"TrendyDressup", true},
                          {"Jewelry", true, "Jewelry"},       {"HairSalon", true, "HairSalon"}};
    for (const Case& c : cases) {
        Harness h;
        // With these flags no place is locked, so a press that opens nothing cannot be put down to
        // a lock.
        for (const char* flag : {"Medical_scene", "cooking_scene", "Footspa_scene", "Makeup_scene", "Quiz_scene",
                                 "Hall_scene", "Nailart_scene"})
            h.setPref(flag, 1);
        h.openScene("Subselection");
        const std::string place = c.place;
        const std::string veil = "Canvas/" + place + " soon";
        // For a built place, finding no veil is the right answer, and the lookup must not log a
        // failure, since the list has to be empty at the end.
        EXPECT_EQ(h.engine().find(place + " soon", nullptr, false) != nullptr, !c.built) << c.place;
        // The contest carries its button on the place itself.
        const std::string pressed = place == "Fashion _contest" ? "Places/" + place : "Places/" + place + "/#3";
        // A tap goes through the screen, unlike the direct click in the routing test, so a veil
        // left over a built place would take it and the scene would not open.
        ASSERT_TRUE(h.tap(c.built ? pressed : veil)) << c.place;
        h.frames(2);
        EXPECT_EQ(h.engine().sceneName(), c.built ? c.opens : "Subselection") << c.place;
        if (!c.built) { EXPECT_EQ(h.textOf(*h.resolve(veil + "/Badge")), "Coming soon"); }
        if (!c.built) { EXPECT_TRUE(h.visible(*h.resolve("Canvas/" + place + " note"))) << c.place; }
        EXPECT_TRUE(h.failures().empty()) << c.place << ": " << h.failures().front();
    }
}

}  // namespace
}  // namespace velmora
