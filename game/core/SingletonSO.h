#pragma once
#include <string>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "game/core/GameContext.h"
#include "game/core/TypeName.h"

// A configuration data asset loaded on first use from the resources under its class name and registered
// in the handed-in context. Assets stay loaded for the rest of the run (the registry owns them).
template <class T>
class SingletonSO : public engine::Object {
  public:
    static T* Instance() {
        GameContext& context = GameContext::Current();
        if (T* asset = context.Get<T>()) return asset;
        T* asset = engine::Resources::LoadAsset<T>(TypeName<T>());
        if (!asset) {
            engine::Debug::LogError("[SINGLETON] The asset " + TypeName<T>() +
                                    " could not be found in resource folder!");
            return nullptr;
        }
        context.Register<T>(asset);
        asset->OnEnable();
        return asset;
    }
    static bool HasInstance() { return GameContext::Current().Has<T>(); }

    // The enabling step; the registry already keeps the asset loaded.
    virtual void OnEnable() {}
    // Compared as a plain object: the derived part is already gone here.
    ~SingletonSO() override { GameContext::Current().Unregister<T>(this); }
};
