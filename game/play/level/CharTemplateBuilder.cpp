/*
 * Builds a character's template object from one JSON entry. Build checks the charID, looks up the
 * entry's class name in a shared factory map, lets that factory put the component on a new root,
 * fills the common fields and leaves the rest to ReadClassFields. RegisterClass writes to the same
 * map, so a class has to be registered before an entry that names it is built. An entry without a
 * known charID gives nullptr, while an unknown class name falls back to CharBase.
 */
#include "game/play/level/CharTemplateBuilder.h"

#include <map>

#include "engine/log/Debug.h"
#include "game/data/JsonRead.h"
#include "game/play/actors/BossNormal.h"
#include "game/play/actors/CharItemQuest.h"
#include "game/play/actors/CharItemSpawner.h"
#include "game/play/actors/EnemyNormal.h"
#include "game/play/actors/ItemBoom.h"
#include "game/play/actors/ItemEnergyBomb.h"
#include "game/play/actors/ItemLock.h"
#include "game/play/actors/PostionCS.h"
#include "game/play/actors/PrincessCS.h"
#include "game/play/actors/RandomPower.h"
#include "game/play/actors/RandomSkin.h"
#include "game/play/actors/RandomWeapon.h"
#include "game/play/actors/WeaponBase.h"

namespace {
using json = nlohmann::json;

// The EnemyReward component is added just when the entry has a "rewards" key, and before the list
// is read. Without the key the function returns early and enemyReward keeps the value it had.
void ReadEnemy(const json& e, EnemyNormal& enemy, engine::GameObject& go, std::string_view ctx) {
    JsonRead::String(e, "typeAni", enemy.typeAni, ctx);
    if (!e.contains("rewards")) return;
    auto* table = go.AddComponent<EnemyReward>();
    JsonRead::List<EnemyRewardInfo>(
        e, "rewards", table->lstEnemyRewardsInfo, ctx, [ctx](const json& v, EnemyRewardInfo& info) {
            if (!JsonRead::IsObject(v, ctx)) return false;
            JsonRead::Int(v, "percent", info.percent, ctx);
            JsonRead::Enum(v, "charID", info.charID, &CharIDFromInt, &CharIDFromName, ctx);
            JsonRead::Int(v, "min", info.min, ctx);
            JsonRead::Int(v, "max", info.max, ctx);
            return true;
        });
    enemy.enemyReward = table;
}

void ReadHarmful(const json& e, HarmfulBase& harmful, std::string_view ctx) {
    JsonRead::Bool(e, "isMutible", harmful.isMutible, ctx);
    JsonRead::String(e, "soundDown", harmful.soundDown, ctx);
    JsonRead::String(e, "soundUp", harmful.soundUp, ctx);
}

// Returns the new component as CharBase, so one function type fits each class in the factory map.
// T must therefore derive from CharBase.
template <class T>
CharBase* Add(engine::GameObject& go) {
    return go.AddComponent<T>();
}

// The map is a local static, so it is filled on the first call, even when that call comes from
// RegisterClass during start-up. It is returned by reference because RegisterClass changes it.
std::map<std::string, CharTemplateBuilder::ClassFactory>& Factories() {
    static std::map<std::string, CharTemplateBuilder::ClassFactory> factories{
        {"CharBase", &Add<CharBase>},
        {"EnemyNormal", &Add<EnemyNormal>},
        {"BossNormal", &Add<BossNormal>},
        {"HarmfulBase", &Add<HarmfulBase>},
        {"PostionCS", &Add<PostionCS>},
        {"RandomPower", &Add<RandomPower>},
        {"WeaponBase", &Add<WeaponBase>},
        {"RandomWeapon", &Add<RandomWeapon>},
        {"RandomSkin", &Add<RandomSkin>},
        {"CharItem", &Add<CharItem>},
        {"ItemBoom", &Add<ItemBoom>},
        {"ItemEnergyBomb", &Add<ItemEnergyBomb>},
        {"ItemLock", &Add<ItemLock>},
        {"CharItemQuest", &Add<CharItemQuest>},
        {"CharItemSpawner", &Add<CharItemSpawner>},
        {"CharQuest", &Add<CharQuest>},
        {"PrincessCS", &Add<PrincessCS>},
    };
    return factories;
}

// The tests are separate ifs rather than an else chain, since dynamic_cast also matches derived
// classes: a component that derives from several of the tested classes gets the fields of each
// one. It also means a class added through RegisterClass has its inherited fields read here
// without a new branch.
void ReadClassFields(const json& e, CharBase& c, engine::GameObject& go, std::string_view ctx) {
    if (auto* enemy = dynamic_cast<EnemyNormal*>(&c)) ReadEnemy(e, *enemy, go, ctx);
    if (auto* harmful = dynamic_cast<HarmfulBase*>(&c)) ReadHarmful(e, *harmful, ctx);
    if (auto* potion = dynamic_cast<PostionCS*>(&c)) {
        JsonRead::String(e, "iconMutiple", potion->iconMutiple, ctx);
        JsonRead::String(e, "iconDivide", potion->iconDivide, ctx);
    }
    if (auto* weapon = dynamic_cast<WeaponBase*>(&c)) {
        JsonRead::String(e, "skinWeapon", weapon->skinWeapon, ctx);
        JsonRead::List<std::string>(e, "lstNameIdle", weapon->lstNameIdle, ctx,
                                    [](const json& v, std::string& s) {
                                        if (!v.is_string()) return false;
                                        s = v.get<std::string>();
                                        return true;
                                    });
        JsonRead::String(e, "GetWPSound", weapon->GetWPSound, ctx);
        JsonRead::Bool(e, "Ads", weapon->Ads, ctx);
    }
    if (auto* random = dynamic_cast<RandomWeapon*>(&c)) {
        JsonRead::List<CharID>(e, "nameSkin", random->nameSkin, ctx, [ctx](const json& v, CharID& id) {
            // Entries must be names: a number becomes nullopt here, although the entry's own
            // charID is read with a converter for numbers too. A known name that is not a weapon
            // is refused as well.
            auto parsed = v.is_string() ? CharIDFromName(v.get<std::string>()) : std::nullopt;
            // The comma runs Unknown first and then makes the lambda return false.
            if (!parsed || !IsWeaponID(*parsed)) return JsonRead::Unknown("nameSkin", v, ctx), false;
            id = *parsed;
            return true;
        });
    }
    if (auto* skin = dynamic_cast<RandomSkin*>(&c)) {
        // Uses the same key as RandomWeapon, but the names are looked up as ItemIDs and have to be
        // skins.
        JsonRead::List<ItemID>(e, "nameSkin", skin->nameSkin, ctx, [ctx](const json& v, ItemID& id) {
            auto parsed = v.is_string() ? ItemIDFromName(v.get<std::string>()) : std::nullopt;
            if (!parsed || !IsSkin(*parsed)) return JsonRead::Unknown("nameSkin", v, ctx), false;
            id = *parsed;
            return true;
        });
    }
    if (auto* quest = dynamic_cast<CharItemQuest*>(&c))
        JsonRead::String(e, "iconForArrow", quest->iconForArrow, ctx);
    if (auto* holder = dynamic_cast<CharQuest*>(&c)) {
        // The stack is a nested value that CharStack reads itself; when Field finds none, the
        // holder's charStack is left alone.
        if (const json* stack = JsonRead::Field(e, "charStack", ctx))
            CharStack::FromJson(*stack, holder->charStack, ctx);
    }
    if (auto* princess = dynamic_cast<PrincessCS*>(&c)) {
        JsonRead::String(e, "animIdle", princess->animIdle, ctx);
        JsonRead::String(e, "animUnLock", princess->animUnLock, ctx);
        JsonRead::String(e, "animHappy", princess->animHappy, ctx);
        JsonRead::String(e, "animKey", princess->animKey, ctx);
    }
}
}  // namespace

// A name already in the map gets its factory replaced, which affects later Build calls but not
// templates already made. Replacing "CharBase" also changes what unknown class names fall back to.
void CharTemplateBuilder::RegisterClass(const std::string& className, ClassFactory factory) {
    Factories()[className] = std::move(factory);
}

std::unique_ptr<engine::GameObject> CharTemplateBuilder::Build(const nlohmann::json& entry,
                                                               std::string_view context) {
    if (!JsonRead::IsObject(entry, context)) return nullptr;
    // The -1 marks that no charID was read. If it is still there after the Enum call, the entry is
    // dropped before an object is created.
    CharID id = static_cast<CharID>(-1);
    JsonRead::Enum(entry, "charID", id, &CharIDFromInt, &CharIDFromName, context);
    if (ToInt(id) == -1) {
        engine::Debug::LogWarning("[DATA] " + std::string(context) +
                                  ": character without a known charID skipped");
        return nullptr;
    }
    // Stays "CharBase" for an entry that names no class, which therefore builds without the
    // warning below.
    std::string className = "CharBase";
    JsonRead::String(entry, "class", className, context);
    auto factory = Factories().find(className);
    if (factory == Factories().end()) {
        engine::Debug::LogWarning("[DATA] " + std::string(context) + ": class " + className +
                                  " is not registered; built as CharBase");
        // This lookup succeeds because "CharBase" is in the initial map and RegisterClass can
        // replace entries but not remove them, so the iterator can be dereferenced below.
        factory = Factories().find("CharBase");
    }
    auto root = engine::GameObject::CreateTemplate(std::string(ToString(id)));
    // The display is a child of the root, while the character component goes on the root itself
    // and receives a plain pointer to this child further down.
    engine::GameObject* display = engine::GameObject::Create("display", root->transform());
    CharBase* c = factory->second(*root);
    int unlock = 0;
    JsonRead::Int(entry, "lvlUnLock", unlock, context);
    c->SetTemplateData(id, unlock);
    JsonRead::String(entry, "icon", c->icon, context);
    JsonRead::String(entry, "name", c->nameChar, context);
    JsonRead::String(entry, "description", c->description, context);
    c->display = display;
    // Takes the root as well because class fields can add components: an EnemyNormal entry with
    // "rewards" ends up with both EnemyNormal and EnemyReward on it.
    ReadClassFields(entry, *c, *root, context);
    return root;
}
