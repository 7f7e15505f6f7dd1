#pragma once
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// The scene's shared effect templates.
class EffectManager : public engine::Behaviour {
  public:
    static inline engine::Handle<EffectManager> ins;
    engine::Handle<engine::GameObject> effectThunder;

    EffectManager() = default;
    EffectManager(const EffectManager&) = default;

    // The thunder of a random reward, taken from the pool at a world position (nothing without a
    // manager or a template).
    static engine::GameObject* SpawnThunder(engine::Vec3 position);

    void Awake() override { ins = this; }
    void OnDestroy() override {
        if (ins.Get() == this) ins = nullptr;
    }
};
