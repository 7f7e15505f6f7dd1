/*
 * Drives the bag screen over a running level and reads back what its slots show. A test puts
 * stacks and a weapon in hand straight into the hero, then pushes the frame, and the scroller's
 * active cells are turned back into character ids or sprites for comparison. The hero's bag and
 * weaponID are the state shared between the play side and the screen, so the bag is filled before
 * the frame is opened. Button presses go through onClick, and their effect is checked on the hero,
 * on the notices and on whether the frame is still shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/play/actors/HeroBag.h"
#include "game/play/actors/HeroMain.h"
#include "game/scenes/ShopTemplates.h"
#include "game/screens/BagFloorShow.h"
#include "game/screens/BagFrame.h"
#include "game/screens/FrameManager.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {
constexpr int N = 1;  // a normal room

class BagScreenTest : public PlayFixture {
  protected:
    // Puts a hero with power 10 beside an enemy with power 3, then builds a frame manager that
    // knows only the bag template. The 10 is the number the equipping test compares with later.
    void SetUp() override {
        PlayFixture::SetUp();
        layout = Layout({{Cell(N, {{CharID::HERO, 10}}), Cell(N, {{CharID::ENEMY0_0, 3}})}});
        Start(&layout);
        ASSERT_NE(Hero(), nullptr);
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("FrameManager");
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        // The object stays inactive until the template is in lstFrameCollectes, so anything the
        // manager does on becoming active already finds the list filled.
        go->SetActive(false);
        frames = go->AddComponent<FrameManager>();
        frames->lstFrameCollectes.push_back(ShopTemplates::BagFrame());
        go->SetActive(true);
    }
    // Replaces the whole bag and writes weaponID directly, without going through the screen's use
    // button, so a test starts from a known weapon.
    void Fill(std::vector<CharStack> stacks, CharID inHand) {
        Hero()->Hr_Bag()->Clear();
        Hero()->Hr_Bag()->AddRange(stacks);
        Hero()->weaponID = inHand;
    }
    BagFrame* Open() {
        BagFrame* bag = frames->Push<BagFrame>();
        // Two frames give the scroller time to create its cells; the tests read activeCellViews
        // right after this returns.
        Frames(2);
        return bag;
    }
    // Finds the row by dataIndex, not by its place among the active cells. A shown row gives three
    // entries, with nullopt for an empty slot; a row that is not active gives an empty vector,
    // which fails the three-entry comparisons.
    std::vector<std::optional<CharID>> Row(BagFrame* bag, int row) {
        std::vector<std::optional<CharID>> out;
        for (auto& h : bag->myScroller->activeCellViews()) {
            auto* r = static_cast<BagFloorShow*>(h.Get());
            if (r->dataIndex != row) continue;
            for (BagView* v : {r->skinView1.Get(), r->skinView2.Get(), r->skinView3.Get()})
                out.push_back(v->model ? std::optional(v->model->CharID()) : std::nullopt);
        }
        return out;
    }
    nlohmann::json layout;
    FrameManager* frames = nullptr;
};
}  // namespace

// Seven stacks at three to a row make 3 + 3 + 1, so three rows, the last with two empty slots.
// WEAPON02_0 is fifth in the bag but must come first, and the others move back by one without
// changing their order.
TEST_F(BagScreenTest, SevenStacksFillThreeRowsWithTheWeaponInHandFirst) {
    Fill({{CharID::COIN, 4},
          {CharID::GEM, 1},
          {CharID::ITEMKEY, 1},
          {CharID::WEAPON01_0, 1},
          {CharID::WEAPON02_0, 1},
          {CharID::ITEMBOOM, 1},
          {CharID::WEAPON03_0, 1}},
         CharID::WEAPON02_0);
    BagFrame* bag = Open();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GetNumberOfCells(*bag->myScroller), 3);
    EXPECT_EQ(Row(bag, 0),
              (std::vector<std::optional<CharID>>{CharID::WEAPON02_0, CharID::COIN, CharID::GEM}));
    EXPECT_EQ(Row(bag, 2),
              (std::vector<std::optional<CharID>>{CharID::WEAPON03_0, std::nullopt, std::nullopt}));
    // Valid indices here are 0 to 6, so 7 is the first past the end and -1 the last before the
    // start; both must give an empty result.
    EXPECT_FALSE(bag->GetCharStackByIndex(7));
    EXPECT_FALSE(bag->GetCharStackByIndex(-1));

    // The slot of the weapon in hand shows the marker; another weapon offers to be used.
    auto* first = static_cast<BagFloorShow*>(bag->myScroller->activeCellViews()[0].Get());
    EXPECT_TRUE(first->skinView1->obj_Using->activeSelf());
    EXPECT_FALSE(first->skinView1->btn_Use->gameObject()->activeSelf());
    EXPECT_FALSE(first->skinView2->btn_Use->gameObject()->activeSelf()) << "coins are not equipped";
}

TEST_F(BagScreenTest, EquippingWaitsForTheHeroThenTakesTheWeaponWithoutPower) {
    Fill({{CharID::WEAPON01_0, 1}, {CharID::WEAPON02_0, 1}}, CharID::WEAPON01_0);
    BagFrame* bag = Open();
    auto* row = static_cast<BagFloorShow*>(bag->myScroller->activeCellViews()[0].Get());
    BagView* axe = row->skinView2.Get();
    ASSERT_TRUE(axe->btn_Use->gameObject()->activeSelf());

    // A press during an action is refused as a whole: a notice appears, the weapon stays and the
    // frame stays open, so the same button can be pressed again below.
    Hero()->SetStatus(HeroMain::Status::ACTION);
    axe->btn_Use->onClick.Invoke();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "Wait for the hero to finish the action!!");
    EXPECT_EQ(Hero()->WeaponID(), CharID::WEAPON01_0);
    EXPECT_TRUE(bag->IsShown());

    Hero()->SetStatus(HeroMain::Status::IDLE);
    axe->btn_Use->onClick.Invoke();
    EXPECT_EQ(Hero()->WeaponID(), CharID::WEAPON02_0);
    // Still the 10 from the layout: a weapon taken from the bag changes what is in hand and adds
    // nothing to the hero's power.
    EXPECT_EQ(Hero()->Power(), 10);
    // The frame does not have to vanish at the press; sixty frames leave time for it to close.
    Frames(60);
    EXPECT_FALSE(bag->IsShown());
}

TEST_F(BagScreenTest, AnEmptyBagSaysSo) {
    Fill({}, CharID::WEAPON00_0);
    BagFrame* bag = Open();
    EXPECT_EQ(bag->GetNumberOfCells(*bag->myScroller), 0);
    EXPECT_TRUE(bag->objEmpty->activeSelf());
}

TEST_F(BagScreenTest, EachWeaponInTheBagShowsItsOwnPicture) {
    const std::vector<CharID> weapons = {CharID::WEAPON01_0, CharID::WEAPON02_0, CharID::WEAPON03_0,
                                         CharID::WEAPON04_0, CharID::WEAPON01_2, CharID::WEAPON00_0};
    std::vector<CharStack> stacks;
    for (CharID id : weapons) stacks.push_back({id, 1});
    Fill(stacks, CharID::WEAPON01_0);
    BagFrame* bag = Open();
    ASSERT_NE(bag, nullptr);
    // Keyed by id, so the size check below proves that all six different weapons had a slot in an
    // active cell, over two rows.
    std::map<CharID, std::shared_ptr<engine::Sprite>> shown;
    for (auto& h : bag->myScroller->activeCellViews()) {
        auto* row = static_cast<BagFloorShow*>(h.Get());
        for (BagView* v : {row->skinView1.Get(), row->skinView2.Get(), row->skinView3.Get()})
            if (v->model) shown[v->model->CharID()] = v->charStackView->icon->sprite;
    }
    ASSERT_EQ(shown.size(), weapons.size());
    const auto missing = engine::SpriteLibrary::Get("missing");
    std::set<const engine::Sprite*> distinct;
    for (CharID id : weapons) {
        const CharBase* weapon = CharStack(id, 1).CharBase();
        ASSERT_NE(weapon, nullptr) << ToString(id);
        SCOPED_TRACE(weapon->Icon());
        ASSERT_NE(shown[id], nullptr);
        EXPECT_EQ(shown[id], engine::SpriteLibrary::Get(weapon->Icon())) << "the weapon's own art";
        // Needed beside the equality above: if an icon's lookup fell back to the "missing"
        // picture, both sides of that check would hold the same sprite and it would pass.
        EXPECT_NE(shown[id], missing);
        // Sprites are told apart by address, so two weapons sharing one picture make the set
        // smaller than the list.
        distinct.insert(shown[id].get());
    }
    EXPECT_EQ(distinct.size(), weapons.size());
}
