/*
 * Turns words of a play script into simulated finger input on the board and reports the state of
 * play as JSON. A command function checks its arguments at once and returns either a step or an
 * error text. The room, hero and camera are looked up inside the step's own lambda, so the step
 * aims at the board as it stands when that lambda runs. World points go through the camera to
 * screen points, and room targets are moved off the HUD where a free spot exists. The registration
 * function at the end ties all of this to the script runner.
 */
#include "game/scenes/PlayScriptCommands.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/ScriptSteps.h"
#include "engine/time/Time.h"
#include "game/data/DataManager.h"
#include "game/play/actors/HeroBag.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/Room.h"
#include "game/scenes/BoardCheck.h"
#include "game/scenes/QuestScriptState.h"

namespace {
using engine::ScriptRunner;
using engine::ScriptStep;
using engine::ScriptSteps;
using json = nlohmann::ordered_json;

// The table follows the numeric order of HeroMain::Status, so a new or moved enum value needs the
// same change here. Value 2 gives "ACTION"; a value outside 0 to 5 gives "UNKNOWN" instead of
// reading past the array.
const char* StatusName(HeroMain::Status s) {
    static const char* names[] = {"HELLO", "IDLE", "ACTION", "WIN", "DIE", "SELECT"};
    const int i = static_cast<int>(s);
    return i >= 0 && i < 6 ? names[i] : "UNKNOWN";
}

json Index(Vector2Int v) { return json::array({v.x, v.y}); }

// Accepts a text only when strtol consumes it to the end: "12" passes, "12a" stops at the 'a' and
// fails. The empty text needs its own test, because there the end pointer already stands on the
// terminator. On failure out keeps its old value.
bool Int(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end) return false;
    out = static_cast<int>(v);
    return true;
}

// Without a main camera the world x and y pass through unchanged, so callers get a point in every
// case and need no failure path.
engine::Vec2 ToScreen(engine::Vec3 world) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {world.x, world.y};
    const engine::Vec3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Whether a screen point lands on the HUD rather than the board.
bool UiCovers(engine::Vec2 screen) {
    engine::PointerEventData probe;
    probe.position = screen;
    // The hit list is static so that its storage is reused between probes. It must be cleared
    // before each one, or hits of the last point would count for this one.
    static std::vector<engine::RaycastResult> hits;
    hits.clear();
    engine::EventSystem::current().RaycastAll(probe, hits);
    if (hits.empty()) return false;
    // The first hit alone decides. A raycaster ranked above WORLD_PRIORITY counts as HUD; a hit at
    // or below that rank, or one without a module, counts as the board.
    const engine::BaseRaycaster* module = hits.front().module.Get();
    return module && module->sortOrderPriority() > engine::BaseRaycaster::WORLD_PRIORITY;
}

// A finger aims where it sees the room: its preferred point, else the first point of the room's
// inner area that no button or panel covers.
engine::Vec2 VisiblePointOf(Room* room, engine::Vec3 preferred) {
    const engine::Vec2 first = ToScreen(preferred);
    if (!UiCovers(first)) return first;
    const engine::Vec3 centre = room->transform()->position();
    // The offsets below run from -1 to 1 and scale these values, so the outermost points stay a
    // tenth of the room's size inside its edge. A room 5 wide has halfW 2 and is tried at x
    // offsets 0, -1, 1, -2 and 2, for each of five heights, starting from the centre.
    const float halfW = room->WidthRoom() * 0.4f, halfH = room->HightRoom() * 0.4f;
    for (float fy : {0.0f, -0.5f, 0.5f, -1.0f, 1.0f})
        for (float fx : {0.0f, -0.5f, 0.5f, -1.0f, 1.0f}) {
            const engine::Vec2 p = ToScreen(centre + engine::Vec3(fx * halfW, fy * halfH, 0));
            if (!UiCovers(p)) return p;
        }
    // With all 25 points covered the preferred one is still returned, so the caller has a point to
    // aim at even though the HUD lies over it.
    return first;
}

// Inside the board's part of the screen, where the camera draws.
bool OnScreen(engine::Vec2 p) {
    const engine::Camera* cam = engine::Camera::main();
    const engine::Rect r = cam ? cam->pixelRect()
                               : engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                                              static_cast<float>(engine::Screen::height()));
    return r.Contains(p);
}

// Gives null when there is no manager or no current level. Callers turn a null room into a null
// step.
Room* RoomAt(int x, int y) {
    GamePlayManager* manager = GamePlayManager::Current();
    LevelGame* level = manager ? manager->CurrentLevel() : nullptr;
    return level ? level->GetRoomByIndex({x, y}) : nullptr;
}

// Shared argument check of the room commands. The step it returns is empty and serves as a success
// flag: the optional holds a value, so it tests true, and callers build their own step. After a
// failure x may already be written, so neither number should be used.
std::optional<ScriptStep> ParseRoom(const ScriptRunner::Args& args, std::string& error, int& x, int& y) {
    if (args.size() != 2 || !Int(args[0], x) || !Int(args[1], y)) {
        error = "expects a room index X Y";
        return std::nullopt;
    }
    return ScriptStep();
}

std::optional<ScriptStep> TapRoom(const ScriptRunner::Args& args, std::string& error) {
    int x = 0, y = 0;
    if (!ParseRoom(args, error, x, y)) return std::nullopt;
    return ScriptSteps::Deferred([x, y]() -> ScriptStep {
        Room* room = RoomAt(x, y);
        if (!room) return nullptr;
        // The room's middle, a little above the floor line where characters stand.
        return ScriptSteps::Tap(VisiblePointOf(room, room->transform()->position()));
    });
}

// Drags whatever the hero's position is: unlike MoveTo it does not test whether the hero is on
// screen, under a button or already in that room.
std::optional<ScriptStep> DragHero(const ScriptRunner::Args& args, std::string& error) {
    int x = 0, y = 0;
    if (!ParseRoom(args, error, x, y)) return std::nullopt;
    return ScriptSteps::Deferred([x, y]() -> ScriptStep {
        Room* room = RoomAt(x, y);
        HeroMain* hero = GamePlayManager::CurrentHero();
        if (!room || !hero) return nullptr;
        // The grab point lies 1.25 world units above the hero's origin, so the finger lands on the
        // body and not at the feet.
        const engine::Vec2 from = ToScreen(hero->transform()->position() + engine::Vec3(0, 1.25f, 0));
        const engine::Vec2 to = VisiblePointOf(room, room->GlobalHeroPositon() + engine::Vec3(0, 0.5f, 0));
        return ScriptSteps::Drag(from, to, 0.5f);
    });
}

std::optional<ScriptStep> Swipe(const ScriptRunner::Args& args, std::string& error) {
    static const std::pair<const char*, engine::Vec2> directions[] = {
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
    // The comma expression stores the message first and then yields nullopt as the return value.
    if (args.size() != 1) return error = "expects left, right, up or down", std::nullopt;
    for (const auto& [name, dir] : directions) {
        if (args[0] != name) continue;
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        engine::Vec2 d = dir;
        return ScriptSteps::Deferred([d]() -> ScriptStep {
            const engine::Camera* cam = engine::Camera::main();
            if (!cam) return nullptr;
            // A stroke of 3.5 world units across the middle of the view.
            const engine::Vec3 c = cam->transform()->position();
            // The camera's own depth is dropped, so the stroke is projected from points at z 0.
            const engine::Vec3 centre(c.x, c.y, 0);
            // Half the stroke to each side of the centre: for "left" the finger starts 1.75 units
            // right of it and ends 1.75 units left of it.
            const engine::Vec3 half(d.x * 1.75f, d.y * 1.75f, 0);
            return ScriptSteps::Drag(ToScreen(centre - half), ToScreen(centre + half), 0.2f);
        });
    }
    error = "expects left, right, up or down";
    return std::nullopt;
}

std::optional<ScriptStep> WaitIdle(const ScriptRunner::Args& args, std::string& error) {
    float limit = 30;
    if (args.size() == 1) limit = std::strtof(args[0].c_str(), nullptr);
    // strtof gives 0 for a text that is not a number, so this one test rejects both such text and
    // an explicit zero.
    if (args.size() > 1 || limit == 0.0f) {
        error = "expects an optional number of seconds";
        return std::nullopt;
    }
    // The negative start marks a step that has not run yet. The clock begins with the first call
    // and not at parsing, so earlier steps do not use up the limit. Unscaled time keeps the limit
    // independent of the game's time scale.
    return [limit, start = -1.0f]() mutable {
        const float now = engine::Time::unscaledTime();
        if (start < 0) start = now;
        const HeroMain* hero = GamePlayManager::CurrentHero();
        // WIN and DIE count as settled just as IDLE does, so a finished level ends the wait. With
        // no hero the step waits out its limit. Running out of time returns true like success
        // does: started at 12 s with a limit of 30, it ends at 42 s at the latest check.
        const bool settled = hero && hero->STTHero() != HeroMain::Status::ACTION &&
                             hero->STTHero() != HeroMain::Status::HELLO &&
                             hero->STTHero() != HeroMain::Status::SELECT;
        return settled || now - start >= limit;
    };
}
}  // namespace

ScriptStep PlayScriptCommands::MoveTo(int x, int y) {
    return ScriptSteps::Deferred([x, y]() -> ScriptStep {
        Room* room = RoomAt(x, y);
        HeroMain* hero = GamePlayManager::CurrentHero();
        if (!room || !hero) return nullptr;
        const engine::Vec2 to = VisiblePointOf(room, room->GlobalHeroPositon() + engine::Vec3(0, 0.5f, 0));
        const engine::Vec2 from = ToScreen(hero->transform()->position() + engine::Vec3(0, 1.25f, 0));
        const bool own = hero->Room() == room;
        // A hero out of sight or under a button cannot be grabbed; the room is tapped instead.
        if (!own && OnScreen(from) && !UiCovers(from)) return ScriptSteps::Drag(from, to, 0.5f);
        // The tap aims at the room's middle, not at the drag target computed above, which is the
        // spot where the hero would stand.
        return ScriptSteps::Tap(VisiblePointOf(room, room->transform()->position()));
    });
}

json PlayScriptCommands::LevelState() {
    DataManager* data = DataManager::Current();
    return data ? json(data->PlayerData().Level) : json(nullptr);
}

// Gives JSON null when there is no hero, and a null "room" when the hero stands in none, so a
// reader must allow for both.
json PlayScriptCommands::HeroState() {
    const HeroMain* hero = GamePlayManager::CurrentHero();
    if (!hero) return nullptr;
    json bag = json::array();
    for (const CharStack& s : hero->LstItemBag())
        bag.push_back({{"id", ToString(s.CharID())}, {"amount", s.Amount()}});
    const Room* room = hero->Room();
    return {{"status", StatusName(hero->STTHero())},
            {"power", hero->Power()},
            {"room", room ? Index(room->IndexRoom()) : json(nullptr)},
            {"weapon", ToString(hero->WeaponID())},
            {"skin", ToString(hero->SkinID())},
            {"bag", bag}};
}

json PlayScriptCommands::RoomsState() {
    json rooms = json::array();
    GamePlayManager* manager = GamePlayManager::Current();
    const LevelGame* level = manager ? manager->CurrentLevel() : nullptr;
    if (!level) return rooms;
    // Counts the rooms reported, not list positions: a dead handle is skipped without using a
    // number, so in a list of room, dead handle, room the last one has "i" 1. Use "index" to
    // address a room in a command.
    int i = 0;
    for (const auto& handle : level->LstRoom()) {
        const Room* room = handle.Get();
        if (!room) continue;
        json chars = json::array();
        for (const auto& c : room->LstCharBase()) {
            if (const CharBase* ch = c.Get())
                chars.push_back({{"id", ToString(ch->CharID())}, {"power", ch->Power()}});
        }
        rooms.push_back({{"i", i++},
                         {"index", Index(room->IndexRoom())},
                         {"type", room->Type() == RoomType::BIG ? "BIG" : "NORMAL"},
                         {"unlocked", room->IsUnLock()},
                         {"chars", chars}});
    }
    return rooms;
}

namespace {
// The autoplay's finger: the hero dragged onto the room when it can be grabbed, else a tap on the room.
std::optional<ScriptStep> Move(const ScriptRunner::Args& args, std::string& error) {
    int x = 0, y = 0;
    if (!ParseRoom(args, error, x, y)) return std::nullopt;
    return PlayScriptCommands::MoveTo(x, y);
}
}  // namespace

// The play fields are built as ordered JSON and converted here to plain nlohmann::json, which
// sorts object keys, so the written key order does not reach the runner.
void RegisterPlayScriptCommands() {
    ScriptRunner::RegisterCommand("tap-room", &TapRoom);
    ScriptRunner::RegisterCommand("move", &Move);
    ScriptRunner::RegisterCommand("drag-hero", &DragHero);
    ScriptRunner::RegisterCommand("swipe", &Swipe);
    ScriptRunner::RegisterCommand("wait-idle", &WaitIdle);
    ScriptRunner::RegisterStateField("level",
                                     [] { return nlohmann::json(PlayScriptCommands::LevelState()); });
    ScriptRunner::RegisterStateField("hero", [] { return nlohmann::json(PlayScriptCommands::HeroState()); });
    ScriptRunner::RegisterStateField("rooms",
                                     [] { return nlohmann::json(PlayScriptCommands::RoomsState()); });
    ScriptRunner::RegisterStateField("notice", [] { return nlohmann::json(PlayHooks::LastNotice()); });
    ScriptRunner::RegisterStateField("quests", &QuestScriptState::State);
    ScriptRunner::RegisterStateField("board", [] { return nlohmann::json(BoardCheck::State()); });
}
