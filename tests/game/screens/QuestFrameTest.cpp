/*
 * Tests the quest screen from player data to visible rows: claiming, texts, tab switching, and the
 * renewal of daily and weekly lists when their time runs out. The fixture loads the quest
 * catalogue, creates a player record, starts the quest listener and attaches a badge. Tests then
 * edit quest progress or move the engine clock, open the screen and compare its rows with the
 * saved lists. The clock has to be set before Open whenever a test depends on the time left,
 * because the countdown starts from it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataEvents.h"
#include "game/data/DataManager.h"
#include "game/data/GameResources.h"
#include "game/meta/ListenerManager.h"
#include "game/meta/QuestNotify.h"
#include "game/scenes/QuestScreenTemplate.h"
#include "game/screens/FrameManager.h"
#include "game/screens/QuestFrame.h"
#include "game/screens/QuestView.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {

// The shipped quest screen over the shipped catalogue, a new player record, the quest listener and a badge.
class QuestFrameTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        EventDispatcher::Clear();
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        // The catalogue goes in before the player record and Initialize, so quest definitions are
        // available when the record's lists are set up.
        for (QuestData& q : GameResources::LoadQuests()) data->AddQuestData(std::move(q));
        data->SetPlayerData(PlayerData::CreateNew());
        data->Initialize();  // the start-up's own login check happens now, not on the first frame
        GameObject::Create("ListenerManager")->AddComponent<ListenerManager>();
        GameObject* badgeRoot = GameObject::Create("QuestButton");
        badge = badgeRoot->AddComponent<QuestNotify>();
        badge->disPlay = GameObject::Create("Badge", badgeRoot->transform());
    }
    void TearDown() override {
        EventDispatcher::Clear();
        GameFixture::TearDown();
        // Loaded resources are released only after the base teardown has dealt with the objects
        // that may use them.
        engine::Resources::Clear();
    }
    QuestFrame* Open() {
        // The manager is made on the first call and reused, so a second Open shows the same frame
        // again. That lets a test hide the screen, move the clock and reopen it. The two frames
        // give the scroller time to create its rows.
        if (!manager) {
            GameObject* go = GameObject::Create<RectTransform>("FrameManager");
            static_cast<RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
            go->SetActive(false);
            manager = go->AddComponent<FrameManager>();
            manager->lstFrameCollectes.push_back(QuestScreenTemplate::QuestFrame());
            go->SetActive(true);
        }
        QuestFrame* f = manager->Push<QuestFrame>();
        Frames(2);
        return f;
    }
    // The rows on screen, top first.
    std::vector<QuestView*> Rows(QuestFrame* f) const {
        std::vector<QuestView*> rows;
        // Only cells that are currently active are listed, and empty handles are skipped. The cast
        // relies on this scroller holding nothing but QuestView cells.
        for (const auto& h : f->myScroller->activeCellViews())
            if (auto* v = static_cast<QuestView*>(h.Get())) rows.push_back(v);
        // Sorting by data index makes positions in the result match the quest list, whatever order
        // the scroller keeps its cells in.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
        return rows;
    }
    // Gives null when the quest has no active row, so callers that use the result directly depend
    // on the row being on screen.
    QuestView* RowOf(QuestFrame* f, QuestID id) const {
        for (QuestView* v : Rows(f))
            if (v->questSave && v->questSave->QuestID == id) return v;
        return nullptr;
    }
    QuestMSave& Quests() { return data->PlayerData().QuestMSave; }
    int Coins() { return data->PlayerData().GetItemSaveByItemId(ItemID::COIN).amount; }
    bool BadgeLit() const { return badge->disPlay->activeSelf(); }
    static bool Shows(const DisplayObjects* d, int entry) { return d->lstObj[entry]->activeSelf(); }

    DataManager* data = nullptr;
    FrameManager* manager = nullptr;
    QuestNotify* badge = nullptr;
};

TEST_F(QuestFrameTest, AFinishedRowIsClaimedOncePaysItsRewardAndTurnsTheBadgeOff) {
    QuestSave& level = Quests().LstQuestDay[2];
    // The tier is copied, so its target and reward stay fixed for the later comparisons whatever
    // the claim does to the save.
    const LevelQuest tier = level.lvlData();
    level.Amount = tier.amount;
    // Progress was written straight into the save, so the update event is sent by hand to make the
    // badge look again.
    EventDispatcher::Dispatch(EventKey::QuestUpdate{});
    EXPECT_TRUE(BadgeLit());
    QuestFrame* f = Open();
    QuestView* row = RowOf(f, QuestID::LEVEL);
    ASSERT_NE(row, nullptr);
    const std::string target = std::to_string(tier.amount);
    EXPECT_EQ(row->txtAmount->text(), target + "/" + target);
    EXPECT_TRUE(Shows(row->disStatus.Get(), 1));
    EXPECT_TRUE(Shows(row->disStatusFinish.Get(), 1)) << "the claim button";
    EXPECT_FALSE(Shows(RowOf(f, QuestID::WATCHADS)->disStatusFinish.Get(), 1)) << "unfinished: no claim";
    const int before = Coins();
    row->btn_Claim->onClick.Invoke();
    row->btn_Claim->onClick.Invoke();
    // Besides the two button presses, the handler is called directly on a freshly fetched row, so
    // the guard against a second payment cannot rest on the button alone.
    RowOf(f, QuestID::LEVEL)->OnClaim();
    EXPECT_EQ(Coins(), before + tier.reward.amount) << "claimed once";
    EXPECT_TRUE(level.Received);
    EXPECT_TRUE(Shows(RowOf(f, QuestID::LEVEL)->disStatus.Get(), 0)) << "the claimed stamp";
    EXPECT_FALSE(BadgeLit()) << "nothing else to claim";
    // The count passes its target by one after the claim, which shows that receiving the reward
    // does not freeze progress.
    DataEvents::Quest(QuestID::LEVEL, 1);
    EXPECT_EQ(level.Amount, tier.amount + 1) << "a claimed quest keeps counting";
}

TEST_F(QuestFrameTest, RowsReadTheirTargetsAndPositions) {
    QuestFrame* f = Open();
    const std::vector<QuestView*> rows = Rows(f);
    ASSERT_EQ(rows.size(), 4u);
    // The position label counts from zero, so the third row reads "2".
    EXPECT_EQ(rows[2]->txtSTT->text(), "2");
    const int kill = Quests().LstQuestDay[3].lvlData().amount;
    EXPECT_EQ(RowOf(f, QuestID::KILL)->txt_Description->text(),
              "Kill " + std::to_string(kill) + (kill == 1 ? " Enemy" : " Enemies"));
    EXPECT_EQ(RowOf(f, QuestID::LOGIN)->txt_Description->text(), "Log in 1 day") << "singular for one";
    EXPECT_EQ(RowOf(f, QuestID::LEVEL)->txt_Description->text(),
              "Pass " + std::to_string(Quests().LstQuestDay[2].lvlData().amount) + " levels");
    // The claim button's object name ends in the quest id, which gives each row's button a
    // distinct name to be found by.
    EXPECT_EQ(RowOf(f, QuestID::LOGIN)->btn_Claim->gameObject()->name, "ClaimLOGIN");
}

// Every count reads with the form that fits it, for the catalogue's texts and the characters' names.
TEST(QuestTextTest, PluralMarkersFollowTheCount) {
    struct Case {
        std::string text;
        int count;
        const char* reads;
    };
    // A pair in braces picks its first form for a count of 1 and its second otherwise, so 0 takes
    // the plural. A lone suffix such as {s} appears only when the count is not 1. [Amount] is left
    // untouched, as is a brace that never closes. The marked names cover special endings: "Fairy"
    // becomes "Fairies", "Key" only gains an s, a trailing "II" stays behind the plural, and
    // "Spikes" does not change.
    const Case cases[] = {
        {"Kill [Amount] {Enemy|Enemies}", 20, "Kill [Amount] Enemies"},
        {"Kill [Amount] {Enemy|Enemies}", 1, "Kill [Amount] Enemy"},
        {"Watch [Amount] video{s}", 3, "Watch [Amount] videos"},
        {"Log in [Amount] day{s}", 1, "Log in [Amount] day"},
        {"Get [Amount] " + QuestView::PluralMarked("Key"), 5, "Get [Amount] Keys"},
        {"Get [Amount] " + QuestView::PluralMarked("Princess"), 2, "Get [Amount] Princesses"},
        {"Get [Amount] " + QuestView::PluralMarked("Mystery Potion"), 0, "Get [Amount] Mystery Potions"},
        {"Get [Amount] " + QuestView::PluralMarked("Sword II"), 4, "Get [Amount] Swords II"},
        {"Get [Amount] " + QuestView::PluralMarked("Spikes"), 4, "Get [Amount] Spikes"},
        {"Get [Amount] " + QuestView::PluralMarked("Spikes"), 1, "Get [Amount] Spikes"},
        {"Get [Amount] " + QuestView::PluralMarked("Fairy"), 2, "Get [Amount] Fairies"},
        {"Get [Amount] " + QuestView::PluralMarked("Key"), 1, "Get [Amount] Key"},
        {"An unclosed {marker", 2, "An unclosed {marker"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuestView::ApplyPlural(c.text, c.count), c.reads) << c.text;
}

TEST_F(QuestFrameTest, OpeningTheNextDayRenewsTheDailyListAndTimesTheNextMidnight) {
    // One day later the daily list is rebuilt on opening: it has five quests instead of the first
    // day's four, and the login is already credited in it.
    engine::Clock::Advance(std::chrono::hours(24));
    QuestFrame* f = Open();
    ASSERT_EQ(Quests().LstQuestDay.size(), 5u);
    EXPECT_EQ(Rows(f).size(), 5u);
    EXPECT_EQ(Quests().LstQuestDay[0].Amount, 1) << "the new list's login";
    const long long left = Quests().GetTimeCountDown().count();
    const std::string shown = f->countDown->txt_Text->text();
    // The label may have been written just before the remaining time was read, so a value one
    // second higher is accepted too.
    EXPECT_TRUE(shown == CountDown::Format(left) || shown == CountDown::Format(left + 1)) << shown;
}

TEST_F(QuestFrameTest, ATimerRunningOutWhileOpenRenewsAndRefreshesTheRows) {
    // 36 hours past today's midnight is around noon tomorrow, and its midnight is the start of
    // tomorrow. Aiming at noon keeps the result right on days of 23 or 25 hours, where adding 24
    // could miss the date.
    const auto midnight = SaveDate::Midnight(SaveDate::Midnight(SaveDate::Now()) + std::chrono::hours(36));
    engine::Clock::Set(midnight - std::chrono::seconds(2));
    QuestFrame* f = Open();
    ASSERT_EQ(Rows(f).size(), 4u);
    // The clock jumps past midnight while the screen is open, and the steps let the two-second
    // countdown run out and trigger the renewal.
    engine::Clock::Set(midnight + std::chrono::seconds(1));
    Step(3);
    EXPECT_EQ(Quests().LstQuestDay.size(), 5u);
    EXPECT_EQ(Rows(f).size(), 5u) << "rows of the new list";
    // Renewal replaces the list, so each row must point at the new entries and not keep an address
    // from the old one.
    for (QuestView* v : Rows(f)) EXPECT_EQ(v->questSave, &Quests().LstQuestDay[v->dataIndex]);
    EXPECT_TRUE(f->countDown->IsRunning()) << "counting to the next midnight";
}

// The clock goes a day forward (a new list), then back to just before that day: the timer ends at the
// next midnight by the clock, where that list is still the current one, so nothing renews or pays again.
TEST_F(QuestFrameTest, ATimerEndingOnADayAlreadyRenewedKeepsTheList) {
    engine::Clock::Advance(std::chrono::hours(24));
    QuestFrame* f = Open();
    ASSERT_EQ(Quests().LstQuestDay.size(), 5u);
    // 77 serves as a marker: a rebuilt list would start its counts again and lose it.
    Quests().LstQuestDay[1].Amount = 77;
    const int weekLogin = Quests().LstQuestWeek[0].Amount;
    f->Hide(nullptr, true);
    // Midnight of the current day is where the renewed day began, so two seconds earlier falls on
    // the day before. The screen was hidden first, so that reopening starts the countdown from
    // this earlier time.
    engine::Clock::Set(SaveDate::Midnight(SaveDate::Now()) - std::chrono::seconds(2));
    f = Open();
    Step(3);
    EXPECT_EQ(Quests().LstQuestDay[1].Amount, 77) << "the list built for this day is kept";
    EXPECT_EQ(Quests().LstQuestWeek[0].Amount, weekLogin) << "no second login for the day";
    EXPECT_TRUE(f->countDown->IsRunning());
    // The next renewal must be at most one day away. The limit is 25 hours because a day can be
    // that long when clocks change.
    EXPECT_LE(Quests().GetTimeCountDown(), std::chrono::hours(25));
}

TEST_F(QuestFrameTest, AnOverdueWeekRenewsWhenItsTabIsShown) {
    QuestFrame* f = Open();
    Quests().LstQuestWeek[3].Amount = 50;
    // Eight days back is more than a week, so the list is overdue. The renewal happens on pressing
    // the tab and resets the count of 50 to 0, with today as the new start date.
    Quests().strTimeWeek = SaveDate::Format(SaveDate::Midnight(SaveDate::Now() - std::chrono::hours(24 * 8)));
    f->btnWeek->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(Quests().LstQuestWeek[3].Amount, 0);
    EXPECT_EQ(Quests().strTimeWeek, SaveDate::Today());
    EXPECT_GT(Quests().TimeCountWeek().count(), 0);
    EXPECT_EQ(Rows(f).front()->questSave, &Quests().LstQuestWeek[0]);
}

TEST_F(QuestFrameTest, TabsSwitchListsTintsAndTheAchievementPanels) {
    QuestFrame* f = Open();
    // The selected tab is tinted black and the others white. After the month tab is pressed, the
    // same check is made on that one.
    EXPECT_EQ(f->btnDay->gameObject()->GetComponent<Image>()->color, Color(0, 0, 0, 1));
    EXPECT_EQ(f->btnWeek->gameObject()->GetComponent<Image>()->color, Color::White());
    f->btn_Achievements->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(f->lstData(), &Quests().LstQuestAchie);
    EXPECT_EQ(Rows(f).size(), 3u);
    // Entry 0 of the bottom panels belongs to the renewal timer and entries 1 and 2 to the
    // achievements, so the two sets must never be visible together.
    EXPECT_TRUE(Shows(f->botQuest.Get(), 1) && Shows(f->botQuest.Get(), 2) && !Shows(f->botQuest.Get(), 0));
    EXPECT_FALSE(f->countDown->IsRunning()) << "achievements never renew";
    f->btnMonth->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(f->lstData(), &Quests().LstQuestMonth);
    EXPECT_TRUE(Shows(f->botQuest.Get(), 0)) << "the renewal timer is back";
    EXPECT_EQ(f->btnMonth->gameObject()->GetComponent<Image>()->color, Color(0, 0, 0, 1));
}

TEST_F(QuestFrameTest, AHiddenScreensTimerNeverRenews) {
    const auto midnight = SaveDate::Midnight(SaveDate::Midnight(SaveDate::Now()) + std::chrono::hours(36));
    engine::Clock::Set(midnight - std::chrono::seconds(2));
    QuestFrame* f = Open();
    // Hidden two seconds before midnight, the screen must have stopped its countdown. After three
    // seconds the daily list still has the first day's four quests, where a renewal would have
    // given five.
    f->Hide(nullptr, true);
    Step(3);
    EXPECT_EQ(Quests().LstQuestDay.size(), 4u);
}

}  // namespace
