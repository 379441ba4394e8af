#pragma once
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The main menu: its music, the banner, the intro that brings in the title, the characters,
// Play, the wheel and the three link buttons, and the buttons themselves.
class MainMenu_script : public Behaviour {
public:
    ObjectRef Title;  // shown first; it carries a sound

    static void describe(Description<MainMenu_script>& d) {
        d.field("Title", &MainMenu_script::Title)
            .handler("Play_btn", &MainMenu_script::Play_btn)
            .handler("MoreGames_btn", &MainMenu_script::MoreGames_btn)
            .handler("Privacy_btn", &MainMenu_script::Privacy_btn)
            .handler("Rateus_btn", &MainMenu_script::Rateus_btn);
    }
    void start() override;
    std::string checkSetup() const override;

    void Play_btn();
    void MoreGames_btn();
    void Privacy_btn();
    void Rateus_btn();

private:
    Routine intro();
};

}  // namespace velmora
