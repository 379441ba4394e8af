/*
 * Plays the profile scene through the harness, from the greeting over the choice of a character to
 * the form with name, age and country, and on to the story. What the player enters ends up in the
 * prefs: the answer itself under one key and a mark of 1 under another, such as take_name. The
 * chosen character and the name set for the next scene are read from the harness's records
 * instead. Tests that need the form start with openForm, which waits out the greeting and picks a
 * character. Two tests send SDL events to PlayerInput, so the path from the window is covered as
 * well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "harness/harness.h"
#include "platform/input/player_input.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/profile_user.h"
#include "shell/game_manager.h"
#include "shell/kit/get_scene_object.h"

namespace velmora {
namespace {

constexpr double kGreeting = 3.3;  // 0.2 s before the host's card, 3 s of it, and a margin

// Call it after openScene has loaded a scene with a Profile_user; front() on an empty list is
// undefined.
Profile_user& profile(Harness& h) { return *h.engine().all<Profile_user>().front(); }
// False also when a parent is switched off, so a popup inside a hidden panel counts as closed.
bool active(Harness& h, const std::string& name) { return h.resolve(name)->activeInHierarchy(); }
int pref(Harness& h, const std::string& key) { return h.engine().prefs().getInt(key); }
std::string text(Harness& h, const std::string& key) { return h.engine().prefs().getText(key); }

// The profile scene past its greeting, with the form open for the character "Bella".
void openForm(Harness& h) {
    h.openScene("Characterselection");
    h.wait(kGreeting);
    // A failed ASSERT returns from this helper only, and the calling test carries on.
    ASSERT_TRUE(h.tap("Bella"));
}

void answerAll(Harness& h) {
    h.type("User_Name", "Mia");
    h.type("User_Age", "12");
    h.tap("Arrow");
    h.tap("Japan");
}

TEST(Profile, GreetsThenOffersTheCharactersAndAsksAgainForEveryAnswer) {
    Harness h;
    // These stand for an earlier visit: the scene must put the three answer marks back to 0 as it
    // opens, before any wait.
    for (const char* key : {"take_name", "take_age", "select_country", "sound"}) h.setPref(key, 1);
    h.openScene("Characterselection");
    EXPECT_EQ(pref(h, "take_name") + pref(h, "take_age") + pref(h, "select_country"), 0);
    EXPECT_TRUE(h.playing(*h.resolve("Bg_Sound1")));
    EXPECT_TRUE(h.playing(*h.resolve("Man_appear")));
    // Just past the 0.2 s at which the host's card comes in; the second wait brings the total to
    // kGreeting, when the card has gone.
    h.wait(0.3);
    EXPECT_TRUE(active(h, "popup1"));
    EXPECT_TRUE(active(h, "character"));
    EXPECT_FALSE(active(h, "popup2"));
    h.wait(kGreeting - 0.3);
    EXPECT_FALSE(active(h, "popup1"));
    EXPECT_FALSE(active(h, "character"));
    EXPECT_TRUE(active(h, "Canvas/popup2/title"));
    EXPECT_TRUE(h.playing(*h.resolve("popup2")));
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// The name plate under a portrait takes the press as the portrait does; the form then shows the
// chosen portrait in its selected frame.
TEST(Profile, APortraitOrItsNamePlateNamesTheCharacterAndOpensTheForm) {
    for (std::string name : {"Aurora", "Bella", "Cleo", "Aurora/Plate", "Bella/Plate", "Cleo/Plate"}) {
        Harness h;
        h.openScene("Characterselection");
        h.wait(kGreeting);
        ASSERT_TRUE(h.tap(name));
        // Cut to the portrait's name only after the tap, which needs the whole path: Bella/Plate
        // becomes Bella, and a name without a slash keeps its length.
        name.resize(name.find('/') == std::string::npos ? name.size() : name.find('/'));
        h.frames(1);
        EXPECT_EQ(h.record("Charcter_Name"), name);
        EXPECT_EQ(GetName::clickedCardName(), name);
        EXPECT_FALSE(active(h, "characters_popup")) << name;
        EXPECT_FALSE(active(h, "Canvas/popup2/title")) << name;
        EXPECT_TRUE(active(h, "popup3")) << name;
        EXPECT_TRUE(h.visible(*h.resolve("Chosen_portrait"))) << "the form shows whom the player picked";
        EXPECT_EQ(h.spriteOf(*h.resolve("Chosen_portrait")), name);
        EXPECT_TRUE(h.playing(*h.resolve("Characters_panel"))) << name;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(Profile, NextWarnsForTwoSecondsUntilACharacterIsChosen) {
    Harness h;
    h.openScene("Characterselection");
    h.wait(kGreeting);
    h.tap("Next_btn");
    EXPECT_TRUE(active(h, "popup5"));
    EXPECT_FALSE(active(h, "popup3"));
    // The checks at 1.9 s and 2.1 s after the press bracket the two seconds of the warning.
    h.wait(1.9);
    EXPECT_TRUE(active(h, "popup5"));
    h.wait(0.2);
    EXPECT_FALSE(active(h, "popup5"));
    EXPECT_EQ(profile(h).count, 0);
}

TEST(Profile, NextKeepsTheCharacterOfAnEarlierVisitAndPopsTheForm) {
    Harness h;
    // Set before the scene opens, so Next finds a character although no portrait is pressed in
    // this visit.
    h.setRecord("Charcter_Name", "Cleo");
    h.openScene("Characterselection");
    h.wait(kGreeting);
    h.tap("Next_btn");
    EXPECT_FALSE(active(h, "popup2"));
    EXPECT_TRUE(active(h, "popup3"));
    EXPECT_TRUE(h.playing(*h.resolve("Popup_sound")));
    EXPECT_EQ(profile(h).count, 1);
    h.wait(0.7);  // both phases of the pop
    EXPECT_FLOAT_EQ(h.resolve("popup3")->localScale.x, 0.9f);
    EXPECT_EQ(h.record("Charcter_Name"), "Cleo");
}

TEST(Profile, TheFieldsStoreWhatWasTypedWithinTheirLimits) {
    struct Case {
        std::string field, typed, key, kept;
    };
    // Names stop at 16 characters, counted as characters and not bytes: "Zoë ✨ Anne-Marie" is 16
    // although ë and ✨ take several bytes each. Ages keep their digits and stop at three, so 1a2
    // gives 12 and 12345 gives 123.
    for (const Case& c : {
             Case{"User_Name", "", "user_name", ""},  // an empty name still counts as entered
             Case{"User_Name", "Robert'); DROP TABLE prefs;--", "user_name", "Robert'); DROP T"},
             Case{"User_Name", "Zoë ✨ Anne-Marie de la Rosa", "user_name", "Zoë ✨ Anne-Marie"},
             Case{"User_Age", "1a2", "User_Age", "12"},
             Case{"User_Age", "12345", "User_Age", "123"},
         }) {
        Harness h;
        // An old value makes the empty name a real check: the field has to overwrite it with
        // nothing, not just leave the key alone.
        h.setPref(c.key, "from the last visit");
        openForm(h);
        h.type(c.field, c.typed);
        EXPECT_EQ(text(h, c.key), c.kept) << c.typed;
        EXPECT_EQ(pref(h, c.field == "User_Name" ? "take_name" : "take_age"), 1) << c.typed;
        EXPECT_TRUE(h.playing(*h.resolve("text_appear")));
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// Typed in the window: a tap focuses the name field, the keyboard's text comes in, Backspace takes
// back one character whatever its length in bytes, Return ends the name.
TEST(Profile, BackspaceInTheWindowTakesBackOneCharacter) {
    struct Case {
        const char* typed;
        int backspaces;
        const char* kept;
    };
    // What a player sees as one character may be several code points: the thumb is followed by a
    // skin tone and the heart by a variation selector, and one Backspace must remove both. Four
    // presses on three letters check that an empty field stays empty.
    for (const Case& c : {
             Case{"Zoëy", 1, "Zoë"},
             Case{"Zoëy", 2, "Zo"},
             Case{"Zoë", 1, "Zo"},
             Case{"Mia✨", 1, "Mia"},
             Case{"Mia👍🏽", 1, "Mia"},  // a thumb with its skin tone
             Case{"Mia❤️", 1, "Mia"},   // a heart in its emoji look
             Case{"Ann", 4, ""},
         }) {
        Harness h;
        openForm(h);
        PlayerInput input(h.engine());
        auto send = [&](SDL_Event ev) { EXPECT_TRUE(input.handle(ev)); };
        // The headless picture is the reference screen; window y points down.
        const Vec2 at = h.screenPositionOf("User_Name");
        // Press and release are separate events with a frame after each, so the engine has handled
        // the whole tap before the text arrives.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event ev{};
            ev.type = type;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.x = static_cast<Sint32>(at.x);
            // Turns the upward y of the screen position into the window's: 700 becomes 380.
            ev.button.y = static_cast<Sint32>(1080 - at.y);
            send(ev);
            h.frames(1);
        }
        SDL_Event typed{};
        typed.type = SDL_TEXTINPUT;
        std::snprintf(typed.text.text, sizeof typed.text.text, "%s", c.typed);
        send(typed);
        auto key = [&](SDL_Keycode code) {
            SDL_Event ev{};
            ev.type = SDL_KEYDOWN;
            ev.key.keysym.sym = code;
            send(ev);
        };
        for (int i = 0; i < c.backspaces; ++i) key(SDLK_BACKSPACE);
        key(SDLK_RETURN);
        h.frames(1);
        EXPECT_EQ(text(h, "user_name"), c.kept) << c.typed << " and " << c.backspaces << " Backspace";
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(Profile, AFlagShowsInTheFieldWithItsCountrysNameAndClosesTheList) {
    Harness h;
    openForm(h);
    EXPECT_EQ(h.textOf(*h.resolve("Country_field/Hint")), "Choose your flag");
    h.tap("Arrow");
    EXPECT_TRUE(active(h, "scroll"));
    h.tap("Japan");
    // One tap on a flag has five effects: the field's picture, its text, the stored country, the
    // select_country mark and the closed list.
    EXPECT_EQ(h.spriteOf(*h.resolve("Label")), "Japan");
    EXPECT_EQ(h.textOf(*h.resolve("Country_field/Hint")), "Japan");
    EXPECT_EQ(text(h, "country"), "Japan");
    EXPECT_EQ(pref(h, "select_country"), 1);
    EXPECT_FALSE(active(h, "scroll"));
}

TEST(Profile, AFlagWithoutACountryEntryChangesNothingAndLeavesTheListOpen) {
    Harness h;
    h.setPref("country", "Peru");
    openForm(h);
    // A reference, so the assignment below replaces the controller's own list and not a copy.
    auto& list = profile(h).countries;
    std::vector<std::string> paths = list.paths();
    // Takes Japan out of the list, by bare name or with a folder in front, while its flag stays in
    // the scene and can still be tapped.
    std::erase_if(paths, [](const std::string& path) { return path.ends_with("/Japan") || path == "Japan"; });
    list = SpriteList(h.engine().resources(), paths);
    h.tap("Country_field");
    h.tap("Japan");
    EXPECT_EQ(h.spriteOf(*h.resolve("Label")), "Globe");
    EXPECT_EQ(text(h, "country"), "Peru");
    EXPECT_EQ(pref(h, "select_country"), 0);
    EXPECT_TRUE(active(h, "scroll"));
}

TEST(Profile, OkWithAMissingAnswerWarnsForTwoSecondsAndOpensNothing) {
    struct Case {
        const char* missing;
        bool name, age, country;
    };
    for (const Case c : {Case{"everything", false, false, false}, Case{"the name", false, true, true},
                         Case{"the age", true, false, true}, Case{"the country", true, true, false}}) {
        Harness h;
        openForm(h);
        // Answers not given here stay missing, because opening the scene has cleared their marks.
        if (c.name) h.type("User_Name", "Mia");
        if (c.age) h.type("User_Age", "12");
        if (c.country) {
            h.tap("Arrow");
            h.tap("Spain");
        }
        h.tap("Ok_btn");
        EXPECT_TRUE(active(h, "popup4")) << c.missing;
        h.wait(1.9);
        EXPECT_TRUE(active(h, "popup4")) << c.missing;
        h.wait(0.2);
        EXPECT_FALSE(active(h, "popup4")) << c.missing;
        EXPECT_EQ(h.engine().sceneName(), "Characterselection") << c.missing;
        EXPECT_FALSE(h.record("Scene_name")) << c.missing;
    }
}

TEST(Profile, TheNameEnteredAfterTheWarningHidesItAtOnce) {
    Harness h;
    openForm(h);
    h.tap("Ok_btn");
    ASSERT_TRUE(active(h, "popup4"));
    // Done without a wait after the warning shows, so it is the name that hides it and not the two
    // seconds; age and country are still missing.
    h.type("User_Name", "Mia");
    EXPECT_FALSE(active(h, "popup4"));
}

TEST(Profile, OkWithEveryAnswerStartsTheStory) {
    Harness h;
    openForm(h);
    answerAll(h);
    h.tap("Ok_btn");
    h.frames(1);
    EXPECT_EQ(h.record("Scene_name"), "popup");
    EXPECT_EQ(h.engine().sceneIndex(), 18);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// On a touch screen there is no Enter: the empty fields ask only for the answers, and pressing the
// next field, the country or OK takes what was typed.
TEST(Profile, TheFormAsksWithoutEnterAndOkTakesWhatWasTyped) {
    Harness h;
    openForm(h);
    EXPECT_EQ(h.textOf(*h.resolve("User_Name/Text")), "Type your name");
    EXPECT_EQ(h.textOf(*h.resolve("User_Age/Text")), "Your age");
    PlayerInput input(h.engine());
    auto typeInto = [&](const char* field, const char* typed) {
        ASSERT_TRUE(h.tap(field));
        SDL_Event ev{};
        ev.type = SDL_TEXTINPUT;
        std::snprintf(ev.text.text, sizeof ev.text.text, "%s", typed);
        EXPECT_TRUE(input.handle(ev));
        h.frames(1);
    };
    typeInto("User_Name", "Mia");
    typeInto("User_Age", "12");
    h.tap("Arrow");
    h.tap("Japan");
    h.tap("Ok_btn");
    h.frames(1);
    EXPECT_EQ(text(h, "user_name"), "Mia");
    EXPECT_EQ(text(h, "User_Age"), "12");
    EXPECT_EQ(h.record("Scene_name"), "popup");
    EXPECT_EQ(h.engine().sceneIndex(), 18);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

TEST(Profile, AutoScrollCrossesTheListAfterHalfASecond) {
    struct Case {
        float duration;
        double after;  // seconds after the start
        float at;
    };
    // The position holds for 0.5 s and then moves evenly from 0.25 to 1 over the duration. With 2
    // s, half the way is done 1.5 s after the start: 0.25 + 0.5 × 0.75 = 0.625; at 3 s it has
    // arrived and stays at 1. A duration of 0 jumps to the end once the half second is over.
    for (const Case c : {Case{2, 0.45, 0.25f}, Case{2, 1.5, 0.625f}, Case{2, 3, 1}, Case{0, 0.45, 0.25f},
                         Case{0, 0.55, 1}}) {
        Harness h;
        openForm(h);
        SceneObject* list = h.resolve("scroll");
        list->get<ScrollView>()->normalizedPosition.x = 0.25f;
        profile(h).AutoScroll(list, 0.25f, 1, c.duration);
        h.wait(c.after);
        EXPECT_NEAR(list->get<ScrollView>()->normalizedPosition.x, c.at, 0.01f)
            << c.duration << " s, after " << c.after << " s";
    }
}

TEST(Profile, AnswerShowsTheCardThenItsPartsOneByOne) {
    Harness h;
    openForm(h);
    // A card whose child 0 of child 0 holds its parts.
    SceneObject* card = h.resolve("Canvas")->addChild("Answer_card");
    // Face becomes child 0 of the card and Parts child 0 of Face, the place where Answer looks for
    // the parts.
    SceneObject* holder = card->addChild("Face")->addChild("Parts");
    std::vector<SceneObject*> parts;
    for (SceneObject* o : {card, card->child(0), holder}) o->ui = true;
    for (const char* name : {"A", "B", "C"}) {
        parts.push_back(holder->addChild(name));
        parts.back()->ui = true;
        parts.back()->setActive(false);
    }
    // Card and parts start switched off, so whatever is on later was turned on by Answer.
    card->setActive(false);
    profile(h).Answer(card);
    EXPECT_TRUE(card->activeSelf());
    // Parts follow 0.2 s + 0.3 s after the card, 0.4 s apart.
    struct Step {
        double at;
        int shown;
    };
    double now = 0;
    // After the first 0.5 s each part takes another 0.4 s, so they come at 0.9, 1.3 and 1.7 s. The
    // samples lie 0.05 s after those times, with one 0.05 s before the first.
    for (const Step s : {Step{0.85, 0}, Step{0.95, 1}, Step{1.35, 2}, Step{1.75, 3}}) {
        h.wait(s.at - now);
        now = s.at;
        const auto shown = std::count_if(parts.begin(), parts.end(), [](SceneObject* p) { return p->activeSelf(); });
        EXPECT_EQ(shown, s.shown) << "at " << s.at << " s";
    }
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

}  // namespace
}  // namespace velmora
