/*
 * Draws a reward chest through the UI canvas on a software renderer and judges the result by
 * counting pixels that are not black. The test makes the surface and renderer itself and publishes
 * the renderer globally, and the fixture takes both down again. Counting flushes the sprite batch
 * first, so a count can follow directly after a render.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/ItemUiBase.h"
#include "tests/support/GameFixture.h"

using namespace engine;

namespace {
// A canvas skeleton on a software renderer.
class RigCanvasTest : public testing_support::GameFixture {
  protected:
    // Objects and cached art are released while the renderer is alive, then the global pointer is
    // cleared, then the renderer goes before its surface. The null checks cover a test that ends
    // before it has created them. The base TearDown runs last.
    void TearDown() override {
        Runtime::Reset();
        ArtCache::Clear();
        Graphics::SetRenderer(nullptr);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        Screen::SetSize(1080, 1920, 1);
        GameFixture::TearDown();
    }
    // Looks at every second pixel in both directions and ignores alpha, so a 200 by 300 area gives
    // at most 15000. The upper bounds are exclusive.
    int PaintedIn(int x0, int y0, int x1, int y1) {
        Graphics::batch().Flush();
        int n = 0;
        auto* px = static_cast<Uint32*>(surface->pixels);
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) n += (px[y * surface->w + x] & 0xFFFFFF) != 0;
        return n;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};
}  // namespace

TEST_F(RigCanvasTest, RewardChestDrawsWhereItsObjectIsAndFadesWithItsColour) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    Graphics::SetRenderer(renderer);
    Screen::SetSize(540, 960, 1);
    GameObject* canvasGo = GameObject::Create<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    GameObject* go = GameObject::Create<RectTransform>("chest", canvasGo->transform());
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchoredPosition({0, 0});
    ItemUiBase* item = CastRigs::BuildRewardItem(*go, 300);
    item->SetAnim(item->StrChestGoldIdle(), true, nullptr);
    Frames(2);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    UIRenderer::Layout();
    UIRenderer::Render();
    // The area is centred on (270, 480), the middle of the 540 by 960 screen, where an anchored
    // position of zero puts the chest. The empty corner shows that it is not drawn across the
    // whole canvas.
    int centre = PaintedIn(170, 330, 370, 630);
    int corner = PaintedIn(0, 0, 100, 100);
    EXPECT_GT(centre, 1000);
    EXPECT_EQ(corner, 0);
    item->AnimSke()->SetAlpha(0);
    // Without this clear the chest from the first render would still be on the surface, and the
    // count could not drop to zero.
    SDL_RenderClear(renderer);
    UIRenderer::Render();
    EXPECT_EQ(PaintedIn(170, 330, 370, 630), 0);
}
