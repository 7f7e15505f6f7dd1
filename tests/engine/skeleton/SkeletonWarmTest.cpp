#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/engine/render/HeadlessGraphics.h"

using namespace engine;

namespace {

// A part that an animation grows (a squash and stretch, a hop) past the set-up pose, both bones of a
// chain together.
const char* kPoppingJson = R"({
  "skeleton": {"name": "popper"},
  "bones": [{"name": "root"}, {"name": "hip", "parent": "root"}, {"name": "head", "parent": "hip", "y": 20}],
  "slots": [{"name": "body", "bone": "hip", "attachment": "body"},
            {"name": "face", "bone": "head", "attachment": "face"}],
  "shapes": {"dot": {"size": [40, 40], "shapes": [{"circle": [20, 20, 20], "fill": "#ffcc00"}]}},
  "skins": {"default": {"body": {"body": {"art": "dot"}}, "face": {"face": {"art": "dot"}}}},
  "animations": {
    "pop": {"bones": {
      "hip": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.3, "y": 1.2}, {"time": 1, "x": 1, "y": 1}]},
      "head": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.2, "y": 1.3}, {"time": 1, "x": 1, "y": 1}]}}}
  }
})";

// A fighter whose weapon slot is empty until an attack shows the sword, and a red variant with a sword
// of its own.
const char* kFighterJson = R"({
  "skeleton": {"name": "fighter"},
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 30}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "weapon", "bone": "hand"}],
  "shapes": {"dot": {"size": [40, 40], "shapes": [{"circle": [20, 20, 20], "fill": "#ffcc00"}]},
             "blade": {"size": [60, 12], "shapes": [{"rect": [0, 0, 60, 12], "fill": "#c0c0d0"}]},
             "redBlade": {"size": [70, 14], "shapes": [{"rect": [0, 0, 70, 14], "fill": "#d04040"}]}},
  "skins": {"default": {"body": {"body": {"art": "dot"}}, "weapon": {"sword": {"art": "blade"}}},
            "red": {"weapon": {"sword": {"art": "redBlade"}}}}
})";

class SkeletonWarmTest : public HeadlessGraphics {
  protected:
    SkeletonAnimation* Fighter(bool everySkin, std::vector<std::string> alsoSkins) {
        OpenScreen(540, 960);
        GameObject* camGo = GameObject::Create("Camera");
        camGo->transform()->SetPosition({0, 0, -10});
        camera = camGo->AddComponent<Camera>();
        camera->orthographicSize = 4;
        auto data = SkeletonData::Parse(kFighterJson, "fighter");
        if (!data) return nullptr;
        GameObject* go = GameObject::Create("fighter");
        go->transform()->SetLocalScale({0.02f, 0.02f, 1});
        auto* rig = go->AddComponent<SkeletonAnimation>();
        rig->prepareEverySkin = everySkin;
        rig->prepareSkins = std::move(alsoSkins);
        rig->Initialize(data);
        return rig;
    }
    // Frames with a raster while the fighter draws `frames` frames.
    int FramesMaking(int frames) {
        int making = 0;
        for (int i = 0; i < frames; ++i) {
            Draw();
            making += ArtCache::rasterizedThisFrame() > 0;
        }
        return making;
    }
    void Draw() {
        Graphics::BeginFrame();
        WorldRenderer::RenderCameras();
        Graphics::batch().Flush();
    }
    Camera* camera = nullptr;
};

// Preparing a scene rasterizes each part at the sizes its animations grow it to: playing them later
// makes no raster.
TEST_F(SkeletonWarmTest, AnimationsThatGrowAPartMakeNoRasterAfterAWarmUp) {
    OpenScreen(540, 960);
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    camera = camGo->AddComponent<Camera>();
    camera->orthographicSize = 4;
    auto data = SkeletonData::Parse(kPoppingJson, "popper");
    ASSERT_TRUE(data);
    GameObject* go = GameObject::Create("popper");
    go->transform()->SetLocalScale({0.05f, 0.05f, 1});
    auto* rig = go->AddComponent<SkeletonAnimation>();
    rig->Initialize(data);
    ASSERT_TRUE(rig->valid());
    WorldRenderer::Warm(*camera, camera->orthographicSize);
    Draw();
    const uint64_t uploads = Texture::uploads();
    rig->state()->SetAnimation(0, "pop", false);
    int framesMaking = 0;
    for (int i = 0; i < 70; ++i) {
        rig->Tick(1.0f / 60.0f);
        Draw();
        framesMaking += ArtCache::rasterizedThisFrame() > 0;
    }
    EXPECT_EQ(framesMaking, 0);
    EXPECT_EQ(Texture::uploads(), uploads);
}

// What a skeleton shows later is prepared too: the attachment an attack puts in an empty slot, and the
// other skins' art for a kind whose characters come in variants, or the skins named (a weapon it may put
// on); otherwise the other skin is new.
TEST_F(SkeletonWarmTest, AttachmentsShownLaterAndOtherSkinsArePrepared) {
    struct Case {
        const char* what;
        bool everySkin;
        std::vector<std::string> alsoSkins;
        int framesWithRedSword;
    } cases[] = {{"a kind with variants", true, {}, 0},
                 {"a skin it may put on", false, {"red"}, 0},
                 {"one skin only", false, {}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkeletonAnimation* rig = Fighter(c.everySkin, c.alsoSkins);
        ASSERT_TRUE(rig && rig->valid());
        WorldRenderer::Warm(*camera, camera->orthographicSize);
        Draw();
        ASSERT_TRUE(rig->skeleton()->SetAttachment("weapon", "sword"));
        EXPECT_EQ(FramesMaking(3), 0) << "the sword an attack shows";
        ASSERT_TRUE(rig->skeleton()->SetSkin("red"));
        ASSERT_TRUE(rig->skeleton()->SetAttachment("weapon", "sword"));
        EXPECT_EQ(FramesMaking(3), c.framesWithRedSword) << "the red variant's sword";
        rig->gameObject()->SetActive(false);
        camera->gameObject()->SetActive(false);
    }
}

}  // namespace
