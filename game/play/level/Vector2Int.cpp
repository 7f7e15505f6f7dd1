/*
 * Registers x and y under their names, in a table built on first use and shared afterwards.
 */
#include "game/play/level/Vector2Int.h"

#include "game/data/RecordFields.h"

const RecordFields<Vector2Int>& Vector2Int::Fields() {
    static const RecordFields<Vector2Int> fields =
        RecordFields<Vector2Int>().Add("x", &Vector2Int::x).Add("y", &Vector2Int::y);
    return fields;
}
