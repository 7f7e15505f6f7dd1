#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/loop/Runtime.h"
#include "engine/render/ArtCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UIRenderer.h"
#include "game/core/PoolManager.h"
#include "game/play/actors/CharItemQuest.h"
#include "game/play/actors/HeroArrow.h"
#include "game/play/actors/RandomSkin.h"
#include "game/play/actors/RandomWeapon.h"
#include "game/play/level/NativeAdInGameDisplay.h"
#include "game/play/level/Room.h"
#include "game/presentation/effects/ParticleBurst.h"
#include "game/presentation/rig/CastRigs.h"
#include "game/presentation/rig/HeroRig.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/NativeAdManager.h"
#include "game/services/native/InGameNativeAds.h"
#include "game/services/native/UINativeAdView.h"
#include "sdk/Sdk.h"
#include "tests/game/play/level/PlayFixture.h"
#include "tests/support/game/DrawnScreen.h"

namespace {

// A campaign level played for the first time on a fresh data folder, drawn by the software renderer
// each frame (without filling pixels): the level's opening prepares its art, labels and effects, so
// nothing is rasterized or uploaded once the hero is first idle.
class FirstPlayTest : public PlayFixture, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_TRUE(screen.Open()) << SDL_GetError();
    }
    void TearDown() override {
        PlayFixture::TearDown();
        screen.Close();
    }

    // One decision whenever the hero waits: fight what is in its room, else go to an open neighbour.
    void Drive() {
        HeroMain* hero = Hero();
        if (!hero || !hero->Room() || !Input()) return;
        if (hero->STTHero() == HeroMain::Status::DIE) return Play()->Revive(true);
        if (hero->STTHero() != HeroMain::Status::IDLE) return;
        Room* here = hero->Room();
        if (here->CharFace()) return hero->HandleFloor();
        std::vector<Room*> options;
        for (Direction d : {Direction::RIGHT, Direction::LEFT, Direction::TOP, Direction::BOT}) {
            Room* next = Level()->GetRoomByRoomAndDirection(here, d);
            if (next && next->IsUnLock()) options.push_back(next);
        }
        if (options.empty()) return;
        Input()->MoveOtherRoom(
            options[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(options.size())))],
            WayInRoom::CLICK);
    }

    // Of the next `frames` frames, those that rasterized art or uploaded a texture.
    int FramesMaking(int frames) {
        int making = 0;
        for (int i = 0; i < frames; ++i) {
            const uint64_t before = engine::Texture::uploads();
            Frames(1);
            making += engine::Texture::uploads() > before || engine::ArtCache::rasterizedThisFrame() > 0;
        }
        return making;
    }

    testing_support::DrawnScreen screen;
};

// Every framing of the level, what shows later (a room's glow, an enemy of another variant, a notice's
// icon) and the sizes a zoom passes through come from the opening's preparation.
TEST_P(FirstPlayTest, NothingIsRasterizedOrUploadedAfterTheOpening) {
    Start(nullptr, GetParam(), false);
    engine::LogCapture log;
    engine::ArtCache::SetLogging(true);
    bool hello = false, opened = false, won = false;
    int framesMaking = 0, framesAfter = 0;
    std::string first;
    for (int i = 0; i < 60 * 120 && !won; ++i) {
        const uint64_t before = engine::Texture::uploads();
        Drive();
        Frames(1);
        const HeroMain* hero = Hero();
        if (!hero) continue;
        const bool made = engine::Texture::uploads() > before || engine::ArtCache::rasterizedThisFrame() > 0;
        if (opened) {
            ++framesAfter;
            if (made && framesMaking++ == 0) first = "frame " + std::to_string(framesAfter) + " after it";
        } else {
            log.Clear();
        }
        won = won || hero->STTHero() == HeroMain::Status::WIN || !victories.empty();
        hello = hello || hero->STTHero() == HeroMain::Status::HELLO;
        opened = opened || (hello && hero->STTHero() == HeroMain::Status::IDLE);
    }
    ASSERT_TRUE(opened) << "the level's opening ended";
    EXPECT_GT(framesAfter, 300) << "the level was played after its opening";
    engine::ArtCache::SetLogging(false);
    std::string made;
    for (const engine::LogEntry& e : log.Entries())
        if (e.text.find("[ArtCache] rasterized") != std::string::npos) made += "\n" + e.text;
    EXPECT_EQ(framesMaking, 0) << "frames with a raster or an upload after the opening, the first at "
                               << first << made;
}

// Every effect of the game played once over the hero after the opening, at the room's framing and in
// the minimap: the opening prepared their particles at every size they shrink or grow through.
TEST_F(FirstPlayTest, EffectsPlayWithoutNewRasters) {
    Start(nullptr, 2);
    ASSERT_NE(Hero(), nullptr);
    ASSERT_EQ(Status(), HeroMain::Status::IDLE);
    Frames(30);
    const engine::Vec3 at = Hero()->transform()->position();
    for (int k = 0; k <= static_cast<int>(ParticleBurst::Kind::SPARKLE); ++k) {
        const auto kind = static_cast<ParticleBurst::Kind>(k);
        engine::GameObject* go = PoolManager::Spawned(CastRigs::Effect(kind));
        ASSERT_NE(go, nullptr);
        go->transform()->SetPosition(at);
        if (auto* burst = go->GetComponent<ParticleBurst>()) burst->Play();
        EXPECT_EQ(FramesMaking(90), 0) << "frames with a raster or an upload while effect " << k << " played";
    }
}

// What the level's mystery chests may give the hero (any of their weapons or bodies) and the marker
// over the hero carrying the key: put on after the opening, they draw from what it prepared, here
// and in the minimap.
TEST_F(FirstPlayTest, WhatChestsAndTheKeyGiveTheHeroIsPrepared) {
    struct Case {
        const char* what;
        int levelCounter;
    } cases[] = {{"a weapon chest and a key", 52}, {"a skin chest", 39}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(nullptr, c.levelCounter);
        ASSERT_NE(Hero(), nullptr);
        ASSERT_EQ(Status(), HeroMain::Status::IDLE);
        Frames(30);
        HeroMain* hero = Hero();
        std::vector<std::pair<std::string, std::function<void()>>> changes;
        const auto* weapons = manager->GetDataByCharID<RandomWeapon>(CharID::RANDOM_WEAPON);
        const auto* skins = manager->GetDataByCharID<RandomSkin>(CharID::RANDOM_SKIN);
        const LevelGameData& layout = Level()->LevelData();
        auto holds = [&layout](CharID id) {
            for (const RowData& row : layout.LstLevelRow())
                for (const CellData& cell : row.LstCellLevel())
                    for (const CharData& ch : cell.LstCharData())
                        if (ch.CharID() == id) return true;
            return false;
        };
        if (weapons && holds(CharID::RANDOM_WEAPON))
            for (CharID id : weapons->nameSkin)
                changes.emplace_back("weapon " + std::string(ToString(id)),
                                     [hero, id] { hero->GetWeapon(id, 0); });
        if (skins && holds(CharID::RANDOM_SKIN))
            for (ItemID id : skins->nameSkin)
                changes.emplace_back("skin " + std::to_string(static_cast<int>(id)), [hero, id] {
                    hero->skinID = id;
                    hero->Hr_Rig()->RealoadSkin();
                });
        const auto* key = manager->GetDataByCharID<CharItemQuest>(CharID::ITEMKEY);
        if (key && holds(CharID::ITEMKEY))
            changes.emplace_back("the key's marker", [hero, key] {
                HeroArrow* arrow = hero->hr_arrow.Get();
                arrow->SetupArrow(key->IconForArrow());
                arrow->SetDisplayArrow(true);
            });
        EXPECT_GE(changes.size(), 2u) << "the level holds what the case is about";
        for (const auto& [name, change] : changes) {
            change();
            EXPECT_EQ(FramesMaking(40), 0) << name;
        }
        PlayFixture::TearDown();
        screen.Close();
        PlayFixture::SetUp();
        ASSERT_TRUE(screen.Open()) << SDL_GetError();
    }
}

// The first level after the start opens before the native loaders answer: what they load while the
// opening runs is prepared at its end, so the slot's refreshes make nothing new.
TEST_F(FirstPlayTest, CreativesLoadedDuringTheOpeningArePreparedAtItsEnd) {
    sdk::Sdk::Init({7, false, true});
    sdk::Sdk::Reset();
    sdk::Sdk::MutableConfig().adNetwork.initLatency = 0.1;
    sdk::Sdk::MutableConfig().adNetwork.native.loadLatency = 1.0;
    engine::Runtime::AddHook(engine::FramePhase::PRE_FRAME,
                             [] { sdk::Tick(engine::Time::unscaledDeltaTime()); });
    engine::GameObject* services = engine::GameObject::Create("Services");
    services->AddComponent<MainThreadDispatcher>();
    auto* native = services->AddComponent<NativeAdManager>();
    native->adsAhead = NativeAdInGameDisplay::LEVEL_CREATIVES;
    native->Init();
    Start(nullptr, 8);  // level 9: a slot in its castle
    ASSERT_EQ(Status(), HeroMain::Status::IDLE);
    auto* display = engine::FindObjectOfType<NativeAdInGameDisplay>();
    ASSERT_NE(display, nullptr);
    const UINativeAdView* shown = nullptr;
    for (const InGameNativeAds& a : display->lstNativeAds)
        if (a.uiNative && a.uiNative->gameObject()->activeInHierarchy()) shown = a.uiNative.Get();
    ASSERT_NE(shown, nullptr) << "the level's slot shows a view";
    ASSERT_TRUE(shown->HasAd()) << "a creative loaded during the opening shows";
    ASSERT_FALSE(display->prepared.empty());
    Frames(30);
    for (int k = 0; k < 2 && !display->prepared.empty(); ++k) {
        const auto before = shown->nativeAd;
        EXPECT_EQ(FramesMaking(static_cast<int>(UINativeAdView::REFRESH_SECONDS * 60) + 10), 0)
            << "refresh " << k;
        EXPECT_NE(shown->nativeAd, before) << "refresh " << k;
    }
    MainThreadDispatcher::Clear();
    sdk::Sdk::Reset();
}

// Busy boards of the campaign: most kinds of character, an in-level advertisement slot (52: the one
// with the most kinds, a mystery chest and a key).
INSTANTIATE_TEST_SUITE_P(CampaignLevels, FirstPlayTest, testing::Values(2, 7, 9, 52));

}  // namespace
