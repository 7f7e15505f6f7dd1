#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/rules/LevelRules.h"

namespace levels {

// The distinct states of one search, everything but the power packed into a few words (four bits of
// progress a room, a bit a room for the unlocked ones and for the rooms in view, the keys), each kept once
// with the best power seen for it. A 12x12 castle takes 16 words a state, an 8x8 one 7.
class StateStore {
  public:
    // withView: what is in view tells states apart (what the hero can reach depends on the screen).
    StateStore(const LevelRules& rules, bool withView);

    // The state's index, added when new; improved is true when it is new or stronger than its twin. view
    // is LevelRules::View of the state.
    uint32_t Keep(const HeroState& state, const RoomSet& view, bool& improved);
    int64_t BestPower(uint32_t index) const { return best[index]; }
    // The state at index with the given power and hero's room (the room itself is not kept).
    HeroState Unpack(uint32_t index, int64_t power, int room) const;
    size_t Size() const { return best.size(); }
    size_t Bytes() const;
    size_t WordsPerState() const { return words; }

  private:
    void Pack(const HeroState& state, const RoomSet& view, uint64_t* out) const;
    size_t Hash(const uint64_t* key) const;
    bool Same(uint32_t index, const uint64_t* key) const;
    void Grow();

    size_t rooms = 0;
    size_t progressWords = 0;
    size_t unlockedWords = 0;
    size_t words = 0;
    bool withView = false;
    std::vector<uint64_t> packed;  // words per state, in index order
    std::vector<int64_t> best;
    std::vector<uint64_t> table;  // open addressing: hash's high half, index + 1; 0 for a free slot
    std::vector<uint64_t> scratch;
};

}  // namespace levels
