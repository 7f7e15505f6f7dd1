#include "game/actors/CharLook.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/EnemyNormal.h"
#include "game/actors/HeroMain.h"
#include "game/actors/PlayArt.h"
#include "game/actors/PlayCast.h"
#include "game/actors/PrincessCS.h"
#include "game/actors/SkeletonHeroRig.h"
#include "game/actors/SkeletonRig.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/EnemyRig.h"
#include "game/presentation/rig/HeroRig.h"

namespace {
// The skeleton stands on the floor line, a little above the standing point.
constexpr float kSkeletonLift = 0.6f;

// Has side effects both ways: a loaded rig is lifted onto the floor line, a failed one is
// destroyed, so callers must drop the pointer on false.
bool Valid(RigBase* rig) {
    if (rig && rig->Anim() && rig->Anim()->valid()) {
        rig->transform()->SetLocalPosition(engine::Vec3(0, kSkeletonLift, 0));
        return true;
    }
    if (rig) engine::Object::Destroy(rig->gameObject());
    return false;
}

// "ENEMY0_2" is variant 2 of its family, drawn with the skin "skin_2".
std::string VariantSkin(const std::string& charName) {
    // Only the character right after the last underscore counts: "ENEMY0_2" gives "skin_2", while
    // "ENEMY0_0" or a name without an underscore gives "".
    const size_t at = charName.rfind('_');
    if (at == std::string::npos || at + 1 >= charName.size()) return "";
    const char v = charName[at + 1];
    return v >= '1' && v <= '3' ? std::string("skin_") + v : "";
}
}  // namespace

void CharLook::HideStandIn(engine::GameObject& display) {
    for (auto* sprite : display.GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->gameObject()->SetActive(false);
}

bool CharLook::DressEnemy(SkeletonRig& seam, const std::string& typeAni, const std::string& charName) {
    EnemyRig* rig = CastRigs::BuildEnemy(*seam.gameObject(), typeAni, VariantSkin(charName));
    if (!Valid(rig)) return false;
    seam.rig = rig;
    return true;
}

bool CharLook::DressPrincess(SkeletonRig& seam) {
    RigBase* rig = CastRigs::BuildPrincess(*seam.gameObject());
    if (!Valid(rig)) return false;
    seam.rig = rig;
    return true;
}

bool CharLook::DressHero(SkeletonHeroRig& seam) {
    HeroRig* rig = CastRigs::BuildHero(*seam.gameObject());
    if (!Valid(rig)) return false;
    rig->heroMain = seam.heroMain.Get();
    seam.Attach(rig);
    return true;
}

void CharLook::Awake() {
    const CharBase* c = gameObject()->GetComponent<CharBase>();
    engine::GameObject* display = c ? c->display.Get() : nullptr;
    if (!display) return;
    const std::string name(ToString(c->CharID()));
    if (auto* hero = display->GetComponent<SkeletonHeroRig>()) {
        // The hero returns here even when undressed, so the later fallbacks never touch it.
        if (PlayCast::useSkeletons && DressHero(*hero)) HideStandIn(*display);
        return;
    }
    if (auto* seam = display->GetComponent<SkeletonRig>()) {
        const auto* enemy = dynamic_cast<const EnemyNormal*>(c);
        // A skeleton seam on anything but an EnemyNormal is dressed as the princess.
        const bool dressed = PlayCast::useSkeletons &&
                             (enemy ? DressEnemy(*seam, enemy->typeAni, name) : DressPrincess(*seam));
        if (dressed) return HideStandIn(*display);
        // Skins that are already set win; otherwise typeAni, or the ID's name when that is empty,
        // becomes the skin.
        if (enemy && seam->Skins().empty()) seam->SetSkin({enemy->typeAni.empty() ? name : enemy->typeAni});
        return;
    }
    if (auto* sprite = display->GetComponentInChildren<engine::SpriteRenderer>(true))
        PlayArt::SetIcon(sprite, c->Icon());
}
