#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/ArtCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/EventDispatcher.h"
#include "game/scenes/LogoScene.h"
#include "game/scenes/SceneArt.h"
#include "game/startup/SceneManagerLoad.h"
#include "tests/support/GameFixture.h"
#include "tests/support/game/DrawnScreen.h"

namespace {

// The real start on the phone's screen: what the loading screen leaves on textures once it is gone.
class LoadingScreenArtTest : public testing_support::GameFixture {
  protected:
    // Rasters kept of the loading screen's two large pictures (the Home scene shows them too).
    static size_t Kept() {
        return engine::ArtCache::rasters(*SceneArt::Sky()->art()) +
               engine::ArtCache::rasters(*SceneArt::CastleView()->art());
    }

    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(screen.Open()) << SDL_GetError();
        engine::SceneManager::RegisterScene(LogoScene::NAME, LogoScene::BUILD_INDEX, LogoScene::Build);
        for (auto [name, index] : {std::pair{"Home", 1}, {"Game", 2}, {"Continents", 3}})
            engine::SceneManager::RegisterScene(name, index, [](engine::Scene&) {});
    }
    void TearDown() override {
        EventDispatcher::Clear();
        GameFixture::TearDown();
        screen.Close();
    }
    // Frames until the scene is active and its change is over (the loader's background hidden).
    bool UntilIn(const std::string& scene) {
        for (int i = 0; i < 60 * 20; ++i) {
            Frames(1);
            if (engine::SceneManager::GetActiveScene().name == scene && SceneManagerLoad::HasInstance() &&
                !SceneManagerLoad::Instance()->IsChanging())
                return true;
        }
        return false;
    }

    testing_support::DrawnScreen screen;
};

TEST_F(LoadingScreenArtTest, ItsPicturesAreGivenBackOnceGoneAndMadeAgainWhenShown) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(LogoScene::NAME));
    Frames(2);
    EXPECT_EQ(Kept(), 2u) << "the loading screen is drawn";
    ASSERT_TRUE(UntilIn("Continents")) << "the first start opens the world map";
    Frames(3);
    EXPECT_EQ(Kept(), 0u) << "nothing of the loading screen is kept";

    // The next scene change shows the loader's background (the same pictures) again, then drops them.
    SceneManagerLoad::Instance()->LoadSceneAsyn("Game");
    bool shown = false;
    for (int i = 0; i < 120 && !shown; ++i) {
        Frames(1);
        shown = Kept() == 2;
    }
    EXPECT_TRUE(shown) << "the background is rasterized again while it shows";
    ASSERT_TRUE(UntilIn("Game"));
    Frames(3);
    EXPECT_EQ(Kept(), 0u);
}

}  // namespace
