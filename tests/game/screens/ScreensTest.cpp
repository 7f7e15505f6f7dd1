/*
 * Checks the game's main screens (HUD, victory, defeat, world map, home menu and notices) for the
 * texts, rewards and timings that a player would see. Pure rules such as titles and coin rewards
 * are tested through static functions without a scene; the rest build a frame manager from
 * templates, push a frame and move time with Step. Amounts paid are read back from the player data
 * in DataManager, so a test records the balance before a claim and compares afterwards. Timed
 * behaviour is usually checked just before and just after the expected moment, which pins the
 * duration without relying on an exact frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/PoolManager.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/meta/CollectionController.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelWinCodition.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/RigNames.h"
#include "game/scenes/ConfirmTemplates.h"
#include "game/scenes/ManagerTemplates.h"
#include "game/scenes/QuestScreenTemplate.h"
#include "game/scenes/RewardTemplates.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/scenes/SettingTemplates.h"
#include "game/scenes/ShopTemplates.h"
#include "game/scenes/WorkshopScene.h"
#include "game/screens/CastleEditorFrame.h"
#include "game/screens/ContinentsFrame.h"
#include "game/screens/FrameManager.h"
#include "game/screens/GameFrame.h"
#include "game/screens/GameFrameLayout.h"
#include "game/screens/HomeUIManager.h"
#include "game/screens/LoserFrame.h"
#include "game/screens/TextNotify.h"
#include "game/screens/VictoryFrame.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
// Gives each test a newly created player and an empty set of screens. Tests add only the templates
// they need through MakeFrames, and managers such as GamePlayManager or PoolManager exist only
// where a test creates them.
class ScreensTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameObject* go = GameObject::Create("DataManager");
        data = go->AddComponent<DataManager>();
        data->SetPlayerData(PlayerData::CreateNew());
    }
    void TearDown() override {
        EventDispatcher::Clear();
        GameFixture::TearDown();
    }
    // Registers the templates while the object is inactive, so the manager wakes with a complete
    // list. The 1080 by 1920 root gives the frames a fixed size to lay out in.
    FrameManager* MakeFrames(std::vector<FrameBase*> templates) {
        GameObject* go = GameObject::Create<RectTransform>("FrameManager");
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        go->SetActive(false);
        auto* m = go->AddComponent<FrameManager>();
        for (auto* t : templates) m->lstFrameCollectes.push_back(t);
        go->SetActive(true);
        return m;
    }
    int Coins() const { return ItemCount(ItemID::COIN); }
    int Gems() const { return ItemCount(ItemID::GEM); }
    // Returns the amount of the first stack with this id, or zero when the player has no such
    // stack, so balances can be compared without first checking that the item exists.
    int ItemCount(ItemID id) const {
        for (auto& s : data->PlayerData().Eventory)
            if (s.ItemID() == id) return s.Amount();
        return 0;
    }
    DataManager* data = nullptr;
};

// A null handle counts as hidden. Only the button's own active flag is read, not that of its
// parents.
bool Visible(const Handle<Button>& b) { return b && b->gameObject()->activeSelf(); }
}  // namespace

TEST(GameFrameRules, ConditionTextsAndLevelTitle) {
    EXPECT_EQ(GameFrame::GetCoditionByTypeCodition(LevelWinCodition::KILLBOSS), "KILL THE BOSS");
    EXPECT_EQ(GameFrame::GetCoditionByTypeCodition(LevelWinCodition::SAVEPRINCESS), "SAVE THE PRINCESS");
    EXPECT_EQ(GameFrame::GetCoditionByTypeCodition(LevelWinCodition::KILLALLENEMY), "KILL ALL ENEMIES");
    // A value outside the three known goals must fall back to the kill-all text.
    EXPECT_EQ(GameFrame::GetCoditionByTypeCodition(static_cast<LevelWinCodition>(7)), "KILL ALL ENEMIES");
    // Levels are stored from zero and shown from one, so stored 11 reads 12. The defeat screen
    // uses the same shift with different capitals.
    EXPECT_EQ(GameFrame::LevelTitle(0), "LEVEL 1");
    EXPECT_EQ(GameFrame::LevelTitle(11), "LEVEL 12");
    EXPECT_EQ(LoserFrame::LevelTitle(4), "Level 5");
}

// The bonus lies between 1 and power - 1. Powers 0 and 1 leave that range empty, so they must
// still give 1.
TEST(GameFrameRules, PowerBonusStaysBetweenOneAndBelowTheHerosPower) {
    EXPECT_EQ(GameFrame::DrawPowerBonus(1), 1);
    EXPECT_EQ(GameFrame::DrawPowerBonus(0), 1);
    EXPECT_EQ(GameFrame::DrawPowerBonus(2), 1);
    std::set<int> seen;
    // With an even draw over five values, 400 tries make missing one of them practically
    // impossible, so the size check below does not fail by chance.
    for (int i = 0; i < 400; ++i) {
        int v = GameFrame::DrawPowerBonus(6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u) << "every value from 1 to power - 1 comes up";
}

TEST(VictoryRules, CoinRewardIsTwentyFivePerLevelPlusTwentyFivePlusTheBag) {
    // For level 9 with 100 in the bag: 25 * 9 + 25 + 100 = 350. Level 0 with an empty bag still
    // pays the base 25.
    struct Case {
        int level, bag, coins;
    } cases[] = {{0, 0, 25}, {0, 12, 37}, {1, 0, 50}, {1, 7, 57}, {9, 100, 350}};
    for (auto c : cases)
        EXPECT_EQ(VictoryFrame::CoinReward(c.level, c.bag), c.coins) << c.level << " " << c.bag;
}

TEST_F(ScreensTest, HudShowsTheTitleAndGoalWhenALevelStartsAndSlidesTheSideControls) {
    FrameManager* m = MakeFrames({ScreenTemplates::GameFrame()});
    auto* hud = m->Push<GameFrame>();
    ASSERT_NE(hud, nullptr);
    // START fills in the texts while the side icons still sit at their hidden anchor; END is what
    // sends them sliding to the shown one. The 0.6 s step covers the slide.
    EventKey::LoadLevel start;
    start.StatusLevel = StatusLoadLevel::START;
    EventDispatcher::Dispatch(start);
    EXPECT_EQ(hud->txt_UI->text(), "LEVEL 1") << "no play controller: stored level 0 shows 1";
    EXPECT_EQ(hud->txt_Codition->text(), "KILL ALL ENEMIES");
    GameFrameIcon* icon = hud->lstGFIcon.front().Get();
    EXPECT_EQ(icon->target->anchoredPosition(), icon->anchoHide);
    EventKey::LoadLevel end;
    end.StatusLevel = StatusLoadLevel::END;
    EventDispatcher::Dispatch(end);
    Step(0.6f);
    EXPECT_NEAR(icon->target->anchoredPosition().x, icon->anchoShow.x, 0.5f);
    EXPECT_FALSE(Visible(hud->btn_BackPlay));
    hud->ButtonZoom();
    EXPECT_FALSE(Visible(hud->btn_BackPlay)) << "no hero: zoom does nothing";
}

// The label rises by hightMore over timeDisapear seconds and then hides. A second notice must
// replace the text, return the label to its start and get a full second of its own.
TEST_F(ScreensTest, TwoNoticesInARowRestartTheRiseFromTheAnchor) {
    GameObject* go = GameObject::Create<RectTransform>("Notice");
    go->SetActive(false);
    auto* notify = go->AddComponent<TextNotify>();
    GameObject* label = GameObject::Create<RectTransform>("Label", go->transform());
    notify->txt_Notify = label->AddComponent<Text>();
    notify->hightMore = 200;
    notify->timeDisapear = 1;
    go->SetActive(true);
    Frames(1);
    EXPECT_FALSE(label->activeSelf());
    notify->Show("Hero isn't ready!!!");
    Step(0.5f);
    float risen = label->transform()->localPosition().y;
    // More than half of the 200 units after half of the time, so the rise is faster at the
    // beginning than at the end.
    EXPECT_GT(risen, 100);
    notify->Show("Ads are not ready!");
    EXPECT_EQ(notify->txt_Notify->text(), "Ads are not ready!");
    EXPECT_FLOAT_EQ(label->transform()->localPosition().y, 0);
    // This is 1.1 s after the first notice, when its own run would already have hidden the label.
    // Only 0.6 s of the second run has passed, so the label must still be there; it goes by 1.1 s.
    Step(0.6f);
    EXPECT_TRUE(label->activeSelf()) << "the second rise runs its whole time";
    Step(0.5f);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_EQ(TextNotify::LastText(), "Ads are not ready!");
}

namespace {
// Names the animation on track 0 of the chest skeleton, or gives an empty string if the rig,
// graphic, state or track entry is absent. Comparing it with chestAnim shows that the chosen
// animation really reached the skeleton.
std::string ChestPlaying(const VictoryFrame& win) {
    const RigUIBase* chest = win.rigChestGem.Get();
    const engine::SkeletonGraphic* g = chest ? chest->AnimSke() : nullptr;
    const engine::TrackEntry* e = g && g->state() ? g->state()->GetCurrent(0) : nullptr;
    return e ? e->animation->name : "";
}
}  // namespace

TEST_F(ScreensTest, FirstWinHasNoContinueButtonAndAFreeBonusThatCreditsDouble) {
    FrameManager* m = MakeFrames({ScreenTemplates::VictoryFrame()});
    // The pass is recorded before the frame is pushed, and the level number decides between the
    // first-win and later-win layouts.
    data->PlayerData().PassLevel(0);
    int coins = Coins();
    auto* win = m->Push<VictoryFrame>();
    // The second argument is the coin bag and the third the gems. Level 0 with a bag of 12 shows
    // 25 + 12 = 37 coins, and without a gem stack the gem view shows zero.
    win->OnShowReward(0, CharStack(CharID::NONE, 12), std::nullopt);
    EXPECT_FALSE(win->showNormal);
    EXPECT_TRUE(win->txtNoAds->activeSelf());
    EXPECT_FALSE(win->iconAds->gameObject()->activeSelf());
    EXPECT_EQ(win->itemStackCoinView->Model(), ItemStack(ItemID::COIN, 37));
    EXPECT_EQ(win->itemStackGemView->Model(), ItemStack(ItemID::GEM, 0));
    EXPECT_EQ(win->chestAnim, win->animCoin);
    EXPECT_EQ(ChestPlaying(*win), win->animCoin) << "the chest skeleton plays the coin opening";
    // Well past the three seconds after which later wins show the continue button.
    Step(4);
    EXPECT_FALSE(Visible(win->btn_BtnNextLevel)) << "the first win never shows the continue button";
    win->GetBonusReward();
    EXPECT_FALSE(win->btn_Ads->interactable());
    EXPECT_EQ(Coins(), coins + 74) << "no flight overlay: credited at once, twice the shown coins";
}

TEST_F(ScreensTest, LaterWinsShowContinueAfterThreeSecondsAndIgnoreASecondPress) {
    FrameManager* m = MakeFrames({ScreenTemplates::VictoryFrame()});
    data->PlayerData().PassLevel(1);
    auto* win = m->Push<VictoryFrame>();
    // Without a coin bag, level 1 pays 25 * 1 + 25 = 50 coins, and the gem stack adds 3 gems and
    // selects the gem animation.
    win->OnShowReward(1, std::nullopt, CharStack(CharID::NONE, 3));
    EXPECT_TRUE(win->showNormal);
    EXPECT_TRUE(win->iconAds->gameObject()->activeSelf());
    EXPECT_EQ(win->chestAnim, win->animGem);
    EXPECT_EQ(ChestPlaying(*win), win->animGem) << "the chest skeleton plays the gem opening";
    EXPECT_NE(win->animGem, win->animCoin);
    // Hidden at 2.9 s and visible at 3.1 s, which brackets the three-second delay.
    Step(2.9f);
    EXPECT_FALSE(Visible(win->btn_BtnNextLevel));
    Step(0.2f);
    EXPECT_TRUE(Visible(win->btn_BtnNextLevel));
    int coins = Coins(), gems = Gems();
    // Both presses arrive with no time passing between them, so the first must lock the claim
    // immediately; otherwise the coins would rise by 100.
    win->Btn_NextLevel();
    win->Btn_NextLevel();
    EXPECT_EQ(Coins(), coins + 50) << "the normal claim credits the shown amounts once";
    EXPECT_EQ(Gems(), gems + 3);
    // The manager shows the same frame instance again, so win still points at it and its button
    // can be checked.
    m->Push<VictoryFrame>();
    EXPECT_TRUE(win->btn_BtnNextLevel->interactable()) << "showing again unlocks the buttons";
}

TEST_F(ScreensTest, DefeatScreenTexts) {
    FrameManager* m = MakeFrames({ScreenTemplates::LoserFrame()});
    data->PlayerData().Level = 4;
    // Fetches the instance that the later push will show, so values set on it now are the ones
    // read at opening.
    auto* lose = m->GetFrame<LoserFrame>();
    ASSERT_NE(lose, nullptr);
    // What the player reads comes from the frame's values when it opens, not from the template's labels.
    lose->power = 7;
    lose->gem = ItemStack(ItemID::GEM, 3);
    for (auto* t : {lose->txtLevel.Get(), lose->txtPower.Get(), lose->txtGem.Get()}) t->SetText("");
    m->Push<LoserFrame>();
    EXPECT_EQ(lose->txtLevel->text(), "Level 5");
    EXPECT_EQ(lose->txtPower->text(), "+7");
    EXPECT_EQ(lose->txtGem->text(), "+3");
}

namespace {
// Adds an opener for the world map. The map leaves by itself if nobody taps; a tap brings in a
// continue phase with its own timing, and the tests below separate these paths.
class WorldMapTest : public ScreensTest {
  protected:
    ContinentsFrame* Open(float timeCount = 15) {
        FrameManager* m = MakeFrames({ScreenTemplates::ContinentsFrame()});
        // Set before the push so that the countdown starts from this value.
        m->GetFrame<ContinentsFrame>()->timeCount = timeCount;
        auto* map = m->Push<ContinentsFrame>();
        Frames(1);
        return map;
    }
};
}  // namespace

TEST_F(WorldMapTest, WithoutATapTheMapLeavesAfterFifteenSeconds) {
    ContinentsFrame* map = Open();
    // Still open at 14.8 s and leaving at 15.1 s. The continue button must not appear on this
    // path, since nothing was tapped.
    Step(14.8f);
    EXPECT_FALSE(map->Leaving());
    Step(0.3f);
    EXPECT_TRUE(map->Leaving());
    EXPECT_FALSE(Visible(map->btn_Select));
}

// The checks fall at 14.9 and 15.1 s for the button, then at 19.9 and 20.1 s for the exit. An
// early tap therefore does not bring the button forward, and the map leaves five seconds after
// showing it.
TEST_F(WorldMapTest, ATapAtThreeSecondsShowsContinueAtFifteenAndLeavesAtTwenty) {
    ContinentsFrame* map = Open();
    Step(3);
    map->tabManager->OnSelect(2, true);
    EXPECT_EQ(map->selectIndex, 2);
    Step(11.9f);
    EXPECT_FALSE(Visible(map->btn_Select));
    Step(0.2f);
    EXPECT_TRUE(Visible(map->btn_Select));
    EXPECT_FALSE(map->Leaving());
    Step(4.8f);
    EXPECT_FALSE(map->Leaving());
    Step(0.2f);
    EXPECT_TRUE(map->Leaving());
}

TEST_F(WorldMapTest, ASecondTapDuringTheContinuePhaseLeavesOnlyThroughTheButton) {
    // An automatic exit later than the hold, so a first tap can come after the hold.
    ContinentsFrame* map = Open(30);
    // The 15 s hold is over and the 30 s exit is still ahead, so this first tap shows the button
    // at once.
    Step(15.1f);
    map->HalderSelect(0);
    EXPECT_TRUE(Visible(map->btn_Select));
    Step(1);
    map->HalderSelect(1);
    // Reaches 26.1 s, beyond the five seconds that a single tap would allow and still short of the
    // 30 s count. The second tap must therefore have cancelled the automatic exit.
    Step(10);
    EXPECT_FALSE(map->Leaving());
    map->btn_Select->onClick.Invoke();
    EXPECT_TRUE(map->Leaving());
}

// Anchors are fractions of the parent, so on a 2400-high screen each banner's height is divided by
// 2400 to keep its size in units. The zero sizeDelta leaves the anchors alone to define the view's
// size.
TEST_F(WorldMapTest, TallScreensKeepTheBannerAreasAtTheirReferenceSize) {
    ContinentsFrame* map = Open();
    map->FitScrollView(2400);
    RectTransform* view = map->rectScrollView.Get();
    EXPECT_NEAR(view->anchorMin().y, map->botBanner / 2400, 1e-6);
    EXPECT_NEAR(view->anchorMax().y, 1 - map->topBanner / 2400, 1e-6);
    EXPECT_EQ(view->sizeDelta(), (Vec2{0, 0}));
}

TEST_F(ScreensTest, EveryCycleAnimatesEachMenuButtonOnce) {
    GameObject* go = GameObject::Create("Home");
    // Kept inactive until the delay is set and the rig list is filled, so the menu's cycle starts
    // with all three buttons.
    go->SetActive(false);
    auto* ui = go->AddComponent<HomeUIManager>();
    ui->timeDelay = 1;
    std::vector<int> played(3, 0);
    for (int i = 0; i < 3; ++i) {
        RigUIBase* rig = CastRigs::BuildMenuGlint(*GameObject::Create("Button", go->transform()), 100);
        ASSERT_TRUE(rig->AnimSke() && rig->AnimSke()->valid());
        // Counts only starts of the idle animation, so any other animation on the same rig does
        // not disturb the result. The index is captured by value because it changes with the loop.
        rig->AnimSke()->state()->onStart += [&played, i](engine::TrackEntry* e) {
            if (e->animation->name == RigNames::Name("menuButton", "animIdle"))
                ++played[static_cast<size_t>(i)];
        };
        ui->lstRig.push_back(rig);
    }
    go->SetActive(true);
    for (int cycle = 1; cycle <= 3; ++cycle) {
        // Three buttons at a delay of one second make a three-second cycle. After each one, every
        // count must equal the cycle number, so no button is skipped or played twice.
        Step(3);
        for (int n : played) EXPECT_EQ(n, cycle) << "cycle " << cycle;
    }
}

TEST_F(ScreensTest, ZoomAndPowerOnlyTellTheNoticeWhileTheHeroIsBusy) {
    GameObject* gpGo = GameObject::Create("GamePlayManager");
    gpGo->SetActive(false);
    auto* gp = gpGo->AddComponent<GamePlayManager>();
    // Disabled before its object wakes, so the manager serves here only to supply the hero; the
    // assertion below confirms that CurrentHero finds it in this state.
    gp->SetEnabled(false);
    gpGo->SetActive(true);
    auto* hero = GameObject::Create("Hero")->AddComponent<HeroMain>();
    gp->hero = hero;
    ASSERT_EQ(GamePlayManager::CurrentHero(), hero);
    FrameManager* m = MakeFrames({ScreenTemplates::GameFrame()});
    auto* hud = m->Push<GameFrame>();
    // ACTION marks the hero as busy. Both buttons must then leave the HUD and the hero's status
    // alone, and their differently worded notices show which button spoke.
    hero->status = HeroMain::Status::ACTION;
    hud->ButtonZoom();
    EXPECT_EQ(PlayHooks::LastNotice(), "Hero is not ready !!!");
    EXPECT_FALSE(Visible(hud->btn_BackPlay));
    EXPECT_FALSE(hud->iconZoomWaring->activeSelf());
    hud->ButtonPower();
    EXPECT_EQ(PlayHooks::LastNotice(), "Hero isn't ready!!!");
    EXPECT_EQ(hero->STTHero(), HeroMain::Status::ACTION);
    // The last notice lives in shared hooks that this fixture's TearDown does not reset.
    PlayHooks::Reset();
}

// With the collection overlay present, the player data is paid at the press while Arriving holds
// the part still in flight. The counters can leave that part out until the icons land, and landing
// must not pay a second time.
TEST_F(ScreensTest, ClaimsCreditAtThePressAndTheCountersWaitForTheIcons) {
    GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    GameObject* overlay = Instantiate(ManagerTemplates::Collection());
    ASSERT_NE(overlay, nullptr);
    FrameManager* m = MakeFrames({ScreenTemplates::VictoryFrame()});
    data->PlayerData().PassLevel(0);
    int coins = Coins(), gems = Gems();
    auto* win = m->Push<VictoryFrame>();
    // Shown amounts are 25 coins for level 0 and 4 gems; the bonus doubles them to 50 and 8.
    win->OnShowReward(0, std::nullopt, CharStack(CharID::NONE, 4));
    win->GetBonusReward();
    EXPECT_EQ(Coins(), coins + 50) << "paid with the press, twice the shown amounts";
    EXPECT_EQ(Gems(), gems + 8);
    EXPECT_FALSE(data->PlayerData().lstPendingReward.size()) << "no longer on offer";
    // Early enough that the icons are still flying, so the whole paid amount is reported as
    // arriving.
    Step(0.3f);
    EXPECT_EQ(CollectionController::Arriving(ItemID::COIN), 50) << "the counters count it in on landing";
    EXPECT_EQ(CollectionController::Arriving(ItemID::GEM), 8);
    Step(3);
    EXPECT_EQ(CollectionController::Arriving(ItemID::COIN), 0);
    EXPECT_EQ(CollectionController::Arriving(ItemID::GEM), 0);
    EXPECT_EQ(Coins(), coins + 50) << "the flights pay nothing more";
    EXPECT_EQ(Gems(), gems + 8);
    EXPECT_FALSE(win->gameObject()->activeSelf()) << "the frame closes after the coin flight";
}

TEST_F(ScreensTest, EveryIconOnTheScreensIsArtFromTheLibrary) {
    // The sprite returned for this name is the placeholder, and images are compared with it by
    // pointer.
    const auto missing = engine::SpriteLibrary::Get("missing");
    ASSERT_NE(missing, nullptr);
    const std::vector<FrameBase*> frames = {
        ScreenTemplates::HomeFrame(),      ScreenTemplates::CastleFrame(),
        ScreenTemplates::EventFrame(),     ScreenTemplates::ContinentsFrame(),
        ScreenTemplates::GameFrame(),      ScreenTemplates::VictoryFrame(),
        ScreenTemplates::LoserFrame(),     ScreenTemplates::PopupRewardFrame(),
        ShopTemplates::ShopFrame(),        ShopTemplates::BagFrame(),
        ShopTemplates::ADShopFrame(),      RewardTemplates::DailyFrame(),
        RewardTemplates::SpinFrame(),      SettingTemplates::SettingFrame(),
        SettingTemplates::RateFrame(),     SettingTemplates::RateFrameFake(),
        QuestScreenTemplate::QuestFrame(), ConfirmTemplates::ConfirmFrame(),
        WorkshopScene::EditorFrame()};
    engine::LogCapture log;
    int icons = 0;
    for (FrameBase* frame : frames) {
        ASSERT_NE(frame, nullptr);
        // Passing true includes inactive children, so icons that are hidden at first are checked
        // too.
        for (const Image* image : frame->gameObject()->GetComponentsInChildren<Image>(true)) {
            EXPECT_NE(image->sprite, missing)
                << frame->gameObject()->name << "/" << image->gameObject()->name;
            // Adds one for each image named Icon. The minimum below keeps the test from passing on
            // templates that contain hardly any icons.
            icons += image->gameObject()->name == "Icon";
        }
    }
    EXPECT_GT(icons, 20);
    EXPECT_FALSE(log.Contains("missing asset art/")) << "a screen names art the library lacks";
}
