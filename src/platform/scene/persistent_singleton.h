#pragma once
#include <string>

#include "platform/core/engine.h"
#include "platform/scene/behaviour.h"

namespace velmora {

// The base of scene-surviving services (T names its object in `kObjectName`): the first instance
// is kept across scene changes,
// and a copy placed in a later scene removes its own object at once. The slot belongs to the
// running engine, so a fresh engine starts without an instance.
template <class T>
class PersistentSingleton : public Behaviour {
public:
    static T& Instance() {
        Engine& e = Engine::current();
        T*& slot = e.single<Slot>().instance;
        if (!slot) {
            auto found = e.all<T>();
            if (!found.empty()) slot = found.front();
        }
        if (!slot) {
            SceneObject* o = e.create(T::kObjectName);
            T* made = o->add<T>();  // its awake() records and keeps it ...
            if (!slot) slot = made;  // ... or will, once a scene load in progress ends
        }
        return *slot;
    }
    static T* InstanceIfAny() {
        if (!Engine::hasCurrent()) return nullptr;
        auto* s = Engine::current().singleIfAny<Slot>();
        return s ? s->instance : nullptr;
    }

    void awake() override {
        T*& slot = engine().template single<Slot>().instance;
        // Instance() may have recorded this one before it woke: it is kept all the same.
        if (!slot) slot = static_cast<T*>(this);
        if (slot == this) engine().keepAcrossScenes(object());
        else object().destroy();
    }
    void onDestroy() override {
        T*& slot = engine().template single<Slot>().instance;
        if (slot == this) slot = nullptr;
    }

private:
    struct Slot {
        T* instance = nullptr;
    };
};

}  // namespace velmora
