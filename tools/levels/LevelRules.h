#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "tools/levels/CharCatalog.h"
#include "tools/levels/LevelModel.h"

namespace levels {

struct RoomInfo {
    int x = 0;  // IndexRoom; a big room is known by its bottom-right cell
    int y = 0;
    bool big = false;
    std::vector<CharEntry> chars;  // standing order, the hero left out
    std::vector<CharKind> kinds;
    std::vector<int> neighbours;  // rooms unlocked when the hero comes in
    uint64_t neighbourMask = 0;
};

enum class StepResult { ALIVE, DEAD, WON };

// One moment of an attempt. progress[r] counts the characters of room r already dealt with; a freed
// princess stays in her room but counts as dealt with.
struct HeroState {
    int64_t power = 0;
    int keys = 0;
    int room = -1;
    uint64_t unlocked = 0;
    std::array<uint8_t, 64> progress{};
};

struct RulesOptions {
    bool adsWatched = false;  // the worst case: a weapon behind an advertisement is not given
    // A drop or a tap needs the target on screen: only rooms whose centre lies in the camera's framing of
    // the hero's room can be reached in one move. Off, any unlocked room can.
    bool onScreenOnly = true;
    double aspect = 1080.0 / 1920.0;
};

// The game's rules for one level: rooms and unlocking as the level builder sets them up, and what
// entering a room does to the hero. Chance is taken at its worst.
class LevelRules {
  public:
    static constexpr int kMaxRooms = 64;
    static constexpr int kMaxCharsPerRoom = 15;
    static constexpr int64_t kMaxPower = 2147483647;

    LevelRules(const LevelModel& model, const CharCatalog& catalog, RulesOptions options = {});

    const std::vector<RoomInfo>& Rooms() const { return rooms; }
    int RoomByIndex(int x, int y) const;      // the room whose index is (x, y), or -1
    int RoomByIndexCell(int x, int y) const;  // the room covering cell (x, y), or -1
    int HeroRoom() const { return heroRoom; }
    int HeroPower() const { return heroPower; }
    int Codition() const { return codition; }
    const RulesOptions& Options() const { return options; }
    // False when the level cannot be played at all (no hero, too many rooms or characters).
    bool Playable() const { return playable; }

    HeroState Start() const;
    // Rooms the hero can go to in one move from where it stands.
    uint64_t Targets(const HeroState& state) const;
    // True when entering room r would meet a weapon behind an advertisement: what happens then depends on
    // the player watching it, so the solver keeps its lines away from such moves.
    bool DependsOnAdvertisement(const HeroState& state, int r) const;
    // The hero goes into room r (dropped, tapped or swiped; r may be its own room) and deals with the
    // room's first character. overflow is set when the power leaves the 32-bit range.
    StepResult Enter(HeroState& state, int r, bool& overflow) const;
    bool ConditionHolds(const HeroState& state) const;
    // Characters the win condition still needs dealt with.
    int Remaining(const HeroState& state) const;
    bool Cleared(const HeroState& state, int r) const;

    // Divider: the single-precision quotient rounded up, as the hero computes it.
    static int64_t Divide(int64_t power, int divisor);

  private:
    StepResult Resolve(HeroState& state, const RoomInfo& room, int r, bool& checkClear) const;
    void BuildRooms(const LevelModel& model, const CharCatalog& catalog);
    void BuildNeighbours(const LevelModel& model);
    void BuildVisibility(const LevelModel& model);

    std::vector<RoomInfo> rooms;
    std::vector<uint8_t> required;  // progress a room needs for the win condition
    std::vector<int> cellRoom;      // per cell: the room of GetRoomByIndexCell, or -1
    std::vector<uint64_t> visible;  // per room: the rooms on screen while the hero stands there
    int cols = 0;
    int rowsCount = 0;
    int heroRoom = -1;
    int heroPower = 0;
    int codition = 0;
    bool playable = true;
    RulesOptions options;
};

}  // namespace levels
