/*
 * Leads the player through three steps, showing just the rooms each step needs. Show hides the
 * level and opens the first two rooms; each of the first two cleared floors then moves step on,
 * opens one more room and gives the next hint. A room change takes the hint away, and at step 2 it
 * also brings back the rooms and the HUD icons and finishes the guide.
 */
#include "game/guide/TutorialLevel0.h"

#include "engine/object/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/Room.h"
#include "game/screens/GameFrame.h"

namespace {
void Activate(const engine::Handle<Room>& room) {
    if (Room* r = room.Get()) r->gameObject()->SetActive(true);
}
engine::Vec3 At(const engine::Handle<Room>& room) {
    Room* r = room.Get();
    return r ? r->transform()->position() : engine::Vec3();
}
}  // namespace

TutorialLevel0::TutorialLevel0(const TutorialLevel0& other) : Tutorial(other), pointHand(other.pointHand) {}

void TutorialLevel0::OnEnable() {
    listening =
        EventDispatcher::SubscribeAll(this, &TutorialLevel0::OnClearFloor, &TutorialLevel0::OnHeroChangeRoom);
}

void TutorialLevel0::OnDisable() { listening.clear(); }

void TutorialLevel0::OnDestroy() {
    OnDisable();
    // Cut short by another guide or a new attempt: the rooms and controls must not stay hidden.
    if (finishTutorial || !levelShown.Get() || levelShown.Get() != Level()) return;
    ShowRooms(true);
    if (GameFrame* hud = Hud()) hud->OnOffGFIcon(true);
}

void TutorialLevel0::Show(std::function<void()> callBack) {
    callback = std::move(callBack);
    finishTutorial = false;
    levelShown = Level();
    if (LevelGame* level = Level()) {
        room01 = level->GetRoomByIndex({0, 1});
        room11 = level->GetRoomByIndex({1, 1});
        room10 = level->GetRoomByIndex({1, 0});
        room20 = level->GetRoomByIndex({2, 0});
    }
    step = 0;
    ShowGuide("1. Select and Drop Hero");
    // Hides every room first; the two this step needs are switched on afterwards, so the order
    // matters.
    ShowRooms(false);
    Activate(room01);
    Activate(room11);
    if (PointHand* hand = pointHand.Get()) hand->Show(At(room01), At(room11));
    if (GameFrame* hud = Hud()) hud->OnOffGFIcon(false);
}

void TutorialLevel0::ShowRooms(bool all) {
    LevelGame* level = Level();
    if (!level) return;
    for (const auto& handle : level->LstRoom())
        if (Room* room = handle.Get()) room->gameObject()->SetActive(all);
}

void TutorialLevel0::OnClearFloor(const EventKey::EventClearFloor&) {
    if (finishTutorial) return;
    PointHand* hand = pointHand.Get();
    if (step == 0) {
        step = 1;
        ShowGuide("2. Select Room");
        Activate(room10);
        if (hand) hand->Show(At(room10));
    } else if (step == 1) {
        step = 2;
        ShowGuide("3. Swipe direction on screen");
        Activate(room20);
        const engine::Vec3 centre = At(room11);
        // The swipe runs 5 units across, 3 below the room's centre: a centre at (10, 4) gives
        // (7.5, 1) to (12.5, 1).
        if (hand) hand->Show(centre + engine::Vec3(-2.5f, -3, 0), centre + engine::Vec3(2.5f, -3, 0));
    }
}

void TutorialLevel0::OnHeroChangeRoom(const EventKey::EventHeroChangeRoom&) {
    if (finishTutorial) return;
    HideGuide();
    if (PointHand* hand = pointHand.Get()) hand->Stop();
    // Before step 2 a room change just removes the hint; the next cleared floor brings the
    // following one.
    if (step < 2) return;
    if (GameFrame* hud = Hud()) hud->OnOffGFIcon(true);
    ShowRooms(true);
    Finish();
}
