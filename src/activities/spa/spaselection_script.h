#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// The spa chooser: the chosen girl in her robe, and the face, hand and foot spas to pick from.
class Spaselection_script : public Behaviour {
public:
    static void describe(Description<Spaselection_script>& d);

    void start() override;

    void Facespa_fun();
    void Handspa_fun();
    void Footspa_fun();
};

}  // namespace velmora
