/*
 * Builds the board's characters and items in code and registers each builder under a class name. A
 * builder receives a root object, adds the main component and whatever icon, label or rig that
 * kind needs, adds a CharLook and returns the component as a CharBase. Small helpers make the
 * shared children, so child names such as "display" and "icon" act as paths that other code here
 * looks up. The hero's builder is the largest, since it also connects the separate parts through
 * handles. RegisterClasses has to run before these names can be resolved to builders.
 */
#include "game/play/actors/PlayCast.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/input/LayerMask.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/play/actors/BossNormal.h"
#include "game/play/actors/CharItemQuest.h"
#include "game/play/actors/CharItemSpawner.h"
#include "game/play/actors/CharLook.h"
#include "game/play/actors/HeroArrow.h"
#include "game/play/actors/HeroBag.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/HeroMove.h"
#include "game/play/actors/HeroNotifySpawner.h"
#include "game/play/actors/HeroSound.h"
#include "game/play/actors/ItemBoom.h"
#include "game/play/actors/ItemEnergyBomb.h"
#include "game/play/actors/ItemLock.h"
#include "game/play/actors/PostionCS.h"
#include "game/play/actors/PrincessCS.h"
#include "game/play/actors/RandomPower.h"
#include "game/play/actors/RandomSkin.h"
#include "game/play/actors/RandomWeapon.h"
#include "game/play/actors/TextNumber.h"
#include "game/play/actors/WeaponBase.h"
#include "game/play/level/CharTemplateBuilder.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/HeroRig.h"

namespace {
using engine::GameObject;
using engine::Vec3;

// Height of the hero's collider centre above its root.
constexpr float kBodyY = 1.25f;
// Base sorting order that the other layers are offset from: power effects 14, texts 15, the hero's
// arrow 16, notice icon 18 and notice amount 19.
constexpr int kOrder = 10;

// Reuses an existing "display" child, so that calling it again does not create a second one.
engine::GameObject* Display(GameObject& root) {
    engine::Transform* t = root.transform()->Find("display");
    return t ? t->gameObject() : GameObject::Create("display", root.transform());
}

engine::SpriteRenderer* Sprite(const char* name, engine::Transform* parent, Vec3 at, int order) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sortingOrder = order;
    return sprite;
}

engine::TextMesh* Text(const char* name, engine::Transform* parent, Vec3 at, float size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* text = go->AddComponent<engine::TextMesh>();
    text->fontSize = size;
    text->outlineWidth = 0.18f;
    text->sortingOrder = kOrder + 5;
    return text;
}

// The text is a child of the label object, so moving the label carries the number along. Storing
// it in txtPower is what lets the character reach its own number.
void Label(GameObject& root, CharBase& c, float height) {
    GameObject* label = GameObject::Create("label", root.transform());
    label->transform()->SetLocalPosition(Vec3(0, height, 0));
    auto* number = label->AddComponent<TextNumber>();
    number->txtNumber = Text("text", label->transform(), Vec3(0, 0, 0), 6);
    number->SetColor(engine::Color::White());
    c.txtPower = number;
}

// Creates the renderer without a picture. The names give the path "display/icon", which the
// PostionCS builder relies on.
void Iconic(GameObject& root) {
    engine::SpriteRenderer* sprite = Sprite("icon", Display(root)->transform(), Vec3(0, 0.95f, 0), kOrder);
    sprite->transform()->SetLocalScale(Vec3(0.9f, 0.9f, 1));
}

// T must derive from CharBase, both for the returned pointer and because Label writes to its
// txtPower.
template <class T>
CharBase* Item(GameObject& root) {
    T* c = root.AddComponent<T>();
    Iconic(root);
    Label(root, *c, 1.75f);
    root.AddComponent<CharLook>();
    return c;
}

template <class T>
CharBase* Enemy(GameObject& root) {
    T* c = root.AddComponent<T>();
    // The test is for the exact type: BossNormal gets its label at 2.8, while a class derived from
    // it would get 2.25 like other enemies.
    const bool boss = std::is_same_v<T, BossNormal>;
    Label(root, *c, boss ? 2.8f : 2.25f);
    root.AddComponent<CharLook>();
    return c;
}

// Gets neither icon nor power label, so txtPower is not set here.
CharBase* Princess(GameObject& root) {
    auto* c = root.AddComponent<PrincessCS>();
    root.AddComponent<CharLook>();
    return c;
}

// Has an icon but no power label.
CharBase* Quest(GameObject& root) {
    auto* c = root.AddComponent<CharQuest>();
    Iconic(root);
    root.AddComponent<CharLook>();
    return c;
}

// The model that the notify spawner takes its notices from. It stays inactive so that it does not
// show on the hero itself; the spawner activates each notice it takes.
HeroNotify* NotifyTemplate(GameObject& root) {
    GameObject* go = GameObject::Create("notify", root.transform());
    auto* notify = go->AddComponent<HeroNotify>();
    engine::SpriteRenderer* icon = Sprite("icon", go->transform(), Vec3(-0.35f, 0, 0), kOrder + 8);
    icon->transform()->SetLocalScale(Vec3(0.5f, 0.5f, 1));
    notify->icon = icon;
    notify->txtAmount = Text("amount", go->transform(), Vec3(0.25f, 0, 0), 5);
    // Raised from the 15 that Text gives, to keep the amount above its icon at 18.
    notify->txtAmount.Get()->sortingOrder = kOrder + 9;
    go->SetActive(false);
    return notify;
}

// The rig and the mover need the hero and the hero needs them, so the hero component is created
// first and the links are then set in both directions.
CharBase* Hero(GameObject& root) {
    auto* hero = root.AddComponent<HeroMain>();
    HeroRig* rig = CastRigs::BuildHero(*Display(root), kOrder);
    CastRigs::StandOnFloor(*rig);
    rig->heroMain = hero;
    hero->hr_Rig = rig;
    auto* move = root.AddComponent<HeroMove>();
    move->heroMain = hero;
    move->heroRig = rig;
    hero->hr_Move = move;
    hero->hr_Bag = root.AddComponent<HeroBag>();
    hero->hr_Sound = root.AddComponent<HeroSound>();
    auto* spawner = root.AddComponent<HeroNotifySpawner>();
    spawner->textPref = NotifyTemplate(root);
    hero->hr_Notify = spawner;
    auto* arrow = root.AddComponent<HeroArrow>();
    arrow->heroMain = hero;
    arrow->spriteArrow = Sprite("arrow", root.transform(), Vec3(0, 3.1f, 0), kOrder + 6);
    arrow->SetupArrow(arrow->defaulArrow);
    hero->hr_arrow = arrow;
    hero->powerUp = CastRigs::PowerEffect(root, true, kOrder + 4);
    hero->powerDown = CastRigs::PowerEffect(root, false, kOrder + 4);
    Label(root, *hero, 2.25f);
    auto* collider = root.AddComponent<engine::BoxCollider2D>();
    collider->SetSize({0.9f, 1.3f});
    // The box is 1.3 high around 1.25, so it covers heights from 0.6 to 1.9 and leaves out the
    // area near the feet.
    collider->SetOffset({0, kBodyY});
    root.layer = PlayCast::LAYER_HERO;
    root.AddComponent<CharLook>();
    return hero;
}
}  // namespace

// The strings are lookup keys and must match the class names asked of CharTemplateBuilder exactly;
// renaming a C++ class does not change its key.
void PlayCast::RegisterClasses() {
    engine::LayerMask::SetLayerName(LAYER_HERO, "Hero");
    engine::LayerMask::SetLayerName(LAYER_FLOOR, "Floor");
    engine::LayerMask::SetLayerName(LAYER_INPUT, "InputSurface");
    CharTemplateBuilder::RegisterClass("HeroMain", &Hero);
    CharTemplateBuilder::RegisterClass("EnemyNormal", &Enemy<EnemyNormal>);
    CharTemplateBuilder::RegisterClass("BossNormal", &Enemy<BossNormal>);
    CharTemplateBuilder::RegisterClass("PrincessCS", &Princess);
    CharTemplateBuilder::RegisterClass("CharQuest", &Quest);
    CharTemplateBuilder::RegisterClass("HarmfulBase", &Item<HarmfulBase>);
    CharTemplateBuilder::RegisterClass("RandomPower", &Item<RandomPower>);
    CharTemplateBuilder::RegisterClass("WeaponBase", &Item<WeaponBase>);
    CharTemplateBuilder::RegisterClass("RandomWeapon", &Item<RandomWeapon>);
    CharTemplateBuilder::RegisterClass("RandomSkin", &Item<RandomSkin>);
    CharTemplateBuilder::RegisterClass("CharItem", &Item<CharItem>);
    CharTemplateBuilder::RegisterClass("ItemBoom", &Item<ItemBoom>);
    CharTemplateBuilder::RegisterClass("ItemEnergyBomb", &Item<ItemEnergyBomb>);
    CharTemplateBuilder::RegisterClass("ItemLock", &Item<ItemLock>);
    CharTemplateBuilder::RegisterClass("CharItemQuest", &Item<CharItemQuest>);
    CharTemplateBuilder::RegisterClass("CharItemSpawner", &Item<CharItemSpawner>);
    // Needs its own builder because iconChange must point at the icon renderer that Item has just
    // created. The static_cast is valid since Item<PostionCS> returns the very component it added.
    CharTemplateBuilder::RegisterClass("PostionCS", [](GameObject& root) -> CharBase* {
        auto* c = static_cast<PostionCS*>(Item<PostionCS>(root));
        if (engine::Transform* icon = root.transform()->Find("display/icon")) {
            c->iconChange = icon->gameObject()->GetComponent<engine::SpriteRenderer>();
        }
        return c;
    });
}
