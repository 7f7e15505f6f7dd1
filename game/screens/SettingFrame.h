#pragma once
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "game/presentation/effects/Display2Obj.h"
#include "game/screens/FrameBase.h"

class SoundManager;

// Sound, music and vibration switches, and the privacy options where the consent rules ask for them.
class SettingFrame : public FrameBase {
  public:
    engine::Handle<Display2Obj> btnSound, btnMusic, btnVibration;
    engine::Handle<engine::Button> btn_privacyButton;

    SettingFrame() = default;
    SettingFrame(const SettingFrame& other) = default;

    SoundManager* soundData() const;
    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

    void SetUpMusic(bool on);
    void SetUpSound(bool on);
    void SetUpVibra(bool on);
    void ShowPrivacyOptionForm();
    static bool PrivacyOptionsRequired();
};
