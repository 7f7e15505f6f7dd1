/*
 * Runs the menu and HUD screens against a new player record and checks what they display and what
 * they write back. The first fixture creates the data manager, and its tests adjust the player
 * data, build a FrameManager from the game's own screen templates, then press buttons or call
 * components and read the labels, positions and item counts. The second fixture builds the whole
 * world map scene at several screen sizes and compares on-screen rectangles through small geometry
 * helpers. Player data has to be in place before a screen is opened, because screens read it as
 * they are shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/meta/CollectionController.h"
#include "game/presentation/effects/ControllerLights.h"
#include "game/presentation/rig/HeroRig.h"
#include "game/presentation/rig/HomeHeroRig.h"
#include "game/presentation/rig/RigNames.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/scenes/WorldMapScene.h"
#include "game/screens/ContinentsFrame.h"
#include "game/screens/ContinentsScene.h"
#include "game/screens/FrameManager.h"
#include "game/screens/GameFrame.h"
#include "game/screens/GameFrameCheat.h"
#include "game/screens/GameFrameIcon.h"
#include "game/screens/GameFrameMinimap.h"
#include "game/screens/HomeFrame.h"
#include "game/screens/PopupRewardFrame.h"
#include "game/screens/TabMember.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
class MenuScreensTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->SetPlayerData(PlayerData::CreateNew());
    }
    void TearDown() override {
        // The dispatcher is shared by the whole process, so subscriptions are dropped here and
        // cannot carry over into the next test.
        EventDispatcher::Clear();
        GameFixture::TearDown();
    }
    // Builds the manager on a 1080 by 1920 rectangle and activates it last, so that the first
    // frame and templates are known when it wakes. A null first frame opens nothing by itself.
    FrameManager* MakeFrames(FrameBase* first, std::vector<FrameBase*> templates) {
        GameObject* go = GameObject::Create<RectTransform>("FrameManager");
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        go->SetActive(false);
        auto* m = go->AddComponent<FrameManager>();
        m->firstFrame = first;
        for (auto* t : templates) m->lstFrameCollectes.push_back(t);
        go->SetActive(true);
        return m;
    }
    // Gives the amount of the first stack with this id, or 0 when the player holds none, so
    // callers can compare before and after without checking that the stack exists.
    int Count(ItemID id) const {
        for (auto& s : data->PlayerData().Eventory)
            if (s.ItemID() == id) return s.Amount();
        return 0;
    }
    DataManager* data = nullptr;
};
}  // namespace

// The label is the stored level plus one: 0 reads "1" and 4 reads "5". At the largest int, adding
// one would overflow, so the number is shown as stored.
TEST_F(MenuScreensTest, HomeShowsTheLevelThePlayButtonStartsAndLaterScreensOpenNothing) {
    struct Case {
        int stored;
        const char* shown;
    } cases[] = {{0, "1"}, {4, "5"}, {2147483647, "2147483647"}};  // the last one stays on its number
    for (auto c : cases) {
        data->PlayerData().Level = c.stored;
        FrameBase* home = ScreenTemplates::HomeFrame();
        FrameManager* m = MakeFrames(home, {home, ScreenTemplates::CastleFrame()});
        auto* f = m->GetFrame<HomeFrame>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->textLevel->text(), c.shown);
        // The count of released frames is the evidence here: a button whose screen has no template
        // must neither create an instance nor fail.
        size_t before = m->lstFrameReleases.size();
        f->btn_Shop->onClick.Invoke();
        f->btn_Spin->onClick.Invoke();
        EXPECT_EQ(m->lstFrameReleases.size(), before) << "no shop or wheel template: nothing opens";
        f->btn_Castle->onClick.Invoke();
        EXPECT_EQ(m->OpenFrameNames(), (std::vector<std::string>{"HomeFrame", "CastleFrame"}));
        // Removes this round's manager and lets a frame pass, so the next case does not run beside
        // the screens of the previous one.
        Object::Destroy(m->gameObject());
        Frames(1);
    }
}

// Letters, digits, dots and underscores are accepted from the setting. A value with characters
// such as "&", ";" or a space is dropped as a whole, and the link falls back to the built-in
// package instead of carrying the text along.
TEST_F(MenuScreensTest, StoreLinkUsesTheSettingOnlyWhenItIsAPackageName) {
    EXPECT_EQ(HomeFrame::StoreUrl(), "market://details?id=com.parapet.castle");
    engine::PlayerPrefs::SetString(HomeFrame::STORE_ID_SETTING, "org.example.game_2");
    EXPECT_EQ(HomeFrame::StoreUrl(), "market://details?id=org.example.game_2");
    engine::PlayerPrefs::SetString(HomeFrame::STORE_ID_SETTING, "x&evil=1; rm -rf /");
    EXPECT_EQ(HomeFrame::StoreUrl(), "market://details?id=com.parapet.castle");
}

// Back at level 0 stays at 0, two steps forward give 2, and one back gives 1, so the refused step
// is not remembered and subtracted later.
TEST_F(MenuScreensTest, CheatPanelStepsLevelsButNeverBelowZero) {
    auto* cheat = GameObject::Create("Cheat")->AddComponent<GameFrameCheat>();
    cheat->ButtonBack();
    EXPECT_EQ(data->PlayerData().Level, 0);
    cheat->ButtonNext();
    cheat->ButtonNext();
    EXPECT_EQ(data->PlayerData().Level, 2);
    cheat->ButtonBack();
    EXPECT_EQ(data->PlayerData().Level, 1);
}

// The HUD keeps the cheat panel it found, and finds the one that took its place.
TEST_F(MenuScreensTest, TheHudFindsItsCheatPanelAgainOnceItIsReplaced) {
    GameObject* hudGo = GameObject::Create<RectTransform>("Hud");
    auto* hud = hudGo->AddComponent<GameFrame>();
    EXPECT_EQ(hud->Cheat(), nullptr);
    GameObject* first = GameObject::Create<RectTransform>("Cheat", hudGo->transform());
    first->SetActive(false);
    auto* cheat = first->AddComponent<GameFrameCheat>();
    EXPECT_EQ(hud->Cheat(), cheat) << "an inactive panel counts";
    // The HUD has already returned this panel once, so a kept reference now points at a destroyed
    // object. The step lets the destruction take effect before the replacement is added, and the
    // next lookup must search again.
    Object::Destroy(first);
    Step(0.1f);
    auto* second =
        GameObject::Create<RectTransform>("Cheat", hudGo->transform())->AddComponent<GameFrameCheat>();
    EXPECT_EQ(hud->Cheat(), second);
}

TEST_F(MenuScreensTest, SideControlSnapsOutAndSlidesIn) {
    GameObject* go = GameObject::Create<RectTransform>("Icon");
    // Both anchors are set while the object is inactive and target is left empty, so activation
    // has to fill it with the object's own rectangle.
    go->SetActive(false);
    auto* icon = go->AddComponent<GameFrameIcon>();
    icon->anchoShow = {100, 0};
    icon->anchoHide = {-200, 0};
    go->SetActive(true);
    ASSERT_NE(icon->target.Get(), nullptr) << "its own rectangle when none is set";
    icon->Show(true);
    // Leaves the slide towards 100 partly done. Hiding must both jump to the hidden anchor and
    // stop that slide, otherwise the 0.6 s wait would carry the icon back into view.
    Step(0.2f);
    icon->Show(false);
    EXPECT_EQ(icon->target->anchoredPosition(), icon->anchoHide);
    Step(0.6f);
    EXPECT_EQ(icon->target->anchoredPosition(), icon->anchoHide) << "the killed slide does not come back";
    icon->Show(true);
    Step(0.6f);
    EXPECT_NEAR(icon->target->anchoredPosition().x, 100, 0.01f);
}

TEST_F(MenuScreensTest, MinimapTogglesBetweenItsSmallAndLargePlacement) {
    GameObject* root = GameObject::Create<RectTransform>("Root");
    auto place = [&](const char* name, Vec3 at) {
        GameObject* go = GameObject::Create<RectTransform>(name, root->transform());
        go->transform()->SetPosition(at);
        return static_cast<RectTransform*>(go->transform());
    };
    RectTransform* panel = place("Panel", {900, 1700, 0});
    panel->SetLocalScale({0.8f, 0.8f, 0.8f});
    // The panel is switched off while the component is wired, so it wakes with its rectangle, both
    // placements and its speed already set.
    panel->gameObject()->SetActive(false);
    auto* map = panel->gameObject()->AddComponent<GameFrameMinimap>();
    map->rect = panel;
    map->rectMin = place("Min", {900, 1700, 0});
    map->rectMax = place("Max", {540, 960, 0});
    map->speed = 1000;
    panel->gameObject()->SetActive(true);
    map->BtnMinimap();
    EXPECT_FALSE(map->miniMap_min);
    // The two placements are 360 apart across and 740 apart in height, about 823 units in a
    // straight line, and the wait is long enough to cover that at the speed set above.
    Step(1.2f);
    EXPECT_NEAR(panel->position().x, 540, 0.5f);
    // The large state has three times the panel's starting scale, 0.8 to 2.4, and the way back
    // must restore 0.8 rather than shrink from a new base.
    EXPECT_NEAR(panel->localScale().x, 2.4f, 1e-3);
    map->BtnMinimap();
    Step(1.2f);
    EXPECT_TRUE(map->miniMap_min);
    EXPECT_NEAR(panel->position().y, 1700, 0.5f);
    EXPECT_NEAR(panel->localScale().x, 0.8f, 1e-3);
}

TEST_F(MenuScreensTest, RewardPopupShowsItsStacksAndTheDoubledClaimCreditsWhatItFlies) {
    FrameManager* m = MakeFrames(nullptr, {ScreenTemplates::PopupRewardFrame()});
    auto* popup = m->GetFrame<PopupRewardFrame>();
    // The list is set before Show, which builds one view per stack: two stacks give two views.
    popup->SetRewards({ItemStack(ItemID::COIN, 40), ItemStack(ItemID::GEM, 3)});
    popup->Show();
    EXPECT_EQ(popup->ViewCount(), 2);
    // Totals are compared with a starting count, because a new player may already own some of
    // these items.
    int coins = Count(ItemID::COIN), gems = Count(ItemID::GEM);
    // The argument multiplies each stack, so 40 coins credit 80 and 3 gems credit 6. Claiming also
    // uses up the list, which is why the second Show has no views.
    popup->Claim(2);
    EXPECT_EQ(Count(ItemID::COIN), coins + 80);
    EXPECT_EQ(Count(ItemID::GEM), gems + 6);
    popup->Show();
    EXPECT_EQ(popup->ViewCount(), 0) << "a claimed list is not granted twice";
}

TEST_F(MenuScreensTest, WorldMapSceneOpensTheMapAtOnceWithoutAnAppOpenAdvertisement) {
    FrameManager* m = MakeFrames(nullptr, {ScreenTemplates::ContinentsFrame()});
    // Adding the component is all the test does. The scene script must find the manager created
    // above and open the map within one frame.
    GameObject::Create("ContinentsScene")->AddComponent<ContinentsScene>();
    Frames(1);
    ASSERT_NE(m->GetFrame<ContinentsFrame>(), nullptr);
    EXPECT_TRUE(m->GetFrame<ContinentsFrame>()->IsShown());
}

// The home screen's hero wears the player's skin and plays the table's animations; its light strips run.
TEST_F(MenuScreensTest, HomeShowsTheHeroInThePlayersSkinAndRunningLights) {
    // The skin is chosen before the home screen is built, so the hero has to pick it up from the
    // player data when it is shown.
    data->PlayerData().SkinID = ItemID::Skin_03;
    FrameBase* home = ScreenTemplates::HomeFrame();
    FrameManager* m = MakeFrames(home, {home});
    Frames(2);
    auto* hero = engine::FindObjectOfType<HomeHeroRig>();
    ASSERT_NE(hero, nullptr);
    SkeletonGraphic* g = hero->rig->AnimSke();
    ASSERT_TRUE(g && g->valid());
    // The hero may play any entry of its animation list, so only membership is checked. Each light
    // strip is held to the first entry of its own list.
    const auto anims = RigNames::List("homeHero", "lstAnim");
    ASSERT_NE(g->state()->GetCurrent(0), nullptr);
    EXPECT_NE(std::find(anims.begin(), anims.end(), g->state()->GetCurrent(0)->animation->name), anims.end());
    EXPECT_EQ(hero->rig->Skins().front(), HeroRig::BodySkinName(ItemID::Skin_03));
    const auto lights = engine::FindObjectsOfType<ControllerLights>();
    ASSERT_GE(lights.size(), 1u);
    for (ControllerLights* l : lights) {
        ASSERT_NE(l->uiRig->AnimSke()->state()->GetCurrent(0), nullptr);
        EXPECT_EQ(l->uiRig->AnimSke()->state()->GetCurrent(0)->animation->name, l->lstAnim[0]);
    }
    Object::Destroy(m->gameObject());
}

namespace {
struct MapShape {
    int width, height;
};

// Corners 0 and 2 lie on a diagonal, which is enough for a rectangle that is not rotated. Taking
// the minimum and maximum keeps width and height positive even if a scale mirrors the rectangle.
Rect ScreenRectOf(const Transform* t) {
    Vec3 c[4];
    static_cast<const RectTransform*>(t)->GetWorldCorners(c);
    const float x0 = std::min(c[0].x, c[2].x), y0 = std::min(c[0].y, c[2].y);
    return {x0, y0, std::max(c[0].x, c[2].x) - x0, std::max(c[0].y, c[2].y) - y0};
}

// Edges may stick out by up to half a unit to absorb rounding: with an outer edge at 0, a left
// edge at -0.4 passes and one at -0.6 does not.
bool Within(Rect in, Rect out) {
    constexpr float eps = 0.5f;
    return in.x >= out.x - eps && in.y >= out.y - eps && in.xMax() <= out.xMax() + eps &&
           in.yMax() <= out.yMax() + eps;
}

// Rectangles that only touch, or cross by no more than half a unit, do not count. If one ends at
// 100, a neighbour starting at 99.6 is clear of it, while one starting at 99 overlaps.
bool Overlap(Rect a, Rect b) {
    return a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.yMax() - 0.5f && b.y < a.yMax() - 0.5f;
}

// The world map scene as the first starts open it, on each phone shape.
class WorldMapLayoutTest : public testing_support::GameFixture, public testing::WithParamInterface<MapShape> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The size is set before the scene is built, so that the layout is made for this shape
        // from the start.
        Screen::SetSize(GetParam().width, GetParam().height);
        GameObject::Create("DataManager")
            ->AddComponent<DataManager>()
            ->SetPlayerData(PlayerData::CreateNew());
    }
    void TearDown() override {
        EventDispatcher::Clear();
        GameFixture::TearDown();
        // The screen size is global state, so it is put back for tests that run later in the same
        // process.
        Screen::SetSize(1080, 1920);
    }
};

TEST_P(WorldMapLayoutTest, AllFiveKingdomsAndTheirNamesAreWholeInTheMap) {
    // Builds the complete scene and checks three things in turn: each land and name lies inside
    // the scroll view, no two kingdoms collide, and the column of islands fills the height of the
    // view.
    WorldMapScene::Build(SceneManager::GetActiveScene());
    // Layout is run by hand on root canvases only, and repeated so that positions depending on
    // sizes from an earlier pass can settle before anything is measured.
    for (int i = 0; i < 3; ++i) {
        // Laid out on the screen as drawing does, every frame.
        for (Canvas* c : FindObjectsOfType<Canvas>())
            if (c->isRootCanvas()) c->UpdateRootLayout();
        Frames(1);
    }
    ContinentsFrame* map = FindObjectOfType<ContinentsFrame>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->IsShown());
    const Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    const Rect view = ScreenRectOf(map->rectScrollView->transform());
    EXPECT_TRUE(Within(view, screen)) << view.x << "," << view.y << " " << view.width << "x" << view.height;
    const auto& lands = map->tabManager->lstTabmenber;
    ASSERT_EQ(lands.size(), 5u);
    // Rectangles are grouped by kingdom so that only different kingdoms are compared. A name may
    // lie over its own land.
    std::vector<std::vector<Rect>> drawn;
    for (const auto& member : lands) {
        const Transform* slot = member->transform();
        drawn.emplace_back();
        for (const char* part : {"Land", "Name"}) {
            const Rect r = ScreenRectOf(slot->Find(part));
            EXPECT_TRUE(Within(r, view))
                << slot->gameObject()->name << " " << part << " cut by the map's edge";
            drawn.back().push_back(r);
        }
    }
    // Starting j after i takes each pair once: five kingdoms give ten pairs, and each pair
    // compares two rectangles with two.
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            for (const Rect& a : drawn[i])
                for (const Rect& b : drawn[j])
                    EXPECT_FALSE(Overlap(a, b)) << "kingdoms " << i << " and " << j << " overlap";
    const Rect hint = ScreenRectOf(FindObjectOfType<ContinentsFrame>()->transform()->Find("Hint"));
    EXPECT_FALSE(Overlap(hint, view)) << "the hint sits below the map " << hint.y << " " << hint.height;
    // The islands use the map's height: the first near its top, the last near its bottom.
    const Rect first = ScreenRectOf(lands.front()->transform()),
               last = ScreenRectOf(lands.back()->transform());
    // Heights grow upwards here, so the first gap is measured from the top edge and the last from
    // the bottom. With a view 1000 high, each must stay under 50.
    EXPECT_LT(view.yMax() - first.yMax(), view.height * 0.05f)
        << view.y << " " << view.height << " first " << first.y << " " << first.height;
    EXPECT_LT(last.y - view.y, view.height * 0.05f);
}

// Three sizes share the 9:16 shape at different resolutions, and the last is a taller 9:20. The
// generator names each run by its size, such as "1080x2400", using only characters GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(PhoneShapes, WorldMapLayoutTest,
                         testing::Values(MapShape{540, 960}, MapShape{720, 1280}, MapShape{1080, 1920},
                                         MapShape{1080, 2400}),
                         [](const testing::TestParamInfo<MapShape>& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });
}  // namespace
