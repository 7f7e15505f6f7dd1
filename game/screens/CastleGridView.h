#pragma once
#include <functional>

#include "engine/input/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/rules/LevelModel.h"

// The workshop's grid of rooms, drawn in the UI kit's look, and its gestures, touch or mouse: a tap
// selects a room or one of its characters, a drag carries a character to another room.
class CastleGridView : public engine::Behaviour,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
  public:
    struct Hit {
        int x = -1;
        int y = -1;
        int index = -1;  // the character under the pointer, or -1
    };
    struct Marks {
        int selX = -1;
        int selY = -1;
        int selIndex = -1;
        int stepX = -1;  // the room of the solver's line being shown, with its step number
        int stepY = -1;
        int step = 0;
    };

    std::function<void(Hit)> onTap;
    std::function<void(Hit from, Hit to)> onMove;

    void Draw(const levels::LevelModel& model, const Marks& marks);
    // Where a screen point (window pixels, y up) falls on the grid as last drawn.
    Hit HitAt(engine::Vec2 screen) const;
    // The screen point of a room's centre (for scripts and tests).
    engine::Vec2 RoomCentre(int x, int y) const;

    // Draws again when the grid's rect changed size (the canvas takes the screen's shape after the build).
    void LateUpdate() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  private:
    engine::RectTransform* Self() const;
    // Local canvas units from the top-left corner of the grid's rect.
    engine::Vec2 Local(engine::Vec2 screen) const;
    float Side() const;
    engine::Vec2 Origin() const;  // top-left corner of the drawn grid, in local units

    levels::LevelModel shown;
    Marks shownMarks;
    engine::Vec2 drawnSize;
    Hit dragFrom;
    engine::Handle<engine::RectTransform> ghost;
};
