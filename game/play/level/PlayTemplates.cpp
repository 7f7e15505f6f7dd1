/*
 * Supplies the functions through which the data folder reaches level and character templates
 * without knowing how they are built. Install fills the hooks; the `load` hook then registers the
 * folder builders, loads both folders into the DataManager's lists and links items to their
 * character templates. The other hooks search those lists later, so they find nothing until `load`
 * has run or templates were added by hand. The lists hold handles, which is why the lookups check
 * for null.
 */
#include "game/play/level/PlayTemplates.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/Resources.h"
#include "game/core/Counter.h"
#include "game/data/DataManager.h"
#include "game/data/GameResources.h"
#include "game/data/ItemIngameData.h"
#include "game/data/TemplateHooks.h"
#include "game/data/WeaponItemData.h"
#include "game/play/actors/CharBase.h"
#include "game/play/actors/ItemBoom.h"
#include "game/play/actors/WeaponBase.h"
#include "game/play/level/CharTemplateBuilder.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelTemplateBuilder.h"

namespace {
void BuildChars() {
    for (auto& [name, entry] : GameResources::ReadEntries(DataManager::CHARBASE_PATH)) {
        // An entry that cannot be built is left out and the rest of the folder still loads.
        if (auto c = CharTemplateBuilder::Build(entry, "Chars/" + name)) {
            engine::Resources::AddTemplate(std::string(DataManager::CHARBASE_PATH) + "/" + name,
                                           std::move(c));
        }
    }
}

void BuildLevels() {
    for (const auto& file : engine::Resources::ListFiles(DataManager::LEVELGAMES_PATH, ".json")) {
        // The path with its extension serves both to load the file and to name it in error
        // messages. The template itself is registered by the stem, so "a.json" becomes "a" in the
        // same folder.
        const std::string relative =
            std::string(DataManager::LEVELGAMES_PATH) + "/" + file.filename().string();
        const auto doc = engine::Resources::LoadJson(relative);
        if (!doc) continue;
        if (auto level = LevelTemplateBuilder::Build(*doc, relative)) {
            engine::Resources::AddTemplate(
                std::string(DataManager::LEVELGAMES_PATH) + "/" + file.stem().string(), std::move(level));
        }
    }
}

void LinkItemTemplates(DataManager& data) {
    for (ItemData* item : data.LstItem()) {
        // Only empty links are filled, so a weapon template already set is kept and a second pass
        // changes nothing that was resolved before.
        if (auto* weapon = dynamic_cast<WeaponItemData*>(item); weapon && !weapon->weaponBase) {
            weapon->weaponBase = data.GetDataByCharID<WeaponBase>(weapon->weaponCharID);
        }
        if (auto* ingame = dynamic_cast<ItemIngameData*>(item); ingame && !ingame->itemBoom) {
            ingame->itemBoom = data.GetDataByCharID<ItemBoom>(ingame->boomCharID);
        }
    }
}

const WeaponBase* WeaponTemplate(CharID id) {
    if (id == CharID::NONE) return nullptr;
    DataManager* data = DataManager::Current();
    return data ? data->GetDataByCharID<WeaponBase>(id) : nullptr;
}
}  // namespace

// A folder that already holds content keeps it: rebuilding would replace templates others point to.
void PlayTemplates::RegisterBuilders() {
    if (engine::Resources::LoadAll(DataManager::CHARBASE_PATH).empty()) {
        engine::Resources::AddFolderBuilder(DataManager::CHARBASE_PATH, &BuildChars);
    }
    if (engine::Resources::LoadAll(DataManager::LEVELGAMES_PATH).empty()) {
        engine::Resources::AddFolderBuilder(DataManager::LEVELGAMES_PATH, &BuildLevels);
    }
}

void PlayTemplates::Install() {
    TemplateHooks& hooks = TemplateHooks::Get();
    hooks.load = [](DataManager& data) {
        RegisterBuilders();
        for (LevelGame* level : engine::Resources::LoadAll<LevelGame>(DataManager::LEVELGAMES_PATH))
            data.AddLevelGame(level);
        for (CharBase* charBase : engine::Resources::LoadAll<CharBase>(DataManager::CHARBASE_PATH))
            data.AddCharBase(charBase);
        // Linking comes last because it looks characters up by their id, and they join the
        // catalogue only in the loop above.
        LinkItemTemplates(data);
    };
    hooks.addLevelGame = [](DataManager& data, LevelGame* level) { data.lstLevelGame.emplace_back(level); };
    hooks.addCharBase = [](DataManager& data, CharBase* charBase) {
        data.lstCharBase.emplace_back(charBase);
    };
    hooks.findChar = [](const DataManager& data, CharID id, bool last) -> CharBase* {
        const auto& list = data.lstCharBase;
        for (size_t i = 0; i < list.size(); ++i) {
            // Reads from the back when `last` is set: with 5 entries, i = 0 looks at index 4. The
            // flag therefore decides which template wins when two share an id. Dead handles are
            // skipped.
            CharBase* charBase = list[last ? list.size() - 1 - i : i].Get();
            if (charBase && charBase->CharID() == id) return charBase;
        }
        return nullptr;
    };
    hooks.levelGame = [](const DataManager& data, int level) -> LevelGame* {
        const auto& list = data.lstLevelGame;
        const int n = static_cast<int>(list.size());
        // The fifth template in load order stands in when no template carries the wanted number.
        // With four or fewer, or when that handle is dead, the last one is used instead; an empty
        // list gives null.
        LevelGame* fallback = n > 4 ? list[4].Get() : nullptr;
        // The counter starts at 0 while template numbers start at 1. With 10 templates, t = 10
        // becomes 3, t = 16 becomes 3 + 6 = 9, and t = 17 starts again at 3.
        int t = Counter::Add(level, 1);
        // Past the last template play cycles through numbers 3 .. n-1; needs more than three templates.
        if (t >= n && n > 3) t = 3 + (t - n) % (n - 3);
        for (const auto& handle : list) {
            LevelGame* candidate = handle.Get();
            // Matches the number stored in the template, not its place in the list, so the order
            // in which files were loaded does not matter here.
            if (candidate && candidate->Level() == t) return candidate;
        }
        if (!fallback && n > 0) fallback = list.back().Get();
        return fallback;
    };
    hooks.weaponBase = [](const WeaponItemData& item) { return item.weaponBase.Get(); };
    hooks.weaponIdle = [](CharID id) -> std::optional<std::string> {
        // An absent optional means there is no such weapon, which a caller can tell apart from a
        // weapon whose name is empty.
        if (const WeaponBase* w = WeaponTemplate(id)) return w->NameIdle();
        return std::nullopt;
    };
    hooks.weaponSkin = [](CharID id) -> std::optional<std::string> {
        if (const WeaponBase* w = WeaponTemplate(id)) return w->SkinWeapon();
        return std::nullopt;
    };
}
