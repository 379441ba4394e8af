/*
 * Leads the player through a profile form, from a timed greeting to the start of the story. greet
 * clears the three answer flags and brings up the character choice; the press handlers then store
 * each answer in the preferences and raise its flag. ok_btn reads only those flags, so greet has
 * to clear them before the form is used, or answers from an earlier visit would count. Anything
 * that takes time runs as a routine and holds ObjectRefs, which it resolves again after each wait.
 */
#include "progress/profile_user.h"

#include <algorithm>

#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/sound_cue.h"
#include "shell/animations/pop_animation.h"
#include "shell/game_manager.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

namespace {

constexpr float kOvershoot = 0.8f, kSettle = 0.9f;
constexpr double kWarningSeconds = 2;
constexpr int kStoryPopup = 18;

void setActive(const ObjectRef& ref, bool on) {
    if (auto o = ref.lock()) o->setActive(on);
}

void playOwnSound(const ObjectRef& ref) {
    if (auto o = ref.lock())
        if (auto* s = o->get<Sound>()) s->play();
}

// Gives "" for a null object or one without an image, so callers need no check of their own.
std::string imageName(const SceneObject* o) {
    const auto* image = o ? o->get<UIImage>() : nullptr;
    return image ? spriteName(image->sprite) : "";
}

}  // namespace

std::string Profile_user::checkSetup() const {
    for (auto [name, ref] : {std::pair{"popup1", &popup1}, std::pair{"popup2", &popup2}, std::pair{"popup3", &popup3},
                             std::pair{"character", &character}, std::pair{"popup4", &popup4},
                             std::pair{"popup5", &popup5}, std::pair{"characters_popup", &characters_popup},
                             std::pair{"title", &title}, std::pair{"scroll", &scroll}})
        if (!ref->lock()) return std::string("Profile_user.") + name + " is not set";
    if (countries.empty()) return "Profile_user.countries needs the flag sprites";
    return {};
}

void Profile_user::start() { startRoutine(greet()); }

Routine Profile_user::greet() {
    applyMusicRule(*this, MusicRule::StoryWhenSound);
    play("Man_appear");
    PrefsStore& prefs = engine().prefs();
    // Every story start asks for all three answers again.
    for (const char* key : {"take_name", "take_age", "select_country"}) prefs.setInt(key, 0);
    co_await wait(0.2);
    PopUpAnimation(popup1);
    setActive(popup1, true);
    playOwnSound(popup1);
    co_await wait(3);
    setActive(popup1, false);
    setActive(character, false);
    setActive(popup2, true);
    setActive(title, true);
    playOwnSound(popup2);
}

void Profile_user::Character_selection(SceneObject* portrait) {
    // A portrait without an image stores "" here, which wait1 treats as no character chosen.
    GameManager::Instance().Charcter_Name = imageName(portrait);
    // The form shows the girl the player picked, in the selected frame.
    if (const auto* image = portrait ? portrait->get<UIImage>() : nullptr) ops::setSprite(find("Chosen_portrait"), image->sprite);
    play("Characters_panel");
    setActive(characters_popup, false);
    setActive(title, false);
    setActive(popup3, true);
}

void Profile_user::wait1() {
    // A name that was never set and an empty one both count as no choice; the form stays closed
    // and the warning shows for two seconds.
    if (GameManager::Instance().Charcter_Name.value_or("").empty()) {
        startRoutine(showFor(popup5, kWarningSeconds));
        return;
    }
    play("Popup_sound");
    setActive(popup2, false);
    setActive(popup3, true);
    PopUpAnimation(popup3);
    ++count;
}

void Profile_user::name_finish() {
    play("text_appear");
    engine().prefs().setText("user_name", typed("User_Name"));
    engine().prefs().setInt("take_name", 1);
    setActive(popup4, false);
}

void Profile_user::Age_finish() {
    play("text_appear");
    engine().prefs().setText("User_Age", typed("User_Age"));
    engine().prefs().setInt("take_age", 1);
}

void Profile_user::Arrow() { setActive(scroll, true); }

// The pressed flag is matched to the list by sprite name. With three countries and no match, entry
// stops at 3, the list's size, and the press is ignored: no text is stored and the flag is not
// raised. An entry whose sprite is missing is ignored in the same way.
void Profile_user::Country_selection(SceneObject* flag) {
    const std::string pressed = imageName(flag);
    std::size_t entry = 0;
    while (entry < countries.size() && countries.name(entry) != pressed) ++entry;
    if (entry == countries.size() || !countries[entry]) return;
    // The label only displays the choice; without it the country is still stored below.
    if (SceneObject* label = find("Label")) {
        if (auto* image = label->get<UIImage>()) image->sprite = countries[entry];
        // The field names the country beside its flag, in place of the prompt.
        if (SceneObject* field = label->parent()) ops::writeText(field->findPath("Hint"), countries.name(entry));
    }
    engine().prefs().setText("country", countries.name(entry));
    engine().prefs().setInt("select_country", 1);
    setActive(scroll, false);
}

void Profile_user::ok_btn() {
    const PrefsStore& prefs = engine().prefs();
    // All three flags must be 1: with name and age given but no country, the warning shows and the
    // story does not start.
    const bool answered = prefs.getInt("take_name") == 1 && prefs.getInt("take_age") == 1 &&
                          prefs.getInt("select_country") == 1;
    if (!answered) {
        startRoutine(showFor(popup4, kWarningSeconds));
        return;
    }
    // The name is set before the load is asked for, so it is in place when the story scene starts.
    GameManager::Instance().Scene_name = "popup";
    engine().loadScene(kStoryPopup);
}

void Profile_user::Answer(SceneObject* card) {
    if (card) startRoutine(cardIntro(card->ref()));
}

void Profile_user::AutoScroll(SceneObject* scrollView, float from, float to, float duration) {
    if (scrollView) startRoutine(scrollAcross(scrollView->ref(), from, to, duration));
}

Routine Profile_user::showFor(ObjectRef card, double seconds) {
    setActive(card, true);
    co_await wait(seconds);
    setActive(card, false);
}

// Brings up a card and then its parts one after another. The waits add up: the card shows at once
// and pops at about 0.2 s, the first part follows at about 0.9 s (0.2 + 0.3 + 0.4) and the second
// at about 1.3 s. Each pop is a routine of its own, so the sequence does not wait for it to
// finish.
Routine Profile_user::cardIntro(ObjectRef card) {
    setActive(card, true);
    co_await wait(0.2);
    PopUpAnimation(card);
    co_await wait(0.3);
    // The parts are the children of the card's first grandchild, copied as references before the
    // loop. The loop waits between parts, and walking the live child list across those waits would
    // break if the list changed.
    std::vector<ObjectRef> parts;
    if (auto c = card.lock())
        if (SceneObject* holder = c->child(0) ? c->child(0)->child(0) : nullptr)
            for (auto& part : holder->children()) parts.push_back(part);
    for (const ObjectRef& part : parts) {
        co_await wait(0.4);
        setActive(part, true);
        PopUpAnimation(part);
    }
}

Routine Profile_user::scrollAcross(ObjectRef view, float from, float to, float duration) {
    co_await wait(0.5);
    // A zero duration jumps to the end instead of dividing by it.
    for (double elapsed = 0;;) {
        auto o = view.lock();
        auto* scrollView = o ? o->get<ScrollView>() : nullptr;
        if (!scrollView) co_return;
        elapsed += engine().time().deltaTime();
        // The share of the way covered, capped at 1 so that a long frame cannot overshoot. Going
        // from 0 to 1 over 2 s, an elapsed 0.5 s gives t = 0.25 and a position of 0.25.
        const float t = duration > 0 ? std::min(1.f, static_cast<float>(elapsed / duration)) : 1.f;
        scrollView->normalizedPosition.x = from + (to - from) * t;
        if (t >= 1) co_return;
        // Let go before the wait, so the routine does not keep the view alive between steps; the
        // lock at the top of the loop then notices when it is gone and ends the routine.
        o.reset();
        co_await wait(0);
    }
}

void Profile_user::PopUpAnimation(const ObjectRef& card) { startRoutine(popAnimation(card, kOvershoot, kSettle)); }

void Profile_user::play(const std::string& soundObject) { playSoundObject(engine(), &object(), soundObject); }

// An input field is preferred over a plain text on the same object; a missing object, or one with
// neither, gives "".
std::string Profile_user::typed(const std::string& field) {
    SceneObject* o = find(field);
    if (!o) return "";
    if (auto* input = o->get<InputField>()) return input->text;
    if (auto* text = o->get<UIText>()) return text->text;
    return "";
}

}  // namespace velmora
