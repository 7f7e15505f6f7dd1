/*
 * Keeps the daily, weekly and monthly quest lists, each paired with the date it was built, and the
 * achievements. CompareDate drives renewal: it first corrects dates that lie too far after the
 * clock, then rebuilds each list whose period of 1, 7 or 30 days has passed, drawing quest kinds
 * from DataManager's catalogue. Repair makes lists read from a save usable and dates an empty one
 * back, so that the same check refills it. Achievements have no period; they are added to or
 * raised.
 */
#include "game/data/QuestMSave.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/data/RecordFields.h"
#include "game/data/SaveDate.h"
#include "game/data/TrustedDate.h"

namespace {
template <typename Ids>
std::vector<QuestSave> Make(const Ids& ids, int tier) {
    std::vector<QuestSave> list;
    for (QuestID id : ids) list.emplace_back(id, tier);
    return list;
}

constexpr std::array<QuestID, 9> kPeriodic = {QuestID::LOGIN,   QuestID::WATCHADS, QuestID::LEVEL,
                                              QuestID::KILL,    QuestID::SPIN,     QuestID::TRAVEL,
                                              QuestID::GETITEM, QuestID::SPENTGEM, QuestID::SPENTCOIN};

}  // namespace

QuestMSave QuestMSave::CreateNew() {
    QuestMSave save;
    save.strTimeDay = save.strTimeWeek = save.strTimeMonth = SaveDate::Today();
    // A new record gets fixed lists instead of drawn ones, so this needs no catalogue and sends no
    // events. The last argument is the tier: 0 for daily quests and achievements, 1 for weekly, 2
    // for monthly.
    save.LstQuestDay = Make(std::array{QuestID::LOGIN, QuestID::WATCHADS, QuestID::LEVEL, QuestID::KILL}, 0);
    save.LstQuestWeek = Make(kPeriodic, 1);
    save.LstQuestMonth = Make(kPeriodic, 2);
    save.LstQuestAchie = Make(std::array{QuestID::PASSLEVEL_500, QuestID::CLAIM_DAILY, QuestID::OWN_SKIN}, 0);
    return save;
}

const RecordFields<QuestMSave>& QuestMSave::Fields() {
    static const RecordFields<QuestMSave> fields =
        RecordFields<QuestMSave>()
            .Add("strTimeDay", &QuestMSave::strTimeDay, &SaveDate::IsDate)
            .Add("strTimeWeek", &QuestMSave::strTimeWeek, &SaveDate::IsDate)
            .Add("strTimeMonth", &QuestMSave::strTimeMonth, &SaveDate::IsDate)
            .Add("LstQuestDay", &QuestMSave::LstQuestDay)
            .Add("LstQuestWeek", &QuestMSave::LstQuestWeek)
            .Add("LstQuestMonth", &QuestMSave::LstQuestMonth)
            .Add("LstQuestAchie", &QuestMSave::LstQuestAchie);
    return fields;
}

nlohmann::ordered_json QuestMSave::ToJson() const { return Fields().Write(*this); }

void QuestMSave::FromJson(const nlohmann::json& value, QuestMSave& out, std::string_view context) {
    Fields().Read(value, out, context);
    // Has to follow the read, because it judges the lists and dates as they came from the file.
    out.Repair(context);
}

namespace {
constexpr size_t kMaxList = 32;
constexpr std::array<QuestID, 3> kAchievements = {QuestID::PASSLEVEL_500, QuestID::CLAIM_DAILY,
                                                  QuestID::OWN_SKIN};

// DrawPool tests the same bound of 200. The two must agree, or a kind drawn there would be dropped
// here on the next load.
bool IsAchievement(QuestID id) { return ToInt(id) >= 200; }

void Note(std::string_view context, std::string_view list, std::string_view what) {
    engine::Debug::LogWarning("[DATA] " + std::string(context) + "." + std::string(list) + ": " +
                              std::string(what));
}

// Drops kinds no event ever advances here and caps the length; an empty list is dated one period back so
// the quest screen renews it.
void RepairPeriodic(std::vector<QuestSave>& list, std::string& date, int days, std::string_view name,
                    std::string_view context) {
    const size_t before = list.size();
    // Filtering comes before the cut, so entries that cannot advance do not use up places among
    // the 32 that are kept.
    std::erase_if(list,
                  [](const QuestSave& q) { return q.QuestID == QuestID::NONE || IsAchievement(q.QuestID); });
    if (list.size() > kMaxList) list.resize(kMaxList);
    if (list.size() != before) Note(context, name, "entries that cannot advance or past the limit dropped");
    if (list.empty()) {
        // On day 100 an empty weekly list is dated day 93. The list itself stays empty until
        // CompareDate runs.
        date = SaveDate::DayText(SaveDate::TodayNumber() - days);
        Note(context, name, "no quests; a new list comes with the next renewal check");
    }
}

// Exactly one of each achievement, in their fixed order, keeping the progress read.
void RepairAchievements(std::vector<QuestSave>& list, std::string_view context) {
    std::vector<QuestSave> fixed;
    // Walks the fixed ids rather than the list read, so unknown kinds and repeats fall out. The
    // first match keeps its progress, and a missing achievement starts afresh.
    for (QuestID id : kAchievements) {
        auto found =
            std::find_if(list.begin(), list.end(), [id](const QuestSave& q) { return q.QuestID == id; });
        fixed.push_back(found != list.end() ? *found : QuestSave(id, 0));
    }
    // Compared before the move below, so a list that was already in order logs nothing.
    if (fixed != list) Note(context, "LstQuestAchie", "rebuilt as the three achievements");
    list = std::move(fixed);
}
}  // namespace

void QuestMSave::Repair(std::string_view context) {
    // The periods 1, 7 and 30 must match those in CompareDate and TrustClock, or a list dated back
    // here might not come due.
    RepairPeriodic(LstQuestDay, strTimeDay, 1, "LstQuestDay", context);
    RepairPeriodic(LstQuestWeek, strTimeWeek, 7, "LstQuestWeek", context);
    RepairPeriodic(LstQuestMonth, strTimeMonth, 30, "LstQuestMonth", context);
    RepairAchievements(LstQuestAchie, context);
    // Runs last so that it covers the lists as repaired: an amount of -3 becomes 0, while 12
    // stays.
    for (auto* list : {&LstQuestDay, &LstQuestWeek, &LstQuestMonth, &LstQuestAchie})
        for (QuestSave& q : *list) q.Amount = std::max(q.Amount, 0);
}

namespace {
// Catalogue kinds in catalogue order, without the two fixed quests and without achievement kinds
// (nothing ever advances those outside the achievements list).
std::vector<QuestID> DrawPool() {
    std::vector<QuestID> pool;
    DataManager* manager = DataManager::Current();
    // Without a manager the pool is empty, and a renewed list then holds just the login and advert
    // quests.
    if (!manager) return pool;
    for (const QuestData& data : manager->LstQuestData()) {
        const QuestID id = data.questID;
        // The renewing functions add LOGIN and WATCHADS themselves, so leaving them in would list
        // them twice.
        if (id == QuestID::LOGIN || id == QuestID::WATCHADS || ToInt(id) >= 200) continue;
        pool.push_back(id);
    }
    return pool;
}

void Renew(std::vector<QuestSave>& lst, std::string& date, int level) {
    // The old entries go with their progress, and a finished reward not yet collected from this
    // list goes too.
    lst.clear();
    date = SaveDate::Today();
    lst.emplace_back(QuestID::LOGIN, level);
    lst.emplace_back(QuestID::WATCHADS, level);
    // Takes the whole pool, unlike the daily list, which draws a few kinds at random.
    for (QuestID id : DrawPool()) lst.emplace_back(id, level);
    // Sent last, so listeners find the new list and its date in place.
    EventDispatcher::Dispatch(EventKey::QuestUpdate{});
}

// The day a list was built, as the clock rule counts it; an unreadable date counts as long past.
std::optional<long long> BuiltDay(const std::string& date) { return SaveDate::DayOf(date); }

std::chrono::seconds Left(const std::string& date, int days) {
    const auto built = BuiltDay(date);
    // Zero time left agrees with Due, which calls for a renewal when the date is unreadable.
    if (!built) return std::chrono::seconds(0);
    // Up to the local midnight that ends the period, counted in seconds (summer-time days included);
    // negative once overdue.
    const long long end = TrustedDate::Start(*built, SaveDate::TodayNumber(), days) + days;
    // If the period starts on day 100 and lasts 7 days, end is 107 and the countdown runs to the
    // local start of that day.
    return std::chrono::seconds(SaveDate::Seconds(engine::Clock::LocalDayStart(end)) -
                                SaveDate::Seconds(SaveDate::Now()));
}

bool Due(const std::string& date, int days) {
    const auto built = BuiltDay(date);
    return !built || TrustedDate::Passed(*built, SaveDate::TodayNumber(), days);
}

// A list dated more than its period after today (a clock set ahead, then corrected) counts from today.
void Trust(std::string& date, int days, std::string_view name) {
    const auto built = BuiltDay(date);
    // An unreadable date is left alone here, since Due already treats it as overdue.
    if (!built || !TrustedDate::PulledBack(*built, SaveDate::TodayNumber(), days)) return;
    engine::Debug::Log("[DATA] QuestMSave." + std::string(name) +
                       ": dated after the clock; counted from today");
    date = SaveDate::Today();
}

bool AnyReward(const std::vector<QuestSave>& list) {
    for (const QuestSave& quest : list) {
        // Counts a quest that is finished and whose reward has not been received.
        if (!quest.Received && quest.FinishQuest()) return true;
    }
    return false;
}
}  // namespace

void QuestMSave::GetNewQuestDay() {
    LstQuestDay.clear();
    strTimeDay = SaveDate::Today();
    LstQuestDay.emplace_back(QuestID::LOGIN, 0);
    LstQuestDay.emplace_back(QuestID::WATCHADS, 0);
    std::vector<QuestID> pool = DrawPool();
    // Draws without putting back: each pick is erased, so one catalogue entry cannot come up
    // twice. A pool smaller than AMOUNT_QUESTDAY is simply used up, which gives a shorter list.
    for (int i = 0; i < AMOUNT_QUESTDAY && !pool.empty(); ++i) {
        engine::Debug::Log("newquest" + std::to_string(i));
        const size_t pick = engine::Random::PickIndex(pool.size());
        LstQuestDay.emplace_back(pool[pick], 0);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // The login is reported once the new list is filled, so a listener that looks up the login
    // quest finds the fresh entry and not the cleared one.
    EventKey::QuestEvent login;
    login.QuestID = QuestID::LOGIN;
    login.Amount = 1;
    EventDispatcher::Dispatch(login);
    EventDispatcher::Dispatch(EventKey::QuestUpdate{});
}

// The date written is strTimeWeek whichever list is passed, so callers must pass LstQuestWeek to
// keep list and date together.
void QuestMSave::GetNewQuestWeek(std::vector<QuestSave>& lst, int level) { Renew(lst, strTimeWeek, level); }

// The same pairing holds here between LstQuestMonth and strTimeMonth.
void QuestMSave::GetNewQuestMonth(std::vector<QuestSave>& lst, int level) { Renew(lst, strTimeMonth, level); }

void QuestMSave::CompareDate() {
    // Has to come first, so that the checks below work on corrected dates and a list built under a
    // clock set ahead is counted from today.
    TrustClock();
    if (Due(strTimeDay, 1)) GetNewQuestDay();
    if (Due(strTimeWeek, 7)) GetNewQuestWeek(LstQuestWeek, 1);
    if (Due(strTimeMonth, 30)) GetNewQuestMonth(LstQuestMonth, 2);
}

// The pointers lead into the lists themselves, so progress added through them lands in the record.
// They must not be kept across a renewal or repair, which rebuilds the lists.
std::vector<QuestSave*> QuestMSave::GetQuestSaveByQuestID(::QuestID questID, CharID charID) {
    std::vector<QuestSave*> found;
    for (QuestSave& q : LstQuestDay) {
        // Daily quests must match the character as well; the weekly and monthly ones below match
        // on the kind alone.
        if (q.QuestID == questID && q.charID == charID) found.push_back(&q);
    }
    for (auto* list : {&LstQuestWeek, &LstQuestMonth}) {
        for (QuestSave& q : *list) {
            if (q.QuestID == questID) found.push_back(&q);
        }
    }
    return found;
}

void QuestMSave::TrustClock() {
    Trust(strTimeDay, 1, "strTimeDay");
    Trust(strTimeWeek, 7, "strTimeWeek");
    Trust(strTimeMonth, 30, "strTimeMonth");
}

std::chrono::seconds QuestMSave::GetTimeCountDown() const { return Left(strTimeDay, 1); }
std::chrono::seconds QuestMSave::TimeCountWeek() const { return Left(strTimeWeek, 7); }
std::chrono::seconds QuestMSave::TimeCountMonth() const { return Left(strTimeMonth, 30); }

// Looks at the daily list and the achievements; weekly and monthly rewards do not count here.
bool QuestMSave::HasReward() const { return AnyReward(LstQuestDay) || AnyReward(LstQuestAchie); }

// Takes a step to add to the progress, whereas RaiseAchievement takes the total reached.
void QuestMSave::AddAchievement(::QuestID questID, int amount) {
    for (QuestSave& q : LstQuestAchie)
        if (q.QuestID == questID) q.Add(amount);
}

void QuestMSave::RaiseAchievement(::QuestID questID, int reached) {
    // With 5 stored, reaching 8 stores 8, while reaching 3 leaves the 5, so a total that later
    // shrinks costs no progress.
    for (QuestSave& q : LstQuestAchie)
        if (q.QuestID == questID && q.Amount < reached) q.Amount = reached;
}
