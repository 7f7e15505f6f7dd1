/*
 * Checks the wheel screen together with the player's spin record, the run-long timer and the
 * clock. A free spin becomes available half an hour after the saved start time. Using it restarts
 * that wait, pays the prize at once and then turns the wheel, so the tests compare inventory,
 * resting angle and highlighted segment with one another. Time has two sources here: Step runs the
 * game, while Clock::Advance moves the date that the wait is measured by. Two counters fed by the
 * dispatcher show how often a spin was reported and a new free spin announced.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/PoolManager.h"
#include "game/data/DataManager.h"
#include "game/meta/ListenerManager.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/RewardTemplates.h"
#include "game/screens/FrameManager.h"
#include "game/screens/SpinFrame.h"
#include "game/screens/TextNotify.h"
#include "tests/support/GameFixture.h"

using namespace engine;
using std::chrono::seconds;

namespace {
// Kept outside the fixture because the listeners are plain functions with no object to store a
// count in. SetUp sets both back to 0, or one test's events would reach the next.
int spinEvents = 0;
int freeSpinNews = 0;
// Adds the event's amount and not 1, so a spin reported with a wrong amount shows up as well.
void CountSpin(const EventKey::QuestEvent& e) {
    if (e.QuestID == QuestID::SPIN) spinEvents += e.Amount;
}
// The same event type is sent when a spin is used, so GetNew has to be checked to count the
// announcements alone.
void CountNews(const EventKey::SpinChange& e) {
    if (e.GetNew) ++freeSpinNews;
}

// The real wheel screen over the real reward overlay, notice and run-long timer, with a new player.
class SpinFrameTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Trigger contacts between the pointer and the wedges run with the input hooks.
        InputSystem::Install();
        EventDispatcher::Clear();
        spinEvents = freeSpinNews = 0;
        // The record is set before the listener exists, so the timer can start its first wait as
        // soon as frames run. The dispatcher was cleared earlier, which keeps the listeners added
        // below.
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->SetPlayerData(PlayerData::CreateNew());
        GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        Instantiate(ManagerTemplates::Collection());
        Instantiate(ManagerTemplates::Notice());
        listener = GameObject::Create("ListenerManager")->AddComponent<ListenerManager>();
        EventDispatcher::AddListener(&CountSpin);
        EventDispatcher::AddListener(&CountNews);
        Frames(1);
    }
    void TearDown() override {
        EventDispatcher::Clear();
        InputSystem::Uninstall();
        GameFixture::TearDown();
    }
    // Builds the manager while inactive so that the screen template is in its list before it
    // wakes. The half second at the end lets the opened screen settle; countdown checks have to
    // allow for it.
    SpinFrame* Open() {
        GameObject* go = GameObject::Create<RectTransform>("FrameManager");
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        go->SetActive(false);
        auto* m = go->AddComponent<FrameManager>();
        m->lstFrameCollectes.push_back(RewardTemplates::SpinFrame());
        go->SetActive(true);
        SpinFrame* f = m->Push<SpinFrame>();
        Step(0.5f);
        return f;
    }
    int Count(ItemID id) {
        for (auto& s : data->PlayerData().Eventory)
            if (s.ItemID() == id) return s.Amount();
        return 0;
    }
    // The segment the resting angle 22.5 - 45 k puts under the pointer at the top.
    static int SegmentAt(float angle) {
        // An angle of 22.5 gives 0 and -22.5 gives 1. The same resting place written as 337.5
        // gives -7, and since % keeps the sign in C++, adding 8 before the second % turns that
        // into 1 too.
        const int k = static_cast<int>(std::lround((22.5f - angle) / 45.0f));
        return ((k % 8) + 8) % 8;
    }
    // Index 0 of the switch is the free-spin state and index 1 the waiting state with the timer.
    static bool Free(const SpinFrame* f) { return f->obj_FreeSpin->CheckActiveByIndex(0); }
    static std::string Timer(const SpinFrame* f) { return f->countDown->txt_Text->text(); }
    // The timer label in seconds; -1 when it does not read as hours:minutes:seconds.
    static long long Shown(const SpinFrame* f) {
        const std::string t = Timer(f);
        long long h = 0;
        int m = 0, s = 0;
        char tail = 0;
        // Three conversions must succeed and the fourth fail: 00:29:59 returns 3, while any
        // further character fills tail and returns 4. Minutes and seconds above 59 are refused
        // too.
        if (std::sscanf(t.c_str(), "%lld:%2d:%2d%c", &h, &m, &s, &tail) != 3 || m > 59 || s > 59) return -1;
        return h * 3600 + m * 60 + s;
    }
    SpinSave& Save() { return data->PlayerData().SpinSave; }
    DataManager* data = nullptr;
    ListenerManager* listener = nullptr;
};
}  // namespace

TEST_F(SpinFrameTest, ANewPlayerWaitsHalfAnHourThenTheFreeSpinShows) {
    LogCapture log;
    // Called by hand after the log capture has begun, so that the start line falls inside it. Two
    // texts are accepted because a second may pass before the label is formatted.
    listener->CheckSpinTimer();
    EXPECT_TRUE(log.Contains("Start Count Down Spin:00:30:00") ||
                log.Contains("Start Count Down Spin:00:29:59"));
    SpinFrame* f = Open();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(Free(f));
    EXPECT_TRUE(f->obj_FreeSpin->CheckActiveByIndex(1));
    // Allows up to 3 seconds to have passed since the wait began, as opening the screen takes time
    // itself.
    EXPECT_GE(Shown(f), 1797) << Timer(f);
    EXPECT_LE(Shown(f), 1800) << Timer(f);
    EXPECT_TRUE(listener->SpinTimerRunning());
    Clock::Advance(seconds(1800));
    Step(1.5f);
    EXPECT_TRUE(Free(f)) << "the screen follows a clock that jumped";
    EXPECT_EQ(freeSpinNews, 1) << "the run-long timer announced the end of the wait once";
    EXPECT_EQ(log.Count("Finish Count Down Spin"), 1);
    EXPECT_FALSE(listener->SpinTimerRunning());
}

// The far ends of the dates the game keeps, both ways: the wheel opens, waits at most half an hour and
// becomes free by the clock.
TEST_F(SpinFrameTest, ASpinSavedAtOneEndOfTheDatesAndTheClockAtTheOtherOpensTheWheel) {
    const struct {
        const char* saved;
        const char* clock;
    } cases[] = {{"2199-12-31 12:00:00", "1900-01-01 12:00:00"},
                 {"1900-01-01 12:00:00", "2199-12-31 12:00:00"}};
    SpinFrame* f = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // The screen is closed before the saved date and the clock are changed, so the push below
        // has to work from the new pair.
        f->Hide(nullptr, true);
        Clock::TimePoint at;
        ASSERT_TRUE(Clock::ParseUtc(c.clock, at));
        Clock::Set(at);
        Save().str_timeStart = c.saved;
        f->uiManager->Push<SpinFrame>();
        Step(1.5f);
        EXPECT_GE(Shown(f), 0) << Timer(f);
        EXPECT_LE(Shown(f), 1800) << Timer(f);
        // One second more than the longest wait. Whichever way the saved date was off, the spin
        // has to be free by then.
        Clock::Advance(seconds(1801));
        Step(1.5f);
        EXPECT_TRUE(Free(f));
    }
}

TEST_F(SpinFrameTest, AFreeSpinCountsBeforeTheWheelMovesAndPaysThePointersSegmentAtOnce) {
    Clock::Advance(seconds(1800));
    SpinFrame* f = Open();
    ASSERT_TRUE(Free(f));
    // Angle and balances are read before the press, since the payment arrives within the press and
    // the wheel turns afterwards.
    const float before = f->WheelAngle();
    const int coins = Count(ItemID::COIN), gems = Count(ItemID::GEM);
    f->btn_FreeSpin->onClick.Invoke();
    // Checked with no frame in between, so the event, the lock on the home button and the new wait
    // must all come from the press itself.
    EXPECT_EQ(spinEvents, 1);
    EXPECT_TRUE(f->isWheel);
    EXPECT_FALSE(f->btnHome->interactable());
    EXPECT_FALSE(Free(f));
    EXPECT_TRUE(Timer(f) == "00:30:00" || Timer(f) == "00:29:59") << Timer(f);
    EXPECT_FALSE(Save().CanGetFree());
    // Presses during the spin start nothing, not even an advertisement.
    f->DoSpinFree();
    f->DoSpinAds();
    EXPECT_EQ(TextNotify::LastText(), SpinFrame::SPINNING_NOTICE);
    EXPECT_EQ(spinEvents, 1);
    Step(2);
    EXPECT_NE(f->WheelAngle(), before);
    Step(3.2f);
    EXPECT_FALSE(f->isWheel);
    EXPECT_TRUE(f->btnHome->interactable());
    const int under = f->PointerIndex();
    EXPECT_EQ(under, SegmentAt(f->WheelAngle()));
    const ItemStack prize = f->lstReward[static_cast<size_t>(under)];
    // The prize may be coins or gems, so the balance before the spin is picked by the prize's own
    // kind.
    EXPECT_EQ(Count(prize.ItemID()), (prize.ItemID() == ItemID::COIN ? coins : gems) + prize.Amount())
        << "paid when the spin was used: the segment the wheel came to rest on";
    Step(3);
    // Coins and gems are added up so that a second payment in either currency would show, even one
    // made when the reward icons land.
    EXPECT_EQ(Count(ItemID::COIN) + Count(ItemID::GEM), coins + gems + prize.Amount()) << "once";
    for (size_t i = 0; i < f->lstView.size(); ++i)
        EXPECT_EQ(SpinArrow::Highlight(f->lstView[i].Get())->color.a,
                  static_cast<int>(i) == under ? 1.0f : 0.0f);
    EXPECT_FALSE(Free(f));
    EXPECT_NE(Timer(f), "00:00:00");
}

TEST_F(SpinFrameTest, EveryRestingPlacePaysTheSegmentUnderThePointer) {
    SpinFrame* f = Open();
    std::vector<int> seen(8, 0);
    // 24 spins over 8 segments make it very unlikely that fewer than five different ones come up,
    // while asking for all eight would fail now and then by chance.
    for (int spin = 0; spin < 24; ++spin) {
        const ItemStack gems(ItemID::GEM, Count(ItemID::GEM)), coins(ItemID::COIN, Count(ItemID::COIN));
        // Starts the wheel directly, without the free-spin entry, which is why the free wait is
        // expected to be untouched after the loop.
        f->DoSpin();
        Step(SpinFrame::SPIN_TIME + 0.2f);
        const int under = f->PointerIndex();
        ASSERT_EQ(under, SegmentAt(f->WheelAngle())) << "spin " << spin;
        // The middles of the segments lie 45 degrees apart, starting from 22.5. For 337.5 the sum
        // is 675, which is 15 times 45 and leaves 0. The added 360 keeps a small angle from giving
        // a negative remainder.
        EXPECT_NEAR(std::fmod(f->WheelAngle() + 360 - 22.5f, 45.0f), 0, 0.01f) << "rests mid-segment";
        ++seen[static_cast<size_t>(under)];
        Step(3);
        const ItemStack prize = f->lstReward[static_cast<size_t>(under)];
        // Both currencies are compared on each spin: the prize's kind must grow by its amount and
        // the other by 0.
        EXPECT_EQ(Count(ItemID::GEM) - gems.Amount(), prize.ItemID() == ItemID::GEM ? prize.Amount() : 0);
        EXPECT_EQ(Count(ItemID::COIN) - coins.Amount(), prize.ItemID() == ItemID::COIN ? prize.Amount() : 0);
    }
    EXPECT_EQ(spinEvents, 24);
    EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](int n) { return n > 0; }), 5) << "the draw varies";
    EXPECT_TRUE(Save().CanGetFree() == false) << "paid spins leave the free wait alone";
}

TEST_F(SpinFrameTest, ClosingTheScreenMidSpinKeepsWhatTheSpinPaid) {
    Clock::Advance(seconds(1800));
    SpinFrame* f = Open();
    const int coins = Count(ItemID::COIN), gems = Count(ItemID::GEM);
    f->DoSpinFree();
    // The difference is taken before a single frame runs. It is the reference for the later check,
    // where a lost or repeated payment would change the total.
    const int paid = Count(ItemID::COIN) + Count(ItemID::GEM) - coins - gems;
    EXPECT_GT(paid, 0) << "the used spin pays at once";
    Step(2);
    f->Hide(nullptr, true);
    // Runs on well after the close, so a payment or callback left over from the hidden wheel would
    // have time to act.
    Step(8);
    EXPECT_EQ(Count(ItemID::COIN) + Count(ItemID::GEM), coins + gems + paid) << "once, and kept";
    EXPECT_FALSE(f->isWheel);
    f->uiManager->Push<SpinFrame>();
    EXPECT_TRUE(f->btnHome->interactable());
    EXPECT_FALSE(Free(f)) << "the free spin was used";
}

TEST_F(SpinFrameTest, MovingTheClockNeverGrantsTwoFreeSpinsForOneWait) {
    struct Case {
        const char* name;
        long long move;
        bool free;
    } cases[] = {
        {"same second", 0, false},          {"back an hour", -3600, false}, {"back a day", -86400, false},
        {"forward 29:59", 1799, false},     {"forward 30:00", 1800, true},  {"forward a day", 86400, true},
        {"forward a year", 31536000, true},
    };
    SpinFrame* f = Open();
    // Closes and pushes again, so the screen takes its state from the record and the clock as they
    // are at that moment.
    auto reopen = [&] {
        f->Hide(nullptr, true);
        f->uiManager->Push<SpinFrame>();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save().SetTimeStart();
        // Tells the timer that the start time was rewritten; the record itself was changed
        // directly, by the line above.
        EventDispatcher::Dispatch(EventKey::SpinChange{});
        reopen();
        // Reset after the reopen, so that the count covers just what the clock move below causes.
        freeSpinNews = 0;
        Clock::Advance(seconds(c.move));
        // Acts out the return to the game, the moment at which a player's change of the clock is
        // noticed.
        listener->OnApplicationPause(false);
        reopen();
        EXPECT_EQ(Save().CanGetFree(), c.free);
        EXPECT_EQ(Free(f), c.free);
        if (!c.free) {
            // A clock moved back starts the wait again from its own time: never more than 30 minutes.
            const long long wait = std::min(1800 - c.move, 1800LL);
            // Forward by 1799 seconds leaves 1 second. Back by 3600 would leave 5400, which the
            // limit cuts to 1800.
            EXPECT_LE(Shown(f), wait) << "never more than the wait the clock leaves: " << Timer(f);
            EXPECT_GE(Shown(f), wait - 2) << Timer(f);
            EXPECT_EQ(freeSpinNews, 0);
            continue;
        }
        Step(1.2f);
        EXPECT_EQ(freeSpinNews, 1) << "the end of the wait is announced once";
        f->DoSpinFree();
        // Runs past the end of the spin and its reward, so a second free spin or a second
        // announcement would have had time to appear.
        Step(SpinFrame::SPIN_TIME + 3.5f);
        EXPECT_FALSE(Save().CanGetFree());
        EXPECT_FALSE(Free(f)) << "one free spin per wait";
        EXPECT_EQ(freeSpinNews, 1);
    }
}
