/*
 * Maps character identifiers to the kinds the rules work with. LoadFrom walks a directory tree for
 * JSON templates, and Read turns each one's class name and flags into a kind through KindOfClass,
 * then stores it under the integer that idOf returns. Kind and IsEnemy look identifiers up in that
 * map, so they reflect whatever was loaded or set last.
 */
#include "game/rules/CharCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace levels {

const char* ToString(CharKind kind) {
    switch (kind) {
        case CharKind::HERO:
            return "hero";
        case CharKind::ENEMY:
            return "enemy";
        case CharKind::BOSS:
            return "boss";
        case CharKind::ADDER:
            return "adder";
        case CharKind::MULTIPLIER:
            return "multiplier";
        case CharKind::RANDOM_POWER:
            return "random power";
        case CharKind::WEAPON:
            return "weapon";
        case CharKind::AD_WEAPON:
            return "weapon behind an advertisement";
        case CharKind::RANDOM_WEAPON:
            return "random weapon";
        case CharKind::RANDOM_SKIN:
            return "random skin";
        case CharKind::KEY:
            return "key";
        case CharKind::ITEM:
            return "item";
        case CharKind::PRINCESS:
            return "princess";
        case CharKind::UNKNOWN:
            break;
    }
    return "unknown";
}

CharKind CharCatalog::Kind(int charID) const {
    auto it = kinds.find(charID);
    // An identifier that was not set gives UNKNOWN, and the lookup adds no entry to the map.
    return it == kinds.end() ? CharKind::UNKNOWN : it->second;
}

bool CharCatalog::IsEnemy(int charID) const {
    CharKind k = Kind(charID);
    return k == CharKind::ENEMY || k == CharKind::BOSS;
}

}  // namespace levels

namespace levels {
namespace {

CharKind KindOfClass(const std::string& cls, const nlohmann::json& tpl) {
    auto flag = [&](const char* key) {
        // A missing key, or a value that is not a boolean such as 1 or "true", reads as false.
        return tpl.contains(key) && tpl[key].is_boolean() && tpl[key].get<bool>();
    };
    if (cls == "HeroMain") return CharKind::HERO;
    if (cls == "BossNormal") return CharKind::BOSS;
    if (cls == "EnemyNormal") return CharKind::ENEMY;
    if (cls == "RandomPower") return CharKind::RANDOM_POWER;
    if (cls == "HarmfulBase" || cls == "PostionCS")
        return flag("isMutible") ? CharKind::MULTIPLIER : CharKind::ADDER;
    if (cls == "WeaponBase") return flag("Ads") || flag("ads") ? CharKind::AD_WEAPON : CharKind::WEAPON;
    if (cls == "RandomWeapon") return CharKind::RANDOM_WEAPON;
    if (cls == "RandomSkin") return CharKind::RANDOM_SKIN;
    if (cls == "PrincessCS") return CharKind::PRINCESS;
    if (cls == "CharItemQuest") return CharKind::KEY;
    if (cls == "CharItem" || cls == "ItemBoom" || cls == "ItemEnergyBomb" || cls == "ItemLock")
        return CharKind::ITEM;
    return CharKind::UNKNOWN;
}

}  // namespace

int CharCatalog::LoadFrom(const std::filesystem::path& dir, const IdReader& idOf) {
    std::error_code ec;
    // A missing directory gives 0 and leaves the kinds already set in place.
    if (!std::filesystem::is_directory(dir, ec)) return 0;
    int read = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, malformed text or a file that did not open yields a
        // discarded value, skipped below.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) continue;
        // Wraps a lone template so that the loop handles both file shapes.
        if (!doc.is_array()) doc = nlohmann::json::array({doc});
        for (const nlohmann::json& tpl : doc) read += Read(tpl, idOf) ? 1 : 0;
    }
    return read;
}

bool CharCatalog::Read(const nlohmann::json& tpl, const IdReader& idOf) {
    if (!tpl.is_object() || !tpl.contains("class") || !tpl["class"].is_string() || !tpl.contains("charID")) {
        return false;
    }
    // Without a reader no identifier can be resolved, so the template is refused.
    const std::optional<int> id = idOf ? idOf(tpl["charID"]) : std::nullopt;
    CharKind kind = KindOfClass(tpl["class"].get<std::string>(), tpl);
    if (!id || kind == CharKind::UNKNOWN) return false;
    // Replaces a kind already held for this identifier: two templates with the same one add 2 to
    // LoadFrom's count but leave one entry, the later.
    Set(*id, kind);
    return true;
}

}  // namespace levels
