/*
 * Launches reward icons towards the counters and slides the currency panel as scenes change.
 * StartCollection splits a reward into icons, and Launch takes each from the pool through GetQueue
 * and starts its flight; an icon comes back through Enqueue when it lands. The scene listener set
 * up in Start calls ShowRecive or HideRecive, which both go through Slide.
 */
#include "game/meta/CollectionController.h"

#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UITweens.h"
#include "game/data/ItemData.h"
#include "game/screens/ui/UIKit.h"

namespace {
std::shared_ptr<engine::Sprite> IconOf(const ItemStack& stack) {
    const ItemData* data = stack.ItemData();
    return UIKit::Icon(data ? data->Icon() : std::string());
}
}  // namespace

void CollectionController::OnAwake() {
    if (engine::GameObject* bg = backGround.Get()) bg->SetActive(false);
}

void CollectionController::Start() {
    // The listener holds a handle instead of a raw pointer, so a call after this object is gone
    // does nothing.
    engine::Handle<CollectionController> self(this);
    sceneToken = engine::SceneManager::AddSceneLoadedListener([self](engine::Scene&, int buildIndex) {
        CollectionController* c = self.Get();
        if (!c) return;
        // The panel is hidden in the scenes with build index 2 and 3 and shown in all others.
        if (buildIndex == 2 || buildIndex == 3)
            c->HideRecive(nullptr);
        else
            c->ShowRecive(nullptr);
    });
}

void CollectionController::OnDestroy() {
    if (sceneToken) engine::SceneManager::RemoveSceneLoadedListener(sceneToken);
    sceneToken = 0;
    Singleton<CollectionController>::OnDestroy();
}

// Drops queued handles whose icon no longer exists until a live one turns up, and clones the
// template only when the queue runs out. Returns null if there is no template or the clone fails.
CollectionItem* CollectionController::GetQueue() {
    CollectionItem* item = nullptr;
    while (!item && !queueItemDisplay.empty()) {
        item = queueItemDisplay.front().Get();
        queueItemDisplay.pop_front();
    }
    if (!item) {
        const CollectionItem* tmpl = collecItemPref.Get();
        if (!tmpl) return nullptr;
        engine::Transform* parent =
            rectTransform ? static_cast<engine::Transform*>(rectTransform.Get()) : transform();
        item = engine::Instantiate(tmpl, parent);
        if (!item) return nullptr;
        item->controller = this;
        ++created;
    }
    item->gameObject()->SetActive(true);
    return item;
}

void CollectionController::Enqueue(CollectionItem* item) {
    if (item) queueItemDisplay.push_back(item);
}

void CollectionController::Launch(const ItemStack& stack, engine::Vec3 start, engine::RectTransform* target,
                                  float delay, std::function<void()> callback) {
    CollectionItem* item = GetQueue();
    if (!item) {
        // Without an icon there is no flight to wait for, so the callback runs at once and the
        // caller isn't left waiting.
        if (callback) callback();
        return;
    }
    item->Show(IconOf(stack));
    float dx = engine::Random::Range(-fRandom, fRandom);
    float dy = engine::Random::Range(-fRandom, fRandom);
    item->Move(start, start + engine::Vec3{dx, dy, 0}, target, delay, std::move(callback), 1);
}

// Flies at most five icons however large the amount, and only the last carries the callback. An
// amount of 12 gives five icons with delays 0, 0.05, 0.1, 0.15 and 0.2. An amount below 1 launches
// nothing and doesn't run the callback.
void CollectionController::StartCollection(const ItemStack& stack, engine::Vec3 startPostion,
                                           std::function<void()> callback) {
    if (stack.Amount() < 1) return;
    engine::RectTransform* target = stack.ItemID() == ItemID::GEM ? packItemGem.Get() : packItem.Get();
    int n = std::min(stack.Amount(), 5);
    for (int i = 0; i < n; ++i)
        Launch(stack, startPostion, target, static_cast<float>(i) * 0.05f, i == n - 1 ? callback : nullptr);
}

// A single stack gets the treatment above, including the gem counter. Several stacks send one icon
// each to packItem, whatever their amounts. An empty list does nothing and doesn't run the
// callback.
void CollectionController::StartCollection(const std::vector<ItemStack>& lstItemStack,
                                           engine::Vec3 startPostion, std::function<void()> callback) {
    if (lstItemStack.size() == 1)
        return StartCollection(lstItemStack.front(), startPostion, std::move(callback));
    int n = static_cast<int>(lstItemStack.size());
    for (int i = 0; i < n; ++i)
        Launch(lstItemStack[static_cast<size_t>(i)], startPostion, packItem.Get(),
               static_cast<float>(i) * 0.05f, i == n - 1 ? callback : nullptr);
}

void CollectionController::ShowRecive(std::function<void()> callback) { Slide(posShow, std::move(callback)); }

void CollectionController::HideRecive(std::function<void()> callback) { Slide(posHide, std::move(callback)); }

void CollectionController::Slide(engine::Vec2 to, std::function<void()> callback) {
    // End the previous slide before measuring the distance, so that two tweens don't move the
    // panel together.
    tweenPanel.Complete();
    engine::RectTransform* panel = areaViewInfo.Get();
    if (!panel) {
        if (callback) callback();
        return;
    }
    // Keeps the speed constant: 250 units at speed 100 take 2.5. A speed of zero or less gives a
    // duration of 0 and avoids the division.
    float t = speedMove > 0 ? engine::Vec2::Distance(to, panel->anchoredPosition()) / speedMove : 0;
    tweenPanel = engine::DOAnchorPos(panel, to, t).OnComplete(std::move(callback));
}
