/*
 * Cuts the game off at chosen moments around a reward claim and checks that the record on the disk
 * holds the reward exactly once. A case joins a claim, a moment and a kind of cut. The test saves
 * a baseline, presses the claim's button, waits, applies the cut and takes a copy of the disk
 * text; credited and pending amounts are then added up and compared with the expected reward.
 * Finally that copy is written back and loaded twice, as two starts of the game would do. Order
 * matters throughout: the disk is read before anything more is allowed to run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/loop/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/PoolManager.h"
#include "game/data/DataManager.h"
#include "game/data/GameResources.h"
#include "game/data/Wallet.h"
#include "game/meta/CollectionController.h"
#include "game/meta/CollectionItem.h"
#include "game/play/actors/PlayHooks.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/QuestScreenTemplate.h"
#include "game/scenes/RewardTemplates.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/scenes/ShopTemplates.h"
#include "game/screens/ADShopFrame.h"
#include "game/screens/DailyFrame.h"
#include "game/screens/FrameManager.h"
#include "game/screens/ItemADShop.h"
#include "game/screens/LoserFrame.h"
#include "game/screens/PopupRewardFrame.h"
#include "game/screens/QuestFrame.h"
#include "game/screens/QuestView.h"
#include "game/screens/SpinFrame.h"
#include "game/screens/VictoryFrame.h"
#include "sdk/AdMediation.h"
#include "tests/game/services/ServicesTest.h"

using namespace engine;

namespace {

// Values serve as indices into the name table and as the loop bound in AllCases, which stops at
// AD_LAST_STEP. A new claim therefore needs a name at the same position, and one added after the
// last entry would not be run until that bound moves.
enum class Claim {
    DAILY,
    QUEST,
    SPIN,
    VICTORY_NEXT,
    VICTORY_BONUS,
    VICTORY_SHOWN,
    DEFEAT_RESTART,
    DEFEAT_SHOWN,
    POPUP_CLAIM,
    POPUP_SHOWN,
    AD_STEP,
    AD_LAST_STEP
};
// When the game is cut off: 1, 5 or 20 frames after the press, while the icons fly, while the wheel turns,
// or with the reward on screen and no press at all.
enum class Moment { FRAME_1, FRAMES_5, FRAMES_20, MID_FLIGHT, WHEEL_TURNING, ON_SCREEN };
// What cuts it off: a kill (the disk as it is), a quit, the focus lost and then a kill, or the flying icons
// destroyed (a scene change) and a kill once the flight would have ended.
enum class Cut { KILL, QUIT, FOCUS_LOST_THEN_KILL, FLYERS_DESTROYED };

struct Case {
    Claim claim;
    Moment moment;
    Cut cut;
};

// The table must keep the enum's order, as the value is the index; the same holds for the two
// overloads below.
const char* Name(Claim c) {
    static const char* names[] = {"Daily",        "Quest",        "Spin",          "VictoryNext",
                                  "VictoryBonus", "VictoryShown", "DefeatRestart", "DefeatShown",
                                  "PopupClaim",   "PopupShown",   "AdStep",        "AdLastStep"};
    return names[static_cast<int>(c)];
}
const char* Name(Moment m) {
    static const char* names[] = {"Frame1", "Frames5", "Frames20", "MidFlight", "WheelTurning", "OnScreen"};
    return names[static_cast<int>(m)];
}
const char* Name(Cut c) {
    static const char* names[] = {"Kill", "Quit", "FocusLostThenKill", "FlyersDestroyed"};
    return names[static_cast<int>(c)];
}

// True for claims where the reward is only on screen and nothing is pressed. AllCases uses it to
// choose the moment, and the test uses it to expect a pending reward instead of a paid one.
bool Offered(Claim c) {
    return c == Claim::VICTORY_SHOWN || c == Claim::DEFEAT_SHOWN || c == Claim::POPUP_SHOWN;
}

// Builds every combination that makes sense. The three offered claims have one moment and four
// cuts each, 12 cases. The other nine have four moments and four cuts, 144, and the turning wheel
// adds 4 for the spin, 160 in all.
std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (int c = 0; c <= static_cast<int>(Claim::AD_LAST_STEP); ++c)
        for (int m = 0; m <= static_cast<int>(Moment::ON_SCREEN); ++m)
            for (int k = 0; k <= static_cast<int>(Cut::FLYERS_DESTROYED); ++k) {
                const Case one{static_cast<Claim>(c), static_cast<Moment>(m), static_cast<Cut>(k)};
                // Works as an exclusive or: ON_SCREEN goes only with offered claims, and offered
                // claims go only with ON_SCREEN.
                if ((one.moment == Moment::ON_SCREEN) != Offered(one.claim)) continue;
                if (one.moment == Moment::WHEEL_TURNING && one.claim != Claim::SPIN) continue;
                out.push_back(one);
            }
    return out;
}

// Every claim screen of the game over a new player record on the disk, the reward overlay and the
// catalogues; the record on the disk is read as a kill would leave it.
class ClaimTableTest : public ServicesTest, public testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        InputSystem::Install();
        EventDispatcher::Clear();
        PlayHooks::Reset();
        // A fixed seed makes random draws repeat from run to run, so a failing case can be run
        // again with the same outcome.
        Random::Seed(5);
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        // The quest catalogue goes in before the player record is set and initialised, since saved
        // quests are looked up in it later through lvlData.
        for (QuestData& q : GameResources::LoadQuests()) data->AddQuestData(std::move(q));
        data->SetPlayerData(PlayerData::CreateNew());
        data->Initialize();
        GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        Instantiate(ManagerTemplates::Collection());
        GameObject* go = GameObject::Create<RectTransform>("FrameManager");
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        // Inactive while the templates are added, so the manager becomes active with all seven
        // claim screens in its list.
        go->SetActive(false);
        frames = go->AddComponent<FrameManager>();
        for (FrameBase* t :
             {RewardTemplates::DailyFrame(), RewardTemplates::SpinFrame(), QuestScreenTemplate::QuestFrame(),
              ScreenTemplates::VictoryFrame(), ScreenTemplates::LoserFrame(),
              ScreenTemplates::PopupRewardFrame(), ShopTemplates::ADShopFrame()})
            frames->lstFrameCollectes.push_back(t);
        go->SetActive(true);
        Frames(2);
    }
    void TearDown() override {
        EventDispatcher::Clear();
        PlayHooks::Reset();
        InputSystem::Uninstall();
        ServicesTest::TearDown();
        engine::Resources::Clear();
    }
    // The record on the disk, read without waiting for any write.
    std::string DiskText() const { return FileUtil::ReadAll(data->pathFlie()).value_or(""); }
    PlayerData OnDisk() const {
        // With exceptions turned off, broken or empty text parses to a discarded value instead of
        // throwing. A missing file, read as "", and a half-written one therefore both fail the
        // object check below.
        nlohmann::json doc = nlohmann::json::parse(DiskText(), nullptr, false);
        EXPECT_TRUE(doc.is_object()) << "the record on the disk is whole";
        return PlayerData::FromJson(doc);
    }
    // Takes the first stack with this id, and 0 when the record has none, so a new player without
    // gems needs no special case.
    static int Count(const PlayerData& record, ItemID id) {
        for (const ItemStack& s : record.Eventory)
            if (s.ItemID() == id) return s.Amount();
        return 0;
    }
    // Follows the gem offer only, the one Press uses for both advertisement claims.
    static int AdSteps(const PlayerData& record) {
        for (const ItemStack& s : record.SaveADShop)
            if (s.ItemID() == ItemID::GEM) return s.Amount();
        return 0;
    }
    static int Pending(const PlayerData& record, ItemID id) {
        // Sums over every pending entry, so a reward put on offer twice shows up as a doubled
        // amount.
        int n = 0;
        for (const PendingReward& p : record.lstPendingReward)
            for (const ItemStack& s : p.reward)
                if (s.ItemID() == id) n += s.Amount();
        return n;
    }
    // Gets the claim's screen ready, presses (unless the reward is only shown) and returns the reward
    // it is worth; a spin's prize is known once the wheel has stopped (Settle).
    void Press(Claim c) {
        switch (c) {
            case Claim::DAILY:
                // Pairs are coins first, then gems: the first day is worth 100 coins.
                expected = {100, 0};
                frames->Push<DailyFrame>()->BtnClaim();
                break;
            case Claim::QUEST: {
                // A reference into the live record, not a copy: the amount set next must be seen
                // by the screen, and the row is found below by comparing its questSave with this
                // address.
                QuestSave& quest = data->PlayerData().QuestMSave.LstQuestDay[2];
                // Brings the quest exactly to its target, so that its reward can be claimed.
                quest.Amount = quest.lvlData().amount;
                const ItemStack reward = quest.lvlData().reward;
                expected = {reward.ItemID() == ItemID::COIN ? reward.Amount() : 0,
                            reward.ItemID() == ItemID::GEM ? reward.Amount() : 0};
                frames->Push<QuestFrame>();
                Frames(2);
                QuestView* row = nullptr;
                for (const auto& h : frames->GetFrame<QuestFrame>()->myScroller->activeCellViews())
                    if (auto* v = static_cast<QuestView*>(h.Get()); v && v->questSave == &quest) row = v;
                ASSERT_NE(row, nullptr);
                row->btn_Claim->onClick.Invoke();
                break;
            }
            case Claim::SPIN:
                // The clock moves on by half an hour before the frame is pushed, so the spin
                // screen opens at the later time.
                Clock::Advance(std::chrono::seconds(1800));
                spin = frames->Push<SpinFrame>();
                Step(0.5f);
                // The expected reward is left at zero here, because the prize is known only when
                // the wheel has stopped; Settle fills it in.
                spin->btn_FreeSpin->onClick.Invoke();
                break;
            case Claim::VICTORY_NEXT:
            case Claim::VICTORY_BONUS:
            case Claim::VICTORY_SHOWN: {
                // The bonus case is a first win on level 0, the other two a win on level 1.
                // OnShowReward gets 3 each time, which is worth 3 gems; taking the bonus is
                // expected to double them to 6 while the coins stay at 50.
                const bool first = c == Claim::VICTORY_BONUS;
                data->PlayerData().PassLevel(first ? 0 : 1);
                frames->Push<VictoryFrame>()->OnShowReward(first ? 0 : 1, std::nullopt,
                                                           CharStack(CharID::NONE, 3));
                expected = first ? std::pair{50, 6} : std::pair{50, 3};
                // Leaves before any button is pressed, so the reward stays on offer.
                if (c == Claim::VICTORY_SHOWN) break;
                Step(3.2f);  // a later win's continue button shows after three seconds
                VictoryFrame* win = frames->GetFrame<VictoryFrame>();
                first ? win->GetBonusReward() : win->Btn_NextLevel();
                break;
            }
            case Claim::DEFEAT_RESTART:
            case Claim::DEFEAT_SHOWN:
                expected = {0, 2};
                frames->Push<LoserFrame>();
                if (c == Claim::DEFEAT_RESTART) frames->GetFrame<LoserFrame>()->BtnRestart();
                break;
            case Claim::POPUP_CLAIM:
            case Claim::POPUP_SHOWN:
                expected = {30, 1};
                // The rewards are set on the frame before it is pushed, so they are already there
                // when it shows.
                frames->GetFrame<PopupRewardFrame>()->SetRewards(
                    {ItemStack(ItemID::COIN, 30), ItemStack(ItemID::GEM, 1)});
                frames->Push<PopupRewardFrame>();
                if (c == Claim::POPUP_CLAIM) frames->GetFrame<PopupRewardFrame>()->Claim(1);
                break;
            case Claim::AD_STEP:
            case Claim::AD_LAST_STEP: {
                StartAds();
                Step(2);
                frames->Push<ADShopFrame>();
                Frames(2);
                ItemADShop* gems = nullptr;
                for (ItemADShop* o :
                     frames->GetFrame<ADShopFrame>()->gameObject()->GetComponentsInChildren<ItemADShop>())
                    if (o->reward.ItemID() == ItemID::GEM) gems = o;
                ASSERT_NE(gems, nullptr);
                // Fixed at three advertisements, so the steps below do not depend on the number in
                // the template.
                gems->numberAds = 3;
                const bool last = c == Claim::AD_LAST_STEP;
                // With 2 steps saved, the coming advertisement is the third: the gems are paid and
                // the count returns to 0. With 0 saved it is the first: nothing is paid and the
                // count becomes 1.
                data->PlayerData().GetItemSaveByItemIdADShop(ItemID::GEM).amount = last ? 2 : 0;
                expected = {0, last ? gems->reward.Amount() : 0};
                expectedSteps = last ? 0 : 1;
                gems->btnAds->onClick.Invoke();
                Step(11);
                // The advertisement's end is the press: its step counts from the frame the game hears of it.
                sdk::AdMediation::CloseAd();
                // Waits up to ten frames for the step to arrive and stops at the first frame that
                // shows it, so the moments of the test are counted from there. The assertion after
                // the loop catches a step that did not come.
                for (int i = 0; i < 10 && AdSteps(data->PlayerData()) != expectedSteps; ++i) Frames(1);
                ASSERT_EQ(AdSteps(data->PlayerData()), expectedSteps);
                break;
            }
        }
    }
    // Runs on until a wheel would have stopped, then reads the prize under the pointer. The test
    // calls it after the disk has been copied, so it can tell what a spin was worth without
    // changing what the cut left behind.
    void Settle() {
        Step(SpinFrame::SPIN_TIME + 3);
        if (!spin) return;
        const int under = spin->PointerIndex();
        ASSERT_GE(under, 0);
        const ItemStack prize = spin->lstReward[static_cast<size_t>(under)];
        expected = {prize.ItemID() == ItemID::COIN ? prize.Amount() : 0,
                    prize.ItemID() == ItemID::GEM ? prize.Amount() : 0};
    }

    DataManager* data = nullptr;
    FrameManager* frames = nullptr;
    SpinFrame* spin = nullptr;
    std::pair<int, int> expected;  // coins, gems
    // Stays at -1 for claims outside the advertisement shop, and the step check is then skipped.
    int expectedSteps = -1;        // the advertisement shop's count after the claim
};

// GoogleTest finds this overload by argument lookup and prints the case by name in failures
// instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << Name(c.claim) << Name(c.moment) << Name(c.cut); }

TEST_P(ClaimTableTest, TheSavedRecordHoldsTheRewardExactlyOnce) {
    const Case c = GetParam();
    // The baseline has to be on the disk, because all later amounts are differences from this
    // record and not from memory.
    ASSERT_TRUE(data->SaveNow());
    const PlayerData before = OnDisk();
    Press(c.claim);
    if (c.moment == Moment::FRAME_1) Frames(1);
    if (c.moment == Moment::FRAMES_5) Frames(5);
    if (c.moment == Moment::FRAMES_20) Frames(20);
    // For a spin the icons fly only after the wheel has stopped, so its turning time is added
    // before the 0.4 seconds.
    if (c.moment == Moment::MID_FLIGHT) Step(c.claim == Claim::SPIN ? SpinFrame::SPIN_TIME + 0.4f : 0.4f);
    if (c.moment == Moment::WHEEL_TURNING) Step(2);
    if (c.moment == Moment::ON_SCREEN) Step(1);
    // A kill has no branch of its own: nothing gets a chance to save, and the disk is read as it
    // stands.
    if (c.cut == Cut::QUIT) Runtime::BroadcastApplicationQuit();
    if (c.cut == Cut::FOCUS_LOST_THEN_KILL) Runtime::BroadcastApplicationFocus(false);
    if (c.cut == Cut::FLYERS_DESTROYED) {
        // With the icons gone none of them can land, so the reward in the record must not depend
        // on their arrival.
        for (CollectionItem* icon : FindObjectsOfType<CollectionItem>()) Object::Destroy(icon->gameObject());
        Step(3);
    }
    // Copied before Settle, which lets the game run on and possibly write again; the starts below
    // must see the record of the cut.
    const std::string cutText = DiskText();
    const PlayerData cut = OnDisk();
    Settle();

    const int coins = Count(cut, ItemID::COIN) - Count(before, ItemID::COIN);
    const int gems = Count(cut, ItemID::GEM) - Count(before, ItemID::GEM);
    // Credited and pending together must make the reward, so neither a loss nor a double payment
    // passes. A victory only shown has 0 credited and 50 pending; after the continue button it is
    // 50 credited and 0 pending.
    EXPECT_EQ(coins + Pending(cut, ItemID::COIN), expected.first) << "credited " << coins;
    EXPECT_EQ(gems + Pending(cut, ItemID::GEM), expected.second) << "credited " << gems;
    if (Offered(c.claim)) {
        EXPECT_EQ(coins, 0) << "on offer, not paid, until the player chooses";
        EXPECT_EQ(gems, 0);
    } else {
        EXPECT_TRUE(cut.lstPendingReward.empty()) << "a claimed reward is no longer on offer";
    }
    if (c.claim == Claim::DAILY) {
        EXPECT_EQ(cut.DailyRewardSave.dayClaim, std::vector<int>{0});
    }
    if (c.claim == Claim::QUEST) {
        EXPECT_TRUE(cut.QuestMSave.LstQuestDay[2].Received);
    }
    if (expectedSteps >= 0) {
        EXPECT_EQ(AdSteps(cut), expectedSteps) << "the step is counted in the same write";
    }

    // The next start pays what was on offer, once, however often the game starts.
    ASSERT_TRUE(FileUtil::WriteAtomic(data->pathFlie(), cutText));
    // The first load pays the offer and must clear it in the same go. For the shown defeat, worth
    // 2 gems, a start that paid but kept the offer in the record would reach 4 at the second load.
    for (int start = 0; start < 2; ++start) {
        data->LoadData();
        EXPECT_EQ(Count(data->PlayerData(), ItemID::COIN) - Count(before, ItemID::COIN), expected.first)
            << "start " << start;
        EXPECT_EQ(Count(data->PlayerData(), ItemID::GEM) - Count(before, ItemID::GEM), expected.second)
            << "start " << start;
        EXPECT_TRUE(data->PlayerData().lstPendingReward.empty());
    }
    if (Offered(c.claim)) {
        EXPECT_EQ(data->TakeStartNotice(),
                  "Unclaimed reward added: " + Wallet::Describe({ItemStack(ItemID::COIN, expected.first),
                                                                 ItemStack(ItemID::GEM, expected.second)}));
    }
}

// Home on the victory screen and on the defeat screen is the player's choice: the reward on offer goes, and
// no later start pays it.
TEST_F(ClaimTableTest, HomeLeavesTheOfferedRewardBehind) {
    // Runs once on the parameterised fixture, so GetParam is not available here or in the SetUp it
    // shares.
    data->PlayerData().PassLevel(1);
    frames->Push<VictoryFrame>()->OnShowReward(1, std::nullopt, CharStack(CharID::NONE, 3));
    frames->GetFrame<VictoryFrame>()->btn_Home->onClick.Invoke();
    frames->GetFrame<VictoryFrame>()->Hide(nullptr, true);
    frames->Push<LoserFrame>();
    frames->GetFrame<LoserFrame>()->btn_Home->onClick.Invoke();
    // Read without asking for a save first, so pressing Home must itself have brought the
    // withdrawal of the offer to the disk.
    const PlayerData before = OnDisk();
    EXPECT_TRUE(before.lstPendingReward.empty());
    data->LoadData();
    EXPECT_EQ(Count(data->PlayerData(), ItemID::COIN), Count(before, ItemID::COIN));
    EXPECT_EQ(Count(data->PlayerData(), ItemID::GEM), Count(before, ItemID::GEM));
    EXPECT_EQ(data->TakeStartNotice(), "");
}

INSTANTIATE_TEST_SUITE_P(Claims, ClaimTableTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& testInfo) {
                             // Joins the three names, as in "SpinMidFlightKill". GoogleTest wants
                             // suffixes that are unique and made of letters, digits and
                             // underscores, so the name tables hold no spaces or dashes.
                             return std::string(Name(testInfo.param.claim)) + Name(testInfo.param.moment) +
                                    Name(testInfo.param.cut);
                         });

}  // namespace
