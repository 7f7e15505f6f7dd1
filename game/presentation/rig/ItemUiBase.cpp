/*
 * Plays animations on a canvas skeleton and runs a stored callback when one completes. HookState
 * attaches a single listener to the animation state, and that listener hands over evtComplete at
 * most once.
 */
#include "game/presentation/rig/ItemUiBase.h"

#include "game/presentation/rig/CanvasAnimation.h"

ItemUiBase::ItemUiBase(const ItemUiBase& o)
    : engine::Behaviour(o),
      animmation(o.animmation),
      coinIdle(o.coinIdle),
      gemIdle(o.gemIdle),
      pCoinIdle(o.pCoinIdle),
      pGemIdle(o.pGemIdle),
      chestGold(o.chestGold),
      chestGem(o.chestGem) {}

void ItemUiBase::Start() { HookState(); }

void ItemUiBase::HookState() {
    engine::SkeletonGraphic* g = AnimSke();
    // Each start and play comes through here; without the comparison the listener would be added
    // repeatedly to the same state.
    if (!g || !g->state() || hookedState == g->state()) return;
    hookedState = g->state();
    g->state()->onComplete += [self = engine::Handle<ItemUiBase>(this)](engine::TrackEntry*) {
        ItemUiBase* item = self.Get();
        if (!item || !item->evtComplete) return;
        // The member is emptied before the call, so a new evtComplete set inside the callback
        // survives.
        Callback once = std::move(item->evtComplete);
        item->evtComplete = nullptr;
        once();
    };
}

float ItemUiBase::SetAnim(const std::string& animationName, bool loop, Callback callBack) {
    engine::SkeletonGraphic* g = AnimSke();
    if (g && g->valid()) HookState();
    return PlayCanvasAnimation(g, this, animationName, loop, std::move(callBack));
}

void ItemUiBase::OnDisable() { evtComplete = nullptr; }
void ItemUiBase::OnDestroy() { evtComplete = nullptr; }
