#pragma once
#include <cstddef>
#include <vector>

#include "game/rules/LevelModel.h"

namespace levels {

// Undo and redo over whole castles: each edit keeps the castle as it was before; a new edit after an
// undo drops what could have been redone. The oldest steps go past MAX_STEPS.
class CastleHistory {
  public:
    static constexpr size_t MAX_STEPS = 200;

    // Call before an edit with the castle as it stands.
    void Record(const LevelModel& before);
    // Swaps current with the castle before the last edit (or after the last undo); false when none.
    bool Undo(LevelModel& current);
    bool Redo(LevelModel& current);
    bool CanUndo() const { return !undo.empty(); }
    bool CanRedo() const { return !redo.empty(); }
    void Clear();

  private:
    std::vector<LevelModel> undo;
    std::vector<LevelModel> redo;
};

}  // namespace levels
