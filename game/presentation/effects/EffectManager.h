#pragma once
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

    void Awake() override { ins = this; }
    void OnDestroy() override {
        if (ins.Get() == this) ins = nullptr;
    }
};
