/*
 * Builds a scene that lays out the game's rigs in a grid, each with a label, for viewing side by
 * side. Register hands Build to the scene manager; Build sets up the camera and then runs the four
 * group functions. They share one slot counter by reference, so their order decides the layout and
 * an added entry shifts all that follow. Place makes the labelled object for a slot, and CastRigs
 * puts the skeleton on it.
 */
#include "game/presentation/CastGallery.h"

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/EnemyRig.h"
#include "game/presentation/rig/HeroRig.h"

namespace {
constexpr float kColumn = 2.1f, kRow = 1.85f, kTop = 5.9f;

// Four columns, filled left to right and then downwards. Slot 5 is column 1 of row 1: x = -3.15 +
// 2.1 = -1.05 and y = 5.9 - 1.85 = 4.05.
engine::Vec3 Slot(int i) {
    return {-1.5f * kColumn + static_cast<float>(i % 4) * kColumn, kTop - static_cast<float>(i / 4) * kRow,
            0};
}

engine::GameObject* Place(const std::string& name, int slot, const std::string& label) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(Slot(slot));
    // The label is a child of the placed object, so it follows that object's position and scale.
    engine::GameObject* text = engine::GameObject::Create("label", go->transform());
    text->transform()->SetLocalPosition({0, -0.22f, 0});
    auto* tm = text->AddComponent<engine::TextMesh>();
    tm->SetText(label);
    tm->fontSize = 2.6f;
    tm->SetColor(engine::Color::FromHex("FFF3B0"));
    tm->sortingOrder = 100;
    return go;
}

void Heroes(int& slot) {
    for (int s = 0; s <= 10; ++s) {
        char skin[32];
        std::snprintf(skin, sizeof skin, "skin/skin_%02d", s);
        // Skipping five characters drops the "skin/" prefix, so the label reads "skin_03" for skin
        // 3.
        engine::GameObject* go = Place("hero", slot++, skin + 5);
        HeroRig* rig = CastRigs::BuildHero(*go);
        rig->SetSkin("Coppy", {skin});
        // Idle animations rotate through the first three names (skin 4 uses entry 1), so the rig
        // must offer at least three.
        rig->SetAnim(0, rig->idleAnimNames[static_cast<size_t>(s % 3)], true, nullptr);
    }
    engine::GameObject* go = Place("hero", slot++, "weapon02_3");
    HeroRig* rig = CastRigs::BuildHero(*go);
    rig->SetSkin("Coppy", {"skin/skin_05", "weapon/weapon02_3"});
    rig->SetAnim(0, "idle_weapon02", true, nullptr);
}

void Enemies(int& slot) {
    const char* families[] = {"goblin", "skeleton", "orc",  "bat",   "slime",
                              "knight", "wolf",     "mage", "golem", "dragon"};
    int k = 0;
    for (const char* f : families) {
        engine::GameObject* go = Place(f, slot++, f);
        // Only the first three families are given a numbered skin: goblin skin_1, skeleton skin_2,
        // orc skin_3.
        EnemyRig* rig = CastRigs::BuildEnemy(*go, f, k < 3 ? "skin_" + std::to_string(k + 1) : "");
        rig->Add();
        rig->SetAnim(0, "idle", true, nullptr);
        ++k;
    }
    CastRigs::BuildPrincess(*Place("princess", slot++, "princess"))->SetAnim(0, "need_key", true, nullptr);
    CastRigs::BuildSimple(*Place("girl", slot++, "girl"), "girl", "idle")->SetAnim(0, "kick", true, nullptr);
}

// Fights loop on the main skeletons, paused a little into the hit.
void Fights(int& slot) {
    struct Fight {
        const char* family;
        const char* weapon;
        const char* skin;
        bool win;
    };
    const Fight fights[] = {{"goblin", "weapon01", "weapon/weapon01_0", true},
                            {"dragon", "weapon04", "weapon/weapon04_2", true},
                            {"orc", "weapon00", "weapon/weapon00_0", false}};
    for (const Fight& f : fights) {
        // One name, chosen from the family, outcome and weapon, drives both rigs, so attacker and
        // victim play matching halves of the same fight.
        std::string name = RigBase::GetAnimByEnemyAndWeapon(f.family, f.win, f.weapon);
        engine::GameObject* go =
            Place("fight", slot++, std::string(f.win ? "beats " : "loses to ") + f.family);
        EnemyRig* enemy = CastRigs::BuildEnemy(*go, f.family);
        enemy->Add();
        enemy->SetAnim(0, name, true, nullptr);
        HeroRig* hero = CastRigs::BuildHero(*go, CastRigs::ORDER + 5);
        hero->SetSkin("Coppy", {"skin/skin_01", f.skin});
        hero->SetAnim(0, name, true, nullptr);
        // Held on one frame of the fight.
        for (engine::SkeletonAnimation* sa : {enemy->Anim(), hero->Anim()}) {
            // Both skeletons advance by the same amount before they are frozen, which keeps their
            // poses in step.
            sa->Tick(0.55f);
            sa->timeScale = 0;
        }
    }
    engine::GameObject* go = Place("flip", slot++, "win_2");
    HeroRig* hero = CastRigs::BuildHero(*go);
    hero->SetAnim(0, "win_2", true, nullptr);
    hero->Anim()->Tick(0.4f);
    hero->Anim()->timeScale = 0;
}

void Screens(int& slot) {
    engine::GameObject* hand = Place("hand", slot++, "hand tap");
    // The lift goes to the skeleton's own transform, not to the slot.
    CastRigs::BuildSimple(*hand, "hand", "tap")->Anim()->transform()->SetLocalPosition({0, 0.9f, 0});
    hand->GetComponentInChildren<RigBase>()->SetAnim(0, "tap", true, nullptr);
    CastRigs::BuildSimple(*Place("chest", slot++, "chest_gold_open"), "ui_rewards", "chest_gold")
        ->SetAnim(0, "chest_gold_open", true, nullptr);
    CastRigs::BuildSimple(*Place("pile", slot++, "pgem_idle"), "ui_rewards", "pgem_idle")
        ->SetAnim(0, "pgem_idle", true, nullptr);
    engine::GameObject* lights = Place("lights", slot++, "lights");
    lights->transform()->SetLocalScale({0.55f, 0.55f, 1});
    CastRigs::BuildSimple(*lights, "lights", "chase")->SetAnim(0, "chase", true, nullptr);
}

void Build(engine::Scene&) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographicSize = 7.6f;
    cam->backgroundColor = engine::Color::FromHex("2E3A59");
    // The groups fill 32 slots, or eight rows from y 5.9 down to -7.05; more entries would need a
    // taller camera view.
    int slot = 0;
    Heroes(slot);
    Enemies(slot);
    Fights(slot);
    Screens(slot);
}
}  // namespace

void CastGallery::Register() {
    // The check lets Register be called repeatedly without registering the scene twice.
    if (!engine::SceneManager::HasScene(SCENE)) engine::SceneManager::RegisterScene(SCENE, 101, Build);
}
