#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "game/data/ItemStack.h"
#include "game/rules/DailyCastle.h"

class LevelGame;

// Which level the Game scene plays: the campaign's at the player's counter, or the day's castle. The
// daily castle is played by the same player as any level and kept in the same level-in-progress record
// under a number of its own (DailyLevel), so it resumes like any level; it never moves the campaign's
// counter, and its first win of a day pays coins by its stars once, at the moment of the win.
class LevelSource {
  public:
    // A daily castle's number in the level-in-progress record: far past any campaign counter.
    static constexpr int kDailyBase = 1000000000;

    static void PlayCampaign();
    // The castle of the day the game trusts; false (and the campaign stays chosen) when there is none.
    static bool PlayDaily();
    static bool IsDaily();

    // The day the game trusts for the daily castle (the record's clock rule), and its castle, made once a
    // day and kept; nothing without a record or when no castle could be proven.
    static int TrustedDay();
    static const levels::DailyCastle* Today();
    static int DailyLevel(int day) { return kDailyBase + (day < 0 ? 0 : day % kDailyBase); }

    // What the Game scene builds: the template of the chosen level and its number in the record.
    static LevelGame* Template(int campaignLevel, int& levelLoad);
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
    static void Forget();
};
