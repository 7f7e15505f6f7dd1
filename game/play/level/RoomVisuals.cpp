/*
 * Draws the parts of a room as vector art and assembles them into child objects of the room. Dress
 * places each part through Piece, which asks SpriteFor for the picture; SpriteFor sizes the art
 * with ArtSize, calls the matching drawing function and keeps the result in a cache shared by all
 * rooms. The drawing functions work in art pixels with y pointing down, while Dress works in world
 * units around the room's centre with y pointing up. Dress also hands the glow, the lock and the
 * decorations to the room, which switches them later.
 */
#include "game/play/level/RoomVisuals.h"

#include <map>
#include <tuple>

#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorArt.h"
#include "game/play/level/Room.h"

namespace {
using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

// Art pixels per world unit: a door 0.7 units wide is drawn 70 pixels wide.
constexpr float kPpu = 100;

Color Hex(const char* text) { return Color::FromHex(text); }

// The gradient runs in art coordinates from y = 0 down to the given height, so the first colour is
// at the top.
Paint Vertical(float height, const char* top, const char* bottom) {
    return Paint::Linear({0, 0}, {0, height}, {{0, Hex(top)}, {1, Hex(bottom)}});
}

void Wall(engine::VectorArt& art, Vec2 s) {
    art.AddRoundedRect({0, 0, s.x, s.y}, 18, Vertical(s.y, "6B7280", "3F4550"), Paint::Solid(Hex("262A33")),
                       10);
    const float inset = 22;
    art.AddRoundedRect({inset, inset, s.x - 2 * inset, s.y - 2 * inset}, 10,
                       Vertical(s.y, "A08F7B", "7A6B5B"));
    // Mortar lines of the back wall, every other row shifted half a brick.
    const Paint mortar = Paint::Solid(Hex("5E524680"));
    // With the inset of 22, the first mortar line is at y = 60 and its upright joints fill the 38
    // pixels above it, from 22 to 60. Even rows start their joints at x = 102 and odd rows at x =
    // 62, 80 apart in both.
    int row = 0;
    for (float y = inset + 38; y < s.y - inset - 10; y += 38, ++row) {
        art.AddRoundedRect({inset, y, s.x - 2 * inset, 3}, 1, mortar);
        for (float x = inset + (row % 2 ? 40.0f : 80.0f); x < s.x - inset; x += 80) {
            art.AddRoundedRect({x, y - 38, 3, 38}, 1, mortar);
        }
    }
}

void Floor(engine::VectorArt& art, Vec2 s) {
    art.AddRoundedRect({0, 0, s.x, s.y}, 6, Vertical(s.y, "8A5A34", "5A3620"), Paint::Solid(Hex("3A2414")),
                       4);
    for (float x = 60; x < s.x; x += 60)
        art.AddRoundedRect({x, 4, 3, s.y - 8}, 1, Paint::Solid(Hex("4A2C1880")));
}

void Door(engine::VectorArt& art, Vec2 s) {
    // The arch is a half circle as wide as the door: at 70 by 145 pixels its radius is 35, and the
    // straight sides run from y = 35 to the bottom.
    const float r = s.x * 0.5f;
    using Op = engine::PathCommand::Op;
    std::vector<engine::PathCommand> arch{{Op::MOVE, {0, s.y}},
                                          {Op::LINE, {0, r}},
                                          {Op::ARC, {r, r, r, 180, 360}},
                                          {Op::LINE, {s.x, s.y}},
                                          {Op::CLOSE, {}}};
    art.AddPath(arch, Vertical(s.y, "2A231D", "120F0C"), Paint::Solid(Hex("4B3B2C")), 8);
}

void Lock(engine::VectorArt& art, Vec2 s) {
    art.AddRoundedRect({0, 0, s.x, s.y}, 18, Paint::Solid(Hex("0B0D14B8")));
    const Vec2 c{s.x * 0.5f, s.y * 0.5f};
    using Op = engine::PathCommand::Op;
    // The shackle is stroked with an empty fill and drawn before the body, which covers its lower
    // ends.
    art.AddPath({{Op::ARC, {c.x, c.y - 10, 26, 180, 360}}}, {}, Paint::Solid(Hex("C9A23A")), 12);
    art.AddRoundedRect({c.x - 40, c.y - 12, 80, 62}, 12, Vertical(62, "F2C94C", "B8862B"),
                       Paint::Solid(Hex("7A5A1C")), 4);
    art.AddEllipse({c.x - 8, c.y + 6, 16, 16}, Paint::Solid(Hex("5A3F10")));
}

void Glow(engine::VectorArt& art, Vec2 s) {
    const Vec2 c{s.x * 0.5f, s.y * 0.5f};
    // The fill fades from the centre outward, so the room stays visible under it while the border
    // stays strong.
    art.AddRoundedRect(
        {0, 0, s.x, s.y}, 24,
        Paint::Radial(c, std::max(s.x, s.y) * 0.6f, {{0, Hex("FFF1B066")}, {1, Hex("FFD36A00")}}),
        Paint::Solid(Hex("FFE08AE0")), 8);
}

void Torch(engine::VectorArt& art) {
    art.AddRoundedRect({22, 40, 12, 46}, 4, Vertical(46, "6B4A2B", "3E2914"));
    art.AddEllipse(
        {12, 8, 32, 40},
        Paint::Radial({28, 30}, 20, {{0, Hex("FFF3B0")}, {0.6f, Hex("FF9A2E")}, {1, Hex("E0441800")}}));
}

void Banner(engine::VectorArt& art) {
    art.AddPolygon({{0, 0}, {56, 0}, {56, 96}, {28, 78}, {0, 96}}, Vertical(96, "B3262E", "7C1319"),
                   Paint::Solid(Hex("E8C15A")), 4);
    art.AddEllipse({18, 26, 20, 20}, Paint::Solid(Hex("E8C15A")));
}

void Window(engine::VectorArt& art) {
    art.AddRoundedRect({0, 0, 60, 80}, 28, Vertical(80, "27406B", "0F1C33"), Paint::Solid(Hex("3A3129")), 8);
    art.AddRoundedRect({28, 6, 4, 70}, 2, Paint::Solid(Hex("3A3129")));
    art.AddEllipse({36, 14, 8, 8}, Paint::Solid(Hex("F6F1C8")));
}

// Gives the art size in pixels. Torch, banner and window have fixed sizes that must match the
// coordinates written into their drawing functions; wall, lock and glow cover the whole room.
Vec2 ArtSize(RoomVisuals::Part part, Vec2 room) {
    switch (part) {
        case RoomVisuals::Part::FLOOR:
            // 40 pixels less than the room leaves 0.2 units free at each side.
            return {room.x * kPpu - 40, RoomVisuals::FLOOR_HEIGHT * kPpu};
        case RoomVisuals::Part::DOOR:
            return {RoomVisuals::DOOR_WIDTH * kPpu, RoomVisuals::DOOR_HEIGHT * kPpu};
        case RoomVisuals::Part::TORCH:
            return {56, 90};
        case RoomVisuals::Part::BANNER:
            return {56, 96};
        case RoomVisuals::Part::WINDOW:
            return {60, 80};
        default:
            return room * kPpu;
    }
}
}  // namespace

std::shared_ptr<engine::Sprite> RoomVisuals::SpriteFor(Part part, Vec2 roomSize) {
    // Lives as long as the program and hands the same sprite to every caller, so changing a
    // returned sprite changes it in all rooms that use it. Sizes enter the key in whole hundredths
    // of a unit, since floats would make unreliable keys.
    static std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Sprite>> cache;
    const auto key = std::make_tuple(static_cast<int>(part), static_cast<int>(roomSize.x * 100),
                                     static_cast<int>(roomSize.y * 100));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto art = std::make_shared<engine::VectorArt>();
    art->size = ArtSize(part, roomSize);
    art->pixelsPerUnit = kPpu;
    switch (part) {
        case Part::WALL:
            Wall(*art, art->size);
            break;
        case Part::FLOOR:
            Floor(*art, art->size);
            break;
        case Part::DOOR:
            Door(*art, art->size);
            break;
        case Part::LOCK:
            Lock(*art, art->size);
            break;
        case Part::GLOW:
            Glow(*art, art->size);
            break;
        case Part::TORCH:
            Torch(*art);
            break;
        case Part::BANNER:
            Banner(*art);
            break;
        case Part::WINDOW:
            Window(*art);
            break;
    }
    auto sprite = engine::Sprite::FromArt(art);
    cache[key] = sprite;
    return sprite;
}

namespace {
// Makes a child of the room at a room-local position. The room's border must already be set,
// because it chooses the art size.
engine::GameObject* Piece(Room& room, const char* name, RoomVisuals::Part part, Vec2 at, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, room.transform());
    go->transform()->SetLocalPosition(engine::Vec3(at.x, at.y, 0));
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = RoomVisuals::SpriteFor(part, room.border);
    sprite->sortingOrder = order;
    return go;
}

// Whether the cell beside the room's bottom row holds a room (so a doorway is drawn).
bool Neighbour(const LevelGameData& data, Vector2Int cell) {
    const CellData* c = data.GetCellDataByXY(cell.x, cell.y);
    // A null cell counts as no neighbour, so no door is drawn towards it.
    return c && c->type != CellDataType::NONE && c->type != CellDataType::INACTIVE;
}
}  // namespace

// Reads border, type, indexRoom and isUnLock once, so they must be set before the call. Each call
// adds a full new set of children and decorations; it doesn't replace earlier ones.
void RoomVisuals::Dress(Room& room, const LevelGameData& data) {
    const Vec2 s = room.border;
    const bool big = room.type == RoomType::BIG;
    Piece(room, "wall", Part::WALL, {0, 0}, -30);
    // The floor's lower edge sits 0.12 above the room's bottom edge. In a room 4 units high its
    // centre is at -2 + 0.12 + 0.275 = -1.605.
    const float floorY = -s.y * 0.5f + 0.12f + FLOOR_HEIGHT * 0.5f;
    Piece(room, "floor", Part::FLOOR, {0, floorY}, -29);
    // The door stands on top of the floor and sinks 0.05 into it, so no gap shows between them;
    // its higher sorting order puts it in front.
    const float doorY = -s.y * 0.5f + 0.12f + FLOOR_HEIGHT + DOOR_HEIGHT * 0.5f - 0.05f;
    const Vector2Int index = room.indexRoom;
    if (Neighbour(data, {index.x + 1, index.y}))
        Piece(room, "doorRight", Part::DOOR, {s.x * 0.5f - 0.42f, doorY}, -28);
    // The index names the right-hand column of a big room, so the neighbour on the left is two
    // columns away, while the one on the right is one away for both kinds.
    if (Neighbour(data, {index.x - (big ? 2 : 1), index.y}))
        Piece(room, "doorLeft", Part::DOOR, {-s.x * 0.5f + 0.42f, doorY}, -28);
    // Decorations are kept as inactive templates; the room shows one of them when it starts.
    const Vec2 decoAt{0, s.y * 0.5f - 0.75f};
    for (auto [name, part] :
         {std::pair{"decoTorch", Part::TORCH}, {"decoBanner", Part::BANNER}, {"decoWindow", Part::WINDOW}}) {
        engine::GameObject* deco = engine::GameObject::Create(name, room.transform());
        engine::GameObject* art = Piece(room, "art", part, decoAt, -27);
        // The picture hangs under a holder at the room's origin, so switching the holder shows or
        // hides the decoration and the offset stays on the picture.
        art->transform()->SetParent(deco->transform(), false);
        deco->SetActive(false);
        room.lstObjDeco.emplace_back(deco);
    }
    // Orders 40 and 50 put the glow above the room's other parts and the lock above the glow.
    engine::GameObject* glow = Piece(room, "glow", Part::GLOW, {0, 0}, 40);
    glow->SetActive(false);
    room.glow = glow;
    engine::GameObject* lock = Piece(room, "lock", Part::LOCK, {0, 0}, 50);
    lock->SetActive(!room.isUnLock);
    room.objLock = lock;
}
