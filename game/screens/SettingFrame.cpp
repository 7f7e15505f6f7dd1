/*
 * Connects three switches and a privacy button to the sound settings and the consent library.
 * OnShow copies the stored settings into the switches, and a switch's callback writes its new
 * value back through SoundManager and saves it. The privacy button is visible when the consent
 * status requires it, and that status is read again after the form has been dismissed.
 */
#include "game/screens/SettingFrame.h"

#include "engine/object/GameObject.h"
#include "game/presentation/sound/SoundManager.h"
#include "sdk/ConsentForm.h"
#include "sdk/ConsentInformation.h"

SoundManager* SettingFrame::soundData() const { return SoundManager::Instance(); }

bool SettingFrame::PrivacyOptionsRequired() {
    return sdk::ConsentInformation::privacyOptionsRequirementStatus() ==
           sdk::ConsentInformation::PrivacyOptionsRequirementStatus::REQUIRED;
}

void SettingFrame::Awake() {
    engine::Handle<SettingFrame> self(this);
    // Takes a member function pointer so one helper serves three switches; the handle is checked
    // when the callback fires, since the frame may be gone by then.
    auto bind = [self](engine::Handle<Display2Obj>& sw, void (SettingFrame::*fn)(bool)) {
        if (Display2Obj* d = sw.Get())
            d->Init([self, fn](bool on) {
                if (SettingFrame* f = self.Get()) (f->*fn)(on);
            });
    };
    bind(btnSound, &SettingFrame::SetUpSound);
    bind(btnMusic, &SettingFrame::SetUpMusic);
    bind(btnVibration, &SettingFrame::SetUpVibra);
    if (engine::Button* b = btn_privacyButton.Get())
        b->onClick.AddListener([self] {
            if (SettingFrame* f = self.Get()) f->ShowPrivacyOptionForm();
        });
}

void SettingFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Refreshed at each showing, as the settings may have changed since the last one; without a
    // SoundManager the switches keep their look.
    if (SoundManager* s = soundData()) {
        if (Display2Obj* d = btnMusic.Get()) d->Show(s->MusicEnabled());
        if (Display2Obj* d = btnSound.Get()) d->Show(s->SoundEnabled());
        if (Display2Obj* d = btnVibration.Get()) d->Show(s->VibrateEnabled());
    }
    if (engine::Button* b = btn_privacyButton.Get()) {
        b->gameObject()->SetActive(PrivacyOptionsRequired());
        // Undoes a disabling left by an earlier privacy form.
        b->SetInteractable(true);
    }
}

// Each switch is written through at once: a phone app can be killed without a quit message.
void SettingFrame::SetUpMusic(bool on) {
    if (SoundManager* s = soundData()) {
        s->SetMusicEnabled(on);
        s->SaveData();
    }
}

void SettingFrame::SetUpSound(bool on) {
    if (SoundManager* s = soundData()) {
        s->SetSoundEnabled(on);
        s->SaveData();
    }
}

void SettingFrame::SetUpVibra(bool on) {
    if (SoundManager* s = soundData()) {
        s->SetVibrateEnabled(on);
        s->SaveData();
        // A short sample of the effect, played after enabling because vibration was off until
        // then.
        if (on) s->Vibrate();
    }
}

void SettingFrame::ShowPrivacyOptionForm() {
    sdk::ConsentForm::ShowPrivacyOptionsForm([self = engine::Handle<SettingFrame>(this)](
                                                 const std::optional<sdk::ConsentInformation::FormError>&) {
        // The form answers later, when the frame or button may no longer exist. Its error is
        // ignored: the button follows the current requirement either way.
        SettingFrame* f = self.Get();
        engine::Button* b = f ? f->btn_privacyButton.Get() : nullptr;
        if (b) b->SetInteractable(PrivacyOptionsRequired());
    });
}
