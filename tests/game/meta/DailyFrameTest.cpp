/*
 * Drives the daily reward screen through its real buttons and checks tiles, reward text, payment
 * and the saved claims against one another. Each test opens the screen over a new player record,
 * picks a day, claims it and then reads the result from both the screen and the inventory. The
 * number of days online in the record decides which tiles are unlocked, so tests that need more
 * than the first day set it before Open. Claims are stored in the record as day indexes counted
 * from 0, while the labels count from 1.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/PoolManager.h"
#include "game/data/DataManager.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/RewardTemplates.h"
#include "game/screens/DailyFrame.h"
#include "game/screens/FrameManager.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
enum class Tile { LOCKED, CLAIMABLE, CLAIMED };

class DailyFrameTest : public testing_support::GameFixture {
  protected:
    // The record is in place before the pool and the collection overlay are created, and a test
    // opens the screen after all three.
    void SetUp() override {
        GameFixture::SetUp();
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->SetPlayerData(PlayerData::CreateNew());
        GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        Instantiate(ManagerTemplates::Collection());
    }
    void TearDown() override {
        EventDispatcher::Clear();
        GameFixture::TearDown();
    }
    // The object stays inactive until the screen template is in the list, so the manager's
    // activation finds the list filled; Push then shows the screen from it.
    DailyFrame* Open() {
        GameObject* go = GameObject::Create<RectTransform>("FrameManager");
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        go->SetActive(false);
        auto* m = go->AddComponent<FrameManager>();
        m->lstFrameCollectes.push_back(RewardTemplates::DailyFrame());
        go->SetActive(true);
        return m->Push<DailyFrame>();
    }
    // Adding the three flags as integers catches a tile that shows two states or none, which the
    // returned value alone would hide: with both claimed and locked showing, it would report
    // CLAIMED.
    static Tile StateOf(const CheckBox* box) {
        const bool claimed = box->check->activeSelf(), locked = box->unCheck->activeSelf(),
                   ready = box->isClaim->activeSelf();
        EXPECT_EQ(claimed + locked + ready, 1) << "day " << box->id + 1 << " shows exactly one state";
        return claimed ? Tile::CLAIMED : locked ? Tile::LOCKED : Tile::CLAIMABLE;
    }
    std::vector<Tile> States(const DailyFrame* f) const {
        std::vector<Tile> out;
        for (auto& b : f->lstCheckBox) out.push_back(StateOf(b.Get()));
        return out;
    }
    // An item without a stack in the inventory counts as 0, so the tests can ask for gems before
    // the player owns any.
    int Count(ItemID id) {
        for (auto& s : data->PlayerData().Eventory)
            if (s.ItemID() == id) return s.Amount();
        return 0;
    }
    // Selects a day through its tile's own button, as a tap does.
    static void Pick(DailyFrame* f, int day) {
        f->lstCheckBox[static_cast<size_t>(day)]->btnSelect->onClick.Invoke();
    }
    DataManager* data = nullptr;
};
}  // namespace

// The selected tile is recognised by its scale, 1.2 against 1.0 for the others. Index 3 carries
// the label 4.
TEST_F(DailyFrameTest, NewPlayerSeesDayOneClaimableAndSelectedTheRestLocked) {
    DailyFrame* f = Open();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->lstCheckBox.size(), 7u);
    std::vector<Tile> expected(7, Tile::LOCKED);
    expected[0] = Tile::CLAIMABLE;
    EXPECT_EQ(States(f), expected);
    EXPECT_EQ(f->idCurrent, 0);
    EXPECT_FLOAT_EQ(f->lstCheckBox[0]->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(f->lstCheckBox[1]->transform()->localScale().x, 1.0f);
    EXPECT_EQ(f->lstCheckBox[3]->txt->text(), "4");
    EXPECT_EQ(f->txtDay->text(), "DAY 1");
    EXPECT_EQ(f->txtAmout->text(), "100 COIN");
    EXPECT_TRUE(f->btnClaim->interactable());
    EXPECT_FALSE(f->objClaim->activeSelf());
}

TEST_F(DailyFrameTest, SelectingShowsTheRewardAndOnlyUnlockedUnclaimedDaysCanBeClaimed) {
    DailyFrame* f = Open();
    Pick(f, 2);
    EXPECT_EQ(f->idCurrent, 2);
    EXPECT_FLOAT_EQ(f->lstCheckBox[2]->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(f->lstCheckBox[0]->transform()->localScale().x, 1.0f);
    EXPECT_EQ(f->txtDay->text(), "DAY 3");
    EXPECT_EQ(f->txtAmout->text(), "10 GEM");
    EXPECT_EQ(f->txtAmout->color, Color(0, 1, 0, 1)) << "rewards other than coins read green";
    EXPECT_EQ(f->imgChest->sprite, f->srChestGem);
    EXPECT_FALSE(f->btnClaim->interactable()) << "a locked day shows its reward but cannot be claimed";
    // Calls the handler directly, past the disabled button, to show that the handler itself
    // refuses a locked day: no gems arrive and no claim is recorded.
    f->BtnClaim();
    Step(3);
    EXPECT_EQ(Count(ItemID::GEM), 0);
    EXPECT_TRUE(data->PlayerData().DailyRewardSave.dayClaim.empty());
    Pick(f, 0);
    EXPECT_EQ(f->imgChest->sprite, f->srChestGold);
    EXPECT_NE(f->txtAmout->color, Color(0, 1, 0, 1));
}

TEST_F(DailyFrameTest, ClaimsPayOnceAtThePressInAnyOrderAndStayClaimed) {
    // Two days online unlock indexes 0, 1 and 2; the four tiles after them stay locked.
    data->PlayerData().saveTime.dayOnline = 2;
    DailyFrame* f = Open();
    EXPECT_EQ(States(f), (std::vector<Tile>{Tile::CLAIMABLE, Tile::CLAIMABLE, Tile::CLAIMABLE, Tile::LOCKED,
                                            Tile::LOCKED, Tile::LOCKED, Tile::LOCKED}));
    // Taken before any claim as the baseline. Day 3 pays gems, so the coins must still equal it
    // until day 2 is claimed.
    const int coins = Count(ItemID::COIN);
    Pick(f, 2);
    f->btnClaim->onClick.Invoke();
    EXPECT_FALSE(f->btnClaim->interactable());
    EXPECT_TRUE(f->objClaim->activeSelf());
    EXPECT_EQ(Count(ItemID::GEM), 10) << "paid with the press, before the icons fly";
    Pick(f, 1);  // another day selected while the icons fly
    Step(3);
    EXPECT_EQ(Count(ItemID::GEM), 10) << "the claimed day's reward, not the selected one";
    EXPECT_EQ(Count(ItemID::COIN), coins);
    f->btnClaim->onClick.Invoke();  // day 2, after day 3
    f->BtnClaim();                  // a second press on it pays nothing
    Step(3);
    // Day 2 is worth 200 coins; had the second press paid as well, the gain would be 400.
    EXPECT_EQ(Count(ItemID::COIN), coins + 200);
    // The claims are kept in the order they were made, not sorted: day 3 first as index 2, then
    // day 2 as index 1.
    EXPECT_EQ(data->PlayerData().DailyRewardSave.dayClaim, (std::vector<int>{2, 1}));
    // Hiding and pushing again makes the screen read its tiles from the record, which shows that
    // the claims outlive one opening. The same pointer is used afterwards, so this relies on the
    // manager reusing the screen object.
    f->Hide(nullptr, true);
    f->uiManager->Push<DailyFrame>();
    EXPECT_EQ(States(f), (std::vector<Tile>{Tile::CLAIMABLE, Tile::CLAIMED, Tile::CLAIMED, Tile::LOCKED,
                                            Tile::LOCKED, Tile::LOCKED, Tile::LOCKED}));
    EXPECT_TRUE(DailyFrame::AnyClaimable(data->PlayerData()));
}

TEST_F(DailyFrameTest, AfterSevenClaimsEveryDayIsSpent) {
    // Beyond the last index, 6, so the whole row is unlocked and no index past the seventh tile
    // may be touched.
    data->PlayerData().saveTime.dayOnline = 9;
    DailyFrame* f = Open();
    // Claims from the last day back to the first, with no time passing in between, so a claim must
    // not depend on earlier days or on the previous icons having landed.
    for (int day = 6; day >= 0; --day) {
        Pick(f, day);
        f->BtnClaim();
    }
    Step(3);
    EXPECT_EQ(States(f), std::vector<Tile>(7, Tile::CLAIMED));
    for (int day = 0; day < 7; ++day) {
        Pick(f, day);
        EXPECT_FALSE(f->btnClaim->interactable());
        EXPECT_TRUE(f->objClaim->activeSelf());
    }
    EXPECT_FALSE(DailyFrame::AnyClaimable(data->PlayerData()));
    EXPECT_EQ(Count(ItemID::GEM), 80);
}

TEST_F(DailyFrameTest, ABoxHearsItsButtonOnlyWhileEnabled) {
    DailyFrame* f = Open();
    CheckBox* box = f->lstCheckBox[4].Get();
    // Invoking the event directly bypasses any visibility check on the button. The selection
    // staying at 0 shows that the box dropped its subscription, and the second half that enabling
    // restores it.
    box->gameObject()->SetActive(false);
    box->btnSelect->onClick.Invoke();
    EXPECT_EQ(f->idCurrent, 0);
    box->gameObject()->SetActive(true);
    box->btnSelect->onClick.Invoke();
    EXPECT_EQ(f->idCurrent, 4);
}
