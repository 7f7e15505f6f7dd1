/*
 * Runs one tween per enabling that scales the spark up while fading it out, then hands the object
 * back to PoolManager.
 */
#include "game/meta/CollectionSpark.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/PoolManager.h"

void CollectionSpark::OnEnable() {
    // A template must stay as it is: without this exit it would animate and then be recycled like
    // a live copy.
    if (gameObject()->IsTemplate()) return;
    transform()->SetLocalScale({0.4f, 0.4f, 1});
    engine::Handle<CollectionSpark> self(this);
    tween = engine::Tweens::Float(0, 1, duration,
                                  [self](float t) {
                                      CollectionSpark* s = self.Get();
                                      if (!s) return;
                                      // Scale runs from 0.4 to 1.5 as t goes from 0 to 1; at t =
                                      // 0.5 it is 0.95 with alpha 0.5.
                                      float k = 0.4f + 1.1f * t;
                                      s->transform()->SetLocalScale({k, k, 1});
                                      if (auto* img = s->gameObject()->GetComponent<engine::Image>())
                                          img->SetAlpha(1 - t);
                                  })
                .SetTarget(this)
                .OnComplete([self] {
                    if (CollectionSpark* s = self.Get()) PoolManager::Recycle(s->gameObject());
                });
}
