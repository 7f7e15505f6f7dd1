#include "game/play/level/LevelSource.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "game/data/DataManager.h"
#include "game/data/LevelReward.h"
#include "game/data/SaveDate.h"
#include "game/data/Wallet.h"
#include "game/play/level/LevelCatalog.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelTemplateBuilder.h"
#include "game/rules/LevelRules.h"

namespace {

struct Chosen {
    bool daily = false;
    bool hint = false;
    // The castle of `day` and its template, made on first use; the template is kept with the others in
    // Resources, which outlives no engine.
    int day = -1;
    std::optional<levels::DailyCastle> castle;
};

Chosen& Choice() {
    static Chosen chosen;
    return chosen;
}

}  // namespace

void LevelSource::PlayCampaign() { Choice().daily = false; }

bool LevelSource::PlayDaily() {
    if (!Today()) {
        engine::Debug::LogError("[Daily] no castle for day " + std::to_string(TrustedDay()));
        return false;
    }
    Chosen& s = Choice();
    s.daily = true;
    s.hint = false;
    if (DataManager* dm = DataManager::Current()) {
        dm->PlayerData().dailyCastle.Tried(s.day);
        dm->PlayerData().MarkChanged();
    }
    return true;
}

bool LevelSource::IsDaily() { return Choice().daily; }

int LevelSource::TrustedDay() {
    DataManager* dm = DataManager::Current();
    if (!dm) return static_cast<int>(SaveDate::TodayNumber());
    bool changed = false;
    const int day = dm->PlayerData().dailyCastle.TrustedDay(SaveDate::TodayNumber(), changed);
    if (changed) dm->PlayerData().MarkChanged();
    return day;
}

void LevelSource::Forget() {
    Chosen& s = Choice();
    s.castle.reset();
    s.day = -1;
}

const levels::DailyCastle* LevelSource::Today() {
    const int day = TrustedDay();
    Chosen& s = Choice();
    if (s.day != day) {
        Forget();
        s.day = day;
        s.castle = levels::DailyCastle::ForDay(day, levels::GameCastleCharacters(), levels::DefaultCatalog());
        if (s.castle) {
            // Not a campaign level: no first-level guide, no showcase.
            s.castle->model.level = 0;
            engine::Debug::Log("[Daily] castle of day " + std::to_string(day) + " (seed " +
                               std::to_string(s.castle->seed) + ", " + std::to_string(s.castle->stars) +
                               " stars)");
        }
    }
    return s.castle ? &*s.castle : nullptr;
}

LevelGame* LevelSource::Template(int campaignLevel, int& levelLoad) {
    Chosen& s = Choice();
    DataManager* dm = DataManager::Current();
    if (!s.daily || !Today()) {
        levelLoad = campaignLevel;
        return dm ? dm->GetLevelGameByLevel(campaignLevel) : nullptr;
    }
    levelLoad = DailyLevel(s.day);
    const std::string path = "DailyCastle/" + std::to_string(s.day);
    if (LevelGame* kept = engine::Resources::Load<LevelGame>(path)) return kept;
    auto tmpl = LevelTemplateBuilder::Build(nlohmann::json::parse(s.castle->model.ToJson()), path);
    if (!tmpl) return nullptr;
    return engine::Resources::AddTemplate(path, std::move(tmpl))->GetComponent<LevelGame>();
}

std::vector<ItemStack> LevelSource::VictoryReward(int level, int bagCoins, int bagGems) {
    if (!IsDaily()) return LevelReward::Of(level, bagCoins, bagGems);
    return {ItemStack(ItemID::COIN, bagCoins < 0 ? 0 : bagCoins),
            ItemStack(ItemID::GEM, bagGems < 0 ? 0 : bagGems)};
}

int LevelSource::Coins(int stars) { return stars >= 3 ? 200 : stars == 2 ? 100 : 50; }

int LevelSource::Won() {
    Chosen& s = Choice();
    if (!s.daily || !s.castle) return 0;
    const int day = s.day, coins = Coins(s.castle->stars);
    const bool noHint = !s.hint;
    DataManager* dm = DataManager::Current();
    if (!dm) return 0;
    // The record decides whether the win pays; the mark and the credit are then one write.
    DailyCastleSave probe = dm->PlayerData().dailyCastle;
    const bool pays = probe.Won(day, noHint);
    Wallet::Current().Claim(
        pays ? std::vector<ItemStack>{ItemStack(ItemID::COIN, coins)} : std::vector<ItemStack>{},
        [day, noHint](PlayerData& p) { p.dailyCastle.Won(day, noHint); });
    engine::Debug::Log("[Daily] castle of day " + std::to_string(day) + " won" +
                       (pays ? ", " + std::to_string(coins) + " coins paid" : ", paid before"));
    return pays ? coins : 0;
}

void LevelSource::NoteHint() { Choice().hint = true; }

nlohmann::json LevelSource::State() {
    const levels::DailyCastle* castle = Today();
    if (!castle) return nullptr;
    nlohmann::json out = {{"day", castle->day},
                          {"seed", castle->seed},
                          {"weekday", castle->weekday},
                          {"stars", castle->stars},
                          {"coins", Coins(castle->stars)},
                          {"chosen", IsDaily()},
                          {"level", DailyLevel(static_cast<int>(castle->day))}};
    const levels::LevelRules rules(castle->model, levels::DefaultCatalog());
    nlohmann::json line = nlohmann::json::array();
    for (int r : castle->line) {
        const levels::RoomInfo& room = rules.Rooms()[static_cast<size_t>(r)];
        line.push_back({room.x, room.y});
    }
    out["line"] = std::move(line);
    if (DataManager* dm = DataManager::Current()) {
        const DailyCastleSave& save = dm->PlayerData().dailyCastle;
        const int day = static_cast<int>(castle->day);
        out["result"] = save.Result(day);
        out["streak"] = save.StreakOn(day);
        out["lastWonDay"] = save.lastWonDay;
    }
    return out;
}
