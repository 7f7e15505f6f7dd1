/*
 * Keeps whole castles on two stacks: Undo and Redo each push the current castle onto the opposite
 * stack before taking the top of their own.
 */
#include "game/rules/CastleHistory.h"

#include <utility>

namespace levels {

void CastleHistory::Record(const LevelModel& before) {
    undo.push_back(before);
    if (undo.size() > MAX_STEPS) undo.erase(undo.begin());
    redo.clear();
}

bool CastleHistory::Undo(LevelModel& current) {
    if (undo.empty()) return false;
    // Moves from current, so the next line must refill it.
    redo.push_back(std::move(current));
    current = std::move(undo.back());
    undo.pop_back();
    return true;
}

bool CastleHistory::Redo(LevelModel& current) {
    if (redo.empty()) return false;
    undo.push_back(std::move(current));
    current = std::move(redo.back());
    redo.pop_back();
    return true;
}

void CastleHistory::Clear() {
    undo.clear();
    redo.clear();
}

}  // namespace levels
