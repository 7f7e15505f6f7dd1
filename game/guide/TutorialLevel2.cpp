/*
 * Guides a drag from the first room to the second and then a tap on the third, with the level's
 * rooms left as they are. Cleared floors move step from 0 to 2, and room changes take the current
 * hint away. The room change that comes at step 2 finishes the guide.
 */
#include "game/guide/TutorialLevel2.h"

#include "game/core/EventDispatcher.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/Room.h"
#include "game/screens/GameFrame.h"

namespace {
// A missing room gives the world origin, so the hand still gets a point.
engine::Vec3 At(const engine::Handle<Room>& room) {
    Room* r = room.Get();
    return r ? r->transform()->position() : engine::Vec3();
}
}  // namespace

TutorialLevel2::TutorialLevel2(const TutorialLevel2& other) : Tutorial(other), pointHand(other.pointHand) {}

void TutorialLevel2::OnEnable() {
    listening =
        EventDispatcher::SubscribeAll(this, &TutorialLevel2::OnClearFloor, &TutorialLevel2::OnHeroChangeRoom);
}

void TutorialLevel2::OnDisable() { listening.clear(); }

void TutorialLevel2::Show(std::function<void()> callBack) {
    callback = std::move(callBack);
    finishTutorial = false;
    if (LevelGame* level = Level()) {
        room0 = level->GetRoomByIndex(indexRoom0);
        room1 = level->GetRoomByIndex(indexRoom1);
        room2 = level->GetRoomByIndex(indexRoom2);
    }
    step = 0;
    ShowGuide("1. Select and Drop Hero");
    if (PointHand* hand = pointHand.Get()) hand->Show(At(room0), At(room1));
    if (GameFrame* hud = Hud()) hud->OnOffGFIcon(false);
}

void TutorialLevel2::OnClearFloor(const EventKey::EventClearFloor&) {
    if (finishTutorial) return;
    if (step == 0) {
        step = 1;
        ShowGuide("2. Select Room");
        if (PointHand* hand = pointHand.Get()) hand->Show(At(room2));
    } else if (step == 1) {
        // No hint goes with this step; it only lets the next room change finish the guide.
        step = 2;
    }
}

void TutorialLevel2::OnHeroChangeRoom(const EventKey::EventHeroChangeRoom&) {
    if (finishTutorial) return;
    HideGuide();
    if (PointHand* hand = pointHand.Get()) hand->Stop();
    if (step < 2) return;
    // Answers the false passed in Show, and comes before Finish so the HUD is restored when the
    // callback runs.
    if (GameFrame* hud = Hud()) hud->OnOffGFIcon(true);
    Finish();
}
