#pragma once
#include "engine/object/Handle.h"
#include "game/core/Singleton.h"
#include "game/data/EventKey.h"

class InputHero;
class InputZoom;

// Switches between play input and zoom input; each level start returns to play input.
class InputManager : public Singleton<InputManager> {
  public:
    bool Zoom = false;
    engine::Handle<InputHero> inputHero;
    engine::Handle<InputZoom> inputZoom;

    InputManager() = default;
    InputManager(const InputManager& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnLoadLevel(const EventKey::LoadLevel& evt);
    // Z toggles zoom mode from the keyboard while the hero is idle (the HUD has its own buttons).
    void Update() override;

    void SetZoom(bool zoom);
    void SetUpZoom();
    void SetUpNoZoom();

  private:
    void EnableInputs(bool play);
};
