/*
 * Spawns the pooled thunder through the manager that Awake stored in ins, and positions it once it
 * has left the pool.
 */
#include "game/presentation/effects/EffectManager.h"

#include "engine/object/Transform.h"
#include "game/core/PoolExtension.h"

engine::GameObject* EffectManager::SpawnThunder(engine::Vec3 position) {
    EffectManager* manager = ins.Get();
    engine::GameObject* tmpl = manager ? manager->effectThunder.Get() : nullptr;
    if (!tmpl) return nullptr;
    engine::GameObject* fx = PoolExtension::Spawn(tmpl);
    if (fx) fx->transform()->SetPosition(position);
    return fx;
}
