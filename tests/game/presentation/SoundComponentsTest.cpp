/*
 * Checks the sound components and the clip catalogue through the clips they hand back and the
 * entries they leave in the audio system's play log. The fixture starts the audio system, empties
 * the log and creates a sound manager whose button clip is "Click". A test then spawns, clicks or
 * looks something up and counts log entries by clip name. The log, the asset root and the
 * catalogue are reached through static calls and outlive a single test, so whatever a test changes
 * there has to be put back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/core/PoolExtension.h"
#include "game/presentation/sound/PlaySound.h"
#include "game/presentation/sound/SoundAnimSp.h"
#include "game/presentation/sound/SoundButton.h"
#include "game/presentation/sound/SoundCatalog.h"
#include "game/presentation/sound/SoundManager.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::AudioSystem;
using Clip = std::shared_ptr<engine::AudioClip>;

Clip FakeClip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, name + ".wav", 0.1f, 22050, 1);
}

// The base fixture is torn down before the audio system shuts down, so objects that go away in
// that step still find the audio running.
class SoundComponentsTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        AudioSystem::Init(false);
        // Without this, plays logged earlier would be added to the exact counts below.
        AudioSystem::ClearPlayLog();
        manager = SoundManager::Create(nullptr, SoundCatalog::Get("Click"));
    }
    void TearDown() override {
        GameFixture::TearDown();
        AudioSystem::Shutdown();
    }
    SoundManager* manager = nullptr;
};

TEST_F(SoundComponentsTest, AnimationEventsFindTheirSoundByExactName) {
    const Clip hitA = FakeClip("HitA"), hitB = FakeClip("HitB");
    auto* table = engine::GameObject::Create("rig")->AddComponent<SoundAnimSp>();
    // Two entries share the name "attack" on purpose: the lookup has to stop at the first one,
    // which holds hitA at 0.7.
    table->lstEventInfoSoud = {
        {"attack", {GameSound{hitA, 0.7f}}},
        {"attack", {GameSound{hitB, 1.0f}}},
        {"silent", {}},
    };
    struct Case {
        const char* event;
        const engine::AudioClip* expected;
    };
    // Names match by case and by length, so "Attack" and "attack " find nothing. "silent" has an
    // entry with an empty list and gives null just as an unknown name does, so callers have one
    // case to handle.
    for (const Case c : {Case{"attack", hitA.get()}, Case{"Attack", nullptr}, Case{"attack ", nullptr},
                         Case{"silent", nullptr}, Case{"missing", nullptr}, Case{"", nullptr}}) {
        const GameSound* found = table->GetSound(c.event);
        EXPECT_EQ(found ? found->AudioClip().get() : nullptr, c.expected) << '"' << c.event << '"';
    }
    EXPECT_FLOAT_EQ(table->GetSound("attack")->Volume(), 0.7f);

    // The overload for animation events takes the name from the event's data, which has to be set
    // before the call.
    engine::EventData data;
    data.name = "attack";
    engine::Event evt;
    evt.data = &data;
    ASSERT_NE(table->GetSound(evt), nullptr);
    EXPECT_EQ(table->GetSound(evt)->AudioClip(), hitA);
}

TEST_F(SoundComponentsTest, AnEventWithSeveralSoundsDrawsAmongAllOfThem) {
    EventInfoSound info{"step",
                        {GameSound{FakeClip("S0")}, GameSound{FakeClip("S1")}, GameSound{FakeClip("S2")}}};
    std::map<std::string, int> drawn;
    // An even draw gives each clip about 100 of the 300. The bound of 50 lies some six standard
    // deviations below that, so chance hardly ever fails the test, while a clip that is left out
    // does.
    for (int i = 0; i < 300; ++i) {
        const GameSound* s = info.GetSound();
        ASSERT_NE(s, nullptr);
        ++drawn[s->AudioClip()->name()];
    }
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [name, count] : drawn) EXPECT_GT(count, 50) << name;
    EXPECT_EQ(EventInfoSound{}.GetSound(), nullptr);
}

TEST_F(SoundComponentsTest, PooledSoundPlaysOncePerSpawnAndNotOnRecycle) {
    engine::GameObject::Create("pools")->AddComponent<PoolManager>();
    auto tmpl = engine::GameObject::CreateTemplate("CoinSound");
    tmpl->AddComponent<PlaySound>()->clip = SoundCatalog::Get("Coin");

    std::vector<engine::GameObject*> spawned;
    for (int i = 0; i < 6; ++i) spawned.push_back(PoolExtension::Spawn(tmpl.get()));
    EXPECT_EQ(AudioSystem::CountPlays("Coin"), 6);
    for (auto* go : spawned) PoolExtension::Recycle(go);
    Frames(2);
    EXPECT_EQ(AudioSystem::CountPlays("Coin"), 6);
    // No frame runs between the spawn and the count, so the sound has to start inside Spawn
    // itself. The total goes from 6 to 7, which shows that the recycling above did not stop later
    // spawns from playing.
    PoolExtension::Spawn(tmpl.get());
    EXPECT_EQ(AudioSystem::CountPlays("Coin"), 7);

    manager->SetSoundEnabled(false);
    PoolExtension::Spawn(tmpl.get());
    EXPECT_EQ(AudioSystem::CountPlays("Coin"), 7);
}

TEST_F(SoundComponentsTest, SoundButtonClicksOnceOnItsOwnOrAnAddedButton) {
    auto* plain = engine::GameObject::Create("Plain");
    auto* sb = plain->AddComponent<SoundButton>();
    // The object had no button of its own, so the component must have added one and stored it by
    // the time AddComponent returns.
    ASSERT_TRUE(sb->btn_Btn);
    EXPECT_EQ(sb->btn_Btn.Get(), plain->GetComponent<engine::Button>());

    auto tmpl = engine::GameObject::CreateTemplate("Authored");
    auto* own = tmpl->AddComponent<engine::Button>();
    auto* authored = tmpl->AddComponent<SoundButton>();
    authored->btn_Btn = own;
    engine::GameObject* copy = engine::Instantiate(tmpl.get());
    auto* copyButton = copy->GetComponent<engine::Button>();
    // The template's reference pointed at the template's button. In the copy it must point at the
    // copy's button, or a click on the copy would go unheard.
    EXPECT_EQ(copy->GetComponent<SoundButton>()->btn_Btn.Get(), copyButton);

    sb->btn_Btn->onClick.Invoke();
    copyButton->onClick.Invoke();
    // One click on each button makes 2. A listener attached twice would push the count higher.
    EXPECT_EQ(AudioSystem::CountPlays("Click"), 2);
    EXPECT_EQ(copy->GetComponents<engine::Button>().size(), 1u);

    // The button outlives the component here, so its click must no longer reach the destroyed
    // listener. The frame in between lets the destruction take effect.
    engine::Object::Destroy(copy->GetComponent<SoundButton>());
    Frames(1);
    copyButton->onClick.Invoke();
    EXPECT_EQ(AudioSystem::CountPlays("Click"), 2);
}

TEST_F(SoundComponentsTest, CatalogGivesClipsByNameAndTheMusicGroups) {
    const Clip coin = SoundCatalog::Get("Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name(), "Coin");
    EXPECT_GT(coin->length(), 0.1f);

    const auto home = SoundCatalog::Music("home");
    ASSERT_EQ(home.size(), 2u);
    EXPECT_EQ(home[0]->name(), "MusicHome1");
    EXPECT_EQ(SoundCatalog::Music("game").size(), 2u);
    EXPECT_TRUE(SoundCatalog::Music("credits").empty());

    // The names the character catalogue uses resolve through the aliases.
    for (const auto& [alias, name] : std::map<std::string, std::string>{
             {"power_up", "PowerUp"}, {"power_down", "PowerDown"}, {"get_weapon", "WeaponPickup"}}) {
        const Clip c = SoundCatalog::Get(alias);
        ASSERT_TRUE(c) << alias;
        EXPECT_EQ(c->name(), name);
    }
    ASSERT_TRUE(SoundCatalog::ForRole("HeroSound.tingTing"));
    EXPECT_EQ(SoundCatalog::ForRole("HeroSound.tingTing")->name(), "PowerUp");

    // The capture has to exist before the failing lookups, since it is asked for the warnings they
    // write. Each warning must carry the name that was not found.
    engine::LogCapture log;
    EXPECT_EQ(SoundCatalog::Get("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "Nope"));
    EXPECT_EQ(SoundCatalog::ForRole("Nobody.nothing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "Nobody.nothing"));
}

TEST_F(SoundComponentsTest, BrokenIndexGivesNoClipsAndALogLine) {
    // Kept for the end of the test. The checks in the loop are EXPECT and not ASSERT, so a failure
    // does not leave the test before the real root is restored.
    const auto root = engine::Resources::AssetRoot();
    const auto fake = dataDir / "assets";
    // Three ways to be broken: valid JSON of the wrong shape, text that is no JSON, and a list
    // whose entries have a wrong field type or are no objects.
    for (const char* text :
         {"{\"clips\": 7}", "not json", R"({"clips":[{"name":"Coin","file":5},3],"music":[]})"}) {
        std::filesystem::create_directories(fake / "Sounds");
        engine::FileUtil::WriteAtomic(fake / "Sounds" / "sounds.json", text);
        engine::Resources::SetAssetRoot(fake);
        engine::LogCapture log;
        SoundCatalog::Reload();
        EXPECT_EQ(SoundCatalog::Get("Coin"), nullptr) << text;
        EXPECT_TRUE(SoundCatalog::Music("home").empty()) << text;
        EXPECT_FALSE(log.Entries().empty()) << text;
    }
    // Changing the root alone is not enough: the catalogue keeps what it last read until Reload.
    engine::Resources::SetAssetRoot(root);
    SoundCatalog::Reload();
    EXPECT_TRUE(SoundCatalog::Get("Coin"));
}

}  // namespace
