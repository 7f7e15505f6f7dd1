/*
 * Points the hand at the HUD's zoom button, lifts the button above the dimmed board and waits for
 * a click. A click or a room change leads to End, which undoes the highlight, the dim and the hand
 * before it reports the finish. Unlisten drops the click listener both there and on destruction.
 */
#include "game/guide/TutorialLevel1.h"

#include "game/core/EventDispatcher.h"
#include "game/screens/GameFrame.h"

TutorialLevel1::TutorialLevel1(const TutorialLevel1& other)
    : Tutorial(other), pointHand(other.pointHand), backGround(other.backGround) {}

void TutorialLevel1::OnEnable() { EventDispatcher::AddListener(this, &TutorialLevel1::OnHeroChangeRoom); }

void TutorialLevel1::OnDisable() { EventDispatcher::RemoveListener(this, &TutorialLevel1::OnHeroChangeRoom); }

void TutorialLevel1::OnDestroy() {
    tween.Kill(false);
    Unlisten();
    // The button is the HUD's, not the guide's, so a guide destroyed before its end has to take
    // the highlight off itself.
    if (!finishTutorial) SetUIHighlight(buttonZoom.Get() ? buttonZoom->gameObject() : nullptr, false);
}

void TutorialLevel1::Show(std::function<void()> callBack) {
    callback = std::move(callBack);
    finishTutorial = false;
    if (engine::GameObject* bg = backGround.Get()) bg->SetActive(true);
    GameFrame* hud = Hud();
    buttonZoom = hud ? hud->BtnZoom() : nullptr;
    engine::Button* zoom = buttonZoom.Get();
    // The hand points at the button it asks for.
    if (PointHand* hand = pointHand.Get(); hand && zoom) hand->ShowOnScreen(zoom->transform());
    // Without a zoom button there is nothing to click, and a room change is what ends the guide.
    if (!zoom) return;
    SetUIHighlight(zoom->gameObject(), true);
    clickToken = zoom->onClick.AddListener([self = engine::Handle<TutorialLevel1>(this)] {
        if (TutorialLevel1* t = self.Get()) t->End();
    });
}

void TutorialLevel1::OnHeroChangeRoom(const EventKey::EventHeroChangeRoom&) {
    if (!finishTutorial) End();
}

void TutorialLevel1::Unlisten() {
    if (engine::Button* zoom = buttonZoom.Get(); zoom && clickToken) zoom->onClick.RemoveListener(clickToken);
    // 0 stands for no listener, so a second Unlisten does nothing.
    clickToken = 0;
}

void TutorialLevel1::End() {
    if (finishTutorial) return;
    Unlisten();
    SetUIHighlight(buttonZoom.Get() ? buttonZoom->gameObject() : nullptr, false);
    if (engine::GameObject* bg = backGround.Get()) bg->SetActive(false);
    if (PointHand* hand = pointHand.Get()) hand->Stop();
    HideGuide();
    Finish();
}
