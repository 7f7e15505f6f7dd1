/*
 * Shows one guide at a time as a copy of its template, and decides which guide a level start
 * offers. ShowTutorial clears the current guide, copies the matching template under root and runs
 * the copy; Clear destroys that copy, as does the start of a level load. OfferAfterOpening checks
 * the player record and the level, notes its choice in the record and passes it to ShowTutorial.
 */
#include "game/guide/TutorialManager.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Camera.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/guide/TutorialLevel2.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/input/CameraMain.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/ui/UILayout.h"

void TutorialManager::OnAwake() {
    if (engine::Canvas* c = canvas.Get()) {
        c->worldCamera = engine::Camera::main();
        c->SetSortingLayerName(SORTING_LAYER_NAME);
        c->sortingOrder = SORTING_Order;
    }
}

void TutorialManager::OnEnable() { EventDispatcher::AddListener(this, &TutorialManager::OnLoadLevel); }

void TutorialManager::OnDisable() { EventDispatcher::RemoveListener(this, &TutorialManager::OnLoadLevel); }

void TutorialManager::OnLoadLevel(const EventKey::LoadLevel& evt) {
    if (evt.StatusLevel == StatusLoadLevel::START) Clear();
}

Tutorial* TutorialManager::GetTutorial(TutorialID tutorialID) const {
    for (const auto& t : tutorials)
        if (Tutorial* tutorial = t.Get(); tutorial && tutorial->TutoriaID() == tutorialID) return tutorial;
    return nullptr;
}

void TutorialManager::ShowTutorial(TutorialID tutorialID, std::function<void()> onCompleted) {
    Clear();
    // When no template matches, no guide is left up, as Clear has already run, and onCompleted is
    // not called.
    Tutorial* tmpl = GetTutorial(tutorialID);
    if (!tmpl) {
        engine::Debug::LogWarning("[TutorialManager] Show tutorial " + std::string(ToString(tutorialID)) +
                                  " failed! Tutorialno found.");
        return;
    }
    Tutorial* shown = engine::Instantiate(tmpl, root.Get() ? root.Get() : transform());
    UILayout::FitCopy(tmpl->transform(), shown->transform());
    shown->gameObject()->SetActive(true);
    curTutorial = shown;
    // The check sits inside because callers may pass null, and calling an empty std::function
    // throws.
    shown->Show([onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
    });
}

void TutorialManager::Clear() {
    if (Tutorial* shown = curTutorial.Get()) engine::Object::Destroy(shown->gameObject());
    curTutorial = nullptr;
}

bool TutorialManager::ZoomUseful(const LevelGame* level) {
    const CameraMain* camera = CameraMain::Current();
    const engine::Camera* cam = camera ? camera->Cam() : nullptr;
    if (!level || !cam) return false;
    const engine::Vec3 centre = cam->transform()->position();
    const float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
    // Useful once a whole room lies out of the play view.
    for (const auto& handle : level->LstRoom()) {
        const Room* room = handle.Get();
        if (!room) continue;
        const engine::Vec3 p = room->transform()->position();
        const float w = room->WidthRoom() / 2, h = room->HightRoom() / 2;
        // A room counts only when it lies wholly past one edge. With the view centred at x 0 and
        // halfW 2.5, a room 4 wide at x 5 starts at 3 and is out; at x 4 it starts at 2 and is
        // not.
        if (p.x + w < centre.x - halfW || p.x - w > centre.x + halfW || p.y + h < centre.y - halfH ||
            p.y - h > centre.y + halfH)
            return true;
    }
    return false;
}

namespace {
bool Shown(const PlayerData& player, TutorialID id) {
    return std::find(player.lstTutorial.begin(), player.lstTutorial.end(), static_cast<int>(id)) !=
           player.lstTutorial.end();
}

// Knows the level by its layout: all three rooms must exist and the hero must be in the first. The
// caller has to rule out a null level.
bool HasTallLevelRooms(const LevelGame* level) {
    const HeroMain* hero = GamePlayManager::CurrentHero();
    const Room* start = level->GetRoomByIndex(TutorialLevel2::indexRoom0);
    return start && hero && hero->Room() == start && level->GetRoomByIndex(TutorialLevel2::indexRoom1) &&
           level->GetRoomByIndex(TutorialLevel2::indexRoom2);
}
}  // namespace

bool TutorialManager::OfferAfterOpening(LevelGame* level, bool fresh) {
    DataManager* data = DataManager::Current();
    if (!level || !data) return false;
    PlayerData& player = data->PlayerData();
    TutorialID pick = TutorialID::NONE;
    // fresh limits only LEVEL2; when that is not picked the zoom guide gets its chance, so a call
    // shows one guide at most.
    if (fresh && !Shown(player, TutorialID::LEVEL2) && HasTallLevelRooms(level))
        pick = TutorialID::LEVEL2;
    else if (!Shown(player, TutorialID::LEVEL1) && ZoomUseful(level))
        pick = TutorialID::LEVEL1;
    if (pick == TutorialID::NONE) return false;
    TutorialManager* manager = Instance();
    if (!manager) return false;
    // Recorded before showing, so a guide cut short is not offered again, but after the manager
    // check, so none is used up with nothing to show it.
    player.lstTutorial.push_back(static_cast<int>(pick));
    player.MarkChanged();
    manager->ShowTutorial(pick, nullptr);
    return true;
}
