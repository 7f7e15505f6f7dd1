/*
 * Builds the CreativeManager template in code and ties the showcase to the rest of the game.
 * Register installs the script state field and the creativeShow hook, then fills one template with
 * animation names, waypoints, particle bursts, sounds and the girl. The helpers hang their objects
 * under that template, so they must run before it is moved into Resources at the end.
 */
#include "game/scenes/ShowcaseTemplates.h"

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "game/core/TypeName.h"
#include "game/meta/CreativeManager.h"
#include "game/play/actors/BossNormal.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/level/CharTemplateBuilder.h"
#include "game/presentation/effects/ParticleBurst.h"
#include "game/presentation/rig/RigNames.h"
#include "game/presentation/sound/SoundCatalog.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Given both to the burst's parts and to the component's own field, so the two agree.
constexpr int kEffectOrder = 60;

// Creates a child at a local position and leaves it silent: with playOnEnable off, enabling the
// object does not start the effect, and whoever holds the pointer has to play it.
ParticleBurst* Burst(GameObject& parent, const char* name, ParticleBurst::Kind kind, Vec3 at) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(at);
    auto* burst = go->AddComponent<ParticleBurst>();
    burst->Configure(kind);
    burst->AddParts(kind, kEffectOrder);
    burst->playOnEnable = false;
    burst->sortingOrder = kEffectOrder;
    return burst;
}

engine::Transform* Point(GameObject& parent, const char* name, Vec3 at) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

// Looks the girl up first, so a template already stored under this path is reused instead of built
// again. Returns null when the builder yields no template, and girlPref is then null too.
BossNormal* Girl() {
    const char* path = "Showcase/Girl";
    if (GameObject* t = engine::Resources::Load(path)) return t->GetComponent<BossNormal>();
    const nlohmann::json entry{{"class", "BossNormal"}, {"charID", "ENEMY8_0"},
                               {"name", "Girl"},        {"typeAni", "girl"},
                               {"lvlUnLock", 0},        {"rewards", nlohmann::json::array()}};
    auto tmpl = CharTemplateBuilder::Build(entry, "showcase girl");
    if (!tmpl) return nullptr;
    return engine::Resources::AddTemplate(path, std::move(tmpl))->GetComponent<BossNormal>();
}

void Names(CreativeManager& m) {
    m.skeletonHero = "skeletons/hero";
    m.skeletonGirl = "skeletons/girl";
    m.heroDance = RigNames::Name("showcase", "heroDance");
    m.heroIdle = RigNames::Name("showcase", "heroIdle");
    m.heroDropStart = RigNames::Name("showcase", "heroDropStart");
    m.heroDrop = RigNames::Name("showcase", "heroDrop");
    m.heroDropEnd = RigNames::Name("showcase", "heroDropEnd");
    m.heroDropStart_I = RigNames::Name("showcase", "heroDropStart_I");
    m.heroDropStart_II = RigNames::Name("showcase", "heroDropStart_II");
    m.girlKick = RigNames::Name("girl", "girlKick");
    m.girlIdle = RigNames::Name("girl", "girlIdle");
}

}  // namespace

void ShowcaseTemplates::Register() {
    // HasInstance is tested first, so reading the state never reaches Instance() while there is no
    // manager.
    engine::ScriptRunner::RegisterStateField(
        "showcase", [] { return CreativeManager::HasInstance() && CreativeManager::Instance()->Running(); });
    // The callback has to run on the path without a manager as well, or a caller waiting for the
    // end of the show would never go on. It may be empty, hence the test.
    PlayHooks::Get().creativeShow = [](LevelGame* level, std::function<void()> callback) {
        if (CreativeManager* m = CreativeManager::Instance()) return m->Show(level, std::move(callback));
        if (callback) callback();
    };
    const std::string path = TypeName<CreativeManager>();
    // A repeated call ends here, after setting the state field and the hook again but without
    // building a second template.
    if (engine::Resources::Load(path)) return;
    auto tmpl = GameObject::CreateTemplate(path);
    auto* m = tmpl->AddComponent<CreativeManager>();
    Names(*m);
    // Waypoints over the showcase level's layout (its castle centred on the origin): kicked out of the
    // top-right room, the hero hits the right wall of the middle tower's side room, then the corner of
    // the room above its own, and drops into its own room at the bottom.
    const Vec3 p0{8.2f, 1.0f, 0}, p1{2.9f, -4.0f, 0};
    // Each waypoint shares its constant with a hit burst, so moving p0 or p1 moves the stop and
    // its effect together.
    m->point_0 = Point(*tmpl, "point_0", p0);
    m->point_1 = Point(*tmpl, "point_1", p1);
    m->partic0 = Burst(*tmpl, "partic0", ParticleBurst::Kind::HIT, p0);
    m->partic1 = Burst(*tmpl, "partic1", ParticleBurst::Kind::HIT, p1);
    m->displayerRoom1 = Burst(*tmpl, "displayerRoom1", ParticleBurst::Kind::SPARKLE, {});
    m->displayerRoom2 = Burst(*tmpl, "displayerRoom2", ParticleBurst::Kind::SPARKLE, {});
    m->soundLaugh = SoundCatalog::Get("Laugh");
    m->soundKick = SoundCatalog::Get("Kick");
    m->soundFall = SoundCatalog::Get("Fall");
    m->soundCol = SoundCatalog::Get("Bump");
    m->soundGround = SoundCatalog::Get("Landing");
    m->soundOpenRoom = SoundCatalog::Get("RoomOpen");
    m->girlPref = Girl();
    engine::Resources::AddTemplate(path, std::move(tmpl));
}
