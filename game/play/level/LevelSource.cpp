/*
 * Decides which level is played next: the campaign's, the castle of the day or a castle handed in
 * by a caller. The choice lives in one LevelSource per game context, set by the Play methods and
 * read by Next, which falls back to the campaign when the chosen castle cannot be built. Today
 * keeps the daily castle and its day up to date, and the template, the reward and the state report
 * build on it. A daily win is marked and paid through Won.
 */
#include "game/play/level/LevelSource.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "game/core/GameContext.h"
#include "game/data/DataManager.h"
#include "game/data/LevelReward.h"
#include "game/data/SaveDate.h"
#include "game/data/Wallet.h"
#include "game/play/level/LevelCatalog.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelTemplateBuilder.h"
#include "game/rules/LevelRules.h"

LevelSource& LevelSource::Current() {
    GameContext& context = GameContext::Current();
    // Reuses the source registered with this context, so a choice made under one context is not
    // seen by another.
    if (LevelSource* source = context.Get<LevelSource>()) return *source;
    auto made = std::make_unique<LevelSource>();
    made->name = "LevelSource";
    // Each its own path: a context handed in later must not take an earlier one's choice away.
    const std::string path = "LevelSource/" + std::to_string(made->GetInstanceID().Key());
    // Ownership moves to the resources; the context is given only the raw pointer, which the
    // static_cast brings back to its own type.
    auto* source = static_cast<LevelSource*>(engine::Resources::AddAsset(path, std::move(made)));
    context.Register(source);
    return *source;
}

void LevelSource::PlayCampaign() {
    LevelSource& s = Current();
    s.chosen = Kind::CAMPAIGN;
    s.castle = {};
}

bool LevelSource::PlayDaily() {
    // Today also refreshes s.day, so the attempt noted below is booked on the castle that will be
    // played.
    if (!Today()) {
        engine::Debug::LogError("[Daily] no castle for day " + std::to_string(TrustedDay()));
        return false;
    }
    LevelSource& s = Current();
    s.chosen = Kind::DAILY;
    s.castle = {};
    // Cleared at the start of each daily try, so a hint from an earlier try does not count against
    // this one in Won.
    s.hint = false;
    if (DataManager* dm = DataManager::Current()) {
        dm->PlayerData().dailyCastle.Tried(s.day);
        dm->PlayerData().MarkChanged();
    }
    return true;
}

void LevelSource::PlayCastle(Castle castle) {
    LevelSource& s = Current();
    s.chosen = Kind::CASTLE;
    s.castle = std::move(castle);
}

LevelSource::Kind LevelSource::Chosen() { return Current().chosen; }

int LevelSource::TrustedDay() {
    DataManager* dm = DataManager::Current();
    // Without player data there is no record to check the day against, so today's number is used
    // as it is.
    if (!dm) return static_cast<int>(SaveDate::TodayNumber());
    bool changed = false;
    const int day = dm->PlayerData().dailyCastle.TrustedDay(SaveDate::TodayNumber(), changed);
    // Asking for the day may itself update the record, which then has to be marked so that the
    // change gets saved.
    if (changed) dm->PlayerData().MarkChanged();
    return day;
}

const levels::DailyCastle* LevelSource::Today() {
    const int day = TrustedDay();
    LevelSource& s = Current();
    if (s.day != day) {
        // Set before the castle is made, so a day without a castle is remembered too and
        // generation is not repeated on each call.
        s.day = day;
        s.daily = levels::DailyCastle::ForDay(day, levels::GameCastleCharacters(), levels::DefaultCatalog());
        if (s.daily) {
            // Not a campaign level: no first-level guide, no showcase.
            s.daily->model.level = 0;
            engine::Debug::Log("[Daily] castle of day " + std::to_string(day) + " (seed " +
                               std::to_string(s.daily->seed) + ", " + std::to_string(s.daily->stars) +
                               " stars)");
        }
    }
    return s.daily ? &*s.daily : nullptr;
}

LevelGame* LevelSource::DailyTemplate() {
    if (!Today()) return nullptr;
    // The day is part of the path: further tries on the same day load the template already built,
    // and a new day gets its own.
    const std::string path = "DailyCastle/" + std::to_string(day);
    if (LevelGame* kept = engine::Resources::Load<LevelGame>(path)) return kept;
    auto tmpl = LevelTemplateBuilder::Build(nlohmann::json::parse(daily->model.ToJson()), path);
    if (!tmpl) return nullptr;
    return engine::Resources::AddTemplate(path, std::move(tmpl))->GetComponent<LevelGame>();
}

LevelGame* LevelSource::Next(int campaignLevel, Pick& pick) {
    LevelSource& s = Current();
    pick = {};
    if (s.chosen == Kind::CASTLE) {
        // A castle without a make function and one whose make returns null are treated alike: both
        // fall through to the campaign.
        if (LevelGame* level = s.castle.make ? s.castle.make() : nullptr) {
            pick = {Kind::CASTLE, campaignLevel, s.castle.name};
            return level;
        }
        engine::Debug::LogError("[LevelSource] the castle \"" + s.castle.name +
                                "\" cannot be built: the campaign's level is played");
        // Changes the choice itself and not just this pick, so Chosen and the reward rules agree
        // with the level really played.
        PlayCampaign();
    }
    if (s.chosen == Kind::DAILY) {
        if (LevelGame* level = s.DailyTemplate()) {
            // s.day is current here because DailyTemplate has just called Today.
            pick = {Kind::DAILY, DailyLevel(s.day), ""};
            return level;
        }
        engine::Debug::LogError("[Daily] no castle for day " + std::to_string(s.day) +
                                ": the campaign's level is played");
        PlayCampaign();
    }
    pick.levelLoad = campaignLevel;
    DataManager* dm = DataManager::Current();
    return dm ? dm->GetLevelGameByLevel(campaignLevel) : nullptr;
}

void LevelSource::CastleEnded(bool won) {
    LevelSource& s = Current();
    // The choice goes back to the campaign below, so a second call for the same castle does
    // nothing and its callback runs once.
    if (s.chosen != Kind::CASTLE) return;
    // Taken first: whoever is told may choose the next level itself.
    const std::function<void(bool)> ended = std::move(s.castle.ended);
    PlayCampaign();
    if (ended) ended(won);
}

std::vector<ItemStack> LevelSource::VictoryReward(int level, int bagCoins, int bagGems) {
    // A daily castle gives only what the bag holds, with negative amounts taken as 0; its prize in
    // coins comes from Won.
    if (!IsDaily()) return LevelReward::Of(level, bagCoins, bagGems);
    return {ItemStack(ItemID::COIN, bagCoins < 0 ? 0 : bagCoins),
            ItemStack(ItemID::GEM, bagGems < 0 ? 0 : bagGems)};
}

// Three stars or more give 200 and two give 100; any other number, 0 included, gives 50.
int LevelSource::Coins(int stars) { return stars >= 3 ? 200 : stars == 2 ? 100 : 50; }

int LevelSource::Won() {
    LevelSource& s = Current();
    // Uses the castle already kept and does not call Today, which could replace it if the day has
    // changed during play.
    if (s.chosen != Kind::DAILY || !s.daily) return 0;
    const int day = s.day, coins = Coins(s.daily->stars);
    const bool noHint = !s.hint;
    DataManager* dm = DataManager::Current();
    if (!dm) return 0;
    // The record decides whether the win pays; the mark and the credit are then one write.
    DailyCastleSave probe = dm->PlayerData().dailyCastle;
    // Won is first tried on a copy, so the answer is known while the real record is still
    // unmarked; the record itself is marked in the callback given to Claim.
    const bool pays = probe.Won(day, noHint);
    Wallet::Current().Claim(
        pays ? std::vector<ItemStack>{ItemStack(ItemID::COIN, coins)} : std::vector<ItemStack>{},
        [day, noHint](PlayerData& p) { p.dailyCastle.Won(day, noHint); });
    engine::Debug::Log("[Daily] castle of day " + std::to_string(day) + " won" +
                       (pays ? ", " + std::to_string(coins) + " coins paid" : ", paid before"));
    return pays ? coins : 0;
}

void LevelSource::NoteHint() { Current().hint = true; }

nlohmann::json LevelSource::State() {
    const levels::DailyCastle* castle = Today();
    // The null pointer becomes a JSON null, which tells the reader that there is no castle today.
    if (!castle) return nullptr;
    nlohmann::json out = {{"day", castle->day},
                          {"seed", castle->seed},
                          {"weekday", castle->weekday},
                          {"stars", castle->stars},
                          {"coins", Coins(castle->stars)},
                          {"chosen", IsDaily()},
                          {"level", DailyLevel(static_cast<int>(castle->day))}};
    // The winning line holds room indices; the rules are built here only to turn them into grid
    // positions.
    const levels::LevelRules rules(castle->model, levels::DefaultCatalog());
    nlohmann::json line = nlohmann::json::array();
    for (int r : castle->line) {
        const levels::RoomInfo& room = rules.Rooms()[static_cast<size_t>(r)];
        line.push_back({room.x, room.y});
    }
    out["line"] = std::move(line);
    // The result and streak keys are present only with player data, so a reader must allow for
    // their absence.
    if (DataManager* dm = DataManager::Current()) {
        const DailyCastleSave& save = dm->PlayerData().dailyCastle;
        const int day = static_cast<int>(castle->day);
        out["result"] = save.Result(day);
        out["streak"] = save.StreakOn(day);
        out["lastWonDay"] = save.lastWonDay;
    }
    return out;
}
