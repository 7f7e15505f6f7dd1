/*
 * Turns an animation event into a pooled effect: the name selects a record, the record supplies a
 * template and a bone, and the bone gives the position.
 */
#include "game/presentation/effects/EffectAnimSp.h"

#include "engine/core/Random.h"
#include "game/core/PoolExtension.h"

engine::GameObject* EffectAnimSp::SpawnEffect(const engine::Event& evt) { return SpawnEffect(evt.name()); }

engine::GameObject* EffectAnimSp::SpawnEffect(const std::string& nameEvent) {
    for (EffectInfor& info : lstEventInfoSoud) {
        if (info.nameEvent != nameEvent) continue;
        engine::GameObject* tmpl = info.GetEffect();
        engine::SkeletonAnimation* sa = skeAnim.Get();
        if (!tmpl || !sa || !sa->skeleton() || !sa->skeleton()->FindBone(info.bone)) return nullptr;
        // The record keeps the plain bone position; the random shift below goes to the copy, so
        // offsets do not add up over repeated spawns.
        info.posEffect = sa->BoneWorldPosition(info.bone);
        engine::Vec3 p = info.posEffect;
        if (info.randomPos) {
            p.x += engine::Random::Range(info.From.x, info.To.x);
            p.y += engine::Random::Range(info.From.y, info.To.y);
        }
        engine::GameObject* fx = PoolExtension::Spawn(tmpl);
        if (fx) fx->transform()->SetPosition(p);
        return fx;
    }
    return nullptr;
}
