/*
 * Forwards to PoolManager so that callers need not name it. The template forms take a component
 * and act on its whole object; autoPool makes a pool on the first spawn.
 */
#pragma once
#include "game/core/PoolManager.h"

// The shortcuts used everywhere for pooled objects.
namespace PoolExtension {
inline engine::GameObject* Spawn(engine::GameObject* tmpl, bool autoPool = true) {
    return PoolManager::Spawned(tmpl, autoPool);
}
template <class T>
T* Spawn(T* tmpl, bool autoPool = true) {
    return PoolManager::Spawn(tmpl, autoPool);
}
inline void Recycle(engine::GameObject* target) { PoolManager::Recycle(target); }
template <class T>
void Recycle(T* target) {
    PoolManager::Recycle(target);
}
}  // namespace PoolExtension
