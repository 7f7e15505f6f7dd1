/*
 * Measures what the player sees of the board and turns it into lists of named rectangles, all in
 * one space (canvas pixels, origin top left), so that they can be compared directly. Hud, Banner,
 * Board, DrawnRooms, ReachableRooms and PowerLabels each read the live scene; Problems compares
 * their results pairwise and State prints them. World positions pass through the main camera to
 * screen pixels and from there through ToCanvas. Nothing is stored, so a result holds only for the
 * moment of the call, and a missing frame, level, hero or camera gives empty results rather than a
 * failure.
 */
#include "game/scenes/BoardCheck.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/object/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasScaler.h"
#include "game/play/actors/CharBase.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/TextNumber.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/Room.h"
#include "game/play/level/RoomFraming.h"
#include "game/screens/GameFrame.h"
#include "game/screens/GameFrameLayout.h"

namespace {
using json = nlohmann::ordered_json;

engine::Vec2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// Screen pixels (y up) to canvas pixels (y down).
engine::Rect ToCanvas(engine::Rect r) {
    // The flip turns the rectangle's top edge into its y. On a 1920 pixel high screen at scale 1,
    // a rectangle at y 100 with height 50 has its top at 150 and so lands at canvas y 1770.
    const engine::Vec2 s = ScreenSize();
    const float k = engine::CanvasScaler::ScaleFactorFor(s);
    return {r.x / k, (s.y - r.yMax()) / k, r.width / k, r.height / k};
}

// Takes two opposite corners in either order, since the minimum and the absolute difference sort
// them out. Without a main camera the result is an empty rectangle at the origin.
engine::Rect WorldToCanvas(engine::Vec3 a, engine::Vec3 b) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    const engine::Vec3 p = cam->WorldToScreenPoint(a), q = cam->WorldToScreenPoint(b);
    return ToCanvas({std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)});
}

const GameFrame* ShownGameFrame() {
    for (const GameFrame* f : engine::FindObjectsOfType<GameFrame>())
        if (f->IsShown()) return f;
    return nullptr;
}

// The room's position is its centre, so half its size either way gives the corners.
engine::Rect RoomRect(const Room* room) {
    const engine::Vec3 c = room->transform()->position();
    const engine::Vec3 half(room->WidthRoom() / 2, room->HightRoom() / 2, 0);
    return WorldToCanvas(c - half, c + half);
}

std::string RoomName(const Room* room) {
    return "room " + std::to_string(room->IndexRoom().x) + "," + std::to_string(room->IndexRoom().y);
}

// The list holds handles that may resolve to null, so a room with entries can still count as
// empty.
bool HasCharacter(const Room* room) {
    for (const auto& c : room->LstCharBase())
        if (c.Get()) return true;
    return false;
}

json RectJson(engine::Rect r) { return json::array({r.x, r.y, r.width, r.height}); }

json NamedJson(const std::vector<BoardCheck::Named>& list) {
    // Starting from an explicit array makes an empty list print as [] and not as null.
    json out = json::array();
    for (const auto& n : list) out.push_back({{"name", n.name}, {"rect", RectJson(n.rect)}});
    return out;
}
}  // namespace

// Empty while no game frame is shown; Problems then has just the banner to check against.
std::vector<BoardCheck::Named> BoardCheck::Hud() {
    std::vector<Named> out;
    if (const GameFrame* frame = ShownGameFrame())
        for (const auto& e : GameFrameLayout::HudRects(*frame)) out.push_back({e.name, ToCanvas(e.rect)});
    return out;
}

engine::Rect BoardCheck::Banner() { return ToCanvas(GameFrameLayout::BannerRect()); }

engine::Rect BoardCheck::Board() {
    const engine::Camera* cam = engine::Camera::main();
    return cam ? ToCanvas(cam->pixelRect()) : engine::Rect{};
}

std::vector<BoardCheck::Named> BoardCheck::DrawnRooms() {
    std::vector<Named> out;
    GamePlayManager* manager = GamePlayManager::Current();
    LevelGame* level = manager ? manager->CurrentLevel() : nullptr;
    if (!level) return out;
    const engine::Rect board = Board();
    for (const auto& handle : level->LstRoom()) {
        const Room* room = handle.Get();
        if (!room || !room->gameObject()->activeInHierarchy()) continue;
        // Cuts the room to the board by taking the larger of the near edges and the smaller of the
        // far ones.
        const engine::Rect r = RoomRect(room);
        // The camera draws only inside its own part of the screen.
        const float x0 = std::max(r.x, board.x), x1 = std::min(r.xMax(), board.xMax());
        const float y0 = std::max(r.y, board.y), y1 = std::min(r.yMax(), board.yMax());
        // A room beside the board gives a negative width or height here and drops out, as does one
        // that shows by half a canvas pixel or less.
        if (x1 - x0 > 0.5f && y1 - y0 > 0.5f) out.push_back({RoomName(room), {x0, y0, x1 - x0, y1 - y0}});
    }
    return out;
}

// Rebuilds the view framed around the hero's room from the level data, not from the camera, so
// that Problems can tell when the camera fails to show a room it should. The rectangles are left
// uncut for the same reason: a cut one could never stick out of the board.
std::vector<BoardCheck::Named> BoardCheck::ReachableRooms() {
    std::vector<Named> out;
    GamePlayManager* manager = GamePlayManager::Current();
    LevelGame* level = manager ? manager->CurrentLevel() : nullptr;
    HeroMain* hero = GamePlayManager::CurrentHero();
    const Room* own = hero ? hero->Room() : nullptr;
    if (!level || !own) return out;
    const LevelGameData& d = level->LevelData();
    // A position without a cell in the level data becomes nullopt, which is how the framing learns
    // that there is nothing there.
    auto cellAt = [&d](int x, int y) -> std::optional<CellDataType> {
        const CellData* c = d.GetCellDataByXY(x, y);
        return c ? std::optional<CellDataType>(c->type) : std::nullopt;
    };
    const RoomFraming::Area a =
        RoomFraming::Frame(cellAt, own->IndexRoom().x, own->IndexRoom().y, own->Type() == RoomType::BIG);
    const engine::Vec3 p = own->transform()->position();
    // The offsets run from the room's centre to the area's centre, so half the size is taken off
    // to reach the corner. With the room at x 10, offset 2 and width 8 the area starts at x 8.
    const engine::Rect area{static_cast<float>(p.x + a.offsetX - a.width / 2),
                            static_cast<float>(p.y + a.offsetY - a.height / 2), static_cast<float>(a.width),
                            static_cast<float>(a.height)};
    for (const auto& handle : level->LstRoom()) {
        const Room* room = handle.Get();
        if (!room || !room->gameObject()->activeInHierarchy()) continue;
        const engine::Vec3 c = room->transform()->position();
        // A room counts as within the framed area when its centre is, even if its edges reach
        // beyond. The hero's own room is listed even when it holds no character.
        const bool next = room == own || room->IsUnLock() || area.Contains({c.x, c.y});
        if (next && (room == own || HasCharacter(room))) out.push_back({RoomName(room), RoomRect(room)});
    }
    return out;
}

std::vector<BoardCheck::Named> BoardCheck::PowerLabels() {
    std::vector<Named> out;
    for (const CharBase* ch : engine::FindObjectsOfType<CharBase>()) {
        const TextNumber* label = ch->TxtPower();
        const engine::TextMesh* text = label ? label->TxtNumber() : nullptr;
        // A label less than half opaque is left out, so one that is fading does not count as
        // overlapping its neighbours.
        if (!text || !text->isActiveAndEnabled() || text->text.empty() || text->alpha() < 0.5f) continue;
        const engine::Rect box = TextNumber::Box(*text);
        const engine::Vec3 low(box.x, box.y, 0);
        const engine::Vec2 size(box.width, box.height);
        // The room and the label's text together name it, for example "room 2,1 35", which lets a
        // reported overlap be found on the board.
        const std::string owner = ch->Room() ? RoomName(ch->Room()) : "no room";
        out.push_back({owner + " " + text->text, WorldToCanvas(low, low + engine::Vec3(size.x, size.y, 0))});
    }
    return out;
}

// Returns one sentence for each fault found, and an empty list when the board is in order. The
// drawn rooms are tested as cut to the board, the reachable ones whole.
std::vector<std::string> BoardCheck::Problems() {
    std::vector<std::string> problems;
    std::vector<Named> covers = Hud();
    covers.push_back({"Banner", Banner()});
    const engine::Rect board = Board();
    for (const Named& hud : covers)
        if (GameFrameLayout::Overlaps(board, hud.rect))
            problems.push_back("the board lies under " + hud.name);
    for (const Named& room : DrawnRooms())
        for (const Named& hud : covers)
            if (GameFrameLayout::Overlaps(room.rect, hud.rect))
                problems.push_back(room.name + " lies under " + hud.name);
    // Half a canvas pixel of slack absorbs rounding in the projection: with the board's right edge
    // at 1080, a room ending at 1080.4 passes and one ending at 1080.6 is reported.
    constexpr float eps = 0.5f;
    for (const Named& room : ReachableRooms()) {
        const engine::Rect& r = room.rect;
        if (r.x < board.x - eps || r.y < board.y - eps || r.xMax() > board.xMax() + eps ||
            r.yMax() > board.yMax() + eps)
            problems.push_back(room.name + " is not wholly on the board");
    }
    const std::vector<Named> labels = PowerLabels();
    // Starting j after i tests each pair once and never a label against itself: three labels make
    // three tests.
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
            if (GameFrameLayout::Overlaps(labels[i].rect, labels[j].rect))
                problems.push_back("labels " + labels[i].name + " and " + labels[j].name + " overlap");
    return problems;
}

// The ordered JSON type keeps the fields in the order written here. Each list is measured anew, so
// this is best asked when the board is at rest.
json BoardCheck::State() {
    return {{"hud", NamedJson(Hud())},
            {"board", RectJson(Board())},
            {"banner", RectJson(Banner())},
            {"drawn", NamedJson(DrawnRooms())},
            {"reachable", NamedJson(ReachableRooms())},
            {"labels", NamedJson(PowerLabels())}};
}
