#include "game/data/QuestMSave.h"

#include <array>

#include "game/data/JsonRead.h"
#include "game/data/SaveDate.h"

namespace {
template <typename Ids>
std::vector<QuestSave> Make(const Ids& ids, int tier) {
    std::vector<QuestSave> list;
    for (QuestID id : ids) list.emplace_back(id, tier);
    return list;
}

constexpr std::array<QuestID, 9> kPeriodic = {
    QuestID::LOGIN, QuestID::WATCHADS, QuestID::LEVEL,    QuestID::KILL,     QuestID::SPIN,
    QuestID::TRAVEL, QuestID::GETITEM, QuestID::SPENTGEM, QuestID::SPENTCOIN};

nlohmann::ordered_json ListJson(const std::vector<QuestSave>& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const QuestSave& quest : list) array.push_back(quest.ToJson());
    return array;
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

void ReadList(const nlohmann::json& value, std::string_view key, std::vector<QuestSave>& out,
              std::string_view context) {
    const std::string inner = std::string(context) + "." + std::string(key);
    JsonRead::List<QuestSave>(value, key, out, context, [&inner](const nlohmann::json& v, QuestSave& quest) {
        return QuestSave::FromJson(v, quest, inner);
    });
}
}  // namespace

QuestMSave QuestMSave::CreateNew() {
    QuestMSave save;
    save.strTimeDay = save.strTimeWeek = save.strTimeMonth = SaveDate::Today();
    save.LstQuestDay = Make(std::array{QuestID::LOGIN, QuestID::WATCHADS, QuestID::LEVEL, QuestID::KILL}, 0);
    save.LstQuestWeek = Make(kPeriodic, 1);
    save.LstQuestMonth = Make(kPeriodic, 2);
    save.LstQuestAchie = Make(std::array{QuestID::PASSLEVEL_500, QuestID::CLAIM_DAILY, QuestID::OWN_SKIN}, 0);
    return save;
}

nlohmann::ordered_json QuestMSave::ToJson() const {
    nlohmann::ordered_json j;
    j["strTimeDay"] = strTimeDay;
    j["strTimeWeek"] = strTimeWeek;
    j["strTimeMonth"] = strTimeMonth;
    j["LstQuestDay"] = ListJson(LstQuestDay);
    j["LstQuestWeek"] = ListJson(LstQuestWeek);
    j["LstQuestMonth"] = ListJson(LstQuestMonth);
    j["LstQuestAchie"] = ListJson(LstQuestAchie);
    return j;
}

void QuestMSave::FromJson(const nlohmann::json& value, QuestMSave& out, std::string_view context) {
    ReadDate(value, "strTimeDay", out.strTimeDay, context);
    ReadDate(value, "strTimeWeek", out.strTimeWeek, context);
    ReadDate(value, "strTimeMonth", out.strTimeMonth, context);
    ReadList(value, "LstQuestDay", out.LstQuestDay, context);
    ReadList(value, "LstQuestWeek", out.LstQuestWeek, context);
    ReadList(value, "LstQuestMonth", out.LstQuestMonth, context);
    ReadList(value, "LstQuestAchie", out.LstQuestAchie, context);
}
