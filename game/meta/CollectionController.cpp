/*
 * Flies reward icons to the panel and tracks in arriving the amounts still on their way.
 * StartCollection registers an Arrival for what it holds back, ties it to the last icon's callback
 * and sends the icons through Launch, which draws them from a pool. Arriving sums the held amounts
 * for one item. The panel's own slide in and out follows scene loads and runs separately from the
 * flights.
 */
#include "game/meta/CollectionController.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UITweens.h"
#include "game/core/Counter.h"
#include "game/data/ItemData.h"
#include "game/ui/UIKit.h"

// Held by the last icon's callback: lands with it, or lets go when the flight is dropped unlanded.
class CollectionController::Arrival {
  public:
    Arrival(CollectionController* controller, const ItemStack& shown) : owner(controller), stack(shown) {
        controller->arriving.push_back(shown);
    }
    // Covers a callback that is destroyed without having run: the amount is still released.
    ~Arrival() { Land(); }
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;
    void Land() {
        // Land runs from the callback and again from the destructor; the flag makes only the first
        // call count.
        if (std::exchange(landed, true)) return;
        // The handle gives null when the controller went first, and then there is nothing left to
        // release.
        if (CollectionController* c = owner.Get()) c->Release(stack);
    }

  private:
    engine::Handle<CollectionController> owner;
    ItemStack stack;
    bool landed = false;
};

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
    // The listener holds a handle and not this, so a scene load after the controller is gone does
    // nothing.
    engine::Handle<CollectionController> self(this);
    sceneToken = engine::SceneManager::AddSceneLoadedListener([self](engine::Scene&, int buildIndex) {
        CollectionController* c = self.Get();
        if (!c) return;
        if (buildIndex == 2 || buildIndex == 3)
            c->HideRecive(nullptr);
        else
            c->ShowRecive(nullptr);
    });
}

void CollectionController::OnDestroy() {
    if (sceneToken) engine::SceneManager::RemoveSceneLoadedListener(sceneToken);
    // Zero means no listener, so a repeated call does not remove it twice.
    sceneToken = 0;
    Singleton<CollectionController>::OnDestroy();
}

CollectionItem* CollectionController::GetQueue() {
    CollectionItem* item = nullptr;
    // Icons in the pool may have been destroyed since they were queued; dead handles are thrown
    // away until a live one turns up or the queue is empty.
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
        // Counts new icons only; one taken from the pool leaves the number as it is.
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
    // Without an icon the callback runs at once, so the caller still goes on and the amount held
    // back is released.
    if (!item) {
        if (callback) callback();
        return;
    }
    item->Show(IconOf(stack));
    // Each icon first heads for a random point up to fRandom to either side on both axes, so icons
    // from one start spread out.
    float dx = engine::Random::Range(-fRandom, fRandom);
    float dy = engine::Random::Range(-fRandom, fRandom);
    item->Move(start, start + engine::Vec3{dx, dy, 0}, target, delay, std::move(callback), 1);
}

int CollectionController::Arriving(ItemID id) {
    // The static call may come before the overlay exists, so the instance is tested before it is
    // used.
    if (!HasInstance()) return 0;
    int held = 0;
    for (const ItemStack& s : Instance()->arriving)
        if (s.ItemID() == id) held = Counter::Add(held, s.Amount());
    return held;
}

std::shared_ptr<void> CollectionController::KeepBack(const ItemStack& stack) {
    if (stack.Amount() < 1) return nullptr;
    // Arrival is private, so the token goes out as a void pointer. The shared pointer remembers
    // the real type, and dropping the last copy still runs the destructor.
    return std::make_shared<Arrival>(this, stack);
}

void CollectionController::Release(const ItemStack& stack) {
    // Removes one equal entry only. Two flights of the same item and amount hold two equal
    // entries, and the first to land must leave the other in place.
    auto it = std::find(arriving.begin(), arriving.end(), stack);
    if (it != arriving.end()) arriving.erase(it);
}

void CollectionController::StartCollection(const ItemStack& stack, engine::Vec3 startPostion,
                                           std::function<void()> callback) {
    StartCollection(stack, startPostion, std::move(callback), stack);
}

void CollectionController::StartCollection(const ItemStack& stack, engine::Vec3 startPostion,
                                           std::function<void()> callback, const ItemStack& credited) {
    // With nothing to show, no icon flies and the callback is not called.
    if (stack.Amount() < 1) return;
    std::shared_ptr<void> arrival = KeepBack(credited);
    // The amount is released before the caller's callback, so a counter refreshed there already
    // includes it. The lambda owns the arrival, which ties the hold to the life of the last icon's
    // callback.
    callback = [arrival, callback = std::move(callback)] {
        if (arrival) static_cast<Arrival*>(arrival.get())->Land();
        if (callback) callback();
    };
    engine::RectTransform* target = stack.ItemID() == ItemID::GEM ? packItemGem.Get() : packItem.Get();
    // One icon per unit up to five: 2 sends two icons, 12 sends five, with delays from 0 to 0.2.
    // Only the last carries the callback.
    int n = std::min(stack.Amount(), 5);
    for (int i = 0; i < n; ++i)
        Launch(stack, startPostion, target, static_cast<float>(i) * 0.05f, i == n - 1 ? callback : nullptr);
}

void CollectionController::StartCollection(const std::vector<ItemStack>& lstItemStack,
                                           engine::Vec3 startPostion, std::function<void()> callback) {
    // A single stack takes the other overload, with several icons and a separate target for gems.
    // In a longer list each stack gets one icon, and they all fly to packItem.
    if (lstItemStack.size() == 1)
        return StartCollection(lstItemStack.front(), startPostion, std::move(callback));
    std::vector<std::shared_ptr<Arrival>> arrivals;
    for (const ItemStack& stack : lstItemStack)
        if (stack.Amount() > 0) arrivals.push_back(std::make_shared<Arrival>(this, stack));
    callback = [arrivals = std::move(arrivals), callback = std::move(callback)] {
        // All stacks are released together when the last icon lands, not one by one.
        for (const auto& a : arrivals) a->Land();
        if (callback) callback();
    };
    int n = static_cast<int>(lstItemStack.size());
    for (int i = 0; i < n; ++i)
        Launch(lstItemStack[static_cast<size_t>(i)], startPostion, packItem.Get(),
               static_cast<float>(i) * 0.05f, i == n - 1 ? callback : nullptr);
}

void CollectionController::ShowRecive(std::function<void()> callback) { Slide(posShow, std::move(callback)); }

void CollectionController::HideRecive(std::function<void()> callback) { Slide(posHide, std::move(callback)); }

void CollectionController::Slide(engine::Vec2 to, std::function<void()> callback) {
    // The earlier slide is completed first, because the time below is measured from where the
    // panel stands.
    tweenPanel.Complete();
    engine::RectTransform* panel = areaViewInfo.Get();
    // Without a panel there is nothing to wait for, so the callback runs straight away.
    if (!panel) {
        if (callback) callback();
        return;
    }
    // Time is distance over speed: 250 units at a speed of 100 take 2.5. A speed of zero or less
    // gives 0 and avoids the division.
    float t = speedMove > 0 ? engine::Vec2::Distance(to, panel->anchoredPosition()) / speedMove : 0;
    tweenPanel = engine::DOAnchorPos(panel, to, t).OnComplete(std::move(callback));
}
