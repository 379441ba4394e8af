#pragma once
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The profile scene at the start of every story: the host greets the player, the player picks a
// character (its portrait's sprite name becomes `Charcter_Name`), then gives name, age and country.
// OK starts the story once all three answers were given in this visit.
class Profile_user : public Behaviour {
public:
    ObjectRef popup1;            // the host's greeting card, with a sound
    ObjectRef popup2;            // the character-choice card, with a sound
    ObjectRef popup3;            // the profile form
    ObjectRef character;         // the host
    ObjectRef popup4;            // the warning that asks for all three answers
    ObjectRef popup5;            // the warning that asks for a character
    ObjectRef characters_popup;  // the portraits
    ObjectRef title;             // the heading of the choice card
    int count = 0;               // times the form was opened from Next
    ObjectRef scroll;            // the country list
    SpriteList countries;
    ObjectRef Panel;

    static void describe(Description<Profile_user>& d) {
        d.field("popup1", &Profile_user::popup1)
            .field("popup2", &Profile_user::popup2)
            .field("popup3", &Profile_user::popup3)
            .field("character", &Profile_user::character)
            .field("popup4", &Profile_user::popup4)
            .field("popup5", &Profile_user::popup5)
            .field("characters_popup", &Profile_user::characters_popup)
            .field("title", &Profile_user::title)
            .field("count", &Profile_user::count)
            .field("scroll", &Profile_user::scroll)
            .field("countries", &Profile_user::countries)
            .field("Panel", &Profile_user::Panel)
            .handler("Character_selection", &Profile_user::Character_selection)
            .handler("wait1", &Profile_user::wait1)
            .handler("name_finish", &Profile_user::name_finish)
            .handler("Age_finish", &Profile_user::Age_finish)
            .handler("Arrow", &Profile_user::Arrow)
            .handler("Country_selection", &Profile_user::Country_selection)
            .handler("ok_btn", &Profile_user::ok_btn)
            .handler("Answer", &Profile_user::Answer);
    }
    std::string checkSetup() const override;

    void start() override;

    void Character_selection(SceneObject* portrait);
    void wait1();
    void name_finish();
    void Age_finish();
    void Arrow();
    void Country_selection(SceneObject* flag);
    void ok_btn();
    void Answer(SceneObject* card);
    // Moves the view's horizontal position from `from` to `to` over `duration` s, after 0.5 s.
    void AutoScroll(SceneObject* scrollView, float from, float to, float duration);

private:
    Routine greet();
    Routine showFor(ObjectRef card, double seconds);
    Routine cardIntro(ObjectRef card);
    Routine scrollAcross(ObjectRef view, float from, float to, float duration);
    void PopUpAnimation(const ObjectRef& card);
    void play(const std::string& soundObject);
    // The text the player typed into the named field.
    std::string typed(const std::string& field);
};

}  // namespace velmora
