#pragma once

template <class T>
class RecordFields;

// A grid cell or room index: x the column from the left, y the row from the top.
struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;

    static const RecordFields<Vector2Int>& Fields();
};
