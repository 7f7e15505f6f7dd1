/*
 * Runs one reward icon through its flight: Move makes it grow at the start point, Fly waits and
 * sends it to the counter, and Arrive returns it to the controller's queue, spawns the landing
 * effect and runs the callback. The steps are chained by tween completion and share the tween
 * field, which holds the current one. Each step finds the icon through a handle and stops if it is
 * gone.
 */
#include "game/meta/CollectionItem.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/core/PoolManager.h"
#include "game/meta/CollectionController.h"
#include "game/presentation/sound/SoundManager.h"

void CollectionItem::Show(std::shared_ptr<engine::Sprite> image) {
    if (engine::Image* i = img.Get()) i->sprite = std::move(image);
}

void CollectionItem::Move(engine::Vec3, engine::Vec3 startPosition, engine::RectTransform* packItem,
                          float timeDelay, std::function<void()> callback, float scale) {
    transform()->SetPosition(startPosition);
    transform()->SetLocalScale({0, 0, 0});
    // A reused icon may still have a tween from its last flight, which would fight the new one.
    tween.Kill(false);
    engine::Handle<CollectionItem> self(this);
    engine::Handle<engine::RectTransform> pack(packItem);
    tween = engine::DOScale(transform(), engine::Vec3{scale, scale, 1}, 0.2f)
                .SetEase(engine::Ease::Linear)
                .SetDelay(timeDelay)
                .OnComplete([self, pack, timeDelay, callback = std::move(callback)] {
                    if (CollectionItem* c = self.Get()) c->Fly(pack, timeDelay, callback);
                });
}

// The delay has already been used once before the growth, so it counts twice. Icons launched with
// 0 and 0.2 start flying at 0.2 and 0.6, which spreads them out further.
void CollectionItem::Fly(engine::Handle<engine::RectTransform> packItem, float timeDelay,
                         std::function<void()> callback) {
    if (audioClip && SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(audioClip, 1);
    engine::Handle<CollectionItem> self(this);
    tween = engine::Tweens::DelayedCall(timeDelay, [self, packItem, callback = std::move(callback)] {
                CollectionItem* c = self.Get();
                if (!c) return;
                // The target is read after the wait, so a counter that moved in the meantime is
                // still hit. If it is gone, the icon stays where it is for the flight time and
                // then arrives as usual.
                engine::Vec3 to = packItem ? packItem->position() : c->transform()->position();
                c->tween = engine::DOMove(c->transform(), to, c->timeTarget)
                               .SetEase(engine::Ease::InBack)
                               .OnComplete([self, to, callback] {
                                   if (CollectionItem* item = self.Get()) item->Arrive(to, callback);
                               });
            }).SetTarget(this);
}

// The icon is hidden and queued before the callback runs, so a callback that starts another
// collection can already reuse it.
void CollectionItem::Arrive(engine::Vec3 at, std::function<void()> callback) {
    gameObject()->SetActive(false);
    CollectionController* ctrl = controller.Get();
    if (ctrl) ctrl->Enqueue(this);
    if (engine::GameObject* par = parPref.Get()) {
        engine::Transform* root = ctrl && ctrl->RectTrans() ? ctrl->RectTrans() : nullptr;
        if (engine::GameObject* fx = PoolManager::Spawned(par)) {
            // Set the parent first and the world position after it, so the change of parent can't
            // shift the effect.
            if (root) fx->transform()->SetParent(root, false);
            fx->transform()->SetPosition(at);
        }
    }
    if (callback) callback();
}
