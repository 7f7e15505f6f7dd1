/*
 * Handles a board weapon's label, its animation names and the step of equipping it. Show sets up
 * its power and room, and Equipment later removes it, directly or after an advertisement, and
 * reports the outcome through the callback.
 */
#include "game/play/actors/WeaponBase.h"

#include "engine/core/Random.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/actors/TextNumber.h"
#include "game/play/level/Room.h"

// With several names each call draws anew, so two calls may differ; an empty list gives an empty
// name.
std::string WeaponBase::NameIdle() const {
    if (lstNameIdle.empty()) return "";
    if (lstNameIdle.size() == 1) return lstNameIdle.front();
    return *engine::Random::Pick(lstNameIdle);
}

// Drops the first seven characters, then the two after the eighth that remains; a skin shorter
// than seven comes back unchanged.
std::string WeaponBase::AnimWFromSkin(const std::string& skin) {
    if (skin.size() < 7) return skin;
    std::string name = skin.substr(7);
    if (name.size() > 8) name.erase(8, 2);
    return name;
}

// "w0" counts as not derived yet, so the skin is consulted only while that default stands.
std::string WeaponBase::AnimW() const {
    return animW == "w0" && !skinWeapon.empty() ? AnimWFromSkin(skinWeapon) : animW;
}

void WeaponBase::Start() { animW = AnimWFromSkin(skinWeapon); }

void WeaponBase::Show(::Room* roomValue, int powerValue) {
    SetUpDefault();
    power = powerValue;
    if (TextNumber* label = TxtPower()) label->Show(powerValue, "+", false, 0.5f, nullptr);
    room = roomValue;
}

void WeaponBase::Equipment(std::function<void(bool)> callback) {
    if (!Ads) {
        engine::Object::Destroy(gameObject());
        if (callback) callback(true);
        return;
    }
    // The advertisement may outlast the weapon; if it is gone by then, the answer is false.
    engine::Handle<WeaponBase> self(this);
    PlayHooks::Rewarded("WeaponInGame", std::string(ToString(CharID())), [self, callback](bool watched) {
        WeaponBase* weapon = self.Get();
        if (weapon && (watched || PlayHooks::NetworkReachable())) {
            engine::Object::Destroy(weapon->gameObject());
            if (callback) callback(true);
            return;
        }
        PlayHooks::Notice("Please check the connection !!");
        if (callback) callback(false);
    });
}
