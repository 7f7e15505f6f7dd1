/*
 * Checks three parts that wait for or react to game events: quest progress in the player record,
 * the free-spin timer owned by the listener, and the countdown label. Quest events go through the
 * dispatcher to the listener, which adds their amounts to the matching quests in the record that
 * the data manager holds and saves. The spin timer waits for a record to exist and then runs by
 * the clock. The countdown tests work on a lone component, with a callback that counts its calls.
 * The dispatcher is shared by the whole process, so the event fixtures clear it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataEvents.h"
#include "game/data/DataManager.h"
#include "game/data/GameResources.h"
#include "game/meta/CountDown.h"
#include "game/meta/ListenerManager.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

// The real listener and data manager over the shipped quest catalogue, with a new player record.
class QuestListenerTest : public testing_support::GameFixture {
  protected:
    // The catalogue is loaded before the record is set, and the listener comes last, so when a
    // test sends its first event both the quests and the record are ready.
    void SetUp() override {
        GameFixture::SetUp();
        EventDispatcher::Clear();
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        for (QuestData& q : GameResources::LoadQuests()) data->AddQuestData(std::move(q));
        data->SetPlayerData(PlayerData::CreateNew());
        listener = GameObject::Create("ListenerManager")->AddComponent<ListenerManager>();
    }
    void TearDown() override {
        EventDispatcher::Clear();
        GameFixture::TearDown();
    }
    QuestMSave& Quests() { return data->PlayerData().QuestMSave; }
    // Sums over the list instead of stopping at the first hit, so two matching quests would both
    // count. After one event of 3, a result of 3 therefore also shows that the progress was added
    // just once.
    static int AmountOf(const std::vector<QuestSave>& list, QuestID id) {
        int sum = 0;
        for (const QuestSave& q : list)
            if (q.QuestID == id) sum += q.Amount;
        return sum;
    }
    DataManager* data = nullptr;
    ListenerManager* listener = nullptr;
};

// Progress is a change of the record like a credit: it reaches the disk within the coalescing window,
// without waiting for a pause or a quit.
TEST_F(QuestListenerTest, ProgressIsWrittenWithoutAPauseOrAQuit) {
    Step(1.0f);
    DataEvents::Quest(QuestID::KILL, 3);
    // Steps just past the coalescing window and then reads the file itself, so the check covers
    // what was written and not what is in memory.
    Step(DataManager::SAVE_COALESCE_SECONDS + 0.1f);
    const auto text = FileUtil::ReadAll(data->pathFlie());
    ASSERT_TRUE(text);
    const PlayerData disk = PlayerData::FromJson(nlohmann::json::parse(*text));
    EXPECT_EQ(AmountOf(disk.QuestMSave.LstQuestWeek, QuestID::KILL), 3);
}

TEST_F(QuestListenerTest, AnEventAdvancesEveryMatchingQuestButNoAchievement) {
    DataEvents::Quest(QuestID::KILL, 3);
    EXPECT_EQ(AmountOf(Quests().LstQuestDay, QuestID::KILL), 3);
    EXPECT_EQ(AmountOf(Quests().LstQuestWeek, QuestID::KILL), 3);
    EXPECT_EQ(AmountOf(Quests().LstQuestMonth, QuestID::KILL), 3);
    EXPECT_EQ(AmountOf(Quests().LstQuestDay, QuestID::LEVEL), 0);
    DataEvents::Quest(QuestID::OWN_SKIN, 5);
    EXPECT_EQ(AmountOf(Quests().LstQuestAchie, QuestID::OWN_SKIN), 0) << "achievements never match events";
    // The event names a character. The daily amount stays at 3 while the weekly one goes from 3 to
    // 5, so the same event can match in one list and miss in another.
    DataEvents::Quest(QuestID::KILL, 2, CharID::ENEMY0_1);
    EXPECT_EQ(AmountOf(Quests().LstQuestDay, QuestID::KILL), 3) << "the daily list filters by character";
    EXPECT_EQ(AmountOf(Quests().LstQuestWeek, QuestID::KILL), 5);
}

TEST_F(QuestListenerTest, ProgressIsNotCappedAndKeepsCountingAfterTheClaim) {
    // A reference into the record's own list, so the later checks see what the listener writes.
    // The quest is chosen by position, hence the assertion on its id.
    QuestSave& level = Quests().LstQuestDay[2];
    ASSERT_EQ(level.QuestID, QuestID::LEVEL);
    const int target = level.lvlData().amount;
    // Overshoots the target by 2; the event after the claim adds 1 more, which gives target + 3. A
    // cap or a stop at the claim would leave a smaller amount.
    DataEvents::Quest(QuestID::LEVEL, target + 2);
    EXPECT_TRUE(level.FinishQuest());
    level.Received = true;
    DataEvents::Quest(QuestID::LEVEL, 1);
    EXPECT_EQ(level.Amount, target + 3);
    EXPECT_TRUE(level.Received);
}

TEST_F(QuestListenerTest, ADisabledListenerHearsNothing) {
    // The same event is sent once while disabled and once after enabling. A total of 1 shows that
    // the first was dropped and not queued for later.
    listener->SetEnabled(false);
    DataEvents::Quest(QuestID::KILL, 1);
    EXPECT_EQ(AmountOf(Quests().LstQuestWeek, QuestID::KILL), 0);
    listener->SetEnabled(true);
    DataEvents::Quest(QuestID::KILL, 1);
    EXPECT_EQ(AmountOf(Quests().LstQuestWeek, QuestID::KILL), 1);
}

TEST_F(QuestListenerTest, NoLoadedRecordDropsTheEventWithoutLoadingOne) {
    Object::Destroy(data->gameObject());
    // The frame lets the destruction take effect before the second manager is created, so the two
    // do not overlap.
    Frames(1);
    auto* empty = GameObject::Create("DataManager")->AddComponent<DataManager>();
    LogCapture log;
    DataEvents::Quest(QuestID::LOGIN, 1);
    // The message is matched letter for letter, so its spelling here has to follow the listener's
    // text.
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "[ListennerManager] questMSave is null"));
    EXPECT_FALSE(empty->HasPlayerData()) << "the handler never starts a load";
}

TEST_F(QuestListenerTest, TheFirstLoginOfAFreshRecordIsCountedOnce) {
    Object::Destroy(data->gameObject());
    Frames(1);
    std::filesystem::remove(dataDir / DataManager::FILE_DATA_NAME);  // the first manager saved its record
    auto* fresh = GameObject::Create("DataManager")->AddComponent<DataManager>();
    for (QuestData& q : GameResources::LoadQuests()) fresh->AddQuestData(std::move(q));
    // Goes through Initialize instead of setting a record by hand, because the login is counted on
    // that path. With the saved file removed, it has to start a fresh record.
    fresh->Initialize();
    const QuestMSave& quests = fresh->PlayerData().QuestMSave;
    EXPECT_EQ(AmountOf(quests.LstQuestDay, QuestID::LOGIN), 1);
    EXPECT_EQ(AmountOf(quests.LstQuestWeek, QuestID::LOGIN), 1);
    EXPECT_EQ(AmountOf(quests.LstQuestMonth, QuestID::LOGIN), 1);
}

// The run-long free-spin timer as at launch: the listener starts before the player record is loaded.
class SpinTimerTest : public testing_support::GameFixture {
  protected:
    // The reverse order of the quest fixture: the listener runs for two frames while no record
    // exists, so it has to cope with that and pick the record up later.
    void SetUp() override {
        GameFixture::SetUp();
        EventDispatcher::Clear();
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->SetEnabled(false);  // the record comes later, as the loading does it
        listener = GameObject::Create("ListenerManager")->AddComponent<ListenerManager>();
        Frames(2);
    }
    void TearDown() override {
        EventDispatcher::Clear();
        GameFixture::TearDown();
    }
    DataManager* data = nullptr;
    ListenerManager* listener = nullptr;
};

TEST_F(SpinTimerTest, StartsOnceTheRecordIsLoadedAndLogsOncePerWait) {
    LogCapture log;
    EXPECT_FALSE(listener->SpinTimerRunning());
    data->SetPlayerData(PlayerData::CreateNew());
    Step(1.5f);
    EXPECT_TRUE(listener->SpinTimerRunning()) << "a new player's first wait is timed from launch";
    Step(10);
    EXPECT_EQ(log.Count("Start Count Down Spin"), 1);
    // Moves the clock by the full half hour at once while the game steps just 1.5 seconds, so the
    // timer must follow the clock and not the sum of frame times.
    Clock::Advance(std::chrono::seconds(1800));
    Step(1.5f);
    EXPECT_FALSE(listener->SpinTimerRunning());
    EXPECT_EQ(log.Count("Finish Count Down Spin"), 1);
    // A free spin starts the next wait.
    data->PlayerData().SpinSave.SetTimeStart();
    EventKey::SpinChange spun;
    // With GetNew false the event says that a free spin was used, not that one has arrived. The
    // listener has to start the second wait on it, which raises the log count to 2.
    spun.GetNew = false;
    EventDispatcher::Dispatch(spun);
    Step(10);
    EXPECT_TRUE(listener->SpinTimerRunning());
    EXPECT_EQ(log.Count("Start Count Down Spin"), 2);
}

class CountDownTest : public testing_support::GameFixture {
  protected:
    // No countdown is started here, so a test decides both the span and the callback; the label is
    // wired by hand for the text checks.
    void SetUp() override {
        GameFixture::SetUp();
        GameObject* go = GameObject::Create<RectTransform>("Timer");
        label = go->AddComponent<Text>();
        countDown = go->AddComponent<CountDown>();
        countDown->txt_Text = label;
    }
    Text* label = nullptr;
    CountDown* countDown = nullptr;
    int calls = 0;
};

TEST_F(CountDownTest, FormatsHoursPastADay) {
    // 3661 seconds are one hour, one minute and one second. 25 * 3600 must read 25:00:00, since
    // hours do not roll over into days, and a negative span reads as zero.
    struct Case {
        long long seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},    {59, "00:00:59"},        {1800, "00:30:00"},
                 {3661, "01:01:01"}, {25 * 3600, "25:00:00"}, {-5, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(CountDown::Format(c.seconds), c.text) << c.seconds;
}

TEST_F(CountDownTest, CountsDownThenCallsBackOnce) {
    countDown->Show(std::chrono::seconds(3), [this] { ++calls; });
    EXPECT_EQ(label->text(), "00:00:03");
    Step(1.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(label->text(), "00:00:03");
    // 3.5 seconds in total, past the 3-second span. The last step of 2 seconds then looks for a
    // second call.
    Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->text(), "00:00:00");
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CountDownTest, AnOverdueSpanCallsBackAtOnceAndANewShowReplacesTheOld) {
    countDown->Show(std::chrono::seconds(-40), [this] { ++calls; });
    EXPECT_EQ(calls, 1);
    countDown->Show(std::chrono::seconds(1), [this] { calls += 10; });
    countDown->Show(std::chrono::seconds(2), [this] { calls += 100; });
    Step(3);
    // The overdue span adds 1 and the last timer 100. Had the replaced timer fired too, the sum
    // would be 111.
    EXPECT_EQ(calls, 101) << "the replaced timer never fires";
}

// A caller whose wait never ends by its clock shows the timer again from its callback: once a frame,
// never again inside the same call.
TEST_F(CountDownTest, ATimerShownAgainFromItsOwnCallbackWaitsForTheNextFrame) {
    // The function captures itself by reference so that it can pass itself on. It has to stay in
    // scope for as long as the timer may call it, which is the whole test here.
    std::function<void()> again = [this, &again] {
        // Stops rescheduling after 1000 calls, so an endless chain ends in a failed check instead
        // of a hung run.
        if (++calls > 1000) return;  // before the fix: unbounded recursion
        countDown->Show(std::chrono::seconds(0), again);
    };
    countDown->Show(std::chrono::seconds(-5), again);
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_GE(calls, 2);
    // The call made inside Show plus at most one for each of the 3 frames gives 4.
    EXPECT_LE(calls, 4) << "one call a frame";
    countDown->gameObject()->SetActive(false);
    const int stopped = calls;
    Frames(3);
    EXPECT_EQ(calls, stopped) << "a hidden timer stops its pending call too";
}

TEST_F(CountDownTest, AHiddenTimerNeverCallsBack) {
    countDown->Show(std::chrono::seconds(1), [this] { ++calls; });
    countDown->gameObject()->SetActive(false);
    Step(2);
    // Showing the object again must not revive the wait: hiding cancels it for good, and a caller
    // that still needs it has to call Show again.
    countDown->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(countDown->IsRunning());
}

}  // namespace
