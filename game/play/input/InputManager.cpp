/*
 * Keeps hero input and zoom input from running together and tells listeners when the mode changes.
 * The Z key in Update goes through SetZoom to SetUpZoom or SetUpNoZoom, which switch the inputs
 * and then send EventZoom. A level's START event takes a shorter path: it resets the flag and the
 * inputs but sends no EventZoom.
 */
#include "game/play/input/InputManager.h"

#include "engine/input/Input.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/input/InputHero.h"
#include "game/play/input/InputZoom.h"
#include "game/play/level/GamePlayManager.h"
#include "game/presentation/rig/HeroRig.h"

InputManager::InputManager(const InputManager& other)
    : Singleton<InputManager>(other),
      Zoom(other.Zoom),
      inputHero(other.inputHero),
      inputZoom(other.inputZoom) {}

void InputManager::OnEnable() {
    EventDispatcher::AddListener<EventKey::LoadLevel>(this, &InputManager::OnLoadLevel);
}

void InputManager::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::LoadLevel>(this, &InputManager::OnLoadLevel);
}

// Multi-touch follows the zoom side, since a pinch needs two fingers. It is set even when either
// input handle is empty.
void InputManager::EnableInputs(bool play) {
    if (InputZoom* zoom = inputZoom.Get()) zoom->SetEnabled(!play);
    engine::Input::SetMultiTouchEnabled(!play);
    if (InputHero* input = inputHero.Get()) input->SetEnabled(play);
}

void InputManager::OnLoadLevel(const EventKey::LoadLevel& evt) {
    if (evt.StatusLevel != StatusLoadLevel::START) return;
    Zoom = false;
    EnableInputs(true);
}

void InputManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Z)) return;
    HeroMain* hero = GamePlayManager::CurrentHero();
    // Only entering zoom needs an idle hero. With Zoom already true the test stops at its first
    // part, so leaving works in whatever status, even with no hero.
    if (!Zoom && (!hero || hero->STTHero() != HeroMain::Status::IDLE))
        return PlayHooks::Notice("Hero is not ready !!!");
    SetZoom(!Zoom);
}

void InputManager::SetZoom(bool zoom) {
    Zoom = zoom;
    if (zoom) return SetUpZoom();
    SetUpNoZoom();
}

void InputManager::SetUpZoom() {
    Zoom = true;
    if (InputHero* input = inputHero.Get()) {
        input->SetEnabled(false);
        input->Clear(false);
    }
    engine::Input::SetMultiTouchEnabled(true);
    if (InputZoom* zoom = inputZoom.Get()) zoom->SetEnabled(true);
    // Sent last, so listeners find the flag and the inputs already switched.
    EventKey::EventZoom evt;
    evt.Zoom = true;
    EventDispatcher::Dispatch(evt);
}

void InputManager::SetUpNoZoom() {
    Zoom = false;
    EnableInputs(true);
    if (HeroMain* hero = GamePlayManager::CurrentHero()) {
        hero->SetStatus(HeroMain::Status::IDLE);
        if (HeroRig* rig = hero->Hr_Rig()) rig->DOAnimIdle(0, true, nullptr);
    }
    EventKey::EventZoom evt;
    evt.Zoom = false;
    EventDispatcher::Dispatch(evt);
}
