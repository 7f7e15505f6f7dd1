#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/data/DailyCastleSave.h"
#include "game/data/ItemStack.h"
#include "game/data/PendingReward.h"
#include "game/data/QuestMSave.h"
#include "game/data/SaveDailyReward.h"
#include "game/data/SaveDate.h"
#include "game/data/SpinSave.h"

template <class T>
class RecordFields;

// The player's whole persistent progress. Credits and spends go through the wallet (Wallet), which
// announces each change; every other writer marks the record changed so that its keeper writes it.
class PlayerData {
  public:
    class SaveTime {
      public:
        std::string firstTime;
        std::string lastTimeOnline;
        int dayOnline = 0;

        static SaveTime CreateNew();
        // Counts a start on a new calendar day once; true when it did.
        bool CheckDayOnline();
        static const RecordFields<SaveTime>& Fields();
    };

    int Level = 0;
    std::vector<ItemStack> Eventory;
    std::vector<ItemStack> SaveADShop;
    ::SpinSave SpinSave;
    SaveDailyReward DailyRewardSave;
    ::QuestMSave QuestMSave;
    ItemID SkinID = ItemID::Skin_00;
    std::vector<int> lstIDRoom;
    SaveTime saveTime;
    bool ShowCreative = false;
    // Guides already shown to this player (tutorial identifiers).
    std::vector<int> lstTutorial;
    bool RateApp = false;
    int TurnWatchReward = 0;
    std::string FirstCreat_Str;
    // Rewards on offer that the player has not chosen yet (Wallet); paid at the next start.
    std::vector<PendingReward> lstPendingReward;
    // The daily castle's days, wins and streak.
    DailyCastleSave dailyCastle;

    // A new record (starting inventory, today's dates). Announces nothing; the owner does.
    static PlayerData CreateNew();

    // The wallet's credit and spend over this record (Wallet).
    bool AddItem(const ItemStack& itemStack);
    void AddItem(const std::vector<ItemStack>& lstItemStack);
    bool RemoveItem(const ItemStack& itemStack);
    bool Enought(ItemID itemID) const;
    ItemStack& GetItemSaveByItemId(ItemID itemID);
    ItemStack& GetItemSaveByItemIdADShop(ItemID itemID);
    void PassLevel(int level);
    void SetSkinID(ItemID id);
    void GetUpDateQuest();
    // Achievement totals read from the record: levels passed, skins owned, daily rewards claimed.
    void UpdateAchievements();
    std::optional<SaveDate::TimePoint> FirstCreat() const { return SaveDate::Parse(FirstCreat_Str); }

    static const RecordFields<PlayerData>& Fields();
    nlohmann::ordered_json ToJson() const;
    // Missing keys keep a new record's values; bad values are logged and keep them too.
    static PlayerData FromJson(const nlohmann::json& value);

    static constexpr const char* TOTAL_SPENT_KEY = "total_spent";

    // Something in the record changed: its keeper (DataManager) writes it within its coalescing window.
    // Nothing else tells it, so a writer that does not mark is written only at the next flush.
    void MarkChanged() { ++changes; }
    // Counts the marks; compared with the count at the last write instead of the record's text.
    unsigned Changes() const { return changes; }

  private:
    unsigned changes = 0;
};
