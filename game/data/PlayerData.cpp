#include "game/data/PlayerData.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "game/data/DataEvents.h"
#include "game/data/JsonRead.h"

namespace {
constexpr std::string_view kContext = "GameData";

nlohmann::ordered_json StacksJson(const std::vector<ItemStack>& stacks) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const ItemStack& stack : stacks) array.push_back(stack.ToJson());
    return array;
}

// One stack per item: a later duplicate is dropped (the first is the one every lookup sees).
void ReadStacks(const nlohmann::json& value, std::string_view key, std::vector<ItemStack>& out) {
    const std::string context = std::string(kContext) + "." + std::string(key);
    std::vector<ItemStack> read = out;
    JsonRead::List<ItemStack>(value, key, read, kContext,
                              [&context](const nlohmann::json& v, ItemStack& stack) {
                                  return ItemStack::FromJson(v, stack, context);
                              });
    std::vector<ItemStack> unique;
    for (const ItemStack& stack : read) {
        bool seen = false;
        for (const ItemStack& kept : unique) seen = seen || kept.itemID == stack.itemID;
        if (seen) {
            engine::Debug::LogWarning("[DATA] " + context + ": second stack of " +
                                      std::string(ToString(stack.itemID)) + " dropped");
            continue;
        }
        unique.push_back(stack);
    }
    out = std::move(unique);
}

void ReadDate(const nlohmann::json& value, std::string_view key, std::string& out, std::string_view context) {
    std::string text = out;
    JsonRead::String(value, key, text, context);
    if (SaveDate::Parse(text)) {
        out = text;
    } else {
        JsonRead::Unknown(key, text, context);
    }
}
}  // namespace

PlayerData::SaveTime PlayerData::SaveTime::CreateNew() {
    SaveTime time;
    time.firstTime = time.lastTimeOnline = SaveDate::Today();
    return time;
}

bool PlayerData::SaveTime::CheckDayOnline() {
    const std::string today = SaveDate::Today();
    const auto last = SaveDate::Parse(lastTimeOnline);
    if (last && SaveDate::Format(SaveDate::Midnight(*last)) == today) return false;
    lastTimeOnline = today;
    DataEvents::Quest(QuestID::LOGIN, 1);
    dayOnline += 1;
    return true;
}

nlohmann::ordered_json PlayerData::SaveTime::ToJson() const {
    nlohmann::ordered_json j;
    j["firstTime"] = firstTime;
    j["lastTimeOnline"] = lastTimeOnline;
    j["dayOnline"] = dayOnline;
    return j;
}

void PlayerData::SaveTime::FromJson(const nlohmann::json& value, SaveTime& out, std::string_view context) {
    ReadDate(value, "firstTime", out.firstTime, context);
    ReadDate(value, "lastTimeOnline", out.lastTimeOnline, context);
    JsonRead::Int(value, "dayOnline", out.dayOnline, context);
    if (out.dayOnline < 0) out.dayOnline = 0;
}

PlayerData PlayerData::CreateNew() {
    PlayerData data;
    data.Eventory = {ItemStack(ItemID::Skin_00, 1), ItemStack(ItemID::COIN, 10)};
    data.SaveADShop = {ItemStack(ItemID::COIN, 0), ItemStack(ItemID::GEM, 0), ItemStack(ItemID::CRYSTAL, 0)};
    data.SpinSave = SpinSave::CreateNew();
    data.QuestMSave = QuestMSave::CreateNew();
    data.saveTime = SaveTime::CreateNew();
    data.FirstCreat_Str = SaveDate::Today();
    return data;
}

bool PlayerData::AddItem(const ItemStack& itemStack) {
    if (itemStack.amount < 0) {
        // Taking goes through RemoveItem, so a negative add can never drive a stack below zero.
        const ItemStack take(itemStack.itemID, -itemStack.amount);
        if (!RemoveItem(take)) return false;
        if (itemStack.itemID == ItemID::COIN) {
            engine::PlayerPrefs::SetInt(TOTAL_SPENT_KEY,
                                        engine::PlayerPrefs::GetInt(TOTAL_SPENT_KEY, 0) + take.amount);
        }
        return true;
    }
    ItemStack& stack = GetItemSaveByItemId(itemStack.itemID);
    stack.amount += itemStack.amount;
    if (IsSkin(itemStack.itemID)) UpdateAchievements();
    DataEvents::ItemChange(itemStack.itemID, stack.amount, itemStack.amount);
    return true;
}

void PlayerData::AddItem(const std::vector<ItemStack>& lstItemStack) {
    for (const ItemStack& stack : lstItemStack) {
        if (stack.amount < 0) {
            engine::Debug::LogWarning("Add " + std::string(ToString(stack.itemID)) + " negative " +
                                      std::to_string(stack.amount));
        }
        AddItem(stack);
    }
}

bool PlayerData::RemoveItem(const ItemStack& itemStack) {
    if (itemStack.amount < 0) return false;
    ItemStack& stack = GetItemSaveByItemId(itemStack.itemID);
    if (stack.amount < itemStack.amount) return false;
    if (itemStack.itemID == ItemID::COIN) DataEvents::Quest(QuestID::SPENTCOIN, itemStack.amount);
    if (itemStack.itemID == ItemID::GEM) DataEvents::Quest(QuestID::SPENTGEM, itemStack.amount);
    stack.amount -= itemStack.amount;
    DataEvents::ItemChange(itemStack.itemID, stack.amount, itemStack.amount);
    return true;
}

bool PlayerData::Enought(ItemID itemID) const {
    for (const ItemStack& stack : Eventory) {
        if (stack.itemID == itemID) return stack.amount > 0;
    }
    return false;
}

ItemStack& PlayerData::GetItemSaveByItemId(ItemID itemID) {
    for (ItemStack& stack : Eventory) {
        if (stack.itemID == itemID) return stack;
    }
    return Eventory.emplace_back(itemID, 0);
}

ItemStack& PlayerData::GetItemSaveByItemIdADShop(ItemID itemID) {
    for (ItemStack& stack : SaveADShop) {
        if (stack.itemID == itemID) return stack;
    }
    return SaveADShop.emplace_back(itemID, 0);
}

void PlayerData::PassLevel(int level) {
    if (level >= Level) Level = level + 1;
    UpdateAchievements();
}

void PlayerData::SetSkinID(ItemID id) {
    if (id == SkinID) return;
    const ItemID before = SkinID;
    SkinID = id;
    DataEvents::SkinChange(before, id);
}

void PlayerData::GetUpDateQuest() { QuestMSave.CompareDate(); }

void PlayerData::UpdateAchievements() {
    int skins = 0;
    for (const ItemStack& stack : Eventory) skins += IsSkin(stack.itemID) && stack.amount > 0 ? 1 : 0;
    QuestMSave.RaiseAchievement(QuestID::PASSLEVEL_500, Level);
    QuestMSave.RaiseAchievement(QuestID::OWN_SKIN, skins);
    QuestMSave.RaiseAchievement(QuestID::CLAIM_DAILY, static_cast<int>(DailyRewardSave.dayClaim.size()));
}

nlohmann::ordered_json PlayerData::ToJson() const {
    nlohmann::ordered_json j;
    j["Level"] = Level;
    j["Eventory"] = StacksJson(Eventory);
    j["SaveADShop"] = StacksJson(SaveADShop);
    j["SpinSave"] = SpinSave.ToJson();
    j["DailyRewardSave"] = DailyRewardSave.ToJson();
    j["QuestMSave"] = QuestMSave.ToJson();
    j["SkinID"] = ToInt(SkinID);
    j["lstIDRoom"] = lstIDRoom;
    j["saveTime"] = saveTime.ToJson();
    j["ShowCreative"] = ShowCreative;
    j["lstTutorial"] = lstTutorial;
    j["RateApp"] = RateApp;
    j["TurnWatchReward"] = TurnWatchReward;
    j["FirstCreat_Str"] = FirstCreat_Str;
    return j;
}

PlayerData PlayerData::FromJson(const nlohmann::json& value) {
    PlayerData data = CreateNew();
    if (!JsonRead::IsObject(value, kContext)) return data;
    JsonRead::Int(value, "Level", data.Level, kContext);
    if (data.Level < 0) {
        JsonRead::Unknown("Level", data.Level, kContext);
        data.Level = 0;
    }
    ReadStacks(value, "Eventory", data.Eventory);
    ReadStacks(value, "SaveADShop", data.SaveADShop);
    if (const auto* spin = JsonRead::Object(value, "SpinSave", kContext)) {
        SpinSave::FromJson(*spin, data.SpinSave, "GameData.SpinSave");
    }
    if (const auto* daily = JsonRead::Object(value, "DailyRewardSave", kContext)) {
        SaveDailyReward::FromJson(*daily, data.DailyRewardSave, "GameData.DailyRewardSave");
    }
    if (const auto* quests = JsonRead::Object(value, "QuestMSave", kContext)) {
        QuestMSave::FromJson(*quests, data.QuestMSave, "GameData.QuestMSave");
    }
    JsonRead::Enum(value, "SkinID", data.SkinID, &ItemIDFromInt, kContext);
    if (!IsSkin(data.SkinID)) {
        JsonRead::Unknown("SkinID", ToInt(data.SkinID), kContext);
        data.SkinID = ItemID::Skin_00;
    }
    JsonRead::List<int>(value, "lstIDRoom", data.lstIDRoom, kContext, [](const nlohmann::json& v, int& id) {
        if (!v.is_number_integer() || !JsonRead::InRange(v)) {
            JsonRead::Unknown("lstIDRoom", v, kContext);
            return false;
        }
        id = v.get<int>();
        return true;
    });
    if (const auto* time = JsonRead::Object(value, "saveTime", kContext)) {
        SaveTime::FromJson(*time, data.saveTime, "GameData.saveTime");
    }
    JsonRead::Bool(value, "ShowCreative", data.ShowCreative, kContext);
    JsonRead::List<int>(value, "lstTutorial", data.lstTutorial, kContext,
                        [](const nlohmann::json& v, int& id) {
                            if (!v.is_number_integer() || !JsonRead::InRange(v)) {
                                JsonRead::Unknown("lstTutorial", v, kContext);
                                return false;
                            }
                            id = v.get<int>();
                            return true;
                        });
    JsonRead::Bool(value, "RateApp", data.RateApp, kContext);
    JsonRead::Int(value, "TurnWatchReward", data.TurnWatchReward, kContext);
    ReadDate(value, "FirstCreat_Str", data.FirstCreat_Str, kContext);
    return data;
}
