#pragma once
#include <vector>

#include "game/core/EventSubscription.h"
#include "game/data/EventKey.h"
#include "game/guide/PointHand.h"
#include "game/guide/Tutorial.h"
#include "game/play/level/Vector2Int.h"

class Room;

// The tall level's guide: drop the hero into the room below, then tap the room beside it.
class TutorialLevel2 : public Tutorial {
  public:
    static constexpr Vector2Int indexRoom0{2, 8};
    static constexpr Vector2Int indexRoom1{2, 9};
    static constexpr Vector2Int indexRoom2{3, 9};

    engine::Handle<PointHand> pointHand;
    int step = 0;
    engine::Handle<::Room> room0, room1, room2;

    TutorialLevel2() = default;
    TutorialLevel2(const TutorialLevel2& other);

    void Show(std::function<void()> callBack) override;
    int Step() const override { return step; }
    void OnEnable() override;
    void OnDisable() override;
    void OnClearFloor(const EventKey::EventClearFloor& evt);
    void OnHeroChangeRoom(const EventKey::EventHeroChangeRoom& evt);

  private:
    // Ended on disabling, and with this component at the latest.
    std::vector<EventSubscription> listening;
};
