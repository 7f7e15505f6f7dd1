#pragma once
#include <vector>

#include "game/core/EventSubscription.h"
#include "game/data/EventKey.h"
#include "game/guide/PointHand.h"
#include "game/guide/Tutorial.h"

class Room;
class LevelGame;

// The first level's guide: drop the hero into the next room, tap a room, then swipe. Only the rooms
// of the current step are shown until the last step is taken.
class TutorialLevel0 : public Tutorial {
  public:
    engine::Handle<PointHand> pointHand;
    int step = 0;
    engine::Handle<::Room> room01, room11, room10, room20;

    TutorialLevel0() = default;
    TutorialLevel0(const TutorialLevel0& other);

    void Show(std::function<void()> callBack) override;
    int Step() const override { return step; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClearFloor(const EventKey::EventClearFloor& evt);
    void OnHeroChangeRoom(const EventKey::EventHeroChangeRoom& evt);

  private:
    // Ended on disabling, and with this component at the latest.
    std::vector<EventSubscription> listening;
    void ShowRooms(bool all);
    // The level the guide runs on; a new attempt builds another.
    engine::Handle<LevelGame> levelShown;
};
