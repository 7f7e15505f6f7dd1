#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/io/FileUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptRunner.h"
#include "engine/time/Time.h"
#include "game/play/actors/HeroBag.h"
#include "game/play/level/LevelCatalog.h"
#include "game/play/level/LevelSaveStore.h"
#include "game/presentation/rig/HeroRig.h"
#include "game/presentation/rig/RigNames.h"
#include "game/rules/CharCatalog.h"
#include "game/rules/LevelModel.h"
#include "game/rules/LevelRules.h"
#include "game/rules/LevelSolver.h"
#include "game/scenes/PlayScriptCommands.h"
#include "tests/game/play/level/PlayFixture.h"

namespace {

constexpr int CAMPAIGN_LEVELS = 60;
// Game seconds one move may take before the hero counts as stuck.
constexpr float MOVE_LIMIT = 30.0f;

std::string LevelFile(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "LevelGames/%03d.json", level);
    return name;
}

// Plays a campaign level's shortest winning line through the finger path. Each move the game makes is
// the rules' step for it (the play controller resolves it when the finger lifts), the actors play it
// back to the same board, and the saved record is what the board shows.
class SolverAgreementTest : public PlayFixture, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        engine::ScriptRunner::ClearRegistrations();
        RegisterPlayScriptCommands();
    }
    void TearDown() override {
        engine::ScriptRunner::ClearRegistrations();
        PlayFixture::TearDown();
    }

    // The real catalogues, rewards included. The counter picks level N for N - 1, except the last
    // template, which the wrap-around never reaches: it is played as the first one instead.
    void StartCampaign(int level) {
        engine::GameObject* dataGo = engine::GameObject::Create("DataManager");
        engine::DontDestroyOnLoad(dataGo);
        manager = dataGo->AddComponent<DataManager>();
        levelCounter = level - 1;
        if (level == CAMPAIGN_LEVELS) {
            const auto text = engine::FileUtil::ReadAll(engine::Resources::AssetPath(LevelFile(level)));
            ASSERT_TRUE(text);
            nlohmann::json file = nlohmann::json::parse(*text);
            file["level"] = 1;
            tmpl = LevelTemplateBuilder::Build(file, "last");
            manager->AddLevelGame(tmpl->GetComponent<LevelGame>());
            levelCounter = 0;
        }
        PlayerData player = PlayerData::CreateNew();
        player.Level = levelCounter;
        player.ShowCreative = true;
        manager->SetPlayerData(player);
        manager->Initialize();
        GameScene::Build(engine::SceneManager::GetActiveScene());
        engine::InputSystem::Install();
        Settle(8);
        ASSERT_NE(Level(), nullptr);
        EXPECT_EQ(Level()->Level(), level == CAMPAIGN_LEVELS ? 1 : level)
            << "the counter picks the level file";
    }

    // The bound of the random power the hero meets on entering room r, if it meets one.
    std::optional<int> RandomBound(const levels::HeroState& state, int r) const {
        const levels::RoomInfo& room = rules->Rooms()[static_cast<size_t>(r)];
        const size_t next = state.progress[static_cast<size_t>(r)];
        if (next >= room.chars.size() || room.kinds[next] != levels::CharKind::RANDOM_POWER)
            return std::nullopt;
        return room.chars[next].power;
    }

    bool Solve(int level) {
        std::string error;
        model = levels::LevelModel::Load(engine::Resources::AssetPath(LevelFile(level)), error);
        if (!model) {
            ADD_FAILURE() << "cannot read " << LevelFile(level) << ": " << error;
            return false;
        }
        catalog = levels::GameCatalog(engine::Resources::AssetPath("Chars"));
        rules = std::make_unique<levels::LevelRules>(*model, catalog);
        solver = std::make_unique<levels::LevelSolver>(*rules);
        result = solver->Solve();
        if (!result.solvable) {
            ADD_FAILURE() << "the solver finds no winning line";
            return false;
        }
        trace = solver->Trace(result.line);
        return true;
    }

    // A finger aims in screen space, so the camera must have stopped following the hero.
    void WaitCamera() {
        const engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        int still = 0;
        engine::Vec3 last = cam->transform()->position();
        float size = cam->orthographicSize;
        for (int frame = 0; frame < 600 && still < 3; ++frame) {
            Frames(1);
            const engine::Vec3 now = cam->transform()->position();
            still = now == last && cam->orthographicSize == size ? still + 1 : 0;
            last = now;
            size = cam->orthographicSize;
        }
    }

    static bool OnScreen(engine::Vec3 world) {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return s.x >= 0 && s.y >= 0 && s.x < static_cast<float>(engine::Screen::width()) &&
               s.y < static_cast<float>(engine::Screen::height());
    }

    // One move as a finger makes it: a drag of the hero to another room, or a tap on the room when the
    // hero or the room's standing point lies past the screen's edge (a long line of characters, a room
    // half in view); a tap on the hero's own room deals with its next character.
    std::string MoveScript(const levels::TraceStep& step) {
        const levels::RoomInfo& room = rules->Rooms()[static_cast<size_t>(step.room)];
        const std::string where = std::to_string(room.x) + " " + std::to_string(room.y);
        Room* target = RoomAt(room.x, room.y);
        if (!target) return "";
        const bool drag = !step.next &&
                          OnScreen(Hero()->transform()->position() + engine::Vec3(0, 1.25f, 0)) &&
                          OnScreen(target->GlobalHeroPositon() + engine::Vec3(0, 0.5f, 0));
        if (drag) return "drag-hero " + where;
        return OnScreen(target->transform()->position()) ? "tap-room " + where : "";
    }

    std::string Framing(const levels::TraceStep& step) const {
        const levels::RoomInfo& room = rules->Rooms()[static_cast<size_t>(step.room)];
        const engine::Camera* cam = engine::Camera::main();
        auto screen = [cam](engine::Vec3 w) {
            const engine::Vec3 p = cam->WorldToScreenPoint(w);
            return "(" + std::to_string(static_cast<int>(p.x)) + ", " +
                   std::to_string(static_cast<int>(p.y)) + ")";
        };
        const Room* target = RoomAt(room.x, room.y);
        if (!target || !cam) return "no room or camera";
        return "hero at " + screen(Hero()->transform()->position()) + ", room centre at " +
               screen(target->transform()->position()) + ", its standing point at " +
               screen(target->GlobalHeroPositon()) + ", camera size " + std::to_string(cam->orthographicSize);
    }

    void PlayMove(const levels::TraceStep& step) {
        WaitCamera();
        const std::string command = MoveScript(step);
        ASSERT_FALSE(command.empty()) << "the room the solver goes to is not on screen: " << Framing(step);
        engine::ScriptRunner runner;
        runner.SetQuitAtEnd(false);
        ASSERT_TRUE(runner.LoadText(command + "\nwait-idle\n", "agreement"));
        const float start = engine::Time::unscaledTime();
        while (engine::Time::unscaledTime() - start < MOVE_LIMIT) {
            runner.Tick();
            if (runner.finished() || runner.currentLine() == 0) break;
            Frames(1);
        }
        Settle(MOVE_LIMIT);
    }

    // What the board shows once the move is played, read from its rooms and the hero, beside the record
    // the play controller saved from the rules' state.
    void ExpectSavedIsTheBoard(const std::string& move) const {
        LevelSaveStore board;
        LevelSaveStore::HeroState look;
        look.skinID = Hero()->SkinID();
        look.weaponID = Hero()->WeaponID();
        look.bag = Hero()->LstItemBag();
        board.CreateLevelSave(Level(), levelCounter, look);
        const LevelGameSave& saved = Play()->LevelSave();
        EXPECT_EQ(saved.LstCellData, board.LevelSave().LstCellData) << "rooms after " << move;
        EXPECT_EQ(saved.lstRoomUnLock, board.LevelSave().lstRoomUnLock) << "unlocked rooms after " << move;
        EXPECT_EQ(saved.WeaponID, board.LevelSave().WeaponID) << "weapon after " << move;
        EXPECT_EQ(saved.lstItemBag, board.LevelSave().lstItemBag) << "bag after " << move;
    }

    int Keys() const {
        const CharStack* keys =
            Hero()->Hr_Bag() ? Hero()->Hr_Bag()->GetCharStackByCharID(CharID::ITEMKEY) : nullptr;
        return keys ? keys->Amount() : 0;
    }

    std::optional<levels::LevelModel> model;
    levels::CharCatalog catalog;
    std::unique_ptr<levels::LevelRules> rules;
    std::unique_ptr<levels::LevelSolver> solver;
    levels::SolveResult result;
    std::vector<levels::TraceStep> trace;
    int levelCounter = 0;
};

TEST_P(SolverAgreementTest, ShortestLinePlaysToAWinWithTheSolversPowers) {
    const int level = GetParam();
    engine::Random::Seed(static_cast<unsigned>(level));
    if (!Solve(level)) return;
    ASSERT_EQ(trace.size(), result.line.size());
    ASSERT_EQ(trace.back().result, levels::StepResult::WON);
    StartCampaign(level);
    ASSERT_NE(Level(), nullptr);
    ASSERT_EQ(Status(), HeroMain::Status::IDLE);
    ASSERT_EQ(Hero()->Power(), rules->HeroPower()) << "starting power";
    // Each move of the game is the rules' step for it: a random power's draw is taken from the game,
    // every other power must match exactly (with no draw on the line this is the solver's trace).
    levels::HeroState expected = rules->Start();
    bool drawn = false;
    for (size_t i = 0; i < trace.size(); ++i) {
        const levels::TraceStep& step = trace[i];
        const std::string move = "move " + std::to_string(i + 1) + "/" + std::to_string(trace.size()) + " (" +
                                 solver->FormatMove(step) + ")";
        ASSERT_EQ(Status(), HeroMain::Status::IDLE) << "before " << move;
        const std::optional<int> bound = RandomBound(expected, step.room);
        const int64_t before = expected.power;
        ASSERT_NO_FATAL_FAILURE(PlayMove(step)) << move;
        const levels::RoomInfo& room = rules->Rooms()[static_cast<size_t>(step.room)];
        ASSERT_NE(Hero()->Room(), nullptr);
        const Vector2Int at = Hero()->Room()->IndexRoom();
        EXPECT_EQ(std::make_pair(at.x, at.y), std::make_pair(room.x, room.y)) << "room after " << move;
        // The move the game made, as the play controller resolved it.
        ASSERT_TRUE(Play()->LastStep()) << "no step handed for " << move;
        const levels::Step handed = *Play()->LastStep();
        levels::Chance chance;
        if (handed.reward &&
            (handed.kind == levels::CharKind::ENEMY || handed.kind == levels::CharKind::BOSS))
            chance.loot = handed.reward;
        if (bound) {
            const int64_t draw = Hero()->Power() - before;
            EXPECT_TRUE(draw >= -*bound && draw < std::max(*bound, 1))
                << "random power draw " << draw << " outside [-" << *bound << ", " << *bound << ") at "
                << move;
            chance.draw = draw;
            drawn = true;
        }
        const levels::Step resolved = rules->Resolve(expected, step.room, chance);
        EXPECT_EQ(handed.room, resolved.room) << move;
        EXPECT_EQ(handed.met, resolved.met) << move;
        EXPECT_EQ(handed.powerBefore, resolved.powerBefore) << move;
        EXPECT_EQ(handed.powerAfter, resolved.powerAfter) << move;
        EXPECT_EQ(handed.keysAfter, resolved.keysAfter) << move;
        EXPECT_EQ(handed.died, resolved.died) << move;
        EXPECT_EQ(handed.won, resolved.won) << move;
        if (!resolved.won) ExpectSavedIsTheBoard(move);
        if (!drawn) {
            ASSERT_EQ(expected.power, step.power) << "the replay leaves the trace at " << move;
        }
        ASSERT_EQ(Hero()->Power(), resolved.powerAfter)
            << "power after " << move << "; the solver's trace says " << step.power;
        EXPECT_EQ(Keys(), resolved.keysAfter) << "keys after " << move;
        if (resolved.reward) {
            const CharStack* taken =
                Hero()->Hr_Bag()
                    ? Hero()->Hr_Bag()->GetCharStackByCharID(static_cast<CharID>(resolved.reward->charID))
                    : nullptr;
            EXPECT_NE(taken, nullptr) << "the bag lacks what " << move << " took";
        }
        ASSERT_FALSE(resolved.died) << "the rules lose at " << move;
        if (resolved.won) break;
        ASSERT_NE(Status(), HeroMain::Status::DIE) << "lost at " << move;
    }
    EXPECT_EQ(Status(), HeroMain::Status::WIN);
    EXPECT_EQ(Play()->LevelSave().Level, -1) << "a won level leaves nothing to resume";
    const auto wins = RigNames::List("hero", "lstAnimWin");
    ASSERT_NE(Hero()->Hr_Rig(), nullptr);
    EXPECT_NE(std::find(wins.begin(), wins.end(), Hero()->Hr_Rig()->CurrentAnim()), wins.end())
        << "the hero's rig plays a win of the rig table, not " << Hero()->Hr_Rig()->CurrentAnim();
    Step(2.5f);
    EXPECT_EQ(victories, std::vector<int>{levelCounter}) << "the victory screen opens once for the counter";
}

INSTANTIATE_TEST_SUITE_P(Campaign, SolverAgreementTest, testing::Range(1, CAMPAIGN_LEVELS + 1),
                         [](const testing::TestParamInfo<int>& level) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%03d", level.param);
                             return std::string(name);
                         });

}  // namespace
