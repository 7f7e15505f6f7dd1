/*
 * Lets a figure be dragged with the mouse and dropped on the floor of a room the player owns.
 * Start remembers the local position, OnMouseDrag follows the pointer, and OnMouseUp asks FloorAt
 * whether to parent the figure to a floor or send it back to place.
 */
#include "game/play/input/HeroDrag.h"

#include <algorithm>

#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/object/GameObject.h"
#include "game/data/DataManager.h"
#include "game/play/actors/PlayCast.h"
#include "game/play/input/InputHero.h"

HeroDrag::HeroDrag() : layerFloor(1 << PlayCast::LAYER_FLOOR) {}

HeroDrag::HeroDrag(const HeroDrag& other)
    : engine::Behaviour(other), layerFloor(other.layerFloor), place(other.place), pos(other.pos) {}

void HeroDrag::Start() {
    const engine::Vec3 p = transform()->localPosition();
    pos = {p.x, p.y};
}

void HeroDrag::OnMouseDrag() {
    const engine::Vec3 m = engine::Input::mousePosition();
    const engine::Vec2 w = InputHero::ScreenToWorld({m.x, m.y});
    transform()->SetPosition(engine::Vec3(w.x, w.y, 0));
}

// Finds no floor until roomIdOfFloor is set. A floor that is hit also needs an id, and that id
// must be in lstIDRoom.
engine::GameObject* HeroDrag::FloorAt(engine::Vec2 world) const {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(world, layerFloor);
    if (!hit || !roomIdOfFloor) return nullptr;
    const std::optional<int> id = roomIdOfFloor(*hit->gameObject());
    DataManager* data = DataManager::Current();
    if (!id || !data) return nullptr;
    const auto& owned = data->PlayerData().lstIDRoom;
    return std::find(owned.begin(), owned.end(), *id) != owned.end() ? hit->gameObject() : nullptr;
}

void HeroDrag::OnMouseUp() {
    const engine::Vec3 m = engine::Input::mousePosition();
    if (engine::GameObject* floor = FloorAt(InputHero::ScreenToWorld({m.x, m.y}))) {
        transform()->SetParent(floor->transform(), false);
        transform()->SetLocalPosition(engine::Vec3(0, 0, 0));
        return;
    }
    // pos is a local position, so the parent is restored before it is applied.
    transform()->SetParent(place.Get(), false);
    transform()->SetLocalPosition(engine::Vec3(pos.x, pos.y, 0));
}
