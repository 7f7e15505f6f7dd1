/*
 * Checks the skeleton files of the cast against the catalogues and against the names the game
 * builds at run time. Most tests load a skeleton by name and look up its skins and animations,
 * taking the expected names from the JSON under Chars and Items. Travel plays one animation to its
 * end without a scene and measures how far a bone moved, which pins down jump heights and fight
 * directions. The last test builds a whole scene on a software renderer, counts the painted pixels
 * and then puts the global renderer and screen size back.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/WorldRenderer.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/support/GameFixture.h"

using namespace engine;
using json = nlohmann::json;

namespace {
// The order matters to the drawing test: an entry's index picks its column (index % 8) and its
// band (the first eight above, the rest below). Sixteen names fill both bands exactly, so a
// seventeenth would land on top of the ninth.
const char* kCast[] = {"hero", "goblin", "skeleton", "orc",      "bat",  "slime", "knight",     "wolf",
                       "mage", "golem",  "dragon",   "princess", "girl", "hand",  "ui_rewards", "lights"};

// A file that fails to load gives an empty array, so a loop over the result simply runs zero
// times. It takes an explicit check for emptiness to turn a missing catalogue into a test failure.
json Catalogue(const std::string& file) {
    auto j = Resources::LoadJson("Chars/" + file);
    return j ? *j : json::array();
}

// The weapon part of fight names: "weapon/weapon01_0" gives "weapon01".
std::string AnimW(std::string skin) {
    if (skin.size() < 9) return skin;
    // Cuts at fixed positions: dropping the 7 characters of "weapon/" leaves "weapon01_0", and
    // erasing 2 characters from position 8 removes "_0". This relies on a two-digit weapon number
    // and a one-digit variant.
    skin.erase(0, 7);
    return skin.erase(8, 2);
}

class CastAssetsTest : public testing_support::GameFixture {
  protected:
    static std::shared_ptr<SkeletonData> Load(const std::string& name) {
        return SkeletonData::Load("skeletons/" + name);
    }
    // Plays an animation to its end and returns the bone's world displacement.
    static Vec2 Travel(const std::shared_ptr<SkeletonData>& d, const std::string& anim, const char* bone) {
        // The start position is read from the fresh skeleton before any animation touches it, so
        // the result is measured from the setup pose and not from the animation's first frame.
        Skeleton sk(d);
        AnimationState st(d);
        Vec2 start = sk.FindBone(bone)->worldPosition();
        st.SetAnimation(0, anim, false);
        // Going 0.01 s past the duration makes sure the last key is reached. The entry must not
        // loop, or the overshoot would wrap round to the first frame and the travel would come out
        // near zero.
        st.Update(st.GetCurrent(0)->animationDuration() + 0.01f);
        st.Apply(sk);
        // Apply changes the bones' local pose, and the world positions have to be worked out again
        // before they are read.
        sk.UpdateWorldTransform();
        return sk.FindBone(bone)->worldPosition() - start;
    }
};
}  // namespace

TEST_F(CastAssetsTest, EveryCastFileLoads) {
    for (const char* name : kCast) {
        auto d = Load(name);
        ASSERT_TRUE(d) << name;
        EXPECT_FALSE(d->animations.empty()) << name;
        // The hero has to have "idle_0", while for the others the first animation is looked up by
        // its own name, which checks that the lookup agrees with the list. Wrapping "hero" in
        // std::string compares the text and not the pointers.
        EXPECT_NE(d->FindAnimation(name == std::string("hero") ? "idle_0" : d->animations.front()->name),
                  nullptr);
    }
}

TEST_F(CastAssetsTest, HeroHasEverySkinAndWeaponTheCataloguesName) {
    auto hero = Load("hero");
    ASSERT_TRUE(hero);
    for (int i = 0; i <= 10; ++i) {
        char name[32];
        // Two digits with a leading zero, so the loop asks for "skin/skin_00" up to
        // "skin/skin_10", both ends included.
        std::snprintf(name, sizeof name, "skin/skin_%02d", i);
        EXPECT_TRUE(hero->FindSkin(name)) << name;
    }
    auto skins = Resources::LoadJson("Items/Skins.json");
    ASSERT_TRUE(skins && skins->is_array());
    for (const json& s : *skins) {
        // Each row names two things that must agree with the assets: a skeleton file that loads,
        // and a skin that is looked up on the hero whatever skeleton the row names.
        EXPECT_TRUE(SkeletonData::Load(s.value("skeletonAsset", ""))) << s.value("skeletonAsset", "");
        EXPECT_TRUE(hero->FindSkin(s.value("nameSkin", ""))) << s.value("nameSkin", "");
    }
    json weapons = Catalogue("Weapons.json");
    ASSERT_FALSE(weapons.empty());
    for (const json& w : weapons) {
        std::string skin = w.value("skinWeapon", "");
        EXPECT_TRUE(hero->FindSkin(skin)) << skin;
        for (const json& idle : w.value("lstNameIdle", json::array()))
            EXPECT_NE(hero->FindAnimation(idle.get<std::string>()), nullptr) << idle;
    }
}

TEST_F(CastAssetsTest, EveryFightNameExistsOnTheHeroAndOnTheEnemyFamily) {
    auto hero = Load("hero");
    ASSERT_TRUE(hero);
    // "weapon00" is put in by hand so that it is covered even if no catalogue row names it. The
    // set folds variants together: "weapon/weapon01_0" and "weapon/weapon01_2" both become
    // "weapon01" and are checked once.
    std::set<std::string> weaponNames{"weapon00"};
    for (const json& w : Catalogue("Weapons.json")) weaponNames.insert(AnimW(w.value("skinWeapon", "")));
    json enemies = Catalogue("Enemies.json");
    ASSERT_FALSE(enemies.empty());
    for (const json& e : enemies) {
        std::string t = e.value("typeAni", "");
        auto family = Load(t);
        ASSERT_TRUE(family) << t;
        EXPECT_NE(family->FindAnimation("idle"), nullptr) << t;
        for (const std::string& w : weaponNames)
            for (const char* outcome : {"_win_", "_lose_"}) {
                // For type "goblin" and "weapon01" this gives "goblin/goblin_win_weapon01". Hero
                // and enemy must both have the animation under the same name, because win and lose
                // are part of the name and not a separate choice for each side.
                std::string name = t + "/" + t + outcome + w;
                EXPECT_NE(hero->FindAnimation(name), nullptr) << name;
                EXPECT_NE(family->FindAnimation(name), nullptr) << name;
            }
    }
}

TEST_F(CastAssetsTest, PrincessHasTheCatalogueAnimations) {
    auto princess = Load("princess");
    ASSERT_TRUE(princess);
    for (const json& c : Catalogue("Collectables.json"))
        if (c.value("class", "") == "PrincessCS") {
            for (const char* key : {"animIdle", "animUnLock", "animHappy", "animKey"})
                EXPECT_NE(princess->FindAnimation(c.value(key, "")), nullptr) << key;
        }
}

TEST_F(CastAssetsTest, JumpsCarryTheLeftLegExactlyOneFloor) {
    auto hero = Load("hero");
    ASSERT_TRUE(hero);
    // One floor is 3.05 units. The two jumps must be exact opposites with no sideways drift, or
    // the hero would slip off the floor line a little with each move.
    Vec2 up = Travel(hero, "jump_up", "leg_l");
    Vec2 down = Travel(hero, "jump_down", "leg_l");
    EXPECT_NEAR(up.x, 0, 1e-4);
    EXPECT_NEAR(up.y, 3.05f, 1e-4);
    EXPECT_NEAR(down.x, 0, 1e-4);
    EXPECT_NEAR(down.y, -3.05f, 1e-4);
}

TEST_F(CastAssetsTest, FightsMoveTheHipHorizontallyOnlyAndMarkTheHits) {
    auto hero = Load("hero");
    ASSERT_TRUE(hero);
    for (const char* name :
         {"goblin/goblin_win_weapon01", "dragon/dragon_win_weapon04", "orc/orc_lose_weapon00"}) {
        Vec2 t = Travel(hero, name, "hip");
        EXPECT_GT(std::fabs(t.x), 0.3f) << name;
        bool hit = false;
        // rfind with start position 0 can only match at the very beginning, so this is a prefix
        // test: "hit_weapon01" counts, a name with "hit_" further in does not.
        for (const Event& e : hero->FindAnimation(name)->events) hit |= e.name().rfind("hit_", 0) == 0;
        EXPECT_TRUE(hit) << name;
    }
    // The sign carries the outcome: against the same enemy and weapon the hip ends further along
    // +x after a win and further along -x after a defeat.
    EXPECT_GT(Travel(hero, "goblin/goblin_win_weapon01", "hip").x, 0);
    EXPECT_LT(Travel(hero, "goblin/goblin_lose_weapon01", "hip").x, 0);
}

// Draws the cast in idle and mid-fight; set PARAPET_CAST_PNG=path to look at it.
TEST_F(CastAssetsTest, CastDrawsOnAHeadlessRenderer) {
    const int W = 1200, H = 800;
    // The software renderer draws straight into this surface, so no window is needed and the
    // result can be read from memory. With ARGB8888 each pixel is one Uint32 with the colour in
    // its low 24 bits.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Graphics::SetRenderer(renderer);
    Screen::SetSize(W, H, 1);
    GameObject* camGo = GameObject::Create("camera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 4;
    cam->backgroundColor = Color::FromHex("#6b8fb3");
    // Two bands of eight: idle on top, a fight frame under it.
    int i = 0;
    for (const char* name : kCast) {
        auto d = Load(name);
        ASSERT_TRUE(d);
        std::string fight = std::string(name) + "/" + name + "_win_weapon01";
        // Cast members without such a fight keep an empty name, and the row loop then skips their
        // lower row.
        if (!d->FindAnimation(fight)) fight = "";
        std::string idle = d->FindAnimation("idle") ? "idle" : d->animations.front()->name;
        if (std::string(name) == "hero") {
            idle = "idle_0";
            fight = "goblin/goblin_win_weapon01";
        }
        for (int row = 0; row < 2; ++row) {
            const std::string& anim = row == 0 ? idle : fight;
            if (anim.empty()) continue;
            GameObject* go = GameObject::Create(name);
            // The first eight stand at y 2.3 with their fight frame at 0.3, the others at -1.7 and
            // -3.7. Columns run from x -5.4 to 5.45.
            float y = (i < 8 ? 2.3f : -1.7f) - 2.0f * static_cast<float>(row);
            go->transform()->SetPosition({-5.4f + static_cast<float>(i % 8) * 1.55f, y, 0});
            auto* sa = go->AddComponent<SkeletonAnimation>();
            sa->Initialize(d);
            if (std::string(name) == "hero") {
                // Body and weapon are separate skins, so both are merged into one before it is
                // set. The two rows use different body skins, which exercises more of the art.
                Skin s("Skin");
                s.AddSkin(*d->FindSkin(row == 0 ? "skin/skin_03" : "skin/skin_07"));
                s.AddSkin(*d->FindSkin("weapon/weapon01_2"));
                sa->skeleton()->SetSkin(std::make_shared<Skin>(s));
            }
            sa->state()->SetAnimation(0, anim, true);
            sa->Tick(row == 0 ? 0.3f : 0.55f);
        }
        ++i;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    WorldRenderer::RenderCameras();
    // Sprites may still be waiting in the batch, so it is flushed before the pixels are read.
    Graphics::batch().Flush();
    int painted = 0;
    auto* px = static_cast<Uint32*>(surface->pixels);
    // Samples every seventh pixel and masks off alpha before comparing with the camera's
    // background colour, so the two colour values have to be changed together. The limit is 960000
    // / 7 / 20 = 6857 samples, about five percent of those taken.
    for (int k = 0; k < W * H; k += 7) painted += (px[k] & 0xFFFFFF) != 0x6b8fb3;
    EXPECT_GT(painted, W * H / 7 / 20);
    if (const char* out = std::getenv("PARAPET_CAST_PNG")) IMG_SavePNG(surface, out);
    // Scene objects and cached art go first, while the renderer still exists. Then the global
    // pointer is cleared, and the renderer is destroyed before the surface it draws into. The
    // screen size is global too and is set back for the tests that follow.
    Runtime::Reset();
    ArtCache::Clear();
    Graphics::SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    Screen::SetSize(1080, 1920, 1);
}
