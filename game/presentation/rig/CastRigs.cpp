/*
 * Builds the skeleton objects of the hero, enemies, princess and screen figures, and the particle
 * templates their events fire. The world builders create a child object, initialize its skeleton
 * through AddSkeleton, then attach a rig component that points at it; the hero and enemies also
 * get tables tying animation events to sounds and effects. The screen builders put the skeleton
 * graphic and its rig on one object and run it on unscaled time. Animation names come partly from
 * RigNames and partly from literals here, so both must match the skeleton data. Effect templates
 * are kept in Resources by path and shared between rigs.
 */
#include "game/presentation/rig/CastRigs.h"

#include <map>
#include <memory>
#include <tuple>

#include "engine/io/Resources.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ParticleRecycle.h"
#include "game/presentation/effects/ControllerLights.h"
#include "game/presentation/effects/EffectAnimSp.h"
#include "game/presentation/rig/EnemyRig.h"
#include "game/presentation/rig/HeroRig.h"
#include "game/presentation/rig/HomeHeroRig.h"
#include "game/presentation/rig/ItemUiBase.h"
#include "game/presentation/rig/RigNames.h"
#include "game/presentation/rig/RigUIBase.h"
#include "game/presentation/sound/SoundAnimSp.h"
#include "game/presentation/sound/SoundCatalog.h"

namespace {
using Kind = ParticleBurst::Kind;

// The asset and sorting order are set before Initialize, and the skeleton is returned initialized
// because callers use it at once: BuildEnemy looks up skins in it and Follower places itself on
// its bones.
engine::SkeletonAnimation* AddSkeleton(engine::GameObject& go, const std::string& file, int order) {
    auto* sa = go.AddComponent<engine::SkeletonAnimation>();
    sa->skeletonDataAsset = file;
    sa->sortingOrder = order;
    sa->Initialize();
    return sa;
}

// Event name -> clip name of the game's sound index.
SoundAnimSp* AddSounds(engine::GameObject& go,
                       std::initializer_list<std::pair<const char*, const char*>> table) {
    // An event whose clip is not found still gets its entry, just with an empty sound list, so the
    // event stays known to the component and plays nothing.
    auto* sounds = go.AddComponent<SoundAnimSp>();
    for (const auto& [event, clip] : table) {
        EventInfoSound info;
        info.nameEvent = event;
        GameSound s;
        s.audioClip = SoundCatalog::Get(clip);
        s.volume = 1;
        if (s.audioClip) info.sounds.push_back(s);
        sounds->lstEventInfoSoud.push_back(std::move(info));
    }
    return sounds;
}

// Each table row is event, bone, kind. The rows hold templates from Effect rather than live
// bursts, so several events of one kind, such as the hero's first four weapon hits, point at the
// same template.
EffectAnimSp* AddEffects(engine::GameObject& go, engine::SkeletonAnimation* sa,
                         std::initializer_list<std::tuple<const char*, const char*, Kind>> table) {
    auto* fx = go.AddComponent<EffectAnimSp>();
    fx->skeAnim = sa;
    for (const auto& [event, bone, kind] : table) {
        EffectInfor info;
        info.nameEvent = event;
        info.bone = bone;
        info.effects.push_back(CastRigs::Effect(kind));
        // Only hits are scattered, within 0.1 either way in x and y, so repeated blows don't land
        // on exactly the same spot. The range is filled in for the other kinds too, but their
        // randomPos stays false.
        info.randomPos = kind == Kind::HIT;
        info.From = {-0.1f, -0.1f, 0};
        info.To = {0.1f, 0.1f, 0};
        fx->lstEventInfoSoud.push_back(std::move(info));
    }
    return fx;
}

// Creates a child of `parent` that tracks one bone of `sa`. The skeleton and bone name must be set
// before UpdatePosition, which places the object right away instead of leaving it at the parent's
// origin until a later update.
engine::BoneFollower* Follower(engine::GameObject& parent, const char* name, engine::SkeletonAnimation* sa,
                               const char* bone) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    auto* f = go->AddComponent<engine::BoneFollower>();
    f->skeletonRenderer = sa;
    f->boneName = bone;
    f->UpdatePosition();
    return f;
}
}  // namespace

// Looks the template up by path first and builds it only when the lookup finds nothing, then
// registers it under that same path for the next call. Resources takes over the ownership, so
// callers hold a plain pointer and must not delete it.
engine::GameObject* CastRigs::Effect(ParticleBurst::Kind kind) {
    // Indexed by the enum value, so the order must match ParticleBurst::Kind exactly: POWER_UP is
    // 2 and gives "Effects/power_up". A kind added to the enum needs a name at the same position
    // here, or the index runs past the array.
    static const char* names[] = {"thunder",   "blink",   "power_up", "power_down",
                                  "explosion", "landing", "hit",      "sparkle"};
    std::string path = std::string("Effects/") + names[static_cast<int>(kind)];
    if (engine::GameObject* t = engine::Resources::Load(path)) return t;
    auto tmpl = engine::GameObject::CreateTemplate(path);
    auto* burst = tmpl->AddComponent<ParticleBurst>();
    burst->Configure(kind);
    burst->sortingOrder = 50;
    burst->AddParts(kind, 50);
    tmpl->AddComponent<ParticleRecycle>();
    return engine::Resources::AddTemplate(path, std::move(tmpl));
}

// The overlay is a sibling of the main rig under the hero, not its child, so it doesn't inherit
// the lift and has to be moved as well. Positions are set, not added, so calling this twice still
// gives 0.6. Other rigs fail the cast and move alone.
void CastRigs::StandOnFloor(RigBase& rig) {
    constexpr float kLift = 0.6f;
    rig.transform()->SetLocalPosition({0, kLift, 0});
    if (auto* hero = dynamic_cast<HeroRig*>(&rig))
        if (RigBase* overlay = hero->rigSp.Get()) overlay->transform()->SetLocalPosition({0, kLift, 0});
}

// The burst hangs 1.2 above the hero's origin and its parts share its sorting order. The object is
// switched off before it is returned, so that the caller's switching it on is what starts the
// effect.
engine::GameObject* CastRigs::PowerEffect(engine::GameObject& hero, bool up, int order) {
    engine::GameObject* go = engine::GameObject::Create(up ? "powerUp" : "powerDown", hero.transform());
    go->transform()->SetLocalPosition({0, 1.2f, 0});
    auto* burst = go->AddComponent<ParticleBurst>();
    burst->Configure(up ? Kind::POWER_UP : Kind::POWER_DOWN);
    burst->sortingOrder = order;
    burst->AddParts(up ? Kind::POWER_UP : Kind::POWER_DOWN, order);
    go->SetActive(false);
    return go;
}

void CastRigs::ApplyNames(HeroRig& rig) {
    const std::string hero = "hero";
    rig.idleAnimNames = RigNames::List(hero, "idleAnimNames");
    // Each key is paired with the address of its field, so the loop writes into the rig itself. A
    // new single-name field on HeroRig needs a pair here, with the key spelled as in the name
    // table.
    for (auto [field, name] : {std::pair{"animRun", &rig.animRun},
                               {"animSelect_Drop", &rig.animSelect_Drop},
                               {"animSelect", &rig.animSelect},
                               {"animSelect_End", &rig.animSelect_End},
                               {"animGetItemWeapon", &rig.animGetItemWeapon},
                               {"animGetItem", &rig.animGetItem},
                               {"animSavePrincess", &rig.animSavePrincess},
                               {"teleAfter", &rig.teleAfter},
                               {"teleBefor", &rig.teleBefor},
                               {"animPower", &rig.animPower},
                               {"animGetDame", &rig.animGetDame},
                               {"animNOR_NOR_TOP", &rig.animNOR_NOR_TOP},
                               {"animNOR_NOR_BOT", &rig.animNOR_NOR_BOT},
                               {"animNOR_NOR_RIGHT", &rig.animNOR_NOR_RIGHT},
                               {"animNOR_NOR_LEFT", &rig.animNOR_NOR_LEFT}})
        *name = RigNames::Name(hero, field);
    rig.lstAnimWin = RigNames::List(hero, "lstAnimWin");
    rig.lstAnimLoser = RigNames::List(hero, "lstAnimLoser");
}

// Builds main skeleton, overlay and blink as separate children of the hero, layered by `order`:
// with 10 they sort at 10, 11 and 15. The names must be applied before the overlay is made, since
// it copies the main rig's idle list.
HeroRig* CastRigs::BuildHero(engine::GameObject& hero, int order) {
    engine::GameObject* main = engine::GameObject::Create("rig", hero.transform());
    engine::SkeletonAnimation* sa = AddSkeleton(*main, HERO, order);
    auto* rig = main->AddComponent<HeroRig>();
    rig->animmation = sa;
    ApplyNames(*rig);
    rig->soundAnimSp = AddSounds(*main, {{"hit_weapon00", "Hit_weapon00"},
                                         {"hit_weapon01", "Hit_weapon01"},
                                         {"hit_weapon02", "Hit_weapon02"},
                                         {"hit_weapon03", "Hit_weapon03"},
                                         {"hit_weapon04", "Hit_weapon04"},
                                         {"whoosh", "Whoosh"},
                                         {"jump", "Jump"},
                                         {"land", "Landing"},
                                         {"hurt", "Hurt"},
                                         {"fall", "Fall"},
                                         {"door", "Door"},
                                         {"tele", "Teleport"}});
    // The bone names place each effect: weapon hits appear at the weapon, the landing at the root.
    // The fourth weapon index sparkles instead of using the hit burst, so it is not scattered
    // either.
    rig->effectAnimSp = AddEffects(*main, sa,
                                   {{"hit_weapon00", "weapon", Kind::HIT},
                                    {"hit_weapon01", "weapon", Kind::HIT},
                                    {"hit_weapon02", "weapon", Kind::HIT},
                                    {"hit_weapon03", "weapon", Kind::HIT},
                                    {"hit_weapon04", "weapon", Kind::SPARKLE},
                                    {"land", "root", Kind::LANDING},
                                    {"power", "body", Kind::POWER_UP}});
    engine::GameObject* overlayGo = engine::GameObject::Create("rigSp", hero.transform());
    auto* overlay = overlayGo->AddComponent<RigBase>();
    overlay->animmation = AddSkeleton(*overlayGo, HERO, order + 1);
    overlay->idleAnimNames = rig->idleAnimNames;
    rig->rigSp = overlay;
    // Both followers read the overlay's bones, not the main skeleton's, because the overlay plays
    // the moves with root motion. They are parented to the hero, so they stay outside the
    // overlay's own transform.
    rig->boneHipX = Follower(hero, "boneHipX", overlay->Anim(), "hip");
    rig->boneLegL = Follower(hero, "boneLegL", overlay->Anim(), "leg_l");
    engine::GameObject* blink = engine::GameObject::Create("blink", hero.transform());
    blink->transform()->SetLocalPosition({0, 0.7f, 0});
    auto* burst = blink->AddComponent<ParticleBurst>();
    burst->Configure(Kind::BLINK);
    // Unlike the power effects, this object stays active, so playing on enable is turned off and
    // the blink runs only when Play is called on it.
    burst->playOnEnable = false;
    burst->sortingOrder = order + 5;
    burst->AddParts(Kind::BLINK, order + 5);
    rig->blinkEffect = burst;
    rig->SetSkin("Coppy", {"skin/skin_00"});
    // Both skeletons get the same starting skin, so the hero looks alike whichever of the two is
    // showing.
    overlay->SetSkin("Coppy", {"skin/skin_00"});
    // The overlay starts fully transparent rather than inactive: only the main skeleton is seen,
    // while the overlay's object and the followers bound to it stay in place.
    overlay->SetSkeletonAlpha(0);
    return rig;
}

// Cuts at the last underscore, so "A_B_3" gives "skin_3". A name without one gives "", which
// BuildEnemy takes as no variant.
std::string CastRigs::VariantSkin(const std::string& charIdName) {
    size_t cut = charIdName.rfind('_');
    return cut == std::string::npos ? "" : "skin_" + charIdName.substr(cut + 1);
}

// The match is exact and case-sensitive. A family missing from the table gives "", which
// EnemyRig::Add skips.
std::string CastRigs::EnemyWeaponSkin(const std::string& typeAni) {
    static const std::map<std::string, std::string> held{{"goblin", "weapon/goblin"},
                                                         {"skeleton", "weapon/skeleton"},
                                                         {"orc", "weapon/orc"},
                                                         {"knight", "weapon/knight"},
                                                         {"mage", "weapon/mage"}};
    auto it = held.find(typeAni);
    return it == held.end() ? "" : it->second;
}

// `typeAni` picks both the skeleton file and the default weapon: "orc" loads "skeletons/orc" and
// holds "weapon/orc".
EnemyRig* CastRigs::BuildEnemy(engine::GameObject& enemy, const std::string& typeAni,
                               const std::string& variantSkin, const std::string& skinWeapon, int order) {
    engine::GameObject* go = engine::GameObject::Create("rig", enemy.transform());
    engine::SkeletonAnimation* sa = AddSkeleton(*go, std::string("skeletons/") + typeAni, order);
    // A room opening later may hold another variant of the kind: the level's opening prepares them all.
    sa->prepareEverySkin = true;
    auto* rig = go->AddComponent<EnemyRig>();
    rig->animmation = sa;
    rig->idleAnimNames = RigNames::List("enemy", "idleAnimNames");
    // An empty argument means the family's own weapon. To force an enemy bare-handed, pass
    // "default": it is not empty, so it is kept here, and EnemyRig::Add then adds nothing for it.
    rig->skinWeapon = skinWeapon.empty() ? EnemyWeaponSkin(typeAni) : skinWeapon;
    rig->soundAnimSp = AddSounds(*go, {{"enemy_hit", "Hurt"}, {"die", "EnemyDie"}, {"flap", "Whoosh"}});
    rig->effectAnimSp =
        AddEffects(*go, sa, {{"die", "body", Kind::SPARKLE}, {"enemy_hit", "weapon", Kind::HIT}});
    // The variant is applied only if the loaded skeleton really has that skin; otherwise the enemy
    // keeps the look it was initialized with. valid() must come before skeleton() in the test, as
    // the data can't be searched when loading failed.
    if (!variantSkin.empty() && sa->valid() && sa->skeleton()->data().FindSkin(variantSkin))
        rig->SetSkin(variantSkin, {variantSkin});
    sa->AnimationName = "idle";
    return rig;
}

// The idle name goes to two places: the rig's list, for returning to idle later, and the skeleton
// itself, so that it is the animation set from the start.
RigBase* CastRigs::BuildSimple(engine::GameObject& go, const std::string& skeleton, const std::string& idle,
                               int order) {
    engine::GameObject* child = engine::GameObject::Create("rig", go.transform());
    auto* rig = child->AddComponent<RigBase>();
    rig->animmation = AddSkeleton(*child, "skeletons/" + skeleton, order);
    rig->idleAnimNames = {idle};
    rig->Anim()->AnimationName = idle;
    return rig;
}

RigBase* CastRigs::BuildPrincess(engine::GameObject& princess, int order) {
    return BuildSimple(princess, "princess", "idle", order);
}

// The graphic goes on `go` itself, not on a child, so each object takes one such figure. Unscaled
// time keeps it moving while the game's time scale is zero.
RigUIBase* CastRigs::BuildUI(engine::GameObject& go, const std::string& skeleton, const std::string& idle,
                             float scale) {
    auto* g = go.AddComponent<engine::SkeletonGraphic>();
    g->skeletonDataAsset = "skeletons/" + skeleton;
    g->scale = scale;
    g->unscaledTime = true;
    g->Initialize();
    auto* rig = go.AddComponent<RigUIBase>();
    rig->animmation = g;
    rig->animIdle = idle;
    return rig;
}

// Repeats BuildUI's graphic setup instead of calling it, because BuildUI would also attach a
// RigUIBase, while this object is driven by an ItemUiBase.
ItemUiBase* CastRigs::BuildRewardItem(engine::GameObject& go, float scale) {
    auto* g = go.AddComponent<engine::SkeletonGraphic>();
    g->skeletonDataAsset = "skeletons/ui_rewards";
    g->scale = scale;
    g->unscaledTime = true;
    g->Initialize();
    auto* item = go.AddComponent<ItemUiBase>();
    item->animmation = g;
    item->coinIdle = "coin_idle";
    item->gemIdle = "gem_idle";
    item->pCoinIdle = "pcoin_idle";
    item->pGemIdle = "pgem_idle";
    item->chestGold = "chest_gold";
    item->chestGem = "chest_gem";
    return item;
}

RigUIBase* CastRigs::BuildMenuGlint(engine::GameObject& button, float scale, engine::Vec2 offset) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Glint", button.transform());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    // With both anchors at the middle of the button, `offset` is measured from its centre and
    // holds whatever size the button has.
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetAnchoredPosition(offset);
    return BuildUI(*go, "ui_glint", RigNames::Name("menuButton", "animIdle"), scale);
}

ControllerLights* CastRigs::BuildLights(engine::GameObject& go, float scale) {
    const auto anims = RigNames::List("lights", "lstAnim");
    // The first light animation doubles as the idle. The empty check is needed because front() on
    // an empty list is undefined; the idle is then "".
    RigUIBase* rig = BuildUI(go, "lights", anims.empty() ? "" : anims.front(), scale);
    auto* lights = go.AddComponent<ControllerLights>();
    lights->uiRig = rig;
    lights->lstAnim = anims;
    return lights;
}

HomeHeroRig* CastRigs::BuildHomeHero(engine::GameObject& go, float scale) {
    // BuildUI adds the "skeletons/" prefix, so this loads the same skeleton as HERO in the world.
    RigUIBase* rig = BuildUI(go, "hero", RigNames::Name("homeHero", "animIdle"), scale);
    rig->lstSlotWeapon = {"weapon"};
    auto* home = go.AddComponent<HomeHeroRig>();
    home->rig = rig;
    home->lstAnim = RigNames::List("homeHero", "lstAnim");
    // These are full skin names and must exist in the hero skeleton.
    home->skinWeapon = {"weapon/weapon01_0", "weapon/weapon02_1", "weapon/weapon03_2", "weapon/weapon04_3"};
    return home;
}
