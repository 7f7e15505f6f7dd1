/*
 * Keeps a small queue of native advertisements for a level and places the fitting view at the slot
 * nearest to the hero's room. Loading events drive it: START rebuilds the slot list and fills the
 * queue, END tops the queue up, has the pictures prepared and shows the first slot. After that,
 * room changes move the view, and the views pull from the queue through their `source` callback.
 * Both event handlers work only while the component is enabled, since the subscriptions live in
 * `listening`.
 */
#include "game/play/level/NativeAdInGameDisplay.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/input/CameraMain.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/Room.h"
#include "game/services/GameServices.h"
#include "game/services/NativeAdManager.h"
#include "game/services/native/SorterNativeSlotByDistanceRoom.h"

void NativeAdInGameDisplay::Start() {
    if (!GameServices::ConfigAds().TurnNativeInGame) {
        TurnOnOff(false);
        gameObject()->SetActive(false);
        return;
    }
    ConnectViews();
    // The next opening finds a level's worth loaded.
    if (NativeAdManager::HasInstance()) NativeAdManager::Instance()->KeepAhead(LEVEL_CREATIVES);
}

void NativeAdInGameDisplay::ConnectViews() {
    for (const InGameNativeAds& ads : lstNativeAds) {
        if (UINativeAdView* v = ads.uiNative.Get())
            v->source = [self = engine::Handle<NativeAdInGameDisplay>(this)]() {
                NativeAdInGameDisplay* display = self.Get();
                return display ? display->NextPrepared() : nullptr;
            };
    }
}

// Each creative leaves the queue as it is handed out, so it is given once. When the queue runs dry
// the view gets null until TakeCreatives fills it again.
std::shared_ptr<sdk::NativeAd> NativeAdInGameDisplay::NextPrepared() {
    if (prepared.empty()) return nullptr;
    std::shared_ptr<sdk::NativeAd> next = std::move(prepared.front());
    prepared.pop_front();
    return next;
}

void NativeAdInGameDisplay::TakeCreatives() {
    if (!NativeAdManager::HasInstance()) return;
    NativeAdManager* manager = NativeAdManager::Instance();
    if (!manager || !manager->IsInitialized()) return;
    std::shared_ptr<sdk::NativeAd> ad;
    // Tops the queue up instead of replacing it: with 2 creatives left over from the last level,
    // at most 4 more are taken. The loop also ends as soon as the manager has none to give, so
    // fewer than LEVEL_CREATIVES is a normal outcome.
    while (prepared.size() < static_cast<size_t>(LEVEL_CREATIVES) && manager->TryGetNativeAd(ad))
        prepared.push_back(std::move(ad));
    manager->KeepAhead(LEVEL_CREATIVES);
}

void NativeAdInGameDisplay::PrepareCreatives(const engine::RenderView& view) {
    // A copy of the queue, because preparing must not use the creatives up; the views still take
    // them later through NextPrepared.
    const std::vector<std::shared_ptr<sdk::NativeAd>> ads(prepared.begin(), prepared.end());
    for (const InGameNativeAds& a : lstNativeAds)
        if (UINativeAdView* v = a.uiNative.Get()) v->Prepare(ads, view);
}

void NativeAdInGameDisplay::OnEnable() {
    listening = EventDispatcher::SubscribeAll(this, &NativeAdInGameDisplay::OnLoadLevel,
                                              &NativeAdInGameDisplay::OnHeroChangeRoom);
}

void NativeAdInGameDisplay::OnDisable() { listening.clear(); }

void NativeAdInGameDisplay::OnLoadLevel(const EventKey::LoadLevel& evt) {
    if (evt.StatusLevel == StatusLoadLevel::START) {
        // Cleared even when the event carries no level, so slots of the previous level cannot
        // survive into this one.
        lstNativeAdsSlot.clear();
        if (const LevelGame* level = evt.LevelGame) {
            for (const InGameNativeAdsSlotData& data : level->LstNativeAdsSlot()) {
                InGameNativeAdsSlot slot;
                slot.type = static_cast<TypeInGameNativeAds>(data.type);
                // Slot positions are stored relative to the level and turned into world positions
                // once, here. Moving the level afterwards would leave them behind.
                slot.position =
                    level->transform()->TransformPoint(engine::Vec3(data.position.x, data.position.y, 0));
                lstNativeAdsSlot.push_back(slot);
            }
        }
        // Views left showing by the previous level go dark before the new slots are used; a level
        // without slots then never turns one on.
        HideAll();
        ConnectViews();
        for (const InGameNativeAds& a : lstNativeAds)
            if (UINativeAdView* v = a.uiNative.Get()) v->ForgetPrepared();
        // A level without slots shows none.
        if (!lstNativeAdsSlot.empty()) TakeCreatives();
    } else if (evt.StatusLevel == StatusLoadLevel::END) {
        // Creatives loaded while the opening ran (the first level after the start) join the level's,
        // and all are prepared again at the framings of the screen as it is now laid out.
        if (!lstNativeAdsSlot.empty()) TakeCreatives();
        if (!prepared.empty())
            if (CameraMain* camera = CameraMain::Current())
                camera->PrepareAtFramings(
                    [self = engine::Handle<NativeAdInGameDisplay>(this)](const engine::RenderView& view) {
                        if (NativeAdInGameDisplay* display = self.Get()) display->PrepareCreatives(view);
                    });
        // The hero is placed in its first room without entering it: show the slot near it now.
        ShowByHeroRoom();
    }
}

void NativeAdInGameDisplay::OnHeroChangeRoom(const EventKey::EventHeroChangeRoom& evt) {
    ShowNativeAdsByRoom(evt.room);
}

void NativeAdInGameDisplay::ShowNativeAdsByRoom(const ::Room* room) {
    if (lstNativeAdsSlot.empty() || !room) return;
    // Sorts the member list itself, so its order changes with each room the hero enters. The sort
    // is stable: slots equally far away keep the order they had.
    std::stable_sort(lstNativeAdsSlot.begin(), lstNativeAdsSlot.end(),
                     SorterNativeSlotByDistanceRoom{room->transform()->position()});
    const InGameNativeAdsSlot& nearest = lstNativeAdsSlot.front();
    // The lookup has already shown the view of this type and hidden the others; what remains is to
    // move it. If several views match, only the last one is moved.
    if (UINativeAdView* view = GetInGameNativeAds(nearest.type))
        view->transform()->SetPosition(nearest.position);
}

// More than a lookup: each call switches the visibility of the whole list. An entry of the right
// type is shown even if its view handle is dead, but only a live view can be returned.
UINativeAdView* NativeAdInGameDisplay::GetInGameNativeAds(TypeInGameNativeAds type) {
    UINativeAdView* last = nullptr;
    for (const InGameNativeAds& ads : lstNativeAds) {
        if (ads.Type() == type) {
            ads.ShowAds();
            if (UINativeAdView* v = ads.uiNative.Get()) last = v;
        } else {
            ads.HideAds();
        }
    }
    return last;
}

void NativeAdInGameDisplay::TurnOnOff(bool on) {
    if (on)
        ShowByHeroRoom();
    else
        HideAll();
}

void NativeAdInGameDisplay::HideAll() {
    for (const InGameNativeAds& ads : lstNativeAds) ads.HideAds();
}

void NativeAdInGameDisplay::ShowByHeroRoom() {
    const HeroMain* hero = GamePlayManager::CurrentHero();
    // HeroComeOut clears the hero's room, so between two rooms there is nothing to measure from
    // and the views stay as they are.
    if (hero && hero->Room()) ShowNativeAdsByRoom(hero->Room());
}
