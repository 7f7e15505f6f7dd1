#pragma once
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "game/core/GameContext.h"
#include "game/core/TypeName.h"

// The entry of the handed-in context behind the scene and resource singletons. The creation step: the
// first object registers itself (and runs OnAwake); a different second one warns and removes its whole
// object. The destruction step unregisters only this object, so a refused duplicate going away leaves the
// live manager in place.
template <class T>
class SingletonSlot : public engine::Behaviour {
  public:
    static bool HasInstance() { return GameContext::Current().Has<T>(); }

    void Awake() override {
        GameContext& context = GameContext::Current();
        T* serving = context.Get<T>();
        if (!serving) {
            context.Register<T>(static_cast<T*>(this));
            OnAwake();
        } else if (serving != static_cast<T*>(this)) {
            engine::Debug::LogWarning("[SINGLETON] There is more than one instance of class " +
                                      TypeName<T>() + " in the scene!");
            engine::Object::Destroy(gameObject());
        }
    }
    virtual void OnAwake() {}
    void OnDestroy() override { GameContext::Current().Unregister<T>(this); }

  protected:
    // The registered manager, or null; no search.
    static T* Registered() { return GameContext::Current().Get<T>(); }
};
