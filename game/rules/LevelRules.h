#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/CharCatalog.h"
#include "game/rules/LevelModel.h"
#include "game/rules/RoomSet.h"

namespace levels {

struct RoomInfo {
    int x = 0;  // IndexRoom; a big room is known by its bottom-right cell
    int y = 0;
    bool big = false;
    std::vector<CharEntry> chars;  // standing order, the hero left out
    std::vector<CharKind> kinds;
    std::vector<int> neighbours;  // rooms unlocked when the hero comes in
    RoomSet neighbourMask;
};

enum class StepResult { ALIVE, DEAD, WON };

// What chance gave a move, where the game knows it: the draw of a random power, whether the player
// watched the advertisement of a weapon behind one, and what a beaten enemy drops (its reward table's
// draw, charID and amount). Left empty, the draw is the worst one, the advertisement is as
// RulesOptions::adsWatched says and an enemy drops nothing.
struct Chance {
    std::optional<int64_t> draw;
    std::optional<bool> adWatched;
    std::optional<CharEntry> loot;
};

// What one move did: who was met (index in the room's standing order, or -1 when nobody was left to
// meet), the power before and after, and how it ended.
struct Step {
    int room = -1;
    int met = -1;
    CharEntry character;
    CharKind kind = CharKind::UNKNOWN;
    int64_t powerBefore = 0;
    int64_t powerAfter = 0;
    int keysBefore = 0;
    int keysAfter = 0;
    bool died = false;
    bool cleared = false;  // nobody is left to deal with in the room
    bool won = false;
    bool overflow = false;  // the power left the 32-bit range
    int64_t drawn = 0;      // a random power's draw
    // What the hero puts in its bag: the character taken (a collectable, a key, a random weapon, an
    // equipped weapon; one of it) or a beaten enemy's drop (its amount in `power`).
    std::optional<CharEntry> reward;

    StepResult Result() const { return won ? StepResult::WON : died ? StepResult::DEAD : StepResult::ALIVE; }
};

// One moment of an attempt. progress[r] counts the characters of room r already dealt with; a freed
// princess stays in her room but counts as dealt with.
struct HeroState {
    static constexpr int kMaxRooms = 144;  // a 12x12 castle of small rooms

    int64_t power = 0;
    int keys = 0;
    int room = -1;
    RoomSet unlocked;
    std::array<uint8_t, kMaxRooms> progress{};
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
    static constexpr int kMaxRooms = HeroState::kMaxRooms;
    static constexpr int kMaxCharsPerRoom = 15;  // the solver keeps a room's progress in four bits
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
    // True when the castle is beyond what a state can hold (rooms, or characters in one room): nothing
    // about it can be proven, which is not the same as a castle that cannot be won.
    bool TooLarge() const { return tooLarge; }

    HeroState Start() const;
    // Rooms the hero can go to in one move from where it stands.
    RoomSet Targets(const HeroState& state) const;
    // Rooms the hero can walk into without changing anything but where it stands: cleared and entered
    // before (so they unlock nothing new).
    RoomSet FreeRooms(const HeroState& state) const;
    // Rooms the hero can go to after any number of free moves: states with the same view and otherwise
    // equal have the same moves, wherever the hero stands.
    RoomSet View(const HeroState& state, const RoomSet& free) const;
    // A move that no line loses by taking now, or -1: the last character of a room in view that leaves
    // the power as it is (a coin, a key, a random reward), or adds to it while no divider is left
    // (every other step gives at least as much after a gain as before it), when the hero keeps at least
    // the view it had. view and free are those of the state.
    int SafeMove(const HeroState& state, const RoomSet& view, const RoomSet& free) const;
    // Free rooms to walk through, in order, before room r is on screen (empty when it already is, or when
    // it cannot be reached that way).
    std::vector<int> FreePath(const HeroState& state, int r) const;
    // True when entering room r would meet a weapon behind an advertisement: what happens then depends on
    // the player watching it, so the solver keeps its lines away from such moves.
    bool DependsOnAdvertisement(const HeroState& state, int r) const;
    // The one rule of a move: the hero goes into room r (dropped, tapped or swiped; r may be its own
    // room) and deals with the room's first character; state becomes the state after the move.
    Step Resolve(HeroState& state, int r, const Chance& chance = {}) const;
    // Resolve for the search: chance at its worst; overflow is set when the power leaves the 32-bit range.
    StepResult Enter(HeroState& state, int r, bool& overflow) const;
    bool ConditionHolds(const HeroState& state) const;
    // Characters the win condition still needs dealt with.
    int Remaining(const HeroState& state) const;
    bool Cleared(const HeroState& state, int r) const;
    // True when no order can win from here any more: an enemy the win needs beaten is at least the power
    // the hero would have if it took every gain left, adders first and multipliers last.
    bool Hopeless(const HeroState& state) const;

  private:
    StepResult Meet(HeroState& state, const RoomInfo& room, int r, const Chance& chance,
                    bool& checkClear) const;
    void BuildRooms(const LevelModel& model, const CharCatalog& catalog);
    void BuildNeighbours(const LevelModel& model);
    void BuildVisibility(const LevelModel& model);
    void BuildBounds();

    std::vector<RoomInfo> rooms;
    std::vector<uint8_t> required;  // progress a room needs for the win condition
    // Per room and progress: the power still to gain there, the product of its multipliers left and the
    // strongest enemy left in front of what the win needs (-1 for none).
    std::vector<std::vector<int64_t>> gainLeft;
    std::vector<std::vector<double>> multiplierLeft;
    std::vector<std::vector<int64_t>> enemyNeeded;
    std::vector<std::vector<uint8_t>> dividersLeft;
    std::vector<int> cellRoom;     // per cell: the room of GetRoomByIndexCell, or -1
    std::vector<RoomSet> visible;  // per room: the rooms on screen while the hero stands there
    int cols = 0;
    int rowsCount = 0;
    int heroRoom = -1;
    int heroPower = 0;
    int codition = 0;
    bool playable = true;
    bool tooLarge = false;
    RulesOptions options;
};

}  // namespace levels
