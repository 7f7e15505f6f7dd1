#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "game/data/ItemStack.h"
#include "game/rules/DailyCastle.h"

class LevelGame;

// Which level the Game scene plays next: the campaign's at the player's counter, the day's castle, or a
// castle handed in to be tried (a workshop castle's play-test). The play controller asks once at each
// attempt's start (Next) and keeps what it was given for the attempt.
//
// The daily castle is played by the same player as any level and kept in the same level-in-progress record
// under a number of its own (DailyLevel), so it resumes like any level; it never moves the campaign's
// counter, and its first win of a day pays coins by its stars once, at the moment of the win. A castle
// handed in moves no counter, pays nothing, keeps no level in progress, counts for no quest, shows no
// advertisement, and ends through its `ended` (won or lost) instead of the end screens.
//
// The choice is one object of the handed-in context (made on first use), so a test's own context starts
// on the campaign.
class LevelSource : public engine::Object {
  public:
    // A daily castle's number in the level-in-progress record: far past any campaign counter.
    static constexpr int kDailyBase = 1000000000;

    enum class Kind { CAMPAIGN, DAILY, CASTLE };

    struct Castle {
        // Its level template, made at each attempt; null when it cannot be built.
        std::function<LevelGame*()> make;
        std::string name;
        std::function<void(bool won)> ended;
    };

    // What an attempt plays, as Next hands it out.
    struct Pick {
        Kind kind = Kind::CAMPAIGN;
        int levelLoad = 0;  // its number in the level-in-progress record
        std::string name;   // a castle's own name; empty for the campaign and the daily castle
    };

    static void PlayCampaign();
    // The castle of the day the game trusts; false (and the campaign stays chosen) when there is none.
    static bool PlayDaily();
    // Plays `castle` from the next attempt until it ends or another level is chosen.
    static void PlayCastle(Castle castle);
    static Kind Chosen();
    static bool IsDaily() { return Chosen() == Kind::DAILY; }

    // The template of the level chosen, and what it is; the campaign's at `campaignLevel` whenever the
    // chosen one cannot be made.
    static LevelGame* Next(int campaignLevel, Pick& pick);
    // The castle handed in is won or lost: its `ended` is told, and the campaign is chosen again.
    static void CastleEnded(bool won);

    // The day the game trusts for the daily castle (the record's clock rule), and its castle, made once a
    // day and kept; nothing without a record or when no castle could be proven.
    static int TrustedDay();
    static const levels::DailyCastle* Today();
    static int DailyLevel(int day) { return kDailyBase + (day < 0 ? 0 : day % kDailyBase); }

    // The reward a victory screen shows and offers: the campaign level's, or for the daily castle the
    // coins and gems picked up on the way only (its own reward is paid at the win).
    static std::vector<ItemStack> VictoryReward(int level, int bagCoins, int bagGems);
    // Coins of the first win of a day by stars: 50, 100, 200.
    static int Coins(int stars);
    // The daily castle is won: recorded, and the first win of its day credited, in one write. Returns
    // the coins paid (0 for a second win).
    static int Won();
    // The `state` dump's "dailyCastle": the day, seed, stars, the solver's line as room indices, the
    // player's result and streak, and whether the daily castle is the level chosen.
    static nlohmann::json State();
    // A hint was taken on the daily castle being played: its win is no longer "without a hint".
    static void NoteHint();

  private:
    static LevelSource& Current();
    LevelGame* DailyTemplate();

    Kind chosen = Kind::CAMPAIGN;
    bool hint = false;
    Castle castle;
    // The castle of `day`, made on first use; its template is kept with the others in Resources.
    int day = -1;
    std::optional<levels::DailyCastle> daily;
};
