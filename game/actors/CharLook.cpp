#include "game/actors/CharLook.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/ActorRig.h"
#include "game/actors/EnemyNormal.h"
#include "game/actors/PlayArt.h"

void CharLook::Awake() {
    const CharBase* c = gameObject()->GetComponent<CharBase>();
    engine::GameObject* display = c ? c->display.Get() : nullptr;
    if (!display) return;
    if (auto* rig = display->GetComponent<ActorRig>()) {
        if (const auto* enemy = dynamic_cast<const EnemyNormal*>(c); enemy && rig->Skins().empty()) {
            rig->SetSkin({enemy->typeAni.empty() ? std::string(ToString(c->CharID())) : enemy->typeAni});
        }
        return;
    }
    if (auto* sprite = display->GetComponentInChildren<engine::SpriteRenderer>(true)) PlayArt::SetIcon(sprite, c->Icon());
}
