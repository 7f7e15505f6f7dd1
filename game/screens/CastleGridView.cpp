/*
 * Draws a level's rooms as square cells centred in this component's rect and turns pointer
 * positions back into rooms and characters. Draw stores the model, the marks and the rect's size
 * before rebuilding the child objects; hit tests read that stored model, so they answer for what
 * was last drawn. Drawing and hit testing share PAD, ChipHeight and Shown, so a change of layout
 * has to reach both. Taps and finished drags leave through onTap and onMove; the stored model is
 * not edited by a gesture.
 */
#include "game/screens/CastleGridView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PointerEventData.h"
#include "engine/object/GameObject.h"
#include "game/data/CharID.h"
#include "game/rules/CastleDraft.h"
#include "game/rules/CastlePalette.h"
#include "game/rules/CellType.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

namespace {
using engine::Color;
using engine::Vec2;

constexpr float PAD = 8;

// The enemy and trap tests are inclusive ranges, so they depend on the numeric order of CharID: an
// id placed between the two ends takes that range's colour. An id that no test matches gets Sky.
Color ChipColor(const levels::CharEntry& c) {
    const int id = c.charID;
    if (id == ToInt(CharID::HERO)) return UIPalette::Gold();
    if (id >= ToInt(CharID::ENEMY0_0) && id <= ToInt(CharID::ENEMY9_0)) return UIPalette::Coral();
    if (id == ToInt(CharID::HARMFUL_ADD) || id == ToInt(CharID::HARMFUL_MUTIPLE)) return UIPalette::Teal();
    if (id >= ToInt(CharID::HARMFUL_TRAP1) && id <= ToInt(CharID::HARMFUL_TRAP3))
        return UIPalette::CoralDark();
    if (id == ToInt(CharID::PRINCESS)) return UIPalette::Violet();
    if (id == ToInt(CharID::ITEMLOCK)) return UIPalette::Edge();
    return UIPalette::Sky();
}

Color Darker(Color c) { return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a}; }

// Chips shrink as the count grows but stay between 0.22 and 0.3 of the side. At side 200, three
// chips are 60 high and four are 46; five would need 36.8 but get 44, so they no longer fit and
// Shown cuts the list.
float ChipHeight(float side, size_t count) {
    const float fit = (side - 2 * PAD) / static_cast<float>(std::max<size_t>(count, 1));
    return std::max(std::min(side * 0.3f, fit), side * 0.22f);
}

// How many of a room's characters get a chip of their own; the rest share a last "+N" chip.
size_t Shown(float side, size_t count) {
    const size_t room = static_cast<size_t>((side - 2 * PAD) / ChipHeight(side, count));
    // One place is given up for the "+N" chip: at side 200, five characters have room for 184 / 44
    // = 4 chips, so 3 get their own and the last reads "+2".
    return count <= room ? count : (room > 0 ? room - 1 : 0);
}

// Cells on a side of the room whose line is at (x, y).
int Span(const levels::LevelModel& m, int x, int y) { return m.CellType(x, y) == levels::BIG_BR ? 2 : 1; }

void Drop(engine::Transform* parent) {
    // Runs from the last child down, so the indices still to visit stay valid even if a child
    // leaves the list during the loop.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* old = parent->GetChild(i)->gameObject();
        old->SetActive(false);
        engine::Object::Destroy(old);
    }
}

engine::RectTransform* Chip(engine::Transform* parent, const levels::CharEntry& c, Vec2 pos, Vec2 size,
                            bool selected) {
    engine::RectTransform* chip = UIKit::Rect("Chip", parent, {0, 1}, {0, 1}, pos, size);
    UIKit::AddImage(
        chip, UIKit::Panel(ChipColor(c), Darker(ChipColor(c)),
                           selected ? UIPalette::Text() : UIPalette::Night(), std::min(size.y * 0.4f, 24.0f)))
        ->raycastTarget = false;
    engine::Text* t = UIKit::Label(chip, levels::CastlePalette::Label(c),
                                   std::min(size.y * 0.6f, UIKit::SMALL), UIPalette::Night());
    t->wrap = false;
    t->raycastTarget = false;
    return chip;
}
}  // namespace

engine::RectTransform* CastleGridView::Self() const {
    return static_cast<engine::RectTransform*>(transform());
}

float CastleGridView::Side() const {
    const engine::Rect r = Self()->rect();
    if (shown.cols <= 0 || shown.rows <= 0) return 0;
    // The tighter direction decides, which keeps cells square: 3 columns by 5 rows in a 900 x 1200
    // rect give min(300, 240) = 240, and Origin then centres the grid with 90 free on the left and
    // 0 at the top.
    return std::min(r.width / static_cast<float>(shown.cols), r.height / static_cast<float>(shown.rows));
}

Vec2 CastleGridView::Origin() const {
    const engine::Rect r = Self()->rect();
    const float side = Side();
    return {(r.width - side * static_cast<float>(shown.cols)) * 0.5f,
            (r.height - side * static_cast<float>(shown.rows)) * 0.5f};
}

Vec2 CastleGridView::Local(Vec2 screen) const {
    engine::Vec3 c[4];
    Self()->GetWorldCorners(c);
    const engine::Rect r = Self()->rect();
    const float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
    // A rect with no area on screen gives a point left of and above the grid; Origin is not
    // negative, so HitAt reports no hit for it.
    if (w <= 0 || h <= 0) return {-1, -1};
    // Screen y grows upwards and local y downwards, so y is measured from the top corner. Scaling
    // by the rect's own size removes the canvas scale.
    return {(screen.x - c[0].x) / w * r.width, (c[2].y - screen.y) / h * r.height};
}

CastleGridView::Hit CastleGridView::HitAt(Vec2 screen) const {
    Hit hit;
    const float side = Side();
    if (side <= 0) return hit;
    const Vec2 p = Local(screen) - Origin();
    // floor, not a bare cast: a cast would turn -0.5 into 0 and count a point just outside the
    // left or top edge as the first cell.
    int x = static_cast<int>(std::floor(p.x / side)), y = static_cast<int>(std::floor(p.y / side));
    if (x < 0 || y < 0 || x >= shown.cols || y >= shown.rows) return hit;
    hit.x = x;
    hit.y = y;
    // A big room answers as one room, by the cell that holds its line.
    if (!levels::CastleDraft::RoomOf(shown, x, y)) return hit;
    // RoomOf may have moved x and y to the cell that holds the room's line, so the hit is written
    // again. Without a room, the hit keeps the touched cell and index -1.
    hit.x = x;
    hit.y = y;
    const int span = Span(shown, x, y);
    const levels::CellEntry* cell = shown.Cell(x, y);
    if (cell->chars.empty()) return hit;
    const float roomSide = side * static_cast<float>(span);
    const float ch = ChipHeight(roomSide, cell->chars.size());
    // Distance below the first chip's top edge. A big room's line is in its bottom row, so its top
    // row is y + 1 - span: for y = 3 and span 2, row 2.
    const float inCell = p.y - static_cast<float>(y + 1 - span) * side - PAD;
    const int index = static_cast<int>(std::floor(inCell / ch));
    // Only characters with their own chip can be hit; the "+N" chip and the space below the chips
    // select the room alone. The horizontal position within the room is not looked at.
    if (inCell >= 0 && index >= 0 && index < static_cast<int>(Shown(roomSide, cell->chars.size())))
        hit.index = index;
    return hit;
}

Vec2 CastleGridView::RoomCentre(int x, int y) const {
    engine::Vec3 c[4];
    Self()->GetWorldCorners(c);
    const engine::Rect r = Self()->rect();
    const float side = Side();
    const Vec2 o = Origin();
    const float lx = o.x + (static_cast<float>(x) + 0.5f) * side,
                ly = o.y + (static_cast<float>(y) + 0.5f) * side;
    // The reverse of Local, applied to the middle of cell (x, y).
    return {c[0].x + lx / r.width * (c[2].x - c[0].x), c[2].y - ly / r.height * (c[2].y - c[0].y)};
}

void CastleGridView::LateUpdate() {
    const engine::Rect r = Self()->rect();
    // A redraw drops all children, and the ghost is one of them, so a resize during a drag is
    // handled after the drag ends.
    if (shown.cols <= 0 || ghost.Get() || (r.width == drawnSize.x && r.height == drawnSize.y)) return;
    // Draw assigns to shown while reading its argument, so it is given a separate copy.
    const levels::LevelModel model = shown;
    Draw(model, shownMarks);
}

void CastleGridView::Draw(const levels::LevelModel& model, const Marks& marks) {
    shown = model;
    shownMarks = marks;
    // Recorded on each draw, otherwise LateUpdate would rebuild the grid every frame.
    drawnSize = {Self()->rect().width, Self()->rect().height};
    Drop(transform());
    const float cellSide = Side();
    const Vec2 o = Origin();
    for (int y = 0; y < model.rows; ++y)
        for (int x = 0; x < model.cols; ++x) {
            // A big room is drawn once, from its top-left quarter, with the line of its bottom-right one.
            int lx = x, ly = y;
            const bool big = levels::CastleDraft::BigWhole(model, x, y);
            // For a big room on cells (2, 1) to (3, 2), RoomOf leads to (3, 2), and only (2, 1)
            // passes the +1 test. From here lx, ly name the room, as in a Hit and in the marks,
            // while x, y place it.
            if (big && (!levels::CastleDraft::RoomOf(model, lx, ly) || lx != x + 1 || ly != y + 1)) continue;
            const float side = cellSide * static_cast<float>(big ? 2 : 1);
            const levels::CellEntry* cell = model.Cell(lx, ly);
            const bool room = cell->type != levels::CELL_NONE;
            const bool sel = lx == marks.selX && ly == marks.selY;
            const bool step = lx == marks.stepX && ly == marks.stepY;
            // The 3-unit inset on each side leaves a gap of 6 between neighbouring rooms. Y is
            // negated because positions count upwards from the top-left anchor.
            engine::RectTransform* rt = UIKit::Rect(
                "Room " + std::to_string(lx) + " " + std::to_string(ly), transform(), {0, 1}, {0, 1},
                {o.x + static_cast<float>(x) * cellSide + 3, -(o.y + static_cast<float>(y) * cellSide) - 3},
                {side - 6, side - 6});
            // The solver's step wins over the selection when both mark the same room.
            const Color edge = step ? UIPalette::Teal() : sel ? UIPalette::Gold() : UIPalette::Edge();
            UIKit::AddImage(rt, room ? UIKit::Panel(UIPalette::Dusk(), UIPalette::PanelDark(), edge, 18)
                                     : UIKit::Panel(Color(0, 0, 0, 0.15f), Color(0, 0, 0, 0.15f),
                                                    sel ? UIPalette::Gold() : Color(1, 1, 1, 0.12f), 18))
                ->raycastTarget = false;
            if (step) {
                engine::RectTransform* n =
                    UIKit::Rect("Step", rt, {1, 0}, {1, 0}, {-6, 6}, {side * 0.45f, side * 0.3f});
                engine::Text* t = UIKit::Label(n, std::to_string(marks.step),
                                               std::min(side * 0.25f, UIKit::HEADING), UIPalette::Teal());
                t->wrap = false;
                t->raycastTarget = false;
            }
            if (!room) continue;
            const float ch = ChipHeight(side, cell->chars.size());
            const size_t onChips = Shown(side, cell->chars.size());
            // The panel is already inset by 3, so PAD - 3 puts the first chip PAD from the cell's
            // edge, where HitAt expects it. Chips are drawn 4 shorter than their pitch ch, and
            // that gap counts as part of the chip above it.
            for (size_t i = 0; i < onChips; ++i)
                Chip(rt, cell->chars[i], {PAD - 3, -(PAD - 3) - ch * static_cast<float>(i)},
                     {side - 2 * PAD, ch - 4}, sel && static_cast<int>(i) == marks.selIndex);
            if (onChips < cell->chars.size()) {
                engine::RectTransform* more = UIKit::Rect(
                    "More", rt, {0, 1}, {0, 1}, {PAD - 3, -(PAD - 3) - ch * static_cast<float>(onChips)},
                    {side - 2 * PAD, ch - 4});
                engine::Text* t = UIKit::Label(more, "+" + std::to_string(cell->chars.size() - onChips),
                                               std::min(ch * 0.75f, UIKit::SMALL), UIPalette::Text());
                t->wrap = false;
                t->raycastTarget = false;
            }
        }
}

void CastleGridView::OnPointerClick(engine::PointerEventData& eventData) {
    const Hit hit = HitAt(eventData.position);
    if (hit.x >= 0 && onTap) onTap(hit);
}

void CastleGridView::OnBeginDrag(engine::PointerEventData& eventData) {
    // The press position picks the character, since the pointer may have moved on by the time the
    // drag begins. With no character there, index stays -1 and OnEndDrag ignores the gesture.
    dragFrom = HitAt(eventData.pressPosition);
    if (dragFrom.index < 0) return;
    const levels::CellEntry* cell = shown.Cell(dragFrom.x, dragFrom.y);
    const float side = Side();
    engine::RectTransform* g = Chip(transform(), cell->chars[static_cast<size_t>(dragFrom.index)],
                                    Local(eventData.position), {side - 2 * PAD, ChipHeight(side, 1)}, true);
    g->gameObject()->name = "Ghost";
    // A centred pivot keeps the middle of the chip under the pointer as OnDrag moves it.
    g->SetPivot({0.5f, 0.5f});
    ghost = g;
}

void CastleGridView::OnDrag(engine::PointerEventData& eventData) {
    if (engine::RectTransform* g = ghost.Get()) {
        const Vec2 p = Local(eventData.position);
        g->SetAnchoredPosition({p.x, -p.y});
    }
}

void CastleGridView::OnEndDrag(engine::PointerEventData& eventData) {
    if (engine::RectTransform* g = ghost.Get()) {
        g->gameObject()->SetActive(false);
        engine::Object::Destroy(g->gameObject());
    }
    // The drag state is cleared before onMove runs, so a handler that draws the grid again finds
    // no drag in progress.
    ghost = nullptr;
    const Hit to = HitAt(eventData.position);
    const Hit from = dragFrom;
    dragFrom = {};
    // A drop outside the grid or in the starting room is no move. All quarters of a big room
    // report the same cell, so dragging between them is ignored too.
    if (from.index < 0 || to.x < 0 || (to.x == from.x && to.y == from.y)) return;
    if (onMove) onMove(from, to);
}
