/*
 * Builds, loads, stores and changes the player's saved record. Item credits and spends are handed
 * to Wallet, while level, skin, quest and achievement changes call MarkChanged only when something
 * differs, because a mark leads to a write. Loading starts from a new record, lays the JSON values
 * over it and then repairs the lists, so that lookups, which stop at the first match, meet one
 * stack per item.
 */
#include "game/data/PlayerData.h"

#include "engine/log/Debug.h"
#include "game/core/Counter.h"
#include "game/data/DataEvents.h"
#include "game/data/RecordFields.h"
#include "game/data/TrustedDate.h"
#include "game/data/Wallet.h"

namespace {
constexpr std::string_view kContext = "GameData";

// One stack per item: a later duplicate is dropped (the first is the one every lookup sees).
void DropDuplicateStacks(std::vector<ItemStack>& stacks, std::string_view key) {
    // Keeps the order of the first appearances: COIN 10, GEM 2, COIN 5 becomes COIN 10, GEM 2.
    std::vector<ItemStack> unique;
    for (const ItemStack& stack : stacks) {
        bool seen = false;
        for (const ItemStack& kept : unique) seen = seen || kept.itemID == stack.itemID;
        if (seen) {
            // Goes through JsonRead::Problem rather than the plain log so that an open Tally
            // counts the dropped stack as well.
            JsonRead::Problem("[DATA] " + std::string(kContext) + "." + std::string(key) +
                              ": second stack of " + std::string(ToString(stack.itemID)) + " dropped");
            continue;
        }
        unique.push_back(stack);
    }
    stacks = std::move(unique);
}
}  // namespace

PlayerData::SaveTime PlayerData::SaveTime::CreateNew() {
    SaveTime time;
    time.firstTime = time.lastTimeOnline = SaveDate::Today();
    return time;
}

bool PlayerData::SaveTime::CheckDayOnline() {
    // The clock rule (TrustedDate) with a period of one day: a clock moved back never counts, nor does
    // moving it forward again to a day already counted; a last day far after the clock (set ahead, then
    // corrected) is taken as today, so the next day counts again.
    const auto last = SaveDate::DayOf(lastTimeOnline);
    const long long today = SaveDate::TodayNumber();
    if (last && TrustedDate::PulledBack(*last, today, 1)) {
        engine::Debug::Log("[DATA] saveTime.lastTimeOnline: dated after the clock; counted from today");
        // Only the date moves here. dayOnline stays as it is and no login event goes out, so
        // correcting the clock does not count as a new day.
        lastTimeOnline = SaveDate::Today();
        return false;
    }
    // A last day that cannot be read skips both checks and counts as a new day, which also
    // replaces it with a usable date.
    if (last && !TrustedDate::Passed(*last, today, 1)) return false;
    lastTimeOnline = SaveDate::Today();
    DataEvents::Quest(QuestID::LOGIN, 1);
    dayOnline = Counter::Add(dayOnline, 1);
    return true;
}

const RecordFields<PlayerData::SaveTime>& PlayerData::SaveTime::Fields() {
    static const RecordFields<SaveTime> fields =
        RecordFields<SaveTime>()
            .Add("firstTime", &SaveTime::firstTime, &SaveDate::IsDate)
            .Add("lastTimeOnline", &SaveTime::lastTimeOnline, &SaveDate::IsDate)
            .Add("dayOnline", &SaveTime::dayOnline, [](int days) { return days >= 0; });
    return fields;
}

PlayerData PlayerData::CreateNew() {
    PlayerData data;
    // The first skin has to be in the starting inventory because SkinID begins as Skin_00.
    data.Eventory = {ItemStack(ItemID::Skin_00, 1), ItemStack(ItemID::COIN, 10)};
    data.SaveADShop = {ItemStack(ItemID::COIN, 0), ItemStack(ItemID::GEM, 0), ItemStack(ItemID::CRYSTAL, 0)};
    data.SpinSave = SpinSave::CreateNew();
    data.QuestMSave = QuestMSave::CreateNew();
    data.saveTime = SaveTime::CreateNew();
    data.FirstCreat_Str = SaveDate::Today();
    return data;
}

bool PlayerData::AddItem(const ItemStack& itemStack) { return Wallet(this).Credit(itemStack); }

void PlayerData::AddItem(const std::vector<ItemStack>& lstItemStack) { Wallet(this).Credit(lstItemStack); }

bool PlayerData::RemoveItem(const ItemStack& itemStack) { return Wallet(this).Spend(itemStack); }

bool PlayerData::Enought(ItemID itemID) const {
    for (const ItemStack& stack : Eventory) {
        // The first stack of the item decides, so a stack that is present but holds 0 gives false.
        if (stack.itemID == itemID) return stack.amount > 0;
    }
    return false;
}

ItemStack& PlayerData::GetItemSaveByItemId(ItemID itemID) {
    for (ItemStack& stack : Eventory) {
        if (stack.itemID == itemID) return stack;
    }
    // A missing item gets an empty stack, so the caller always has one to work on. Adding it may
    // move the vector's storage, so references returned earlier must not be kept across this call.
    return Eventory.emplace_back(itemID, 0);
}

ItemStack& PlayerData::GetItemSaveByItemIdADShop(ItemID itemID) {
    for (ItemStack& stack : SaveADShop) {
        if (stack.itemID == itemID) return stack;
    }
    return SaveADShop.emplace_back(itemID, 0);
}

void PlayerData::PassLevel(int level) {
    // Level is one past the highest level passed: with Level at 4, passing level 4 makes it 5,
    // while replaying level 2 leaves it alone.
    if (level >= Level) {
        Level = Counter::Add(level, 1);
        MarkChanged();
    }
    UpdateAchievements();
}

void PlayerData::SetSkinID(ItemID id) {
    // Choosing the skin already worn causes neither a write nor an event.
    if (id == SkinID) return;
    const ItemID before = SkinID;
    SkinID = id;
    MarkChanged();
    // Sent after the field is set, so a listener that reads the record finds the new skin.
    DataEvents::SkinChange(before, id);
}

void PlayerData::GetUpDateQuest() {
    // CompareDate does not report whether it renewed a list or moved a date, so a full copy is
    // compared afterwards.
    const ::QuestMSave before = QuestMSave;
    QuestMSave.CompareDate();
    if (!(QuestMSave == before)) MarkChanged();
}

void PlayerData::UpdateAchievements() {
    int skins = 0;
    // Counts stacks, not amounts: a skin held twice in one stack is still one skin, and a stack of
    // 0 adds nothing.
    for (const ItemStack& stack : Eventory) skins += IsSkin(stack.itemID) && stack.amount > 0 ? 1 : 0;
    // Asked on every refresh of the quest badge: only a raised total is a change to write.
    const std::vector<QuestSave> before = QuestMSave.LstQuestAchie;
    // RaiseAchievement takes totals and never lowers one, so running this again on an unchanged
    // record alters nothing.
    QuestMSave.RaiseAchievement(QuestID::PASSLEVEL_500, Level);
    QuestMSave.RaiseAchievement(QuestID::OWN_SKIN, skins);
    QuestMSave.RaiseAchievement(QuestID::CLAIM_DAILY, static_cast<int>(DailyRewardSave.dayClaim.size()));
    if (QuestMSave.LstQuestAchie != before) MarkChanged();
}

const RecordFields<PlayerData>& PlayerData::Fields() {
    // The strings are the key names in the saved JSON, so renaming one cuts the field off from the
    // value in existing saves.
    static const RecordFields<PlayerData> fields =
        RecordFields<PlayerData>()
            .Add("Level", &PlayerData::Level, [](int level) { return level >= 0; })
            .Add("Eventory", &PlayerData::Eventory)
            .Add("SaveADShop", &PlayerData::SaveADShop)
            .Add("SpinSave", &PlayerData::SpinSave)
            .Add("DailyRewardSave", &PlayerData::DailyRewardSave)
            .Add("QuestMSave", &PlayerData::QuestMSave)
            .Enum("SkinID", &PlayerData::SkinID, &ItemIDFromInt, &IsSkin)
            .Add("lstIDRoom", &PlayerData::lstIDRoom)
            .Add("saveTime", &PlayerData::saveTime)
            .Add("ShowCreative", &PlayerData::ShowCreative)
            .Add("lstTutorial", &PlayerData::lstTutorial)
            .Add("RateApp", &PlayerData::RateApp)
            .Add("TurnWatchReward", &PlayerData::TurnWatchReward, [](int n) { return n >= 0; })
            .Add("FirstCreat_Str", &PlayerData::FirstCreat_Str, &SaveDate::IsDate)
            .Add("lstPendingReward", &PlayerData::lstPendingReward)
            .Add("dailyCastle", &PlayerData::dailyCastle);
    return fields;
}

nlohmann::ordered_json PlayerData::ToJson() const { return Fields().Write(*this); }

PlayerData PlayerData::FromJson(const nlohmann::json& value) {
    PlayerData data = CreateNew();
    Fields().Read(value, data, kContext);
    DropDuplicateStacks(data.Eventory, "Eventory");
    DropDuplicateStacks(data.SaveADShop, "SaveADShop");
    // The longer context makes the repair's log lines read like GameData.QuestMSave.LstQuestDay.
    data.QuestMSave.Repair(std::string(kContext) + ".QuestMSave");
    return data;
}
