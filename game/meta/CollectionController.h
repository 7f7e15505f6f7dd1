#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Singleton.h"
#include "game/data/ItemStack.h"
#include "game/meta/CollectionItem.h"

// The long-lived reward overlay: flies item icons to the currency counters and slides the currency
// panel in or out with the scene. A flight only shows a reward that is credited already: the counters
// keep the flown amount back until its last icon lands, or until the flight is cut short.
class CollectionController : public Singleton<CollectionController> {
  public:
    engine::Handle<CollectionItem> collecItemPref;
    // Parent for new icons and for the effect shown on landing. If it is unset, icons go under
    // this object's own transform.
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::RectTransform> packItem;
    // Target for a lone stack of gems; other rewards fly to packItem.
    engine::Handle<engine::RectTransform> packItemGem;
    // Largest random shift of an icon's start on each axis, so 60 means -60 to 60.
    float fRandom = 60;
    engine::Handle<engine::GameObject> backGround;
    // Holds handles because a waiting icon may be destroyed before it is reused.
    std::deque<engine::Handle<CollectionItem>> queueItemDisplay;
    engine::Handle<engine::RectTransform> coinAmount;
    engine::Handle<engine::RectTransform> keyAmount;
    engine::Handle<engine::RectTransform> areaViewInfo;
    engine::Vec2 posShow;
    engine::Vec2 posHide;
    float speedMove = 100;
    engine::TweenHandle tweenPanel;

    engine::RectTransform* RectTrans() const { return rectTransform.Get(); }

    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

    void StartCollection(const ItemStack& stack, engine::Vec3 startPostion, std::function<void()> callback);
    // The same, for a flight that shows another amount than was credited: the counters keep `credited`
    // back until the last icon lands.
    void StartCollection(const ItemStack& stack, engine::Vec3 startPostion, std::function<void()> callback,
                         const ItemStack& credited);
    void StartCollection(const std::vector<ItemStack>& lstItemStack, engine::Vec3 startPostion,
                         std::function<void()> callback);
    void ShowRecive(std::function<void()> callback);
    void HideRecive(std::function<void()> callback);

    CollectionItem* GetQueue();
    void Enqueue(CollectionItem* item);
    // Icons created so far (pooled or flying).
    int CreatedCount() const { return created; }
    // What the counters keep back of `id` while its icons fly; 0 without an overlay.
    static int Arriving(ItemID id);
    // Keeps `stack` back from the counters until the token goes: for a reward credited before its
    // flight can start (the panel slides in first).
    std::shared_ptr<void> KeepBack(const ItemStack& stack);

  private:
    class Arrival;
    void Release(const ItemStack& stack);
    std::vector<ItemStack> arriving;
    void Slide(engine::Vec2 to, std::function<void()> callback);
    void Launch(const ItemStack& stack, engine::Vec3 start, engine::RectTransform* target, float delay,
                std::function<void()> callback);
    int sceneToken = 0;
    int created = 0;
};
