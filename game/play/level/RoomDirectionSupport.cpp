/*
 * Tells on which side two rooms touch, from the difference of their grid indexes.
 * GetDirectionOtherRoom picks a table by the other room's type, and Match looks the difference up
 * in it. A pair that doesn't touch, or that no table covers, gives NONE.
 */
#include "game/play/level/RoomDirectionSupport.h"

#include <array>

#include "game/play/level/Room.h"

namespace {
struct Offset {
    int dx, dy;
    RoomDirection direction;
};

constexpr std::array<Offset, 4> kNormal{{{0, -1, RoomDirection::NOR_NOR_TOP},
                                         {0, 1, RoomDirection::NOR_NOR_BOT},
                                         {1, 0, RoomDirection::NOR_NOR_RIGHT},
                                         {-1, 0, RoomDirection::NOR_NOR_LEFT}}};

// A big room's index is its bottom-right cell, so it covers columns x-1 to x and rows y-1 to y.
// The names here give the side of the big room where the small one sits: offset (1, 2) puts the
// big room in the two rows below, so the small room is on its top. In kNormal the name says where
// the other room lies.
constexpr std::array<Offset, 8> kBig{{{1, 2, RoomDirection::NOR_BIG_TOP_0},
                                      {0, 2, RoomDirection::NOR_BIG_TOP_1},
                                      {1, -1, RoomDirection::NOR_BIG_BOT_0},
                                      {0, -1, RoomDirection::NOR_BIG_BOT_1},
                                      {-1, 1, RoomDirection::NOR_BIG_RIGHT_0},
                                      {-1, 0, RoomDirection::NOR_BIG_RIGHT_1},
                                      {2, 1, RoomDirection::NOR_BIG_LEFT_0},
                                      {2, 0, RoomDirection::NOR_BIG_LEFT_1}}};

template <size_t N>
RoomDirection Match(const std::array<Offset, N>& table, int dx, int dy) {
    // Offsets within a table are unique, so the order of entries doesn't matter.
    for (const Offset& o : table) {
        if (o.dx == dx && o.dy == dy) return o.direction;
    }
    return RoomDirection::NONE;
}
}  // namespace

RoomDirection RoomDirectionSupport::GetDirectionOtherRoom(const Room* room, const Room* roomOther) {
    // The first room must be a one-cell room; swapping the arguments of a normal and a big room
    // gives NONE.
    if (!room || !roomOther || room->Type() != RoomType::NORMAL) return RoomDirection::NONE;
    const int dx = roomOther->IndexRoom().x - room->IndexRoom().x;
    const int dy = roomOther->IndexRoom().y - room->IndexRoom().y;
    if (roomOther->Type() == RoomType::NORMAL) return Match(kNormal, dx, dy);
    if (roomOther->Type() == RoomType::BIG) return Match(kBig, dx, dy);
    return RoomDirection::NONE;
}
