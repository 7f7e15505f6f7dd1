/*
 * Gives a placed character its drawing according to its class. Awake finds the character and its
 * display, then builds a skeleton for an enemy or the princess and sets an icon on anything else.
 * It does nothing for the hero or for a character without a display.
 */
#include "game/play/actors/CharLook.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/actors/EnemyNormal.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/PlayArt.h"
#include "game/play/actors/PrincessCS.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/EnemyRig.h"

namespace {
// "ENEMY0_2" is variant 2 of its family, drawn with the skin "skin_2".
std::string VariantSkin(const std::string& charName) {
    // Only the first character after the last underscore counts: "ENEMY0_2" gives "skin_2", while
    // "ENEMY0_7" or a name without an underscore gives an empty skin name.
    const size_t at = charName.rfind('_');
    if (at == std::string::npos || at + 1 >= charName.size()) return "";
    const char v = charName[at + 1];
    return v >= '1' && v <= '3' ? std::string("skin_") + v : "";
}

bool Loaded(RigBase* rig, const std::string& what) {
    if (rig && rig->Anim() && rig->Anim()->valid()) return true;
    engine::Debug::LogError("[RIG] no skeleton for " + what + ": drawn without one");
    return false;
}
}  // namespace

void CharLook::DressEnemy(EnemyNormal& enemy, engine::GameObject& display, const std::string& charName) {
    // An enemy that already has a rig keeps it, so no second skeleton is built.
    if (enemy.e_rig.Get()) return;
    EnemyRig* rig = CastRigs::BuildEnemy(display, enemy.typeAni, VariantSkin(charName));
    // On failure e_rig stays empty, and the enemy's Die and DoAttack then finish at once instead
    // of waiting for an animation.
    if (!Loaded(rig, enemy.typeAni)) return;
    CastRigs::StandOnFloor(*rig);
    enemy.e_rig = rig;
}

void CharLook::DressPrincess(PrincessCS& princess, engine::GameObject& display) {
    if (princess.rigbase.Get()) return;
    RigBase* rig = CastRigs::BuildPrincess(display);
    if (!Loaded(rig, "princess")) return;
    CastRigs::StandOnFloor(*rig);
    princess.rigbase = rig;
}

void CharLook::Awake() {
    CharBase* c = gameObject()->GetComponent<CharBase>();
    engine::GameObject* display = c ? c->display.Get() : nullptr;
    if (!display || dynamic_cast<HeroMain*>(c)) return;
    if (auto* enemy = dynamic_cast<EnemyNormal*>(c))
        return DressEnemy(*enemy, *display, std::string(ToString(c->CharID())));
    if (auto* princess = dynamic_cast<PrincessCS*>(c)) return DressPrincess(*princess, *display);
    if (auto* sprite = display->GetComponentInChildren<engine::SpriteRenderer>(true))
        PlayArt::SetIcon(sprite, c->Icon());
}
