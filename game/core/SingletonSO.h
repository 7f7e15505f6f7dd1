#pragma once
#include <string>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "game/core/TypeName.h"

// A configuration data asset loaded on first use from the resources under its class name. Assets stay
// loaded for the rest of the run (the registry owns them).
template <class T>
class SingletonSO : public engine::Object {
  public:
    static T* Instance() {
        if (!instance) {
            instance = engine::Resources::LoadAsset<T>(TypeName<T>());
            if (!instance)
                engine::Debug::LogError("[SINGLETON] The asset " + TypeName<T>() +
                                        " could not be found in resource folder!");
            else
                instance->OnEnable();
        }
        return instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(instance); }

    // The enabling step; the registry already keeps the asset loaded.
    virtual void OnEnable() {}
    ~SingletonSO() override {
        // Compare as plain objects: the derived part is already gone here.
        if (instance.GetObject() == static_cast<engine::Object*>(this)) instance = nullptr;
    }

  protected:
    static inline engine::Handle<T> instance;
};
