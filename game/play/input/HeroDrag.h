#pragma once
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/input/MouseHandler.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Drag-and-drop of a figure onto the floors of rooms the player owns; elsewhere it goes home.
class HeroDrag : public engine::Behaviour, public engine::IMouseHandler {
  public:
    int layerFloor = 0;
    engine::Handle<engine::Transform> place;
    engine::Vec2 pos;
    // The owned-room record id a floor carries (the HUD's room markers provide it).
    static inline std::function<std::optional<int>(engine::GameObject&)> roomIdOfFloor;

    HeroDrag();
    HeroDrag(const HeroDrag& other);

    void Start() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    // The figure's drop target for a world point, or nullptr to go home.
    engine::GameObject* FloorAt(engine::Vec2 world) const;
};
