#include "game/presentation/rig/ItemUiBase.h"

#include "engine/tween/TweenManager.h"

ItemUiBase::ItemUiBase(const ItemUiBase& o)
    : engine::Behaviour(o), animmation(o.animmation), coinIdle(o.coinIdle), gemIdle(o.gemIdle), pCoinIdle(o.pCoinIdle),
      pGemIdle(o.pGemIdle), chestGold(o.chestGold), chestGem(o.chestGem) {}

void ItemUiBase::Start() { HookState(); }

void ItemUiBase::HookState() {
    engine::SkeletonGraphic* g = AnimSke();
    if (!g || !g->state() || hookedState == g->state()) return;
    hookedState = g->state();
    g->state()->onComplete += [self = engine::Handle<ItemUiBase>(this)](engine::TrackEntry*) {
        ItemUiBase* item = self.Get();
        if (!item || !item->evtComplete) return;
        Callback once = std::move(item->evtComplete);
        item->evtComplete = nullptr;
        once();
    };
}

float ItemUiBase::SetAnim(const std::string& animationName, bool loop, Callback callBack) {
    engine::SkeletonGraphic* g = AnimSke();
    if (!g || !g->valid()) {
        if (callBack) callBack();
        return 0;
    }
    HookState();
    engine::TrackEntry* e = g->state()->SetAnimation(0, animationName, loop);
    if (!e) {
        if (callBack) engine::Tweens::DelayedCall(0, std::move(callBack), true).SetTarget(this);
        return 0;
    }
    if (callBack) e->onComplete += [callBack](engine::TrackEntry*) { callBack(); };
    return e->animationDuration();
}

void ItemUiBase::OnDisable() { evtComplete = nullptr; }
void ItemUiBase::OnDestroy() { evtComplete = nullptr; }
